// The reduced row echelon form the exact analysis reads its results off.
#pragma once

#include <vector>

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

// An operand exactly, its used region with a blank read as 0.
CBigMatrix ExactOperand(const CMatrix& m);

struct CReduced
{
    CAugmentedMatrix m_rref;
    std::vector<int> m_vecPivots; // 1-based columns of A holding a pivot, row by row
    std::vector<int> m_vecFree;   // A's other columns
    int m_nInconsistentRow = 0;   // 1-based: the first row whose lead lies in B (it reads 0 = c)
};

// [a|b] (b may have no column) by Row Canonical Reduce; with pSteps each step is
// noted there as an EAnalysisStep::Row, the start first.
CReduced ReduceExactly(const CBigMatrix& a, const CBigMatrix& b, CAnalysisSteps* pSteps);

// The null space basis read off a reduced matrix: one column per free column f,
// x_f = 1, each pivot variable minus its row's entry in column f.
CBigMatrix NullBasisOf(const CReduced& reduced, int nCols, CAnalysisSteps* pSteps);
