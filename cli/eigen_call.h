// tessarin-cli's eigen-analysis: charpoly, minpoly, eigen and diagonalize
// (analysis/eigen.h, exchange/eigen_text.h).
//
// A matrix of fractions is analysed exactly and has steps; a matrix with a float
// entry is analysed numerically, which gives its eigenvalues and eigenvectors but
// neither its polynomials nor steps, so charpoly, minpoly and --steps refuse it.
// None of the results is a workbook matrix: --into is refused before this runs.
// --latex alone prints the result as LaTeX; with --steps, the steps first.
#pragma once

#include <string>

#include "cli/analysis_call.h"

bool IsEigenOperation(const std::string& strOp);

// The result (exit 0), or for diagonalize of a matrix that is not diagonalisable
// its steps or JSON object, the reason as a note and exit 3. Throws CBadInput for
// a matrix that is not square, an inf or nan, and a float matrix where an exact
// one is needed.
CAnalysisResult RunEigen(const CAnalysisCall& call);
