// The determinant, written once over the matrix type M (CMatrix or CBigMatrix):
// the first-row cofactor expansion, made by the memoised expansion of
// expansion.h, and the same expansion noted step by step.
//
// Only the row count gives the order; the column count is never read. An order
// outside 1..8 gives a blank. CMatrix's members are made of these in
// determinant.cpp, CBigMatrix's in unbounded.h.
#pragma once

#include "algorithms/arithmetic.h"
#include "algorithms/step_record.h"

template <class M>
typename M::Element DeterminantOf(const M& m)
{
    const int n = m.m_nRows;
    if (n < 1 || n > M::kMaxSize)
        return typename M::Element();
    if (n == 1)
        return m.m_elem[0][0];
    return CArithmetic<M>::ExpandDeterminant(m, n);
}

// The expansion along the first row, term by term: each minor with its
// determinant (its own first-row expansion, which is what the whole expansion
// makes of it), then the sum of the terms. The value is DeterminantOf(m)'s.
template <class M>
typename M::Element DeterminantOf(const M& m, CStepRecordOf<M>& steps)
{
    using Element = typename M::Element;
    const int n = m.m_nRows;
    if (n < 1 || n > M::kMaxSize)
        return DeterminantOf(m);
    steps.Add(EStep::Start, m);
    if (n == 1)
        return m.m_elem[0][0];

    M sum(1, 1);
    CStepOf<M> expansion;
    expansion.m_kind = EStep::Expansion;
    if (n == 2) {
        // (a11 a22) - (a21 a12), the order of the products as the expansion has them.
        expansion.m_vecLeft = { m.m_elem[0][0], m.m_elem[1][0] };
        expansion.m_vecRight = { m.m_elem[1][1], m.m_elem[0][1] };
        sum.m_elem[0][0] = (m.m_elem[0][0] * m.m_elem[1][1]) - (m.m_elem[1][0] * m.m_elem[0][1]);
    } else {
        for (int j = 0; j < n; ++j) {
            M minor(n - 1, n - 1);
            for (int r = 1; r < n; ++r)
                for (int c = 0, cc = 0; c < n; ++c)
                    if (c != j)
                        minor.m_elem[r - 1][cc++] = m.m_elem[r][c];
            const Element d = DeterminantOf(minor);
            auto& step = steps.Add(EStep::Minor, minor);
            step.m_nOther = j + 1;
            step.m_value = d;
            expansion.m_vecLeft.push_back(m.m_elem[0][j]);
            expansion.m_vecRight.push_back(d);
            const Element t = m.m_elem[0][j] * d;
            if (j == 0)
                sum.m_elem[0][0] = t;
            else if (j % 2 == 1)
                sum.m_elem[0][0] = sum.m_elem[0][0] - t;
            else
                sum.m_elem[0][0] = sum.m_elem[0][0] + t;
        }
    }
    expansion.m_value = sum.m_elem[0][0];
    expansion.m_matrix = sum;
    steps.m_vecSteps.push_back(expansion);
    return sum.m_elem[0][0];
}
