// Writes the fuzzer's seed corpus: a few workbooks saved by the program itself.
// Usage: make_seed_corpus FOLDER
#include <cstdio>
#include <string>

#include "matrix/document.h"
#include "matrix/workbook_file.h"

namespace {

bool Write(const std::string& strFolder, const char* pszName, const CTessarinDoc& doc)
{
    std::string strError;
    if (!SaveWorkbookFile(doc, strFolder + "/" + pszName, &strError)) {
        std::fprintf(stderr, "%s: %s\n", pszName, strError.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus FOLDER\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    bool bOk = true;

    CTessarinDoc empty;
    bOk &= Write(strFolder, "new.mtx", empty);

    CTessarinDoc small;
    small.m_matrix[0] = CMatrix(1, 2);
    small.m_matrix[0].m_strDescription = "ab";
    small.m_matrix[0].m_elem[0][0].SetFraction(1, 2);
    small.m_matrix[0].m_elem[0][1].SetComplex(0.5, 0.0);
    bOk &= Write(strFolder, "slot_a.mtx", small);

    // Both entry kinds and a blank, a negative denominator, an undefined slot with
    // a row count, the long description form, and slot P in use.
    CTessarinDoc mixed;
    CMatrix& b = mixed.m_matrix[1] = CMatrix(3, 3);
    b.m_strDescription = "mixed entries";
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            b.m_elem[i][j].SetFraction(i - j, i + j + 1);
    b.m_elem[0][1].SetFraction(-1, 2);
    b.m_elem[1][1].SetComplex(-2.25, 1e-300);
    b.m_elem[2][2] = CElement();
    mixed.m_matrix[2] = CMatrix(3, 0);
    CMatrix& p = mixed.m_matrix[15] = CMatrix(2, 1);
    p.m_strDescription.assign(300, 'P');
    p.m_elem[0][0].SetFraction(2147483647, 1);
    p.m_elem[1][0].SetComplex(-0.0, 3.0);
    bOk &= Write(strFolder, "mixed.mtx", mixed);

    CTessarinDoc full;
    CMatrix& a = full.m_matrix[0] = CMatrix(8, 8);
    a.m_strDescription = "8 x 8 complex";
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            a.m_elem[i][j].SetComplex(i + 0.125 * j, j - 0.5 * i);
    bOk &= Write(strFolder, "full_slot.mtx", full);

    return bOk ? 0 : 1;
}
