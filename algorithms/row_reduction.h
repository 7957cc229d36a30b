// Row Reduce, Row Echelon Reduce and Row Canonical Reduce, written once over the
// matrix type M (CMatrix or CBigMatrix) and a step recorder.
//
// In place, on the used region; rows are 1-based. The pivot of a column is its
// topmost nonzero entry at or below the current row (magnitudes are never
// compared), and the rows are sorted by their leading column afterwards. The
// recorder R is CNoSteps, which compiles to nothing, or CRowSteps<M>, which
// notes each row operation that changed the matrix, with the matrix after it.
// CMatrix's members are made of these in row_reduction.cpp, CBigMatrix's in
// unbounded.cpp.
#pragma once

#include <utility>

#include "algorithms/arithmetic.h"
#include "algorithms/step_record.h"
#include "algorithms/used_region.h"

namespace row_reduction {

// Leading column of an all-zero row: beyond every real column, so such rows sort last.
inline constexpr int kNoLead = 32767;

// 1-based leading column of 1-based row i.
template <class M>
int LeadingColumn(const M& m, int i)
{
    const int nCols = UsedCols(m);
    for (int j = 1; j <= nCols; ++j)
        if (!CArithmetic<M>::IsZero(m.m_elem[i - 1][j - 1]))
            return j;
    return kNoLead;
}

} // namespace row_reduction

struct CNoSteps
{
    template <class M>
    void Before(const M&, int) {}
    template <class M>
    void Swapped(const M&, int, int) {}
    template <class M, class E>
    void Added(const M&, int, int, const E&, bool) {}
    template <class M, class E>
    void Scaled(const M&, int, const E&, int, bool) {}
};

template <class M>
class CRowSteps
{
public:
    using Element = typename M::Element;

    explicit CRowSteps(CStepRecordOf<M>& record) : m_record(record) {}

    // The row an operation is about to change, to tell afterwards whether it did.
    void Before(const M& m, int nRow)
    {
        const int nCols = UsedCols(m);
        for (int j = 0; j < nCols; ++j)
            m_row[j] = m.m_elem[nRow - 1][j];
    }
    void Swapped(const M& m, int a, int b)
    {
        if (a == b || SameRows(m, a, b))
            return;
        auto& step = m_record.Add(EStep::SwapRows, m);
        step.m_nRow = a;
        step.m_nOther = b;
    }
    void Added(const M& m, int k, int r, const Element& f, bool bFactorLeft)
    {
        if (auto* pStep = Changed(EStep::AddMultiple, m, k)) {
            pStep->m_nOther = r;
            pStep->m_value = f;
            pStep->m_bFactorLeft = bFactorLeft;
        }
    }
    void Scaled(const M& m, int i, const Element& q, int nLead, bool bWholeRow)
    {
        if (auto* pStep = Changed(EStep::ScaleRow, m, i)) {
            pStep->m_nLead = nLead;
            pStep->m_value = q;
            pStep->m_bWholeRow = bWholeRow;
        }
    }

private:
    static bool SameRows(const M& m, int a, int b)
    {
        const int nCols = UsedCols(m);
        for (int j = 0; j < nCols; ++j)
            if (!CArithmetic<M>::Identical(m.m_elem[a - 1][j], m.m_elem[b - 1][j]))
                return false;
        return true;
    }
    // A new step of row nRow, or nullptr when the operation left the row as it was.
    CStepOf<M>* Changed(EStep kind, const M& m, int nRow)
    {
        const int nCols = UsedCols(m);
        int j = 0;
        while (j < nCols && CArithmetic<M>::Identical(m_row[j], m.m_elem[nRow - 1][j]))
            ++j;
        if (j == nCols)
            return nullptr;
        auto& step = m_record.Add(kind, m);
        step.m_nRow = nRow;
        return &step;
    }

    CStepRecordOf<M>& m_record;
    Element m_row[M::kMaxCols];
};

template <class M, class R>
void SwapRowsOf(M& m, int a, int b, R& steps)
{
    if (a == b)
        return;
    const int nCols = UsedCols(m);
    for (int j = 0; j < nCols; ++j)
        std::swap(m.m_elem[a - 1][j], m.m_elem[b - 1][j]);
    steps.Swapped(m, a, b);
}

// Row k += row r times f, the pivot-row entry on the left of each product.
template <class M, class R>
void AddRowMultipleOf(M& m, int k, int r, const typename M::Element& f, R& steps)
{
    steps.Before(m, k);
    const int nCols = UsedCols(m);
    for (int j = 0; j < nCols; ++j)
        m.m_elem[k - 1][j] = m.m_elem[k - 1][j] + m.m_elem[r - 1][j] * f;
    steps.Added(m, k, r, f, false);
}

