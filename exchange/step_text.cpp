/*
 * Turns a recorded sequence of exact steps into what people read: tab-separated text blocks, one
 * LaTeX align* block, and a list of shown steps with titles, textbook forms and reasons. ShownOf
 * is the shared filter. It drops each row operation whose matrix shows the same numbers as the
 * step before and hands that later matrix to the preceding shown step, so the text writer, the
 * LaTeX writer, ShownSteps and FirstOverflowStep all count and number the same steps. TitleText
 * and TexLine read the same step fields (m_nRow, m_nOther, m_nLead, m_value and the left, right
 * and sign vectors), and what each field means depends on the step kind.
 */
#include "exchange/step_text.h"

#include <cstddef>
#include <vector>

#include "algorithms/row_reduction.h"
#include "exchange/exact_text.h"

namespace {

using CBigStep = CStepOf<CBigMatrix>;

// The value of a real element, for telling whether a step changed a number.
bool RealValue(const CBigElement& e, double* pValue)
{
    // Only fractions and floats with a zero imaginary part have a real value; any other kind
    // returns false and leaves *pValue untouched.
    if (e.m_kind == kindFraction)
        *pValue = e.FractionValue();
    else if (e.m_kind == kindFloat && e.m_im == 0.0)
        *pValue = e.m_re;
    else
        return false;
    return true;
}

} // namespace

bool SameShownNumber(const CBigElement& a, const CBigElement& b)
{
    // With the same kind the comparison is exact: fractions by m_q, floats by both parts, and any
    // other kind counts as equal by kind alone.
    if (a.m_kind == b.m_kind)
        return a.m_kind == kindFraction ? a.m_q == b.m_q
                                        : a.m_kind != kindFloat || (a.m_re == b.m_re && a.m_im == b.m_im);
    // With mixed kinds both must have a real value, so a float 0.5 and the fraction 1/2 both give
    // 0.5 and match, while a complex float never matches a fraction.
    double x = 0.0, y = 0.0;
    return RealValue(a, &x) && RealValue(b, &y) && x == y;
}

