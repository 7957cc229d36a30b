/*
 * Runs the command line's analysis operations. RunAnalysis checks the operands, calls the rank,
 * trace, power, subspace, solve or LU analysis with a step log when --steps is given, and gathers
 * the result into a COutput. COutput renders the parts as text blocks after the steps, or as one
 * JSON object. StoreInto and NotStored settle what --into stores. Bad input throws CBadInput,
 * while a singular matrix, a system with no solution or a result that cannot be stored sets a
 * nonzero exit and a note.
 */
#include "cli/analysis_call.h"

#include <climits>
#include <cmath>
#include <utility>

#include "analysis/lu.h"
#include "analysis/powers.h"
#include "analysis/solve.h"
#include "analysis/subspaces.h"
#include "cli/bad_input.h"
#include "cli/cli_app.h"
#include "exchange/analysis_text.h"
#include "exchange/exact_text.h"
#include "exchange/exchange_formats.h"
#include "exchange/text_excerpt.h"

namespace {

// These are the names IsAnalysisOperation accepts; RunAnalysis handles lu in its last branch.
const char* const kOperations[] = { "rank", "trace", "power", "nullspace", "colspace", "rowspace", "solve", "lu" };

std::string Shape(const CMatrix& m)
{
    return std::to_string(m.m_nRows) + " x " + std::to_string(m.m_nCols);
}

// Throws with the shape in the message, such as "2 x 3".
void NeedSquare(const std::string& strOp, const CMatrix& m)
{
    if (!m.IsSquare())
        throw CBadInput(strOp + " needs a square matrix; this one is " + Shape(m));
}

// What is read off a floating-point matrix is decided against a tolerance made
// of its singular values; an inf or nan makes them meaningless, and the result
// would be a basis of zero vectors or a "solution" that solves nothing.
void NeedFinite(const std::string& strOp, const CMatrix& m, const char* pszName)
{
    int nRow = 0, nCol = 0;
    // FindNonFinite reports a 1-based position, so the element is indexed one lower.
    if (FindNonFinite(m, &nRow, &nCol))
        throw CBadInput(strOp + " needs finite entries: entry (" + std::to_string(nRow) + ", " +
                        std::to_string(nCol) + ") of " + pszName + " is " + ElementText(m.m_elem[nRow - 1][nCol - 1]));
}

// K of power: any integer whose negation is one too, as a negative K takes the
// inverse's power -K.
long long ParsePower(const std::string& str)
{
    // A sign alone or an empty string makes nFirst equal the size and is refused, as is any
    // non-digit. For "-2", nFirst is 1, n becomes 2 and the result is -2.
    const std::size_t nFirst = !str.empty() && (str[0] == '-' || str[0] == '+') ? 1 : 0;
    if (nFirst == str.size() || str.find_first_not_of("0123456789", nFirst) != std::string::npos)
        throw CBadInput("power: K must be a whole number such as 3 or -2, not " + QuotedExcerpt(str));
    unsigned long long n = 0;
    for (std::size_t i = nFirst; i < str.size(); ++i) {
        n = n * 10 + static_cast<unsigned>(str[i] - '0');
        if (n > static_cast<unsigned long long>(LLONG_MAX))
            throw CBadInput("power: K " + QuotedExcerpt(str) + " is out of range (" + std::to_string(-LLONG_MAX) +
                            ".." + std::to_string(LLONG_MAX) + ")");
    }
    // str is non-empty here, because an empty string was refused above.
    return str[0] == '-' ? -static_cast<long long>(n) : static_cast<long long>(n);
}

// One part of a result: a block of the printed output (titled where the result
// has several) and a member of the JSON object.
struct CPart
{
    std::string m_strTitle; // the block's "# title"; the JSON member's name
    std::string m_strText;  // as printed
};

// The result as the call prints it: its parts as blocks, after the steps, or as
// one JSON object of them and a few plain members.
class COutput
{
public:
    // COutput holds references to the call and the step log, so both must outlive it. Text reads
    // the steps when called, so the analysis must fill them first.
    COutput(const CAnalysisCall& call, const CAnalysisSteps& steps) : m_call(call), m_steps(steps) {}

    void Add(std::string strTitle, std::string strText)
    {
        m_vecParts.push_back({ std::move(strTitle), std::move(strText) });
    }
    // A JSON member besides the parts: a number, or a string that is not printed.
    void AddNumber(const std::string& strName, long long n) { m_vecJson.push_back({ strName, std::to_string(n) }); }
    void AddString(const std::string& strName, const std::string& str)
    {
        m_vecJson.push_back({ strName, JsonString(str) });
    }

