/*
 * Checks the --steps, --latex and --by options against the operation, maps an operation and a --by
 * value to the kind of exact steps to record, and formats recorded steps or the note on where
 * 32-bit arithmetic first overflows. The checks run in a fixed order, so the first rule an option
 * breaks gives the message. Both formatting functions use Full precision with bFull and Grid
 * otherwise.
 */
#include "cli/steps_output.h"

#include "cli/analysis_call.h"
#include "cli/bad_input.h"
#include "cli/eigen_call.h"
#include "exchange/exact_text.h"
#include "exchange/text_excerpt.h"
#include "exchange/step_text.h"

namespace {

bool HasSteps(const std::string& strOp)
{
    // The analysis and eigen operations are also accepted, through their own tests rather than
    // this list.
    return strOp == "reduce" || strOp == "echelon" || strOp == "canonical" || strOp == "inverse" || strOp == "det" ||
           strOp == "rowop" || IsAnalysisOperation(strOp) || IsEigenOperation(strOp);
}

} // namespace

void CheckStepsOptions(const std::string& strOp, bool bSteps, bool bLatex, bool bBy, const std::string& strBy)
{
    // The eigen-analysis's results have LaTeX of their own.
    if (bLatex && !bSteps && !IsEigenOperation(strOp))
        throw CBadInput("--latex goes with --steps, charpoly, minpoly, eigen and diagonalize only (export --as latex "
                        "writes one matrix)");
    // Comes after the --latex check, so --latex on an operation without steps is refused by that
    // rule first.
    if (bSteps && !HasSteps(strOp))
        throw CBadInput("--steps goes with reduce, echelon, canonical, inverse, det, rowop, rank, trace, power, "
                        "nullspace, colspace, rowspace, solve, lu, charpoly, minpoly, eigen and diagonalize only");
    // Refuses --by on any operation but det, and on det without --steps.
    if (bBy && (strOp != "det" || !bSteps))
        throw CBadInput("--by goes with det --steps only: it chooses how the determinant's steps are worked");
    // The value is checked only once det --steps is known, so "--by diag" on det --steps gets the
    // list of ways.
    if (bBy && strBy != "rows" && strBy != "line")
        throw CBadInput("--by: unknown way " + QuotedExcerpt(strBy) +
                        " (rows: row reduction to a triangle; line: expansion along the row or column with the "
                        "most zeros)");
}

CExactSteps RecordSteps(const std::string& strOp, const CMatrix& w, const std::string& strBy)
{
    // Any operation other than the first four is taken as det, its kind chosen by strBy; "" gives
    // Determinant.
    const EStepsOp op = strOp == "reduce"      ? EStepsOp::RowReduce
                        : strOp == "echelon"   ? EStepsOp::RowEchelon
                        : strOp == "canonical" ? EStepsOp::RowCanonical
                        : strOp == "inverse"   ? EStepsOp::Inverse
                        : strBy == "rows"      ? EStepsOp::DeterminantByRows
                        : strBy == "line"      ? EStepsOp::DeterminantAlongLine
                                               : EStepsOp::Determinant;
    return RecordExactSteps(op, w);
}

std::string StepsOutput(const CExactSteps& steps, bool bFull, bool bLatex, const std::string& strResult)
{
    const EPrecision precision = bFull ? EPrecision::Full : EPrecision::Grid;
    return bLatex ? WriteStepsLatex(steps.m_record, precision) : WriteStepsText(steps.m_record, precision, strResult);
}

std::string OverflowStepNote(const CExactSteps& steps, bool bFull)
{
    int nNumber = 0;
    CText title;
    // When FirstOverflowStep finds no step, the note says only that the overflow happens on the
    // way.
    if (!FirstOverflowStep(steps, bFull ? EPrecision::Full : EPrecision::Grid, &nNumber, &title))
        return "the steps above are exact; the 32-bit fractions overflow on the way";
    return "the steps above are exact; the 32-bit fractions overflow from step " + std::to_string(nNumber) +
           " on (" + title.English() + ")";
}
