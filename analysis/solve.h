// A X = B for a B of one or more columns.
//
// Exact for fractions: [A|B] reduced by Row Canonical Reduce (its steps noted),
// then read off: no solution when a row reads 0 = c; one when every column of A
// has a pivot; otherwise a particular solution X0 (free variables 0) and a basis
// of A's null space, so that every solution is X0 + N T. Floats: ranks of A and
// [A|B] as Rank decides them, X0 the least-norm solution and N the null space,
// both from A's singular value decomposition with Rank's tolerance.
#pragma once

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

enum class ESolutions { One, None, Infinite };

struct CSolution
{
    ESolutions m_kind = ESolutions::None;
    CBigMatrix m_x;    // One: the solution; Infinite: X0
    CBigMatrix m_null; // Infinite: the basis of A's null space, as columns
    // None, exact: row m_nRow of the reduced [A|B] reads 0 = m_value in B's column m_nCol (1-based)
    int m_nRow = 0;
    int m_nCol = 0;
    CBigElement m_value;
    int m_nRank = 0;          // of A
    int m_nAugmentedRank = 0; // of [A|B]
    double m_dTolerance = 0.0; // floats: as CRank's
};

// a is m x n, b m x p; the caller checks that the rows agree.
CSolution Solve(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps = nullptr);
