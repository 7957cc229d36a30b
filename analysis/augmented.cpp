/*
 * Builds [A|B] by copying a's columns and then b's from column m_nSplit on, and copies any column
 * range back out as a matrix.
 */
#include "analysis/augmented.h"

CAugmentedMatrix::CAugmentedMatrix(const CBigMatrix& a, const CBigMatrix& b)
    : m_nRows(a.m_nRows), m_nCols(a.m_nCols + b.m_nCols), m_nSplit(a.m_nCols)
{
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < a.m_nCols; ++j)
            m_elem[i][j] = a.m_elem[i][j];
        for (int j = 0; j < b.m_nCols; ++j)
            m_elem[i][a.m_nCols + j] = b.m_elem[i][j];
    }
}

CBigMatrix CAugmentedMatrix::Columns(int nFirst, int nCount) const
{
    // The result has this matrix's rows and nCount columns; Columns(m_nSplit, m_nCols - m_nSplit)
    // gives B back.
    CBigMatrix m(m_nRows, nCount);
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < nCount; ++j)
            m.m_elem[i][j] = m_elem[i][nFirst + j];
    return m;
}
