// Checks by definition for the analysis tests: exact products and ranks of
// unbounded matrices, and random matrices of a chosen rank.
#pragma once

#include <random>

#include "algorithms/unbounded.h"
#include "analysis/subspaces.h"
#include "tests/support/big_matrices.h"
#include "tests/support/builders.h"

namespace analysis_support {

inline CBigElement Q(long n, long d = 1)
{
    mpq_class q(n, d);
    q.canonicalize();
    return CBigElement::MakeFraction(q);
}

inline CBigMatrix Big(const CMatrix& m)
{
    return CBigMatrix(m);
}

inline CBigMatrix Identity(int n)
{
    return BigIdentity(n);
}

// A workbook matrix of an exact unbounded one whose entries fit.
inline CMatrix Small(const CBigMatrix& m)
{
    CMatrix r(m.m_nRows, m.m_nCols);
    m.FitInto(&r);
    return r;
}

// The exact rank by the fraction-free determinant of every square minor would
// be slow; the floating-point rank of small integer matrices is exact enough
// and comes from another algorithm altogether.
inline int FloatRank(const CBigMatrix& m)
{
    CMatrix f(m.m_nRows, m.m_nCols);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            f.m_elem[i][j].SetComplex(m.m_elem[i][j].FractionValue(), 0.0);
    return Rank(f).m_nRank;
}

// An m x n matrix of rank at most r (L R with L m x r, R r x n), small integers.
inline CMatrix RandomOfRank(std::mt19937_64& rng, int m, int n, int r)
{
    std::uniform_int_distribution<int> entry(-4, 4);
    CBigMatrix left(m, r), right(r, n);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < r; ++k)
            left.m_elem[i][k] = Q(entry(rng));
    for (int k = 0; k < r; ++k)
        for (int j = 0; j < n; ++j)
            right.m_elem[k][j] = Q(entry(rng));
    if (r == 0) {
        CBigMatrix zero(m, n);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                zero.m_elem[i][j] = Q(0);
        return Small(zero);
    }
    return Small(left.Multiply(right));
}

} // namespace analysis_support
