/*
 * Turns recorded analysis steps into readable output. Blocks walks the steps once and gives each a
 * title plus its matrices in both text and LaTeX. It folds row operations that change no shown
 * value into the block before them, and ends with a general-solution line when a particular
 * solution and numbered null vectors both occur. Three writers share these blocks: tab-separated
 * text, a LaTeX align* environment, and the grid's list of shown steps. JsonString turns one
 * string into an escaped JSON literal.
 */
#include "exchange/analysis_text.h"

#include <cstdio>

#include "exchange/exact_text.h"
#include "exchange/step_text.h"

namespace {

using CRows = std::vector<std::vector<std::string>>;

// Joins the numbers with ", ", each preceded by the prefix; {1, 3} with "x" gives "x1, x3", and an
// empty list gives an empty string.
std::string List(const std::vector<int>& vec, const char* pszPrefix = "")
{
    std::string str;
    for (std::size_t k = 0; k < vec.size(); ++k)
        str += (k ? ", " : "") + std::string(pszPrefix) + std::to_string(vec[k]);
    return str;
}

// Only these three kinds are folded into the previous block when they leave every shown value
// unchanged.
bool IsRowOperation(EStep kind)
{
    return kind == EStep::SwapRows || kind == EStep::AddMultiple || kind == EStep::ScaleRow;
}

// Builds one row of element texts per matrix row in the requested precision; M only needs m_nRows,
// m_nCols and m_elem.
template <class M>
CRows RowsOf(const M& m, EPrecision precision)
{
    CRows rows(m.m_nRows);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            rows[i].push_back(ExactElementText(m.m_elem[i][j], precision));
    return rows;
}

// Compares the two matrices entry by entry over a's dimensions, using the shown value rather than
// the stored one, so b must be at least as large as a.
template <class M>
bool SameNumbers(const M& a, const M& b)
{
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            if (!SameShownNumber(a.m_elem[i][j], b.m_elem[i][j]))
                return false;
    return true;
}

// One block as people read it: a title and its matrices (the first one
// possibly [A|B] with its bar), in text and in LaTeX.
struct CBlock
{
    // The title is kept as a CText so the text and LaTeX writers can use its English form while
    // the grid receives the translatable one.
    CText m_title;
    std::string m_strTex;       // the LaTeX line's formula part
    std::vector<CRows> m_vecRows;
    std::vector<CRows> m_vecTex; // the same matrices' LaTeX entries
    std::vector<std::string> m_vecNames; // text titles of the second and later matrices ("L", "P")
    // Number of columns to the left of the bar in the first matrix; 0 means no bar.
    int m_nSplit = 0;
};

// Appends the text and the LaTeX entries together, so m_vecRows and m_vecTex always have the same
// length. A name is stored only from the second matrix on, so m_vecNames stays one shorter; the
// title names the first matrix.
template <class M>
void AddMatrix(CBlock& block, const M& m, EPrecision precision, const std::string& strName = std::string())
{
    block.m_vecRows.push_back(RowsOf(m, precision));
    CRows tex(m.m_nRows);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            tex[i].push_back(LatexElement(m.m_elem[i][j], precision));
    block.m_vecTex.push_back(tex);
    if (block.m_vecRows.size() > 1)
        block.m_vecNames.push_back(strName);
}

std::string Text(const CBigElement& e, EPrecision precision)
{
    return ExactElementText(e, precision);
}

std::string Exponent(long long ll)
{
    return std::to_string(ll);
}

std::string TexText(const std::string& str)
{
    return "\\text{" + str + "}";
}

// The first pass gathers counts the second pass needs; the second pass builds one block per step
// except for folded row operations.
std::vector<CBlock> Blocks(const CAnalysisSteps& steps, EPrecision precision)
{
    std::vector<CBlock> vecBlocks;
    const auto& vec = steps.m_vecSteps;
    int nNullVectors = 0;
    bool bParticular = false;
    // Only null vectors with a column above 0 are counted. The orthonormal-basis form, which has
    // column 0, is excluded because it gets no t parameter in the closing line.
    for (const CAnalysisStep& s : vec) {
        bParticular = bParticular || s.m_kind == EAnalysisStep::Particular;
        nNullVectors += s.m_kind == EAnalysisStep::NullVector && s.m_nCol > 0;
    }
    for (std::size_t k = 0; k < vec.size(); ++k) {
        const CAnalysisStep& s = vec[k];
        CBlock block;
        switch (s.m_kind) {
        case EAnalysisStep::Row: {
            const CAugmentedMatrix& m = s.m_row.m_matrix;
            if (s.m_row.m_kind == EStep::Start) {
                // The bar is drawn only when it splits the columns: a split of 0, or one at the
                // full width, is treated as plain A. For a 3x4 matrix split at 3, the title reads
                // "B from column 4".
                const bool bAugmented = m.m_nSplit > 0 && m.m_nSplit < m.m_nCols;
                block.m_title = bAugmented ? CText(TS_TEXT("AnalysisText", "start: [A|B], B from column %1"),
                                                   { std::to_string(m.m_nSplit + 1) })
                                           : CText(TS_TEXT("AnalysisText", "start"));
                block.m_strTex = bAugmented ? "[A \\mid B] = " : "A = ";
                block.m_nSplit = bAugmented ? m.m_nSplit : 0;
            } else {
                // A row operation that changes no entry's value is not shown; the
                // block before it shows the matrix after it.
                if (!vecBlocks.empty() && k > 0 && vec[k - 1].m_kind == EAnalysisStep::Row &&
                    SameNumbers(vec[k - 1].m_row.m_matrix, m) && IsRowOperation(s.m_row.m_kind)) {
                    // The previous block's matrix is replaced by this step's equal-valued one, and
                    // this step produces no block of its own.
                    vecBlocks.back().m_vecRows.clear();
                    vecBlocks.back().m_vecTex.clear();
                    AddMatrix(vecBlocks.back(), m, precision);
                    continue;
                }
                // The title and the LaTeX arrow label both come from the same kind, rows and
                // value, so the two outputs describe the same operation.
                block.m_title = RowOperationTitle(s.m_row.m_kind, s.m_row.m_nRow, s.m_row.m_nOther,
                                                     s.m_row.m_value, precision);
                block.m_strTex = "\\xrightarrow{" +
                                 RowOperationLatex(s.m_row.m_kind, s.m_row.m_nRow, s.m_row.m_nOther,
                                                   s.m_row.m_value, precision) +
                                 "} ";
                // A split at or beyond the width counts as no bar.
                block.m_nSplit = m.m_nSplit < m.m_nCols ? m.m_nSplit : 0;
            }
            AddMatrix(block, m, precision);
            break;
        }
        case EAnalysisStep::Pivots: {
            // Rank is the number of pivot columns and nullity the number of free ones. Pivots {1,
            // 3} with free {2} read "pivot columns: 1, 3; free columns: 2; rank 2, nullity 1".
            const std::size_t nRank = s.m_vecPivots.size();
            const CText none(TS_TEXT("AnalysisText", "none"));
            block.m_title = CText(TS_TEXT("AnalysisText", "pivot columns: %1; free columns: %2; rank %3, nullity %4"),
                                  { nRank ? CText(List(s.m_vecPivots)) : none,
                                    s.m_vecFree.empty() ? none : CText(List(s.m_vecFree)), std::to_string(nRank),
                                    std::to_string(s.m_vecFree.size()) });
            // The LaTeX line reuses the English title inside \text, so it is never translated.
            block.m_strTex = TexText(block.m_title.English());
            break;
        }
        case EAnalysisStep::NoSolution:
            // Three wordings: a row together with a column of B beyond the first, a row alone, or
            // neither. In the last case the rank of [A|B], held in m_nOther, is reported instead.
            if (s.m_nRow > 0 && s.m_nCol > 1)
                block.m_title = CText(TS_TEXT("AnalysisText", "row %1 reads 0 = %2 in column %3 of B: no solution"),
                                      { std::to_string(s.m_nRow), Text(s.m_value, precision), std::to_string(s.m_nCol) });
            else if (s.m_nRow > 0)
                block.m_title = CText(TS_TEXT("AnalysisText", "row %1 reads 0 = %2: no solution"),
                                      { std::to_string(s.m_nRow), Text(s.m_value, precision) });
            else
                block.m_title = CText(TS_TEXT("AnalysisText", "rank [A|B] = %1 is above rank A: no solution"),
                                      { std::to_string(s.m_nOther) });
            block.m_strTex = TexText(block.m_title.English());
            break;
        case EAnalysisStep::Particular:
            // With counted null vectors the title names X0; otherwise an exact run says each
            // variable is read off its row, and a numeric run says just "solution".
            block.m_title = CText(
                nNullVectors > 0
                    ? TS_TEXT("AnalysisText", "particular solution X0: free variables 0, each pivot variable read off its row")
                : steps.m_bExact ? TS_TEXT("AnalysisText", "solution: each variable read off its row")
                                 : TS_TEXT("AnalysisText", "solution"));
            block.m_strTex = nNullVectors > 0 ? "X_0 = " : "X = ";
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::NullVector:
            if (s.m_nCol > 0) {
                block.m_title = CText(TS_TEXT("AnalysisText", "x%1 = 1, the other free variables 0: null space vector"),
                                      { std::to_string(s.m_nCol) });
                // For column 2 this gives "x_{2} = 1:\quad v = ".
                block.m_strTex = "x_{" + std::to_string(s.m_nCol) + "} = 1:\\quad v = ";
            } else {
                block.m_title = CText(
                    TS_TEXT("AnalysisText", "null space: orthonormal basis, the right singular vectors within the tolerance"));
                block.m_strTex = "N = ";
            }
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::PivotColumns:
            block.m_title = CText(TS_TEXT("AnalysisText", "column space: columns %1 of the matrix"), { List(s.m_vecPivots) });
            // The brace inside the string closes \text early so A is set in math mode; pivots {1,
            // 3} give "\text{columns 1, 3 of } A \text{:}\quad ".
            block.m_strTex = TexText("columns " + List(s.m_vecPivots) + " of } A \\text{:") + "\\quad ";
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::NonzeroRows:
            block.m_title = CText(
                steps.m_bExact
                    ? TS_TEXT("AnalysisText", "row space: the nonzero rows of the reduced form")
                    : TS_TEXT("AnalysisText", "row space: orthonormal basis, the right singular vectors above the tolerance"));
            block.m_strTex = TexText("row space:") + "\\quad ";
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::Trace: {
            std::string strSum, strTex;
            for (std::size_t j = 0; j < s.m_vecValues.size(); ++j) {
                // Each term is parenthesised so negatives read clearly; values 1 and -2 give "(1)
                // + (-2)".
                strSum += (j ? " + (" : "(") + Text(s.m_vecValues[j], precision) + ")";
                strTex += (j ? " + (" : "(") + LatexElement(s.m_vecValues[j], precision) + ")";
            }
            block.m_title = CText(TS_TEXT("AnalysisText", "trace = %1 = %2"), { strSum, Text(s.m_value, precision) });
            block.m_strTex = "\\operatorname{tr} A = " + strTex + " = " + LatexElement(s.m_value, precision);
            break;
        }
        case EAnalysisStep::Inverse:
            block.m_title = CText(TS_TEXT("AnalysisText", "A^-1, whose power is taken"));
            block.m_strTex = "A^{-1} = ";
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::Product:
            // This title is a plain string, not a translation key; power 5 from 2 and 3 reads "A^5
            // = A^2 A^3".
            block.m_title = "A^" + Exponent(s.m_llPower) + " = A^" + Exponent(s.m_llLeft) + " A^" + Exponent(s.m_llRight);
            block.m_strTex = "A^{" + Exponent(s.m_llPower) + "} = A^{" + Exponent(s.m_llLeft) + "} A^{" +
                             Exponent(s.m_llRight) + "} = ";
            AddMatrix(block, s.m_matrix, precision);
            break;
        case EAnalysisStep::Eliminate: {
            // The step holds the multiplier stored in L, while the row operation subtracts it, so
            // the operation is shown with the negated value. A multiplier of 3 shows as adding -3
            // times the other row, with L(row,col) = 3.
            CBigElement minus = -s.m_value;
            block.m_title = CText(TS_TEXT("AnalysisText", "%1, so L(%2,%3) = %4: U"),
                                  { RowOperationTitle(EStep::AddMultiple, s.m_nRow, s.m_nOther, minus, precision),
                                    std::to_string(s.m_nRow), std::to_string(s.m_nCol), Text(s.m_value, precision) });
            block.m_strTex = "\\xrightarrow{" + RowOperationLatex(EStep::AddMultiple, s.m_nRow, s.m_nOther, minus, precision) +
                             "} U = ";
            AddMatrix(block, s.m_matrix, precision);
            AddMatrix(block, s.m_second, precision, "L");
            break;
        }
        case EAnalysisStep::Swap:
            block.m_title = CText(TS_TEXT("AnalysisText", "%1 in U, P and the finished columns of L: U"),
                                  { RowOperationTitle(EStep::SwapRows, s.m_nRow, s.m_nOther, s.m_value, precision) });
            block.m_strTex = "\\xrightarrow{" + RowOperationLatex(EStep::SwapRows, s.m_nRow, s.m_nOther, s.m_value, precision) +
                             "} U = ";
            AddMatrix(block, s.m_matrix, precision);
            // The matrix order U, L, P must match the names passed, because the writers label the
            // second and later matrices by m_vecNames.
            AddMatrix(block, s.m_second, precision, "L");
            AddMatrix(block, s.m_third, precision, "P");
            break;
        case EAnalysisStep::Numeric: {
            std::string strValues, strTex;
            for (std::size_t j = 0; j < s.m_vecValues.size(); ++j) {
                // Singular values and the tolerance are always written in Full precision whatever
                // precision was requested; the rank comes from m_nRow.
                strValues += (j ? ", " : "") + Text(s.m_vecValues[j], EPrecision::Full);
                strTex += (j ? ",\\ " : "") + LatexElement(s.m_vecValues[j], EPrecision::Full);
            }
            block.m_title = CText(TS_TEXT("AnalysisText", "singular values: %1; tolerance %2 (largest * max(rows, "
                                                          "columns) * machine epsilon); rank %3"),
                                  { strValues, Text(s.m_value, EPrecision::Full), std::to_string(s.m_nRow) });
            block.m_strTex = "\\sigma = " + strTex + ";\\quad \\text{tolerance } " + LatexElement(s.m_value, EPrecision::Full) +
                             ";\\quad \\operatorname{rank} = " + std::to_string(s.m_nRow);
            break;
        }
        }
        vecBlocks.push_back(std::move(block));
    }
    // Appended only when both counts from the first pass are present; two null vectors give "X0 +
    // t1 v1 + t2 v2".
    if (bParticular && nNullVectors > 0) {
        CBlock block;
        std::string str = "X0", strTex = "X_0";
        for (int t = 1; t <= nNullVectors; ++t) {
            str += " + t" + std::to_string(t) + " v" + std::to_string(t);
            strTex += " + t_{" + std::to_string(t) + "} v_{" + std::to_string(t) + "}";
        }
        block.m_title = CText(TS_TEXT("AnalysisText", "every solution: %1, for any numbers t"), { str });
        block.m_strTex = "X = " + strTex;
        vecBlocks.push_back(std::move(block));
    }
    return vecBlocks;
}


// With nSplit of 0 or less this produces a bmatrix; otherwise it produces an array with a bar
// after nSplit columns, so 3 columns split at 2 give the spec "cc|c". The column count is taken
// from the first row.
std::string TexRows(const CRows& rows, int nSplit)
{
    const std::size_t nCols = rows.empty() ? 0 : rows[0].size();
    std::string strBody;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            strBody += (j ? " & " : "") + rows[i][j];
        strBody += i + 1 < rows.size() ? " \\\\ " : "";
    }
    if (nSplit <= 0)
        return "\\begin{bmatrix} " + strBody + " \\end{bmatrix}";
    std::string strSpec(static_cast<std::size_t>(nSplit), 'c');
    strSpec += "|" + std::string(nCols - static_cast<std::size_t>(nSplit), 'c');
    return "\\left[\\begin{array}{" + strSpec + "} " + strBody + " \\end{array}\\right]";
}

} // namespace

