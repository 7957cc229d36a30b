// P A = L U for a matrix of any shape.
//
// P is an m x m permutation, L m x m unit lower triangular, U m x n in row
// echelon form. Exact for fractions: the pivot of a column is its topmost
// nonzero entry, as the row reductions choose it, and each multiplier goes into L
// where it eliminates. Floats: partial pivoting (the entry of largest magnitude),
// entries within the tolerance of zero (as Rank's) counting as zero.
#pragma once

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

struct CLu
{
    CBigMatrix m_p;
    CBigMatrix m_l;
    CBigMatrix m_u;
};

CLu Lu(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);
