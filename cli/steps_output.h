// tessarin-cli --steps: the work of reduce, echelon, canonical, inverse and det.
//
// The steps are exact (algorithms/exact_steps.h): where the 32-bit command
// overflows they are still printed, and the call ends as the plain one does,
// with a note naming the first step the 32-bit arithmetic gets wrong; with
// --unbounded the result block is the exact result and the call succeeds.
#pragma once

#include <string>

#include "algorithms/exact_steps.h"
#include "matrix/matrix.h"

// Refuses --steps with an operation that has no steps (the analysis's are
// cli/analysis_call.h's and cli/eigen_call.h's, rowop's cli/rowop_call.h's),
// --latex without --steps where the result has no LaTeX of its own, and --by
// (bBy; strBy its value) anywhere but with det --steps.
// Throws CBadInput.
void CheckStepsOptions(const std::string& strOp, bool bSteps, bool bLatex, bool bBy = false,
                       const std::string& strBy = std::string());

// The exact steps of strOp (one of those --steps goes with) on w; det's by
// strBy: "rows" (row reduction to a triangle), "line" (expansion along the row or
// column with the most zeros), "" (expansion along the first row).
CExactSteps RecordSteps(const std::string& strOp, const CMatrix& w, const std::string& strBy = std::string());

// The steps as text blocks, then, when strResult is not empty, a block
// "# result" with strResult, what the operation printed without --steps; with
// bLatex one LaTeX block instead.
std::string StepsOutput(const CExactSteps& steps, bool bFull, bool bLatex, const std::string& strResult);

// For steps whose 32-bit command overflows: which shown step it first gets
// wrong, for standard error ("the 32-bit fractions overflow from step 3 on, ...").
std::string OverflowStepNote(const CExactSteps& steps, bool bFull);
