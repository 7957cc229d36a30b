// Transpose, scalar multiple, sum, difference and product, written once over
// the matrix type M (CMatrix or CBigMatrix).
//
// Each makes a new matrix of the result's counts; only the used region of the
// operands is read, and nothing but the result's used region is set. The
// callers check the shapes. CMatrix's members are made of these in
// elementwise.cpp, CBigMatrix's in unbounded.cpp.
#pragma once

#include <utility>

#include "algorithms/used_region.h"

template <class M>
M TransposeOf(const M& a)
{
    M r(a.m_nCols, a.m_nRows);
    const int nRows = UsedCount(a.m_nRows), nCols = UsedCount(a.m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[j][i] = a.m_elem[i][j];
    return r;
}

template <class M>
M ScalarMultiplyOf(const M& a, const typename M::Element& s)
{
    M r(a.m_nRows, a.m_nCols);
    const int nRows = UsedCount(a.m_nRows), nCols = UsedCount(a.m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = a.m_elem[i][j] * s;
    return r;
}

// a + b, or a - b with bSubtract.
template <bool bSubtract, class M>
M SumOf(const M& a, const M& b)
{
    M r(a.m_nRows, a.m_nCols);
    const int nRows = UsedCount(a.m_nRows), nCols = UsedCount(a.m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            if constexpr (bSubtract)
                r.m_elem[i][j] = a.m_elem[i][j] - b.m_elem[i][j];
            else
                r.m_elem[i][j] = a.m_elem[i][j] + b.m_elem[i][j];
    return r;
}

template <class M>
M ProductOf(const M& a, const M& b)
{
    using Element = typename M::Element;
    M r(a.m_nRows, b.m_nCols);
    const Element zero = Element::MakeFraction(0);
    const int nRows = UsedCount(a.m_nRows), nCols = UsedCount(b.m_nCols), nInner = UsedCount(a.m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            // Starting from an exact zero keeps a sum of fraction products exact.
            Element acc = zero;
            for (int k = 0; k < nInner; ++k)
                acc += a.m_elem[i][k] * b.m_elem[k][j];
            r.m_elem[i][j] = std::move(acc);
        }
    return r;
}
