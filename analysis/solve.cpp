/*
 * Solves A X = B, passing to NumericSolve when any entry of A or B is a float. Otherwise it
 * reduces [A|B] exactly and reads off either no solution or X0, with a null space basis when free
 * columns remain. With steps, the reduction, the pivots and each outcome are noted in that order.
 */
#include "analysis/solve.h"

#include "analysis/numeric.h"
#include "analysis/reduced.h"
#include "analysis/subspaces.h"

CSolution Solve(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a) || !IsExactMatrix(b))
        return NumericSolve(a, b, pSteps);
    const CReduced reduced = ReduceExactly(a, &b, pSteps);
    const int nA = reduced.m_nSplit;
    if (pSteps) {
        CAnalysisStep& step = pSteps->Add(EAnalysisStep::Pivots);
        step.m_vecPivots = reduced.m_vecPivots;
        step.m_vecFree = reduced.m_vecFree;
    }
    CSolution solution;
    solution.m_nRank = static_cast<int>(reduced.m_vecPivots.size());
    solution.m_nAugmentedRank = reduced.m_nNonzeroRows;

    if (reduced.m_nInconsistentRow) {
        solution.m_kind = ESolutions::None;
        solution.m_nRow = reduced.m_nInconsistentRow;
        solution.m_nCol = reduced.m_nInconsistentCol;
        // Entry is 0-based, so the row and column shift down by one, and B's column is offset by
        // A's nA columns. The value read is the nonzero c of 0 = c.
        solution.m_value = reduced.Entry(solution.m_nRow - 1, nA + solution.m_nCol - 1);
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NoSolution);
            step.m_nRow = solution.m_nRow;
            step.m_nCol = solution.m_nCol;
            step.m_value = solution.m_value;
        }
        return solution;
    }

    // The free variables 0: each pivot variable is its row's right-hand side.
    const int nB = reduced.m_nCols - nA;
    CBigMatrix& x = solution.m_x;
    x = CBigMatrix(nA, nB);
    // X has one row per variable of A; the rows of free variables stay 0.
    for (int i = 0; i < nA; ++i)
        for (int j = 0; j < nB; ++j)
            x.m_elem[i][j] = CBigElement::MakeFraction(0);
    // The r-th pivot row is zero in the other pivot columns, so with the free variables at 0 its
    // pivot variable equals its B entry. The row [1 0 3 | 5] gives x1 = 5.
    for (std::size_t r = 0; r < reduced.m_vecPivots.size(); ++r)
        for (int j = 0; j < nB; ++j)
            x.m_elem[reduced.m_vecPivots[r] - 1][j] = reduced.Entry(static_cast<int>(r), nA + j);
    solution.m_kind = reduced.m_vecFree.empty() ? ESolutions::One : ESolutions::Infinite;
    if (pSteps)
        pSteps->Add(EAnalysisStep::Particular).m_matrix = x;
    // NullBasisOf adds its NullVector steps after the Particular step.
    if (solution.m_kind == ESolutions::Infinite)
        solution.m_null = NullBasisOf(reduced, pSteps);
    return solution;
}
