// First-row cofactor expansion with every sub-determinant computed once.
//
// Expanding an n x n block along its first row, recursively, reaches the block
// of its last k rows and any k of its columns many times over. The expansion
// here keeps one table entry per set of columns and makes each with exactly the
// element operations, operands and order of the plain expansion. Element
// arithmetic is deterministic and the overflow flag is only ever set, so the
// values and the flag are those of the plain expansion, which still makes every
// one of its operations at least once. The inverse's cofactors of order n - 1
// share the blocks that lie below their deleted row. A block of integers n/1
// runs the same operations in 64-bit integers, with the same overflow rule.
//
// Used by Determinant (determinant.cpp) and by Inverse and Adjugate (inverse.cpp).
#pragma once

#include "matrix/matrix.h"

// The determinant of rows and columns 1..nOrder of m, 2 <= nOrder <= 8.
CElement ExpandDeterminant(const CMatrix& m, int nOrder);

// For 3 <= nOrder <= 8: minor[i][j] = the determinant of the block of rows and
// columns 1..nOrder without row i + 1 and column j + 1, as its own first-row
// expansion gives it. With pDeterminant, the determinant of the whole block is
// stored there first and the minors are made only when it is nonzero by IsZero,
// as the inverse needs; returns whether they were made.
bool ExpandMinors(const CMatrix& m, int nOrder, CElement (&minor)[CMatrix::kMaxSize][CMatrix::kMaxSize],
                  CElement* pDeterminant);
