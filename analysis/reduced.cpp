/*
 * Reduces an operand pair [A|B] to exact reduced row echelon form and reads the pivot columns,
 * free columns, rank and first inconsistent row off it into a CReduced. ReduceExactly tries
 * FastReduce when no steps are wanted and otherwise runs the recorded Row Canonical Reduce over an
 * augmented matrix built by ExactOperand. NullBasisOf then reads a null space basis from the
 * CReduced that ReduceExactly returned, so the reduction must come first.
 */
#include "analysis/reduced.h"

#include "algorithms/row_reduction.h"

CBigMatrix ExactOperand(const CMatrix& m)
{
    CBigMatrix big(m);
    // Blank cells become the fraction 0, so the reduction and every later read see a number in
    // each used cell.
    for (int i = 0; i < big.m_nRows; ++i)
        for (int j = 0; j < big.m_nCols; ++j)
            if (big.m_elem[i][j].m_kind == kindBlank)
                big.m_elem[i][j] = CBigElement::MakeFraction(0);
    return big;
}

CReduced ReduceExactly(const CMatrix& a, const CMatrix* pb, CAnalysisSteps* pSteps)
{
    CReduced reduced;
    // The fast path keeps no record of its steps, so it is tried only when no steps are asked for.
    if (!pSteps && FastReduce(a, pb, &reduced))
        return reduced;
    // Starts again from an empty CReduced, so nothing the failed fast attempt set is kept.
    reduced = CReduced();
    // Without pb, B has A's row count and no column, so m_nSplit equals A's column count and no
    // lead can fall in B.
    reduced.m_pRref = std::make_unique<CAugmentedMatrix>(ExactOperand(a), pb ? ExactOperand(*pb) : CBigMatrix(a.m_nRows, 0));
    CAugmentedMatrix& m = *reduced.m_pRref;
    if (pSteps) {
        CAugmentedRecord record;
        ReduceRecorded(m, &record, [](auto& x, auto& steps) { RowCanonicalReduceOf(x, steps); });
        for (CAugmentedStep& step : record.m_vecSteps)
            pSteps->Add(EAnalysisStep::Row).m_row = std::move(step);
    } else {
        ReduceRecorded(m, static_cast<CAugmentedRecord*>(nullptr),
                       [](auto& x, auto& steps) { RowCanonicalReduceOf(x, steps); });
    }
    reduced.m_nRows = m.m_nRows;
    reduced.m_nCols = m.m_nCols;
    reduced.m_nSplit = m.m_nSplit;
    std::vector<bool> vecPivot(m.m_nSplit, false);
    // A lead at column j within A is a pivot. A lead past m_nSplit means the row is zero in A but
    // not in B, so it reads 0 = c. For example, with split 2, a lead at 3 is B's column 1. Only
    // the first such row is kept, and both kinds of row count toward the rank.
    for (int i = 1; i <= m.m_nRows; ++i) {
        const int j = row_reduction::LeadingColumn(m, i);
        if (j == row_reduction::kNoLead)
            continue;
        ++reduced.m_nNonzeroRows;
        if (j <= m.m_nSplit) {
            reduced.m_vecPivots.push_back(j);
            vecPivot[j - 1] = true;
        } else if (reduced.m_nInconsistentRow == 0) {
            reduced.m_nInconsistentRow = i;
            reduced.m_nInconsistentCol = j - m.m_nSplit;
        }
    }
    // Each column of A without a pivot is free, in ascending order.
    for (int j = 1; j <= m.m_nSplit; ++j)
        if (!vecPivot[j - 1])
            reduced.m_vecFree.push_back(j);
    return reduced;
}

CBigMatrix NullBasisOf(const CReduced& reduced, CAnalysisSteps* pSteps)
{
    const int nCols = reduced.m_nSplit;
    const int nFree = static_cast<int>(reduced.m_vecFree.size());
    CBigMatrix basis(nCols, nFree);
    // The r-th pivot lies in row r of the reduced form, so Entry(r, f - 1) is that pivot
    // variable's coefficient on x_f. For the row [1 2] with free column 2, the basis vector is
    // (-2, 1).
    for (int k = 0; k < nFree; ++k) {
        const int f = reduced.m_vecFree[k];
        for (int i = 0; i < nCols; ++i)
            basis.m_elem[i][k] = CBigElement::MakeFraction(i + 1 == f ? 1 : 0);
        for (std::size_t r = 0; r < reduced.m_vecPivots.size(); ++r)
            basis.m_elem[reduced.m_vecPivots[r] - 1][k] = -reduced.Entry(static_cast<int>(r), f - 1);
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NullVector);
            step.m_nCol = f;
            step.m_matrix = CBigMatrix(nCols, 1);
            for (int i = 0; i < nCols; ++i)
                step.m_matrix.m_elem[i][0] = basis.m_elem[i][k];
        }
    }
    return basis;
}
