#include "matrix/document.h"

void CTessarinDoc::DeleteContents()
{
    for (CMatrix& m : m_matrix) {
        m.m_nRows = 0;
        m.m_nCols = 0;
        m.m_strDescription.clear();
    }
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