    std::string Text() const
    {
        const EPrecision precision = m_call.m_bFull ? EPrecision::Full : EPrecision::Grid;
        // JSON takes precedence over every other form. Steps with LaTeX return the steps alone,
        // without the parts.
        if (m_call.m_bJson)
            return Json(precision);
        if (m_call.m_bSteps && m_call.m_bLatex)
            return WriteAnalysisStepsLatex(m_steps, precision);
        std::string str = m_call.m_bSteps ? WriteAnalysisStepsText(m_steps, precision) : std::string();
        // One part stands alone, or under "# result" after the steps; several are always titled.
        for (const CPart& part : m_vecParts) {
            // An empty part is skipped, such as the basis of {0}, and a blank line separates
            // blocks. For example, solve with infinitely many solutions prints "# particular" and
            // "# null space", while rank with steps prints "# result" after them.
            if (part.m_strText.empty())
                continue;
            if (!str.empty())
                str += '\n';
            if (m_vecParts.size() > 1)
                str += "# " + part.m_strTitle + '\n';
            else if (m_call.m_bSteps)
                str += "# result\n";
            str += part.m_strText;
        }
        return str;
    }

private:
    std::string Json(EPrecision precision) const
    {
        // Members appear in a fixed order: the operation, then the plain members in the order
        // added, then the parts, then the steps.
        std::string str = "{\"operation\":" + JsonString(m_call.m_strOp);
        for (const auto& member : m_vecJson)
            str += "," + JsonString(member.first) + ":" + member.second;
        for (const CPart& part : m_vecParts)
            str += "," + JsonString(part.m_strTitle) + ":" + JsonString(part.m_strText);
        if (m_call.m_bSteps)
            str += ",\"steps\":" + JsonString(m_call.m_bLatex ? WriteAnalysisStepsLatex(m_steps, precision)
                                                               : WriteAnalysisStepsText(m_steps, precision));
        return str + "}\n";
    }

    const CAnalysisCall& m_call;
    const CAnalysisSteps& m_steps;
    std::vector<CPart> m_vecParts;
    std::vector<std::pair<std::string, std::string>> m_vecJson;
};

// Puts m into result for --into, or says why nothing is stored (exit 1).
void StoreInto(const CAnalysisCall& call, const CBigMatrix& m, EPrecision precision, CAnalysisResult* pResult)
{
    // FitInto reports the 1-based first entry that does not fit. The result matrix is set only on
    // success, and the note quotes that entry's exact value.
    int nRow = 0, nCol = 0;
    CMatrix base;
    if (m.FitInto(&base, &nRow, &nCol)) {
        pResult->m_result = base;
        return;
    }
    pResult->m_vecNotes.push_back("the result does not fit the workbook, so " + call.m_strInto +
                                  " is left as it was: entry (" + std::to_string(nRow) + ", " + std::to_string(nCol) +
                                  ") is " + ExactElementText(m.m_elem[nRow - 1][nCol - 1], precision) +
                                  ", and a fraction there holds integers of -2147483647..2147483647 only");
    pResult->m_nExit = kExitOverflow;
}

// Refusals go through the same exit code as a result that does not fit.
void NotStored(const CAnalysisCall& call, const std::string& strWhy, CAnalysisResult* pResult)
{
    pResult->m_vecNotes.push_back(strWhy + ", so " + call.m_strInto + " is left as it was");
    pResult->m_nExit = kExitOverflow;
}

} // namespace

bool IsAnalysisOperation(const std::string& strOp)
{
    for (const char* psz : kOperations)
        if (strOp == psz)
            return true;
    return false;
}

bool AnalysisFactorsResult(const std::string& strOp)
{
    // Only these two results go through WriteExactResult and honour m_bWhole.
    return strOp == "power" || strOp == "solve";
}

