// Exact matrices for the checks by definition the analysis tests make: the
// identity, and whether a product came out zero.
#pragma once

#include "algorithms/unbounded.h"

inline bool IsZeroMatrix(const CBigMatrix& m)
{
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (!m.m_elem[i][j].IsZero())
                return false;
    return true;
}

inline CBigMatrix BigIdentity(int n)
{
    CBigMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = CBigElement::MakeFraction(i == j ? 1 : 0);
    return m;
}
