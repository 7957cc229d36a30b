// Texts of the eigen-analysis (analysis/eigen.h): what tessarin-cli prints for
// charpoly, eigen and diagonalize, their steps, and what the window copies.
//
// eigen: one block per distinct eigenvalue, separated by empty lines: a line
// "# eigenvalue 5/2 + √33/2 ≈ 5.372281323269014, algebraic multiplicity 1,
// geometric multiplicity 1" and the basis of its eigenspace as columns, entries
// joined by TAB. diagonalize: blocks "# P" and "# D". Exact values as a student
// writes them (UTF-8 √ and i), other values as decimals. No Qt.
#pragma once

#include <string>

#include "analysis/eigen.h"
#include "matrix/shown_text.h"

// "x^3 - 6x^2 + 11x - 6\n".
std::string WriteCharpolyText(const CEigenAnalysis& r);
std::string WriteCharpolyLatex(const CEigenAnalysis& r);

std::string WriteEigenText(const CEigenAnalysis& r, bool bFull);
std::string WriteEigenLatex(const CEigenAnalysis& r, bool bFull);

// "# P" and "# D" (text) or P and D as bmatrix equations (LaTeX); only for a
// diagonalisable r.
std::string WriteDiagonalText(const CEigenAnalysis& r, bool bFull);
std::string WriteDiagonalLatex(const CEigenAnalysis& r, bool bFull);

// Why r is not diagonalisable: "the eigenvalue 3 has algebraic multiplicity 3 but
// only 1 independent eigenvector".
std::string NotDiagonalisableReason(const CEigenAnalysis& r);

// The work: xI - A, the characteristic polynomial and its factors, and for each
// factor the reduction of A - aI, its free columns, the basis and its check.
std::string WriteEigenStepsText(const CEigenAnalysis& r, const CEigenSteps& steps);
std::string WriteEigenStepsLatex(const CEigenAnalysis& r, const CEigenSteps& steps);

// The same as blocks for the window: a title and at most one matrix of texts.
struct CShownEigenStep
{
    CText m_title;
    std::vector<std::vector<std::string>> m_rows;
};
std::vector<CShownEigenStep> ShownEigenSteps(const CEigenAnalysis& r, const CEigenSteps& steps);