// Writes one line per row with tabs between entries, ending every line with a newline, the last
// one included.
std::string TsvRows(const CRows& rows)
{
    std::string str;
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j)
            str += (j ? "\t" : "") + row[j];
        str += '\n';
    }
    return str;
}

// Blocks are separated by a blank line and each title follows "# "; a second or later matrix is
// introduced by a line such as "# L so far".
std::string WriteAnalysisStepsText(const CAnalysisSteps& steps, EPrecision precision)
{
    std::string str;
    for (const CBlock& block : Blocks(steps, precision)) {
        if (!str.empty())
            str += '\n';
        str += "# " + block.m_title.English() + '\n';
        for (std::size_t k = 0; k < block.m_vecRows.size(); ++k) {
            if (k > 0)
                str += "\n# " + block.m_vecNames[k - 1] + " so far\n";
            str += TsvRows(block.m_vecRows[k]);
        }
    }
    return str;
}

// Each block becomes one aligned line starting with "&", and every line except the last ends with
// "\\". A later matrix is joined as ",\quad L = ".
std::string WriteAnalysisStepsLatex(const CAnalysisSteps& steps, EPrecision precision)
{
    const std::vector<CBlock> vecBlocks = Blocks(steps, precision);
    std::string str = "\\begin{align*}\n";
    for (std::size_t n = 0; n < vecBlocks.size(); ++n) {
        const CBlock& block = vecBlocks[n];
        str += "&" + block.m_strTex;
        for (std::size_t k = 0; k < block.m_vecTex.size(); ++k) {
            if (k > 0)
                str += ",\\quad " + block.m_vecNames[k - 1] + " = ";
            // Only the first matrix of a block can carry the bar.
            str += TexRows(block.m_vecTex[k], k == 0 ? block.m_nSplit : 0);
        }
        str += n + 1 < vecBlocks.size() ? "\\\\\n" : "\n";
    }
    return str + "\\end{align*}\n";
}

// Builds the blocks in Grid precision and moves the text rows and names out of the temporary
// blocks; the LaTeX entries are not used here.
std::vector<CShownAnalysisStep> ShownAnalysisSteps(const CAnalysisSteps& steps)
{
    std::vector<CShownAnalysisStep> vecShown;
    for (CBlock& block : Blocks(steps, EPrecision::Grid)) {
        CShownAnalysisStep shown;
        shown.m_title = block.m_title;
        shown.m_vecMatrices = std::move(block.m_vecRows);
        shown.m_vecNames = std::move(block.m_vecNames);
        shown.m_nSplit = block.m_nSplit;
        vecShown.push_back(std::move(shown));
    }
    return vecShown;
}

std::string JsonString(const std::string& str)
{
    std::string out = "\"";
    for (const char ch : str) {
        // The unsigned copy keeps bytes above 0x7F, which are negative as a signed char, out of
        // the control-character test.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                char sz[8];
                std::snprintf(sz, sizeof sz, "\\u%04x", c);
                out += sz;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}