namespace {

bool IsRowOperation(EStep kind)
{
    // These are the only kinds ShownOf may hide and the only ones LaTeX draws as labelled arrows.
    return kind == EStep::SwapRows || kind == EStep::AddMultiple || kind == EStep::ScaleRow;
}

std::string Row(int n)
{
    return "R" + std::to_string(n);
}

// Every factor is wrapped, negative or not, so -3 reads "(-3)" and 2 reads "(2)".
std::string Parenthesized(const CBigElement& e, EPrecision precision)
{
    return "(" + ExactElementText(e, precision) + ")";
}

// "(a)(b) - (c)(d) + ...": the products of the expansion, signs alternating.
std::string Products(const CBigStep& step, EPrecision precision)
{
    std::string str;
    // The sign comes from the position alone: j = 0 has none, odd j subtracts and even j adds, so
    // three terms give "(a)(b) - (c)(d) + (e)(f)". m_vecRight must be at least as long as
    // m_vecLeft.
    for (std::size_t j = 0; j < step.m_vecLeft.size(); ++j)
        str += (j == 0 ? "" : j % 2 ? " - " : " + ") + Parenthesized(step.m_vecLeft[j], precision) +
               Parenthesized(step.m_vecRight[j], precision);
    return str;
}

// "-(a)(d) + (b)(e)": the terms of an expansion along a line, each with its sign.
std::string SignedProducts(const CBigStep& step, EPrecision precision, bool bLatex)
{
    std::string str;
    for (std::size_t j = 0; j < step.m_vecLeft.size(); ++j) {
        // Unlike Products, each term's sign comes from m_vecSigns and not from its position; a
        // leading minus sits flush ("-(a)(b)") while later ones are spaced.
        const bool bMinus = step.m_vecSigns[j] < 0;
        str += j == 0 ? (bMinus ? "-" : "") : (bMinus ? " - " : " + ");
        str += bLatex ? "(" + ExactElementLatex(step.m_vecLeft[j], precision) + ")(" +
                            ExactElementLatex(step.m_vecRight[j], precision) + ")"
                      : Parenthesized(step.m_vecLeft[j], precision) + Parenthesized(step.m_vecRight[j], precision);
    }
    // A step with no terms reads "0", so the formula never has an empty side between its equals
    // signs.
    return str.empty() ? "0" : str;
}

// "(2)(3)(5)": the diagonal of a triangular matrix.
std::string DiagonalProduct(const CBigStep& step, EPrecision precision, bool bLatex)
{
    // Only the factors are written here; the callers put the minus in front when the swap count is
    // odd.
    std::string str;
    for (const CBigElement& e : step.m_vecLeft)
        str += "(" + (bLatex ? ExactElementLatex(e, precision) : ExactElementText(e, precision)) + ")";
    return str;
}

std::string Swaps(int n)
{
    return std::to_string(n) + (n == 1 ? " row swap" : " row swaps");
}

// A 2 x 2 minor written out: (m11)(m22) - (m21)(m12).
std::string TwoByTwo(const CBigMatrix& m, EPrecision precision)
{
    // Reads only the four top-left entries, and callers use it only when the minor has 2 rows;
    // [[1,2],[3,4]] gives "(1)(4) - (3)(2)".
    return Parenthesized(m.m_elem[0][0], precision) + Parenthesized(m.m_elem[1][1], precision) + " - " +
           Parenthesized(m.m_elem[1][0], precision) + Parenthesized(m.m_elem[0][1], precision);
}

// LaTeX --------------------------------------------------------------------

std::string Tex(const CBigElement& e, EPrecision precision)
{
    // Replacing "\frac" (5 chars) with "\tfrac" (6 chars) leaves "\frac" inside the new text at k
    // + 1, so the next search starts at k + 6, past it, and cannot find it again.
    std::string str = ExactElementLatex(e, precision);
    // Inline fractions in labels and formulas keep the lines low.
    for (std::size_t k = str.find("\\frac"); k != std::string::npos; k = str.find("\\frac", k + 6))
        str.replace(k, 5, "\\tfrac");
    return str;
}

bool IsReal(const CBigElement& e)
{
    // The same test RealValue makes, without the conversion.
    return e.m_kind == kindFraction || (e.m_kind == kindFloat && e.m_im == 0.0);
}

// A coefficient in front of a row: "\tfrac{1}{5} ", "-3 ", "(1.0 + 2.0\,i) ", "" for 1.
std::string Coefficient(const CBigElement& e, EPrecision precision)
{
    const std::string str = Tex(e, precision);
    // The test is on the LaTeX string: a factor 1 disappears and -1 leaves a bare minus, so "R_2
    // \leftarrow -R_2" has no written 1. A real value stays bare, while a complex one is
    // parenthesized so that it reads as one factor.
    if (str == "1")
        return "";
    if (str == "-1")
        return "-";
    return IsReal(e) ? str + " " : "(" + str + ") ";
}

// "+ \tfrac{3}{2} R_1" or "- \tfrac{3}{2} R_1": the sign of a real factor in front.
std::string SignedTerm(const CBigElement& f, int nRow, EPrecision precision)
{
    std::string str = Tex(f, precision);
    std::string strSign = "+ ";
    // A real negative factor gives its minus to the operator, so -3/2 gives "- \tfrac{3}{2} R_1"
    // and not "+ -\tfrac{3}{2} R_1". A complex factor keeps "+" and gets parentheses.
    if (IsReal(f) && !str.empty() && str[0] == '-') {
        strSign = "- ";
        str.erase(0, 1);
    } else if (!IsReal(f)) {
        str = "(" + str + ")";
    }
    // A magnitude of 1 is dropped after the sign is taken: -1 gives "- R_2".
    return strSign + (str == "1" ? "" : str + " ") + "R_" + std::to_string(nRow);
}

std::string TexMatrix(const CBigMatrix& m, EPrecision precision, const char* pszEnvironment = "bmatrix")
{
    std::string str = WriteExactMatrix(m, EExchangeFormat::Latex, precision);
    // The trailing newline from WriteExactMatrix would split the align* line, so it is cut.
    if (!str.empty() && str.back() == '\n')
        str.pop_back();
    // Every "bmatrix", in both \begin and \end, is renamed. Passing "vmatrix" draws determinant
    // bars. The search resumes at k, where the new name now stands.
    if (std::string(pszEnvironment) != "bmatrix")
        for (std::size_t k = str.find("bmatrix"); k != std::string::npos; k = str.find("bmatrix", k))
            str.replace(k, 7, pszEnvironment);
    return str;
}

std::string TexParenthesized(const CBigElement& e, EPrecision precision)
{
    return "(" + Tex(e, precision) + ")";
}

std::string TexProducts(const CBigStep& step, EPrecision precision)
{
    std::string str;
    for (std::size_t j = 0; j < step.m_vecLeft.size(); ++j)
        str += (j == 0 ? "" : j % 2 ? " - " : " + ") + TexParenthesized(step.m_vecLeft[j], precision) +
               TexParenthesized(step.m_vecRight[j], precision);
    return str;
}

// One line of the align* block, after its "&".
std::string TexLine(const CBigStep& step, bool bNamed, EPrecision precision)
{
    const auto& m = step.m_matrix;
    // Each kind reads different fields. Row operations use m_nRow, m_nOther and m_value. Minor
    // puts its column in m_nOther. ChooseLine has a row in m_nRow or, when that is 0, a column in
    // m_nOther, with the zero count in m_nLead. Diagonal puts the swap count in m_nOther.
    switch (step.m_kind) {
    case EStep::Start:
        // bNamed labels the first matrix "A =" only when later lines speak of A.
        return (bNamed ? "A = " : "") + TexMatrix(m, precision);
    case EStep::SwapRows:
    case EStep::AddMultiple:
    case EStep::ScaleRow:
        return "\\xrightarrow{" + RowOperationLatex(step.m_kind, step.m_nRow, step.m_nOther, step.m_value, precision) +
               "}" + TexMatrix(m, precision);
    case EStep::Determinant:
        return "\\det A = " + Tex(step.m_value, precision);
    case EStep::Singular:
        return "\\text{$A$ is singular: it has no inverse}";
    case EStep::Reciprocal:
        return "A^{-1} = " + TexMatrix(m, precision);
    case EStep::Cofactors:
        return "C = " + TexMatrix(m, precision) + "\\quad C_{ij} = (-1)^{i+j} \\det M_{ij}";
    case EStep::Adjugate:
        return "\\operatorname{adj} A = C^{T} = " + TexMatrix(m, precision);
    case EStep::ScaleMatrix:
        // Coefficient drops a factor of 1, leaving "= \operatorname{adj} A = ...".
        return "A^{-1} = \\tfrac{1}{\\det A} \\operatorname{adj} A = " + Coefficient(step.m_value, precision) +
               "\\operatorname{adj} A = " + TexMatrix(m, precision);
    case EStep::Minor: {
        std::string str = "\\det M_{1," + std::to_string(step.m_nOther) + "} = " + TexMatrix(m, precision, "vmatrix");
        // Only a 2 x 2 minor is written out as a product; a larger one goes straight to its value.
        if (m.m_nRows == 2) {
            str += " = " + TexParenthesized(m.m_elem[0][0], precision) + TexParenthesized(m.m_elem[1][1], precision) +
                   " - " + TexParenthesized(m.m_elem[1][0], precision) + TexParenthesized(m.m_elem[0][1], precision);
        }
        return str + " = " + Tex(step.m_value, precision);
    }
    case EStep::Expansion:
        return "\\det A = " + TexProducts(step, precision) + " = " + Tex(step.m_value, precision);
    case EStep::ChooseLine:
        return "\\text{expand along " +
               (step.m_nRow ? "row " + std::to_string(step.m_nRow) : "column " + std::to_string(step.m_nOther)) +
               ", which has " + std::to_string(step.m_nLead) + " zero" + (step.m_nLead == 1 ? "" : "s") + "}";
    case EStep::LineMinor:
        return "\\det M_{" + std::to_string(step.m_nRow) + "," + std::to_string(step.m_nOther) +
               "} = " + TexMatrix(m, precision, "vmatrix") + " = " + Tex(step.m_value, precision);
    case EStep::LineSum:
        return "\\det A = " + SignedProducts(step, precision, true) + " = " + Tex(step.m_value, precision);
    case EStep::Diagonal:
        // An odd swap count puts a minus in front: 3 swaps with diagonal 2 and 3 give "\det A =
        // -(2)(3) = ..." and "(3 row swaps)".
        return "\\det A = " + std::string(step.m_nOther % 2 ? "-" : "") + DiagonalProduct(step, precision, true) +
               " = " + Tex(step.m_value, precision) + "\\quad\\text{(" + Swaps(step.m_nOther) + ")}";
    }
    // A kind not listed above gives an empty line after its "&".
    return std::string();
}

// The words of a title are translated; its formulas and row operations are not.
CText TitleText(const CBigStep& step, EPrecision precision)
{
    switch (step.m_kind) {
    case EStep::Start:
        return CText(TS_TEXT("StepText", "start"));
    case EStep::SwapRows:
    case EStep::AddMultiple:
    case EStep::ScaleRow:
        return RowOperationTitle(step.m_kind, step.m_nRow, step.m_nOther, step.m_value, precision);
    case EStep::Determinant:
        // Formulas are built as plain strings and become the CText whole; only the fixed phrases
        // below go through TS_TEXT, with numbers and formulas passed in as %1 and %2.
        return "det = " + ExactElementText(step.m_value, precision);
    case EStep::Singular:
        return CText(TS_TEXT("StepText", "det = 0: the matrix is singular and has no inverse"));
    case EStep::Reciprocal:
        return CText(TS_TEXT("StepText", "inverse = the reciprocal of the one entry"));
    case EStep::Cofactors:
        return CText(TS_TEXT("StepText", "cofactors: C(i,j) = (-1)^(i+j) det M(i,j)"));
    case EStep::Adjugate:
        return CText(TS_TEXT("StepText", "adjugate = transpose of the cofactors"));
    case EStep::ScaleMatrix:
        // %1 is the value of 1/det in parentheses, so det = -2 reads "(-1/2) adjugate".
        return CText(TS_TEXT("StepText", "inverse = (1/det) adjugate = %1 adjugate"),
                     { Parenthesized(step.m_value, precision) });
    case EStep::Minor:
        return "det M1," + std::to_string(step.m_nOther) + " = " +
               (step.m_matrix.m_nRows == 2 ? TwoByTwo(step.m_matrix, precision) + " = " : std::string()) +
               ExactElementText(step.m_value, precision);
    case EStep::Expansion:
        return "det = " + Products(step, precision) + " = " + ExactElementText(step.m_value, precision);
    case EStep::ChooseLine:
        return step.m_nRow ? CText(TS_TEXT("StepText", "expand along row %1, which has the most zeros (%2)"),
                                   { std::to_string(step.m_nRow), std::to_string(step.m_nLead) })
                           : CText(TS_TEXT("StepText", "expand along column %1, which has the most zeros (%2)"),
                                   { std::to_string(step.m_nOther), std::to_string(step.m_nLead) });
    case EStep::LineMinor:
        return "det M" + std::to_string(step.m_nRow) + "," + std::to_string(step.m_nOther) + " = " +
               (step.m_matrix.m_nRows == 2 ? TwoByTwo(step.m_matrix, precision) + " = " : std::string()) +
               ExactElementText(step.m_value, precision);
    case EStep::LineSum:
        return "det = " + SignedProducts(step, precision, false) + " = " + ExactElementText(step.m_value, precision);
    case EStep::Diagonal: {
        const std::string strFormula = "det = " + std::string(step.m_nOther % 2 ? "-" : "") +
                                       DiagonalProduct(step, precision, false) + " = " +
                                       ExactElementText(step.m_value, precision);
        // The swap count only picks the wording; the sign is already in strFormula.
        if (step.m_nOther == 0)
            return CText(TS_TEXT("StepText", "%1: the matrix is triangular, no row swapped"), { strFormula });
        if (step.m_nOther == 1)
            return CText(TS_TEXT("StepText", "%1: the matrix is triangular, 1 row swap changed the sign"), { strFormula });
        return CText(TS_TEXT("StepText", "%1: the matrix is triangular, %2 row swaps changed the sign %2 times"),
                     { strFormula, std::to_string(step.m_nOther) });
    }
    }
    return CText();
}

std::string TitleOf(const CBigStep& step, EPrecision precision)
{
    // The English form is what the plain text and the shown steps' titles print.
    return TitleText(step, precision).English();
}

// What people read: each step's title with a matrix. A row operation that
// changes no entry's value (R1 <- (1.0) R1, which only makes a float 1.0 the
// fraction 1) is left out, and the step before it shows the matrix after it, so
// every shown matrix has the values its step made and the last one is the result.
struct CShown
{
    std::size_t m_nStep;   // the step whose title is shown
    std::size_t m_nMatrix; // the step whose matrix is shown
};

std::vector<CShown> ShownOf(const CBigStepRecord& record)
{
    std::vector<CShown> vecShown;
    const auto& vecSteps = record.m_vecSteps;
    for (std::size_t k = 0; k < vecSteps.size(); ++k) {
        // The start and every step that is not a row operation are always shown; a row operation
        // is shown only if some entry's value differs from the step before it.
        bool bShown = k == 0 || !IsRowOperation(vecSteps[k].m_kind);
        const CBigMatrix& m = vecSteps[k].m_matrix;
        // Step 0 is compared with itself and is shown anyway.
        const CBigMatrix& before = k == 0 ? m : vecSteps[k - 1].m_matrix;
        for (int i = 0; i < m.m_nRows && !bShown; ++i)
            for (int j = 0; j < m.m_nCols && !bShown; ++j)
                bShown = !SameShownNumber(before.m_elem[i][j], m.m_elem[i][j]);
        // A hidden step hands its matrix to the last shown entry, and step 0 is always shown, so
        // vecShown is never empty there. Steps Start, R1 <- (1.0) R1, R2 <-> R3 give {0,1} and
        // {2,2}; an empty record gives no entries.
        if (bShown)
            vecShown.push_back({ k, k });
        else
            vecShown.back().m_nMatrix = k;
    }
    return vecShown;
}

std::string TextOf(const CBigStepRecord& record, EPrecision precision, const std::string& strResult)
{
    std::string str;
    for (const CShown& shown : ShownOf(record)) {
        // One empty line separates blocks; WriteExactMatrix ends each matrix with its own line
        // break.
        if (!str.empty())
            str += '\n';
        str += "# " + TitleOf(record.m_vecSteps[shown.m_nStep], precision) + '\n';
        // The title comes from the shown step and the matrix from the last step it took over.
        str += WriteExactMatrix(record.m_vecSteps[shown.m_nMatrix].m_matrix, EExchangeFormat::Tsv, precision);
    }
    // With no steps the result block comes first and has no blank line before it.
    if (!strResult.empty())
        str += (str.empty() ? "" : "\n") + std::string("# result\n") + strResult;
    return str;
}

std::string LatexOf(const CBigStepRecord& record, EPrecision precision)
{
    // Row operations read as a chain of arrows; the inverse and determinant as
    // equations about A.
    bool bNamed = false;
    // bNamed becomes true once any step is neither Start nor a row operation.
    for (const auto& step : record.m_vecSteps)
        bNamed = bNamed || (step.m_kind != EStep::Start && !IsRowOperation(step.m_kind));
    const std::vector<CShown> vecShown = ShownOf(record);
    std::string str = "\\begin{align*}\n";
    for (std::size_t n = 0; n < vecShown.size(); ++n) {
        // A copy, so the matrix taken over can replace the step's own without changing the record.
        auto step = record.m_vecSteps[vecShown[n].m_nStep];
        step.m_matrix = record.m_vecSteps[vecShown[n].m_nMatrix].m_matrix;
        // Every line but the last ends with "\\", so align* breaks only between lines and has no
        // empty last row.
        str += "&" + TexLine(step, bNamed, precision) + (n + 1 < vecShown.size() ? "\\\\\n" : "\n");
    }
    return str + "\\end{align*}\n";
}

} // namespace

