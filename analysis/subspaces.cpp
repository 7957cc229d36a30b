/*
 * Finds the rank, null space, column space and row space of one matrix. Each function sends a
 * matrix with any float entry to its numeric counterpart. Otherwise each shares one exact
 * reduction through Reduced, which also notes the pivot and free columns as a step, and reads its
 * result off those pivots. Blank cells count as exact and read as 0.
 */
#include "analysis/subspaces.h"

#include "analysis/numeric.h"
#include "analysis/reduced.h"

namespace {

// A's reduced form with its pivot and free columns noted.
CReduced Reduced(const CMatrix& a, CAnalysisSteps* pSteps)
{
    CReduced reduced = ReduceExactly(a, nullptr, pSteps);
    if (pSteps) {
        CAnalysisStep& step = pSteps->Add(EAnalysisStep::Pivots);
        step.m_vecPivots = reduced.m_vecPivots;
        step.m_vecFree = reduced.m_vecFree;
    }
    return reduced;
}

} // namespace

// Only a float entry makes the matrix inexact; blanks and fractions do not, and a matrix with no
// entries is exact.
bool IsExactMatrix(const CMatrix& m)
{
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (m.m_elem[i][j].m_kind == kindFloat)
                return false;
    return true;
}

CRank Rank(const CMatrix& a, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a))
        return NumericRank(a, pSteps);
    const CReduced reduced = Reduced(a, pSteps);
    CRank rank;
    rank.m_nRank = static_cast<int>(reduced.m_vecPivots.size());
    // There is one free column per column without a pivot, so the nullity is the columns minus the
    // rank.
    rank.m_nNullity = static_cast<int>(reduced.m_vecFree.size());
    return rank;
}

CBigMatrix NullSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a))
        return NumericNullSpace(a, pSteps);
    return NullBasisOf(Reduced(a, pSteps), pSteps);
}

CBigMatrix ColumnSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a))
        return NumericColumnSpace(a, pSteps);
    const CReduced reduced = Reduced(a, pSteps);
    // The basis is taken from the unreduced operand, since row operations change the column space.
    // For pivots {1, 3}, the result holds columns 1 and 3 of A.
    const CBigMatrix original = ExactOperand(a);
    CBigMatrix columns(a.m_nRows, static_cast<int>(reduced.m_vecPivots.size()));
    for (int k = 0; k < columns.m_nCols; ++k)
        for (int i = 0; i < columns.m_nRows; ++i)
            columns.m_elem[i][k] = original.m_elem[i][reduced.m_vecPivots[k] - 1];
    if (pSteps) {
        CAnalysisStep& step = pSteps->Add(EAnalysisStep::PivotColumns);
        step.m_vecPivots = reduced.m_vecPivots;
        step.m_matrix = columns;
    }
    return columns;
}

CBigMatrix RowSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a))
        return NumericRowSpace(a, pSteps);
    const CReduced reduced = Reduced(a, pSteps);
    // With no B, every nonzero row has a pivot, so the first rank rows are exactly the nonzero
    // ones. Row operations keep the row space, so these rows span it.
    CBigMatrix nonzero(static_cast<int>(reduced.m_vecPivots.size()), a.m_nCols);
    for (int i = 0; i < nonzero.m_nRows; ++i)
        for (int j = 0; j < nonzero.m_nCols; ++j)
            nonzero.m_elem[i][j] = reduced.Entry(i, j);
    if (pSteps)
        pSteps->Add(EAnalysisStep::NonzeroRows).m_matrix = nonzero;
    return nonzero;
}
