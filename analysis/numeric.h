// The floating-point analysis (Eigen), for matrices with a float entry: the
// entries as complex doubles (a fraction rounded to the nearest double), real
// arithmetic when every imaginary part is zero. Results are CBigMatrix floats.
#pragma once

#include <complex>

#include "analysis/lu.h"
#include "analysis/solve.h"
#include "analysis/subspaces.h"

CRank NumericRank(const CMatrix& a, CAnalysisSteps* pSteps);
CBigMatrix NumericNullSpace(const CMatrix& a, CAnalysisSteps* pSteps);
CBigMatrix NumericColumnSpace(const CMatrix& a, CAnalysisSteps* pSteps);
CBigMatrix NumericRowSpace(const CMatrix& a, CAnalysisSteps* pSteps);
CSolution NumericSolve(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps);
// Rank's tolerance for a: largest singular value * max(rows, columns) * epsilon.
double NumericTolerance(const CMatrix& a);
// An entry as a complex double: a fraction rounded to the nearest double, a blank 0.
std::complex<double> ComplexValue(const CElement& e);

// The power of two that brings a's largest entry near 1 (1 when a is all zero).
double NumericScale(const CMatrix& a);