std::string RowOperationTitle(EStep kind, int nRow, int nOther, const CBigElement& value, EPrecision precision)
{
    switch (kind) {
    case EStep::SwapRows:
        return Row(nRow) + " <-> " + Row(nOther);
    case EStep::AddMultiple:
        // The factor is always added and parenthesized: -3 gives "R3 <- R3 + (-3) R1" and 1 gives
        // "R3 <- R3 + (1) R1".
        return Row(nRow) + " <- " + Row(nRow) + " + " + Parenthesized(value, precision) + " " + Row(nOther);
    case EStep::ScaleRow:
        return Row(nRow) + " <- " + Parenthesized(value, precision) + " " + Row(nRow);
    default:
        return std::string();
    }
}

std::string RowOperationLatex(EStep kind, int nRow, int nOther, const CBigElement& value, EPrecision precision)
{
    switch (kind) {
    case EStep::SwapRows:
        return "R_" + std::to_string(nRow) + " \\leftrightarrow R_" + std::to_string(nOther);
    case EStep::AddMultiple:
        // Unlike the plain title, the LaTeX label moves a real factor's minus into the operator
        // and drops a factor of 1.
        return "R_" + std::to_string(nRow) + " \\leftarrow R_" + std::to_string(nRow) + " " +
               SignedTerm(value, nOther, precision);
    case EStep::ScaleRow:
        return "R_" + std::to_string(nRow) + " \\leftarrow " + Coefficient(value, precision) + "R_" +
               std::to_string(nRow);
    default:
        return std::string();
    }
}

