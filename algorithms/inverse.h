// Cofactors, adjugate and inverse, written once over the matrix type M (CMatrix
// or CBigMatrix).
//
// The inverse is the adjugate times the reciprocal of the determinant. A
// square of order 3 to 8 takes the determinant and every cofactor from one
// shared expansion (expansion.h); other shapes build each minor as a matrix of
// its own. A singular matrix is reported through the alerts (beep, IDS_SINGULAR)
// and handed back unchanged, description included. CMatrix's members are made
// of these in inverse.cpp, CBigMatrix's in unbounded.h.
#pragma once

#include "algorithms/arithmetic.h"
#include "algorithms/determinant.h"
#include "algorithms/elementwise.h"
#include "algorithms/step_record.h"
#include "algorithms/used_region.h"
#include "matrix/alerts.h"
#include "matrix/string_table.h"

namespace inverse {

// The fraction 1/1 where i + j is even, -1/1 where it is odd.
template <class E>
E PositionSign(int i, int j)
{
    return E::MakeFraction((i + j) % 2 == 0 ? 1 : -1);
}

template <class M>
bool SharesExpansion(const M& m)
{
    return m.m_nRows == m.m_nCols && m.m_nRows >= 3 && m.m_nRows <= M::kMaxSize;
}

// The matrix of sign(i, j) * minor[i][j], n x n, or its transpose.
template <bool bTransposed, class M>
M FromMinors(typename CArithmetic<M>::Minors& minor, int n)
{
    M k(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            CArithmetic<M>::SetCofactor(bTransposed ? k.m_elem[j][i] : k.m_elem[i][j], minor[i][j], i, j);
    return k;
}

template <class M>
M ReportSingular(const M& s, bool* pbSingular)
{
    if (pbSingular)
        *pbSingular = true;
    GetAlerts().Beep();
    GetAlerts().Message(IDS_SINGULAR);
    return s;
}

} // namespace inverse

// sign(i, j) times the determinant of m without row i and column j (1-based).
// The minor is (rows - 1) x (cols - 1): a square matrix gives the usual minor,
// and a shape the commands never pass stays inside the block.
template <class M>
typename M::Element CofactorOf(const M& m, int i, int j)
{
    M minor(m.m_nRows - 1, m.m_nCols - 1);
    const int nRows = UsedCount(m.m_nRows), nCols = UsedCount(m.m_nCols);
    for (int r = 1; r <= nRows; ++r) {
        if (r == i)
            continue;
        const int rr = r > i ? r - 1 : r;
        for (int c = 1; c <= nCols; ++c) {
            if (c == j)
                continue;
            const int cc = c > j ? c - 1 : c;
            if (rr >= 1 && cc >= 1)
                minor.m_elem[rr - 1][cc - 1] = m.m_elem[r - 1][c - 1];
        }
    }
    return inverse::PositionSign<typename M::Element>(i, j) * DeterminantOf(minor);
}

// The matrix of cofactors, or with bTransposed its transpose, the adjugate.
template <bool bTransposed, class M>
M CofactorMatrixOf(const M& m)
{
    if (inverse::SharesExpansion(m)) {
        typename CArithmetic<M>::Minors minor;
        CArithmetic<M>::ExpandMinors(m, m.m_nRows, minor, nullptr);
        return inverse::FromMinors<bTransposed, M>(minor, m.m_nRows);
    }
    M k(m.m_nRows, m.m_nCols);
    const int nRows = UsedCount(m.m_nRows), nCols = UsedCount(m.m_nCols);
    for (int i = 1; i <= nRows; ++i)
        for (int j = 1; j <= nCols; ++j)
            k.m_elem[i - 1][j - 1] = CofactorOf(m, i, j);
    if constexpr (bTransposed)
        return TransposeOf(k);
    else
        return k;
}

template <class M>
M AdjugateOf(const M& m)
{
    return CofactorMatrixOf<true>(m);
}

template <class M>
M InverseOf(const M& m, bool* pbSingular)
{
    using Element = typename M::Element;
    if (pbSingular)
        *pbSingular = false;
    if (inverse::SharesExpansion(m)) {
        // The determinant's expansion also holds every block the cofactors share.
        Element d;
        typename CArithmetic<M>::Minors minor;
        if (!CArithmetic<M>::ExpandMinors(m, m.m_nRows, minor, &d))
            return inverse::ReportSingular(m, pbSingular);
        return CArithmetic<M>::ScaleByReciprocal(inverse::FromMinors<true, M>(minor, m.m_nRows), d);
    }

    const Element d = DeterminantOf(m);
    if (CArithmetic<M>::IsZero(d))
        return inverse::ReportSingular(m, pbSingular);
    if (m.m_nRows == 1) {
        M w = m;
        w.m_elem[0][0] = m.m_elem[0][0].Reciprocal();
        return w;
    }
    return ScalarMultiplyOf(AdjugateOf(m), d.Reciprocal());
}

// InverseOf's operations, made one part at a time so that each part can be
// shown: the determinant, then the cofactors from the same minors, their
// transpose and its scaling by the reciprocal of the determinant.
template <class M>
M InverseOf(const M& m, bool* pbSingular, CStepRecordOf<M>& steps)
{
    using Element = typename M::Element;
    if (pbSingular)
        *pbSingular = false;
    steps.Add(EStep::Start, m);
    const Element d = DeterminantOf(m);
    M dm(1, 1);
    dm.m_elem[0][0] = d;
    steps.Add(EStep::Determinant, dm).m_value = d;
    if (CArithmetic<M>::IsZero(d)) {
        steps.Add(EStep::Singular, m);
        return inverse::ReportSingular(m, pbSingular);
    }
    if (m.m_nRows == 1) {
        M w = m;
        w.m_elem[0][0] = m.m_elem[0][0].Reciprocal();
        steps.Add(EStep::Reciprocal, w);
        return w;
    }
    const M k = CofactorMatrixOf<false>(m);
    steps.Add(EStep::Cofactors, k);
    const M a = TransposeOf(k);
    steps.Add(EStep::Adjugate, a);
    const Element q = d.Reciprocal();
    const M r = ScalarMultiplyOf(a, q);
    steps.Add(EStep::ScaleMatrix, r).m_value = q;
    return r;
}
