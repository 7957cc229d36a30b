/*
 * Reads every typed row operation before applying any, then runs them twice from the same start:
 * exactly in unbounded fractions, keeping every intermediate matrix and the running determinant
 * factor in a CWork, and either again exactly (for --unbounded) or with the workbook's checked
 * 32-bit arithmetic. CWork then feeds both step writers, StepsText for TSV blocks and StepsLatex
 * for one align* block, which share FormOf and FormChange to mark where the matrix enters or
 * leaves an echelon form. The exact pass always runs first and in full, so the steps can be
 * printed even when the 32-bit pass stops at an overflow.
 */
#include "cli/rowop_call.h"

#include <cstddef>
#include <utility>

#include "algorithms/row_operation.h"
#include "algorithms/unbounded.h"
#include "cli/bad_input.h"
#include "exchange/exact_text.h"
#include "exchange/exchange_formats.h"
#include "exchange/row_operation_text.h"
#include "exchange/step_text.h"
#include "exchange/text_excerpt.h"
#include "matrix/alerts.h"

namespace {

// rfind(x, 0) == 0 is a prefix test, so this matches "<-" and the two Unicode arrows however the
// rest of the word runs.
bool StartsWithArrow(const std::string& str)
{
    return str.rfind("<", 0) == 0 || str.rfind("\u2190", 0) == 0 || str.rfind("\u2194", 0) == 0;
}

// The operations as read, or CBadInput for the first that is not one.
std::vector<CRowOperation> ReadAll(const std::vector<std::string>& vecTexts, int nRows)
{
    // Sized up front so ReadRowOperation can write straight into slot k; a refused text throws, so
    // no partly filled vector ever returns.
    std::vector<CRowOperation> vecOps(vecTexts.size());
    for (std::size_t k = 0; k < vecTexts.size(); ++k) {
        const std::string& str = vecTexts[k];
        std::string strWhy;
        // The reason may quote the text: no byte of it may break the message's line.
        for (const char ch : str)
            if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == 0x7F) {
                // The check runs before parsing, so a text with a control character is refused for
                // that reason even if it would also fail to parse.
                strWhy = "a row operation holds no control characters";
                break;
            }
        if (strWhy.empty())
            strWhy = ReadRowOperation(str, nRows, &vecOps[k]);
        // An empty reason means the operation was read; any other reason ends the whole call at
        // this operation.
        if (strWhy.empty())
            continue;
        // A shell splits an operation that is not quoted at its blanks.
        if (k + 1 < vecTexts.size() && StartsWithArrow(vecTexts[k + 1]))
            strWhy += "; quote each operation whole, as 'R2 <- R2 - 3 R1'";
        // Operations are numbered from 1 in the message: a failure in vecTexts[0] is "rowop
        // operation 1".
        throw CBadInput("rowop operation " + std::to_string(k + 1) + ", " + QuotedExcerpt(str) + ": " + strWhy);
    }
    return vecOps;
}

// ApplyRowOperation in unbounded fractions: the same element operations in the
// same order, so floats come out as the 32-bit ones do.
void ApplyExactly(CBigMatrix& m, const CRowOperation& op)
{
    // Rows are numbered from 1 in a CRowOperation, hence the - 1; the factor is converted once,
    // not per column.
    const CBigElement k(op.m_factor);
    CBigElement* pRow = m.m_elem[op.m_nRow - 1];
    for (int j = 0; j < m.m_nCols; ++j) {
        switch (op.m_kind) {
        case ERowOperation::Swap:
            // A swap exchanges the two rows element by element across all m_nCols columns.
            std::swap(pRow[j], m.m_elem[op.m_nOther - 1][j]);
            break;
        case ERowOperation::Scale:
            pRow[j] = pRow[j] * k;
            break;
        case ERowOperation::AddMultiple:
            // Adds factor times the other row into this one, column by column.
            pRow[j] = pRow[j] + m.m_elem[op.m_nOther - 1][j] * k;
            break;
        }
    }
}

enum class EForm { None, Echelon, Reduced };

EForm FormOf(const CBigMatrix& m)
{
    // The echelon tests read only which entries are 0 and which are 1, and an
    // entry too large for the workbook is neither.
    CMatrix shadow(m.m_nRows, m.m_nCols);
    // Any entry that ToElement cannot store becomes 2, a value that is neither 0 nor 1, so the
    // echelon tests still see it as a nonzero, non-pivot entry.
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (!m.m_elem[i][j].ToElement(&shadow.m_elem[i][j]))
                shadow.m_elem[i][j] = CElement::MakeFraction(2);
    // Reduced is tested first, so a matrix that passes both tests is reported as Reduced.
    return IsReducedRowEchelon(shadow) ? EForm::Reduced : IsRowEchelon(shadow) ? EForm::Echelon : EForm::None;
}

