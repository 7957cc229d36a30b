// The steps of a reduction, inverse or determinant as people read them, from
// the exact step records (algorithms/exact_steps.h).
//
// Text: blocks separated by one empty line, each a line "# <what was done>" and
// the matrix after it, one row per line, floats as the grid shows them and
// fractions with every digit, joined by TAB (tessarin-cli --steps, the steps
// window's Copy as Text). Titles read "R2 <-> R3", "R3 <- R3 + (-3/2) R1",
// "R2 <- (1/5) R2", "det = -2", ... LaTeX: one amsmath align* block, the matrices
// joined by arrows labelled with the row operation (tessarin-cli --steps --latex,
// Copy as LaTeX). No Qt.
#pragma once

#include <string>
#include <vector>

#include "algorithms/exact_steps.h"
#include "algorithms/unbounded.h"
#include "exchange/exchange_formats.h"
#include "matrix/shown_text.h"

// The steps people read, each its title (grid precision) and the matrix shown
// under it: a row operation that changes no entry's value (R1 <- (1.0) R1) is
// left out, and the step before it shows the matrix after it. The text and
// LaTeX writers show the same.
struct CShownStep
{
    std::string m_strTitle;    // as tessarin-cli --steps prints it: "R3 <- R3 + (-4) R2"
    CText m_textbook;          // as a textbook writes it: "R₃ ← R₃ − 4R₂" (the title where they agree)
    CText m_reason;            // why the step was chosen, in a few words ("clear column 1 below the pivot"); may be empty
    CBigMatrix m_matrix;
};
std::vector<CShownStep> ShownSteps(const CBigStepRecord& record);

// A row operation as the step titles write it ("R2 <-> R3", "R3 <- R3 + (-3/2) R1",
// "R2 <- (1/5) R2"), and as the LaTeX label of its arrow; other kinds give "".
std::string RowOperationTitle(EStep kind, int nRow, int nOther, const CBigElement& value, EPrecision precision);
std::string RowOperationLatex(EStep kind, int nRow, int nOther, const CBigElement& value, EPrecision precision);
// An element in the steps' LaTeX (inline fractions).
std::string LatexElement(const CBigElement& e, EPrecision precision);
// Whether two entries show the same number (a float 1.0 and the fraction 1 do):
// a row operation that changes no entry's value is not shown.
bool SameShownNumber(const CBigElement& a, const CBigElement& b);

// Every step as text blocks; with strResult, a last block "# result" followed by
// strResult as it is (what the command prints without its steps).
std::string WriteStepsText(const CBigStepRecord& record, EPrecision precision, const std::string& strResult = {});

// Every step as one align* block for amsmath.
std::string WriteStepsLatex(const CBigStepRecord& record, EPrecision precision);

// Where the 32-bit command overflows: the first shown step it gets wrong, as its
// number among the shown steps (the start is step 0) and its title; false when
// no step can be named.
bool FirstOverflowStep(const CExactSteps& steps, EPrecision precision, int* pnNumber, CText* pTitle);
