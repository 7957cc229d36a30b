// The steps of a reduction, inverse or determinant as people read them.
//
// Text: blocks separated by one empty line, each a line "# <what was done>" and
// the matrix after it, one row per line, entries as the grid shows them joined
// by TAB (tessarin-cli --steps, the steps window's Copy as Text). LaTeX: one
// amsmath align* block, the matrices joined by arrows labelled with the row
// operation (tessarin-cli --steps --latex, Copy as LaTeX). No Qt.
#pragma once

#include <string>

#include "algorithms/step_record.h"
#include "exchange/exchange_formats.h"

// The element's text in the chosen precision: ElementText or FullElementText.
std::string StepElementText(const CElement& e, EPrecision precision);

// What one step did, without the "# ": "R2 <-> R3", "R3 <- R3 + (-3/2) R1",
// "R2 <- (1/5) R2", "det = -2", ...
std::string StepTitle(const CStep& step, EPrecision precision);

// Every step as text blocks; with strResult, a last block "# result" followed by
// strResult as it is (what the command prints without its steps).
std::string WriteStepsText(const CStepRecord& record, EPrecision precision, const std::string& strResult = {});

// Every step as one align* block for amsmath.
std::string WriteStepsLatex(const CStepRecord& record, EPrecision precision);