// What a change of form is called; "" for none.
std::string FormChange(EForm before, EForm after)
{
    // No change, no note; the writers start from None, so a start that is already in echelon form
    // gets a note on its own block.
    if (before == after)
        return std::string();
    switch (after) {
    case EForm::Reduced:
        return "reduced row echelon form";
    case EForm::Echelon:
        // Moving down from Reduced to Echelon gets its own wording; from None to Echelon it is
        // plain "row echelon form".
        return before == EForm::Reduced ? "row echelon form, no longer reduced" : "row echelon form";
    case EForm::None:
        break;
    }
    // Reached only for after == None with a different before, whether that was Echelon or Reduced.
    return "no longer in row echelon form";
}

EStep StepOf(ERowOperation kind)
{
    switch (kind) {
    case ERowOperation::Swap:
        return EStep::SwapRows;
    case ERowOperation::Scale:
        return EStep::ScaleRow;
    case ERowOperation::AddMultiple:
        break;
    }
    return EStep::AddMultiple;
}

bool IsExactOne(const CBigElement& e)
{
    // Only an element of fraction kind with m_q equal to 1 counts; any other element, of another
    // kind included, prints the divisor.
    return e.m_kind == kindFraction && e.m_q == 1;
}

// The work: the start and the matrix after each operation, exact.
struct CWork
{
    std::vector<CRowOperation> m_vecOps;
    std::vector<CBigMatrix> m_vecMatrices; // one more than the operations
    // Starts at 1 and takes each operation's DeterminantFactor in turn, so the printed line
    // divides det(result) by the product of all of them.
    CBigElement m_factor;                  // det(result) = m_factor det(start)
    bool m_bSquare = false;
};

std::string StepsText(const CWork& work, EPrecision precision, const std::string& strResult)
{
    std::string str;
    EForm form = EForm::None;
    for (std::size_t k = 0; k < work.m_vecMatrices.size(); ++k) {
        if (k > 0)
            str += '\n';
        // Each block's heading is "# start" or the operation's text, followed by the matrix as
        // TSV; blocks after the first are set off by a blank line.
        str += "# " + (k == 0 ? std::string("start") : RowOperationText(work.m_vecOps[k - 1])) + '\n';
        str += WriteExactMatrix(work.m_vecMatrices[k], EExchangeFormat::Tsv, precision);
        const EForm after = FormOf(work.m_vecMatrices[k]);
        const std::string strChange = FormChange(form, after);
        if (!strChange.empty())
            str += "\n# " + strChange + '\n';
        form = after;
    }
    // The determinant line is printed only for a square start; with a factor of exactly 1 it reads
    // "det(start) = det(result)" with no divisor.
    if (work.m_bSquare)
        str += "\n# det(start) = det(result)" +
               (IsExactOne(work.m_factor) ? std::string()
                                          : " / (" + ExactElementText(work.m_factor, precision) + ")") +
               '\n';
    if (!strResult.empty())
        str += "\n# result\n" + strResult;
    return str;
}

std::string TexMatrix(const CBigMatrix& m, EPrecision precision)
{
    // The trailing line break is dropped so the arrow or the \quad note that follows can stay on
    // the same align row.
    std::string str = WriteExactMatrix(m, EExchangeFormat::Latex, precision);
    if (!str.empty() && str.back() == '\n')
        str.pop_back();
    return str;
}

std::string StepsLatex(const CWork& work, EPrecision precision)
{
    std::string str = "\\begin{align*}\n";
    EForm form = EForm::None;
    for (std::size_t k = 0; k < work.m_vecMatrices.size(); ++k) {
        if (k > 0) {
            const CRowOperation& op = work.m_vecOps[k - 1];
            // Every block after the first opens a new align row whose arrow is labelled with the
            // operation that led to it.
            str += "\\\\\n&\\xrightarrow{" +
                   RowOperationLatex(StepOf(op.m_kind), op.m_nRow, op.m_nOther, CBigElement(op.m_factor), precision) +
                   "}";
        } else {
            str += "&";
        }
        str += TexMatrix(work.m_vecMatrices[k], precision);
        const EForm after = FormOf(work.m_vecMatrices[k]);
        const std::string strChange = FormChange(form, after);
        if (!strChange.empty())
            str += "\\quad\\text{" + strChange + "}";
        form = after;
    }
    if (work.m_bSquare)
        str += "\\\\\n&\\det(\\text{start}) = " +
               (IsExactOne(work.m_factor)
                    ? std::string("\\det(\\text{result})")
                    : "\\frac{\\det(\\text{result})}{" + LatexElement(work.m_factor, precision) + "}");
    return str + "\n\\end{align*}\n";
}

} // namespace