// Clears every column's entries below its pivot, from row r down.
template <class M, class R>
void EliminateFromRow(M& m, int r, R& steps)
{
    using Element = typename M::Element;
    const int nRows = UsedRows(m), nCols = UsedCols(m);
    if (r > nRows)
        return;

    // Leftmost column with a nonzero entry at or below row r, topmost such row.
    int nPivotRow = 0, nPivotCol = 0;
    for (int c = 1; c <= nCols && nPivotRow == 0; ++c)
        for (int k = r; k <= nRows; ++k)
            if (!CArithmetic<M>::IsZero(m.m_elem[k - 1][c - 1])) {
                nPivotRow = k;
                nPivotCol = c;
                break;
            }
    if (nPivotRow == 0)
        return;

    SwapRowsOf(m, r, nPivotRow, steps);
    const Element p = m.m_elem[r - 1][nPivotCol - 1];
    for (int k = r + 1; k <= nRows; ++k) {
        const Element& e = m.m_elem[k - 1][nPivotCol - 1];
        if (CArithmetic<M>::IsZero(e))
            continue;
        AddRowMultipleOf(m, k, r, -(e / p), steps);
    }
    EliminateFromRow(m, r + 1, steps);
}

// Bubble sort of the rows by leading column: only neighbours are swapped.
template <class M, class R>
void SortRowsByLeadOf(M& m, R& steps)
{
    using row_reduction::LeadingColumn;
    const int nRows = UsedRows(m);
    if (nRows <= 1)
        return;
    bool bSwapped = true;
    while (bSwapped) {
        bSwapped = false;
        for (int i = 1; i < nRows; ++i)
            if (LeadingColumn(m, i + 1) < LeadingColumn(m, i)) {
                SwapRowsOf(m, i, i + 1, steps);
                bSwapped = true;
            }
    }
}

template <class M, class R>
void RowReduceOf(M& m, R& steps)
{
    EliminateFromRow(m, 1, steps);
    SortRowsByLeadOf(m, steps);
}

// Row i times the reciprocal of its leading entry, which is set to 1/1: the
// echelon form multiplies only the columns after the lead, the canonical form
// (bWholeRow) every column first, which gives floats the kinds of a product with
// 1/1. Returns the leading column, kNoLead for a zero row (left alone).
template <bool bWholeRow, class M, class R>
int ScaleToLeadingOne(M& m, int i, const typename M::Element& one, R& steps)
{
    using Element = typename M::Element;
    const int j = row_reduction::LeadingColumn(m, i);
    if (j == row_reduction::kNoLead)
        return j;
    steps.Before(m, i);
    // Multiplying by the reciprocal, not dividing, is what the results are made of.
    const Element q = m.m_elem[i - 1][j - 1].Reciprocal();
    Element* pRow = m.m_elem[i - 1];
    const int nCols = UsedCols(m);
    if constexpr (bWholeRow) {
        for (int c = 1; c <= nCols; ++c)
            pRow[c - 1] = pRow[c - 1] * q;
        pRow[j - 1] = one;
    } else {
        pRow[j - 1] = one;
        for (int c = j + 1; c <= nCols; ++c)
            pRow[c - 1] = pRow[c - 1] * q;
    }
    steps.Scaled(m, i, q, j, bWholeRow);
    return j;
}

// Row Reduce, then each nonzero row scaled so that its leading entry is 1.
template <class M, class R>
void RowEchelonReduceOf(M& m, R& steps)
{
    RowReduceOf(m, steps);
    const auto one = M::Element::MakeFraction(1);
    const int nRows = UsedRows(m);
    for (int i = 1; i <= nRows; ++i)
        ScaleToLeadingOne<false>(m, i, one, steps);
}

// Row Echelon Reduce, then every leading column cleared above its 1, from the
// last row up; the rows sorted again and the first row's leading entry scaled.
template <class M, class R>
void RowCanonicalReduceOf(M& m, R& steps)
{
    using Element = typename M::Element;
    RowEchelonReduceOf(m, steps);

    const Element one = Element::MakeFraction(1);
    const int nRows = UsedRows(m), nCols = UsedCols(m);
    for (int r = nRows; r >= 2; --r) {
        // The leading entry is 1/1 already; the scaling is part of the results all the same.
        const int j = ScaleToLeadingOne<true>(m, r, one, steps);
        if (j == row_reduction::kNoLead)
            continue;
        for (int k = r - 1; k >= 1; --k) {
            steps.Before(m, k);
            const Element f = -m.m_elem[k - 1][j - 1];
            for (int c = 1; c <= nCols; ++c)
                m.m_elem[k - 1][c - 1] = m.m_elem[k - 1][c - 1] + f * m.m_elem[r - 1][c - 1];
            steps.Added(m, k, r, f, true);
        }
    }

    SortRowsByLeadOf(m, steps);
    if (nRows >= 1)
        ScaleToLeadingOne<true>(m, 1, one, steps);
}

// The members' entry: reduce(m, recorder) plain without a record, or with the
// operand noted first and every step after it.
template <class M, class Reduce>
void ReduceRecorded(M& m, CStepRecordOf<M>* pSteps, Reduce reduce)
{
    if (!pSteps) {
        CNoSteps none;
        reduce(m, none);
        return;
    }
    pSteps->Add(EStep::Start, m);
    CRowSteps<M> steps(*pSteps);
    reduce(m, steps);
}