// Fractions come out as \tfrac, as in the step lines themselves.
std::string LatexElement(const CBigElement& e, EPrecision precision)
{
    return Tex(e, precision);
}

namespace {

std::string Subscript(int n)
{
    // n must be non-negative, because a '-' has no entry in the table; 12 gives "₁₂".
    static const char* const kDigits[] = { "₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉" };
    std::string str;
    for (const char ch : std::to_string(n))
        str += kDigits[ch - '0'];
    return str;
}

std::string TextbookRow(int n)
{
    return "R" + Subscript(n);
}

// A coefficient in front of a row as a textbook writes it: "4", "(1/2)", "2.5",
// "(1 + 2i)"; "" for 1; the sign is the caller's.
std::string TextbookCoefficient(const CBigElement& e)
{
    // Always at grid precision, whatever precision the caller uses elsewhere.
    std::string str = ExactElementText(e, EPrecision::Grid);
    if (str == "1")
        return "";
    // Fractions and complex values get parentheses so that "(1/2)R₂" reads as one factor; plain
    // reals such as 4 or 2.5 stay bare, as in "4R₂".
    const bool bPlain = IsReal(e) && str.find('/') == std::string::npos;
    return bPlain ? str : "(" + str + ")";
}

// The value's sign taken out, where a real value has one.
bool Negative(const CBigElement& e, CBigElement* pMagnitude)
{
    double d = 0.0;
    // A value with no real reading, zero, positive or NaN is its own magnitude; a negative one is
    // negated, so -3/2 gives 3/2 and true.
    if (!RealValue(e, &d) || !(d < 0.0)) {
        *pMagnitude = e;
        return false;
    }
    *pMagnitude = -e;
    return true;
}

CText TextbookTitle(const CBigStep& step)
{
    const std::string r = TextbookRow(step.m_nRow), o = TextbookRow(step.m_nOther);
    CBigElement magnitude;
    switch (step.m_kind) {
    case EStep::SwapRows:
        return r + " ↔ " + o;
    case EStep::AddMultiple: {
        const bool bMinus = Negative(step.m_value, &magnitude);
        // The sign goes into the operator as a typographic minus: -4 gives "R₃ ← R₃ − 4R₂" and 1
        // gives "R₃ ← R₃ + R₂".
        return r + " ← " + r + (bMinus ? " − " : " + ") + TextbookCoefficient(magnitude) + o;
    }
    case EStep::ScaleRow: {
        const bool bMinus = Negative(step.m_value, &magnitude);
        // -1 gives "R₂ ← −R₂".
        return r + " ← " + (bMinus ? "−" : "") + TextbookCoefficient(magnitude) + r;
    }
    default:
        // Other kinds fall back to the grid-precision title.
        return TitleText(step, EPrecision::Grid);
    }
}

// Why a row operation was chosen, read off the matrix before it.
CText Reason(const CBigStep& step, const CBigMatrix& before)
{
    switch (step.m_kind) {
    case EStep::SwapRows: {
        // The matrix after the swap is read, where row m_nRow now holds the row that came up from
        // m_nOther; no leading entry there means the swap moved a zero row down.
        const int c = row_reduction::LeadingColumn(step.m_matrix, step.m_nRow);
        if (c == row_reduction::kNoLead)
            return CText(TS_TEXT("StepText", "a zero row goes below the others"));
        return CText(TS_TEXT("StepText", "the leading entry of column %1 is in row %2, so it comes up to row %3"),
                     { std::to_string(c), std::to_string(step.m_nOther), std::to_string(step.m_nRow) });
    }
    case EStep::AddMultiple: {
        // The column cleared is the pivot row's leading column before the step; a target row below
        // the pivot row picks "below", otherwise "above".
        const int c = row_reduction::LeadingColumn(before, step.m_nOther);
        return CText(step.m_nRow > step.m_nOther ? TS_TEXT("StepText", "clear column %1 below the pivot of row %2")
                                                 : TS_TEXT("StepText", "clear column %1 above the pivot of row %2"),
                     { std::to_string(c), std::to_string(step.m_nOther) });
    }
    case EStep::ScaleRow:
        // The pivot's column is taken from m_nLead.
        return CText(TS_TEXT("StepText", "scale the pivot of row %1 (column %2) to 1"),
                     { std::to_string(step.m_nRow), std::to_string(step.m_nLead) });
    case EStep::Minor:
    case EStep::LineMinor:
        // A Minor is always one of the first row's.
        return CText(TS_TEXT("StepText", "strike out row %1 and column %2"),
                     { std::to_string(step.m_kind == EStep::Minor ? 1 : step.m_nRow), std::to_string(step.m_nOther) });
    case EStep::Expansion:
        return CText(TS_TEXT("StepText", "each entry of row 1 times its cofactor, signs alternating"));
    case EStep::LineSum:
        return CText(TS_TEXT("StepText", "each nonzero entry of the line times its cofactor, sign (-1)^(i+j)"));
    default:
        // Other kinds give an empty reason.
        return CText();
    }
}

} // namespace