CRowOpResult RunRowOperations(const CRowOpCall& call)
{
    // Full prints every digit, Grid as the grid shows them; the same precision is used for the
    // result and for the steps.
    const EPrecision precision = call.m_bFull ? EPrecision::Full : EPrecision::Grid;
    CWork work;
    // Throws before anything is computed, so a refused operation leaves nothing printed and
    // nothing in m_result.
    work.m_vecOps = ReadAll(call.m_vecTexts, call.m_start.m_nRows);
    work.m_bSquare = call.m_start.IsSquare();
    work.m_factor = CBigElement::MakeFraction(1);
    work.m_vecMatrices.emplace_back(call.m_start);
    for (const CRowOperation& op : work.m_vecOps) {
        // Each step copies the latest matrix and applies one operation to the copy, so
        // m_vecMatrices[k] is the matrix after k operations.
        CBigMatrix m = work.m_vecMatrices.back();
        ApplyExactly(m, op);
        work.m_vecMatrices.push_back(m);
        work.m_factor = work.m_factor * DeterminantFactor(op);
    }
    const CBigMatrix& exact = work.m_vecMatrices.back();

    CRowOpResult result;
    std::string strResult;
    if (call.m_bUnbounded) {
        strResult = WriteExactResult(exact, EExchangeFormat::Tsv, precision, call.m_bWhole);
        // The exact result has the start's shape, since row operations keep the shape, and FitInto
        // stores into that matrix.
        result.m_result = call.m_start;
        int nRow = 0, nCol = 0;
        // nRow and nCol are numbered from 1 (they index [nRow - 1][nCol - 1]); strResult stays
        // set, so the exact result is still printed with exit 1.
        if (call.m_bInto && !exact.FitInto(&result.m_result, &nRow, &nCol)) {
            // The exact answer is not lost: it is printed, only not stored.
            result.m_vecNotes.push_back("the result does not fit the workbook, so " + call.m_strInto +
                                        " is left as it was: entry (" + std::to_string(nRow) + ", " +
                                        std::to_string(nCol) + ") is " +
                                        ExactElementText(exact.m_elem[nRow - 1][nCol - 1], precision) +
                                        ", and a fraction there holds integers of -2147483647..2147483647 only");
            result.m_nExit = 1;
        }
    } else {
        // The workbook's arithmetic, checked after each operation as a command is.
        result.m_result = call.m_start;
        for (std::size_t k = 0; k < work.m_vecOps.size(); ++k) {
            // Cleared before each operation so a set flag belongs to operation k alone, which
            // gives the number in the note.
            g_bOverflow = 0;
            ApplyRowOperation(result.m_result, work.m_vecOps[k]);
            if (!g_bOverflow)
                continue;
            const std::string strWhere = std::to_string(k + 1) + " on (" + RowOperationText(work.m_vecOps[k]) + ")";
            if (call.m_bSteps) {
                // Every exact matrix is already in work, so the steps printed here run to the end,
                // past the operation that overflowed.
                result.m_strOut = call.m_bLatex ? StepsLatex(work, precision) : StepsText(work, precision, "");
                result.m_vecNotes.push_back("the steps above are exact; the 32-bit fractions overflow from step " +
                                            strWhere);
            } else {
                // Without --steps nothing goes to standard output on an overflow, only this note.
                result.m_vecNotes.push_back("the 32-bit fractions overflow from operation " + strWhere);
            }
            result.m_bOverflow = true;
            result.m_nExit = 1;
            return result;
        }
        strResult = WriteExchange(result.m_result, EExchangeFormat::Tsv, precision);
    }
    // With --steps the result block follows the steps, or, in LaTeX, the steps stand alone and
    // strResult is not used.
    if (!call.m_bSteps)
        result.m_strOut = strResult;
    else
        result.m_strOut = call.m_bLatex ? StepsLatex(work, precision) : StepsText(work, precision, strResult);
    return result;
}
