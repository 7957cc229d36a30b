// Rank, null space, column space and row space of one matrix.
//
// Exact for a matrix of fractions (unbounded, so never an overflow), read off
// its reduced row echelon form as Row Canonical Reduce makes it, with those very
// steps; a matrix with any float entry in floating point (analysis/numeric.h).
// Every entry point takes a defined matrix of the workbook and, with pSteps, notes
// how its result was found there (analysis/analysis_steps.h).
#pragma once

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

// Whether the analysis of m is exact: no entry of its used region is a float.
bool IsExactMatrix(const CMatrix& m);

// The first entry (1-based row and column, row by row) that is an infinity or a
// NaN. The floating-point analysis decides by a tolerance and has no answer for
// such a matrix: its callers refuse it. False when every entry is finite.
bool FindNonFinite(const CMatrix& m, int* pnRow, int* pnCol);

struct CRank
{
    int m_nRank = 0;
    int m_nNullity = 0;         // columns - rank
    double m_dTolerance = 0.0;  // floats: singular values at most this count as zero
};

// Exact: the number of pivots of the reduced form. Floats: the singular values
// above tol = largest singular value * max(rows, columns) * machine epsilon, as
// NumPy's matrix_rank decides it.
CRank Rank(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);

// A basis of { x : A x = 0 } as the columns of an n x k matrix, k the nullity
// (k = 0: a matrix of n rows and no column). Exact: one vector per free column
// f of the reduced form, x_f = 1, the other free variables 0. Floats: the right
// singular vectors of the singular values within the tolerance (orthonormal).
CBigMatrix NullSpace(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);

// A basis of the column space: the pivot columns of A itself, left to right
// (floats: each column that raises the rank of those before it).
CBigMatrix ColumnSpace(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);

// A basis of the row space as rows: the nonzero rows of the reduced form
// (floats: the right singular vectors of the singular values above the
// tolerance, orthonormal).
CBigMatrix RowSpace(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);
