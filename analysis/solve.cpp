#include "analysis/solve.h"

#include "algorithms/row_reduction.h"
#include "analysis/numeric.h"
#include "analysis/reduced.h"
#include "analysis/subspaces.h"

CSolution Solve(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps)
{
    if (!IsExactMatrix(a) || !IsExactMatrix(b))
        return NumericSolve(a, b, pSteps);
    const int nA = a.m_nCols;
    const CReduced reduced = ReduceExactly(ExactOperand(a), ExactOperand(b), pSteps);
    const CAugmentedMatrix& rref = reduced.m_rref;
    if (pSteps) {
        CAnalysisStep& step = pSteps->Add(EAnalysisStep::Pivots);
        step.m_vecPivots = reduced.m_vecPivots;
        step.m_vecFree = reduced.m_vecFree;
    }
    CSolution solution;
    solution.m_nRank = static_cast<int>(reduced.m_vecPivots.size());
    solution.m_nAugmentedRank = solution.m_nRank;
    for (int i = solution.m_nRank + 1; i <= rref.m_nRows; ++i)
        if (row_reduction::LeadingColumn(rref, i) != row_reduction::kNoLead)
            ++solution.m_nAugmentedRank;

    if (reduced.m_nInconsistentRow) {
        const int i = reduced.m_nInconsistentRow;
        solution.m_kind = ESolutions::None;
        solution.m_nRow = i;
        solution.m_nCol = row_reduction::LeadingColumn(rref, i) - nA;
        solution.m_value = rref.m_elem[i - 1][nA + solution.m_nCol - 1];
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NoSolution);
            step.m_nRow = solution.m_nRow;
            step.m_nCol = solution.m_nCol;
            step.m_value = solution.m_value;
        }
        return solution;
    }

    // The free variables 0: each pivot variable is its row's right-hand side.
    const int nB = rref.m_nCols - nA;
    CBigMatrix x(nA, nB);
    for (int i = 0; i < nA; ++i)
        for (int j = 0; j < nB; ++j)
            x.m_elem[i][j] = CBigElement::MakeFraction(0);
    for (std::size_t r = 0; r < reduced.m_vecPivots.size(); ++r)
        for (int j = 0; j < nB; ++j)
            x.m_elem[reduced.m_vecPivots[r] - 1][j] = rref.m_elem[r][nA + j];
    solution.m_x = x;
    solution.m_kind = reduced.m_vecFree.empty() ? ESolutions::One : ESolutions::Infinite;
    if (pSteps)
        pSteps->Add(EAnalysisStep::Particular).m_matrix = x;
    if (solution.m_kind == ESolutions::Infinite)
        solution.m_null = NullBasisOf(reduced, nA, pSteps);
    return solution;
}
