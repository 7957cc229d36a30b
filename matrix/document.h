// CTessarinDoc: the workbook, the application's one document.
//
// Owns the sixteen matrix slots A to P (m_matrix[0] to m_matrix[15]) for the whole
// run; File New and File Open empty and refill the same object. The editor and the
// commands reach the slots directly by index. Resetting clears counts and
// descriptions only: entries are cleared wholesale by the constructor alone, so a
// slot that grows again shows what it held before. Path, title and the question
// whether to save belong to the window program's document manager; reading and
// writing the file is in workbook_file.h.
#pragma once

#include "matrix/matrix.h"

class CArchive;

class CTessarinDoc
{
public:
    CMatrix m_matrix[16];

    // Every slot undefined with an empty description; entries untouched.
    void DeleteContents();
    // The new-document step: DeleteContents, not modified. Never fails.
    bool OnNewDocument();
    // Stores or loads the whole workbook (workbook_file.cpp). A refused header
    // beeps and shows IDS_BADFILE; damaged data, or a description too long to
    // store, throws CArchiveException.
    void Serialize(CArchive& ar);

    void SetModifiedFlag(bool bModified = true);
    bool IsModified() const;

private:
    bool m_bModified = false;
};
