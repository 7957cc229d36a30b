// Loop bounds of the used region for the matrix algorithms.
//
// The counts of a record are 0..8 wherever the program makes them; a count
// outside that range (a damaged record) must still never index past the fixed
// 8 x 8 block, so every loop over entries runs to the clamped count while the
// result keeps the counts the operation gives it.
#pragma once

#include "matrix/matrix.h"

inline int UsedCount(int nCount)
{
    return nCount < 0 ? 0 : nCount > CMatrix::kMaxSize ? CMatrix::kMaxSize : nCount;
}

// The same for the row reductions, which also run on matrices wider than the
// workbook's (the analysis's augmented [A|B]): clamped to what the type holds.
template <class M>
int UsedRows(const M& m)
{
    return m.m_nRows < 0 ? 0 : m.m_nRows > M::kMaxRows ? M::kMaxRows : m.m_nRows;
}
template <class M>
int UsedCols(const M& m)
{
    return m.m_nCols < 0 ? 0 : m.m_nCols > M::kMaxCols ? M::kMaxCols : m.m_nCols;
}
