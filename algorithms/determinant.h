// The determinant, written once over the matrix type M (CMatrix or CBigMatrix):
// the first-row cofactor expansion, made by the memoised expansion of
// expansion.h, and the same expansion noted step by step.
//
// Only the row count gives the order; the column count is never read. An order
// outside 1..8 gives a blank. CMatrix's members are made of these in
// determinant.cpp, CBigMatrix's in unbounded.h.
#pragma once

#include "algorithms/arithmetic.h"
#include "algorithms/row_reduction.h"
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

// The determinant by row reduction, step by step: the elimination of Row Reduce
// (the topmost nonzero entry of a column its pivot, rows swapped to bring it
// up, multiples of the pivot's row added below) makes the matrix triangular;
// each swap multiplies the determinant by -1 and an addition leaves it, so it is
// (-1)^swaps times the product of the diagonal. Each eliminated entry is set to
// zero, so in floating point a rounding residue never stands in for a pivot. A
// square m of order 1..8.
template <class M>
typename M::Element DeterminantByRowsOf(const M& m, CStepRecordOf<M>& steps)
{
    using Element = typename M::Element;
    M r = m;
    steps.Add(EStep::Start, r);
    CRowSteps<M> recorder(steps);
    const int n = r.m_nRows;
    int nSwaps = 0;
    for (int c = 0; c < n; ++c) {
        int p = c;
        while (p < n && CArithmetic<M>::IsZero(r.m_elem[p][c]))
            ++p;
        if (p == n)
            continue; // a zero on the diagonal: the determinant is 0
        if (p != c) {
            SwapRowsOf(r, c + 1, p + 1, recorder);
            ++nSwaps;
        }
        for (int k = c + 1; k < n; ++k) {
            const Element e = r.m_elem[k][c];
            if (CArithmetic<M>::IsZero(e))
                continue;
            recorder.Before(r, k + 1);
            const Element f = -(e / r.m_elem[c][c]);
            for (int j = c; j < n; ++j)
                r.m_elem[k][j] = r.m_elem[k][j] + r.m_elem[c][j] * f;
            r.m_elem[k][c] = e - e; // exactly zero, of the entry's kind
            recorder.Added(r, k + 1, c + 1, f, false);
        }
    }
    CStepOf<M> diagonal;
    diagonal.m_kind = EStep::Diagonal;
    diagonal.m_nOther = nSwaps;
    Element product = r.m_elem[0][0];
    diagonal.m_vecLeft.push_back(product);
    for (int i = 1; i < n; ++i) {
        diagonal.m_vecLeft.push_back(r.m_elem[i][i]);
        product = product * r.m_elem[i][i];
    }
    if (nSwaps % 2)
        product = -product;
    diagonal.m_value = product;
    diagonal.m_matrix = M(1, 1);
    diagonal.m_matrix.m_elem[0][0] = product;
    steps.m_vecSteps.push_back(diagonal);
    return product;
}

// The cofactor expansion along the row or column with the most zero entries (the
// first such row, else column, on a tie), step by step: each nonzero entry's
// minor with its determinant, then the signed sum. Its value is the determinant's.
template <class M>
typename M::Element DeterminantAlongLineOf(const M& m, CStepRecordOf<M>& steps)
{
    using Element = typename M::Element;
    const int n = m.m_nRows;
    steps.Add(EStep::Start, m);
    if (n == 1)
        return m.m_elem[0][0];
    int nBestRow = 0, nBestCol = 0, nZeros = -1;
    for (int i = 0; i < n; ++i) {
        int nRowZeros = 0;
        for (int j = 0; j < n; ++j)
            nRowZeros += CArithmetic<M>::IsZero(m.m_elem[i][j]);
        if (nRowZeros > nZeros) {
            nZeros = nRowZeros;
            nBestRow = i + 1;
        }
    }
    for (int j = 0; j < n; ++j) {
        int nColZeros = 0;
        for (int i = 0; i < n; ++i)
            nColZeros += CArithmetic<M>::IsZero(m.m_elem[i][j]);
        if (nColZeros > nZeros) {
            nZeros = nColZeros;
            nBestRow = 0;
            nBestCol = j + 1;
        }
    }
    auto& choose = steps.Add(EStep::ChooseLine, m);
    choose.m_nRow = nBestRow;
    choose.m_nOther = nBestCol;
    choose.m_nLead = nZeros;

    CStepOf<M> sum;
    sum.m_kind = EStep::LineSum;
    Element total;
    bool bFirst = true;
    for (int k = 0; k < n; ++k) {
        const int i = nBestRow ? nBestRow - 1 : k, j = nBestRow ? k : nBestCol - 1;
        const Element& a = m.m_elem[i][j];
        if (CArithmetic<M>::IsZero(a))
            continue;
        M minor(n - 1, n - 1);
        for (int r = 0, rr = 0; r < n; ++r) {
            if (r == i)
                continue;
            for (int c = 0, cc = 0; c < n; ++c)
                if (c != j)
                    minor.m_elem[rr][cc++] = m.m_elem[r][c];
            ++rr;
        }
        const Element d = DeterminantOf(minor);
        auto& step = steps.Add(EStep::LineMinor, minor);
        step.m_nRow = i + 1;
        step.m_nOther = j + 1;
        step.m_value = d;
        const int nSign = (i + j) % 2 ? -1 : 1;
        sum.m_vecSigns.push_back(nSign);
        sum.m_vecLeft.push_back(a);
        sum.m_vecRight.push_back(d);
        const Element t = a * d;
        total = bFirst ? (nSign < 0 ? -t : t) : (nSign < 0 ? total - t : total + t);
        bFirst = false;
    }
    if (bFirst)
        total = m.m_elem[nBestRow ? nBestRow - 1 : 0][nBestRow ? 0 : nBestCol - 1]; // a zero line: 0
    sum.m_value = total;
    sum.m_matrix = M(1, 1);
    sum.m_matrix.m_elem[0][0] = total;
    steps.m_vecSteps.push_back(sum);
    return total;
}