std::vector<CShownStep> ShownSteps(const CBigStepRecord& record)
{
    std::vector<CShownStep> vecShown;
    for (const CShown& shown : ShownOf(record)) {
        const auto& step = record.m_vecSteps[shown.m_nStep];
        // The reason reads the record's step just before the shown one, not the previous shown
        // step; the start is read against its own matrix.
        const CBigMatrix& before = shown.m_nStep > 0 ? record.m_vecSteps[shown.m_nStep - 1].m_matrix : step.m_matrix;
        vecShown.push_back({ TitleOf(step, EPrecision::Grid), TextbookTitle(step), Reason(step, before),
                             record.m_vecSteps[shown.m_nMatrix].m_matrix });
    }
    return vecShown;
}

std::string WriteStepsText(const CBigStepRecord& record, EPrecision precision, const std::string& strResult)
{
    return TextOf(record, precision, strResult);
}

std::string WriteStepsLatex(const CBigStepRecord& record, EPrecision precision)
{
    return LatexOf(record, precision);
}

bool FirstOverflowStep(const CExactSteps& steps, EPrecision precision, int* pnNumber, CText* pTitle)
{
    // No overflow, or no recorded step for it, names no step.
    if (!steps.m_bOverflow || steps.m_nFirstOverflow < 0)
        return false;
    // The first shown step whose matrix comes from the step the 32-bit record departs at, or after it.
    const std::vector<CShown> vecShown = ShownOf(steps.m_record);
    // m_nMatrix is compared rather than m_nStep, because a shown step whose matrix was taken from
    // the step the record departs at already shows wrong values. With shown {0,1},{2,2} and the
    // first overflow at 1, the number is 0.
    for (std::size_t n = 0; n < vecShown.size(); ++n)
        if (vecShown[n].m_nMatrix >= static_cast<std::size_t>(steps.m_nFirstOverflow)) {
            *pnNumber = static_cast<int>(n);
            *pTitle = TitleText(steps.m_record.m_vecSteps[vecShown[n].m_nStep], precision);
            return true;
        }
    // Also false when the departing step lies past every shown matrix.
    return false;
}
