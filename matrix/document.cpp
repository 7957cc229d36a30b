/*
 * Empties every slot's counts and description for a new workbook and holds the modified flag
 * callers set.
 */
#include "matrix/document.h"

void CTessarinDoc::DeleteContents()
{
    for (CMatrix& m : m_matrix)
        m.SetUndefined();
}

bool CTessarinDoc::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

void CTessarinDoc::SetModifiedFlag(bool bModified)
{
    m_bModified = bModified;
}

bool CTessarinDoc::IsModified() const
{
    return m_bModified;
}
