// tessarin-cli --steps: the work of reduce, echelon, canonical, inverse and det.
#pragma once

#include <string>

#include "matrix/matrix.h"

// Refuses --steps with any other operation, and --latex without --steps.
// Throws CBadInput.
void CheckStepsOptions(const std::string& strOp, bool bSteps, bool bLatex);

// The steps of strOp on w, recorded afresh, then a block "# result" with
// strResult, what the operation printed without --steps; with bLatex one LaTeX
// block instead. Called once the operation has succeeded: overflow and a
// singular matrix have already ended the call as they do without --steps.
std::string StepsOutput(const std::string& strOp, const CMatrix& w, bool bFull, bool bLatex,
                        const std::string& strResult);