CAnalysisResult RunAnalysis(const CAnalysisCall& call)
{
    const std::string& op = call.m_strOp;
    const EPrecision precision = call.m_bFull ? EPrecision::Full : EPrecision::Grid;
    const CMatrix& a = call.m_vecOperands[0];
    CAnalysisSteps steps;
    // The step log always exists for COutput but is filled only when --steps is given.
    CAnalysisSteps* pSteps = call.m_bSteps ? &steps : nullptr;
    COutput out(call, steps);
    CAnalysisResult result;
    // Trace and power are arithmetic, where an inf or nan goes on as it does in mul.
    if (op != "trace" && op != "power") {
        NeedFinite(op, a, op == "solve" ? "A" : "X");
        if (op == "solve")
            NeedFinite(op, call.m_vecOperands[1], "B");
    }
    const auto matrixText = [&](const CBigMatrix& m) {
        return AnalysisFactorsResult(op) ? WriteExactResult(m, EExchangeFormat::Tsv, precision, call.m_bWhole)
                                         : WriteExactMatrix(m, EExchangeFormat::Tsv, precision);
    };

    if (op == "rank") {
        const CRank rank = Rank(a, pSteps);
        out.AddNumber("rank", rank.m_nRank);
        if (!call.m_bJson)
            out.Add("result", std::to_string(rank.m_nRank) + '\n');
        // m_bValue is set only when no steps are printed, since the output is then one plain
        // value.
        result.m_bValue = !call.m_bSteps;
    } else if (op == "trace") {
        NeedSquare(op, a);
        const std::string strTrace = ExactElementText(Trace(a, pSteps), precision);
        out.AddString("trace", strTrace);
        if (!call.m_bJson)
            out.Add("result", strTrace + '\n');
        result.m_bValue = !call.m_bSteps;
    } else if (op == "power") {
        NeedSquare(op, a);
        // K is parsed after the square check, so a non-square matrix is reported first.
        const long long k = ParsePower(call.m_strPower);
        CBigMatrix m;
        const EPower power = Power(a, k, &m, pSteps);
        if (power == EPower::Singular) {
            result.m_nExit = kExitSingular;
            // Returns before Text, so nothing is printed, not even steps.
            return result;
        }
        if (power == EPower::TooLarge)
            throw CBadInput("power: X^" + std::to_string(k) + " is too large: an entry would pass " +
                            std::to_string(kMaxPowerBits) + " bits");
        out.Add("result", matrixText(m));
        if (call.m_bInto)
            StoreInto(call, m, precision, &result);
    } else if (op == "nullspace" || op == "colspace" || op == "rowspace") {
        const bool bRows = op == "rowspace";
        const CBigMatrix m = op == "nullspace" ? NullSpace(a, pSteps) : op == "colspace" ? ColumnSpace(a, pSteps)
                                                                                           : RowSpace(a, pSteps);
        // Row space basis vectors are rows; the others are columns.
        const int nDimension = bRows ? m.m_nRows : m.m_nCols;
        out.AddNumber("dimension", nDimension);
        // A dimension of 0 gives empty text, which Text skips.
        out.Add("basis", nDimension > 0 ? matrixText(m) : std::string());
        const std::string strName = op == "nullspace" ? "the null space" : bRows ? "the row space" : "the column space";
        if (nDimension == 0 && call.m_bInto)
            NotStored(call, strName + " is {0}, which has no basis vector to store", &result);
        else if (nDimension == 0)
            result.m_vecNotes.push_back(strName + " is {0}" +
                                        (op == "nullspace" ? ": the columns of X are independent"
                                                           : ": X is a zero matrix") +
                                        ", so there is no basis vector to print");
        else if (call.m_bInto)
            StoreInto(call, m, precision, &result);
    } else if (op == "solve") {
        const CMatrix& b = call.m_vecOperands[1];
        // Solve leaves this check to its caller, so it is made here before solving.
        if (a.m_nRows != b.m_nRows)
            throw CBadInput("solve needs as many rows in B as in A; A is " + Shape(a) + ", B is " + Shape(b));
        const CSolution s = Solve(a, b, pSteps);
        if (s.m_kind == ESolutions::None) {
            std::string strWhy = "the system has no solution: ";
            // m_nRow is set only when an exact row reads 0 = c. Otherwise the ranks explain it,
            // and B's column is named only when B has several columns.
            if (s.m_nRow > 0)
                strWhy += "row " + std::to_string(s.m_nRow) + " of the reduced [A|B] reads 0 = " +
                          ExactElementText(s.m_value, precision) +
                          (b.m_nCols > 1 ? " in column " + std::to_string(s.m_nCol) + " of B" : std::string());
            else
                strWhy += "A has rank " + std::to_string(s.m_nRank) + ", [A|B] rank " +
                          std::to_string(s.m_nAugmentedRank);
            out.AddString("solutions", "none");
            out.AddString("message", strWhy);
            // The reduction shows the row that has no solution; the result has no block.
            result.m_strOut = call.m_bSteps || call.m_bJson ? out.Text() : std::string();
            result.m_vecNotes.push_back(strWhy);
            result.m_nExit = kExitSingular;
            return result;
        }
        if (s.m_kind == ESolutions::One) {
            out.AddString("solutions", "one");
            out.Add("solution", matrixText(s.m_x));
            if (call.m_bInto)
                StoreInto(call, s.m_x, precision, &result);
        } else {
            out.AddString("solutions", "infinite");
            out.Add("particular", matrixText(s.m_x));
            out.Add("null space", WriteExactMatrix(s.m_null, EExchangeFormat::Tsv, precision));
            // --into stores only a unique solution, so X0 is not stored.
            if (call.m_bInto)
                NotStored(call, "the system has infinitely many solutions and --into stores only a unique one",
                          &result);
        }
    } else { // lu
        const CLu lu = Lu(a, pSteps);
        out.Add("P", WriteExactMatrix(lu.m_p, EExchangeFormat::Tsv, precision));
        out.Add("L", WriteExactMatrix(lu.m_l, EExchangeFormat::Tsv, precision));
        out.Add("U", WriteExactMatrix(lu.m_u, EExchangeFormat::Tsv, precision));
    }
    result.m_strOut = out.Text();
    // JSON output also counts as a value, whatever the branch set.
    result.m_bValue = result.m_bValue || call.m_bJson;
    return result;
}
