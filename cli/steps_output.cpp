#include "cli/steps_output.h"

#include "algorithms/step_record.h"
#include "cli/bad_input.h"
#include "exchange/step_text.h"

namespace {

bool HasSteps(const std::string& strOp)
{
    return strOp == "reduce" || strOp == "echelon" || strOp == "canonical" || strOp == "inverse" || strOp == "det";
}

} // namespace

void CheckStepsOptions(const std::string& strOp, bool bSteps, bool bLatex)
{
    if (bLatex && !bSteps)
        throw CBadInput("--latex goes with --steps only (export --as latex writes one matrix)");
    if (bSteps && !HasSteps(strOp))
        throw CBadInput("--steps goes with reduce, echelon, canonical, inverse and det only");
}

std::string StepsOutput(const std::string& strOp, const CMatrix& w, bool bFull, bool bLatex,
                        const std::string& strResult)
{
    // The same operation once more, recording: the record's operations are the
    // plain ones, so it ends where the printed result does. The flag and the
    // singular test were settled by the first run.
    CStepRecord record;
    const int nOverflow = g_bOverflow;
    CMatrix m = w;
    if (strOp == "reduce")
        m.RowReduce(&record);
    else if (strOp == "echelon")
        m.RowEchelonReduce(&record);
    else if (strOp == "canonical")
        m.RowCanonicalReduce(&record);
    else if (strOp == "inverse")
        m.Inverse(nullptr, &record);
    else
        m.Determinant(&record);
    g_bOverflow = nOverflow;
    const EPrecision precision = bFull ? EPrecision::Full : EPrecision::Grid;
    return bLatex ? WriteStepsLatex(record, precision) : WriteStepsText(record, precision, strResult);
}
