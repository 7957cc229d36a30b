#include "exchange/step_text.h"

#include "exchange/exchange_internal.h"

namespace {

bool IsRowOperation(EStep kind)
{
    return kind == EStep::SwapRows || kind == EStep::AddMultiple || kind == EStep::ScaleRow;
}

std::string Row(int n)
{
    return "R" + std::to_string(n);
}

std::string Parenthesized(const CElement& e, EPrecision precision)
{
    return "(" + StepElementText(e, precision) + ")";
}

// "(a)(b) - (c)(d) + ...": the products of the expansion, signs alternating.
std::string Products(const CStep& step, EPrecision precision)
{
    std::string str;
    for (std::size_t j = 0; j < step.m_vecLeft.size(); ++j)
        str += (j == 0 ? "" : j % 2 ? " - " : " + ") + Parenthesized(step.m_vecLeft[j], precision) +
               Parenthesized(step.m_vecRight[j], precision);
    return str;
}

// A 2 x 2 minor written out: (m11)(m22) - (m21)(m12).
std::string TwoByTwo(const CMatrix& m, EPrecision precision)
{
    return Parenthesized(m.m_elem[0][0], precision) + Parenthesized(m.m_elem[1][1], precision) + " - " +
           Parenthesized(m.m_elem[1][0], precision) + Parenthesized(m.m_elem[0][1], precision);
}

// LaTeX --------------------------------------------------------------------

std::string Tex(const CElement& e, EPrecision precision)
{
    std::string str = exchange::LatexEntry(e, precision);
    // Inline fractions in labels and formulas keep the lines low.
    for (std::size_t k = str.find("\\frac"); k != std::string::npos; k = str.find("\\frac", k + 6))
        str.replace(k, 5, "\\tfrac");
    return str;
}

bool IsReal(const CElement& e)
{
    return e.m_kind == kindFraction || (e.m_kind == kindFloat && e.m_im == 0.0);
}

// A coefficient in front of a row: "\tfrac{1}{5} ", "-3 ", "(1.0 + 2.0\,i) ", "" for 1.
std::string Coefficient(const CElement& e, EPrecision precision)
{
    const std::string str = Tex(e, precision);
    if (str == "1")
        return "";
    return IsReal(e) ? str + " " : "(" + str + ") ";
}

// "+ \tfrac{3}{2} R_1" or "- \tfrac{3}{2} R_1": the sign of a real factor in front.
std::string SignedTerm(const CElement& f, int nRow, EPrecision precision)
{
    std::string str = Tex(f, precision);
    std::string strSign = "+ ";
    if (IsReal(f) && !str.empty() && str[0] == '-') {
        strSign = "- ";
        str.erase(0, 1);
    } else if (!IsReal(f)) {
        str = "(" + str + ")";
    }
    return strSign + (str == "1" ? "" : str + " ") + "R_" + std::to_string(nRow);
}

std::string TexMatrix(const CMatrix& m, EPrecision precision, const char* pszEnvironment = "bmatrix")
{
    std::string str = WriteExchange(m, EExchangeFormat::Latex, precision);
    if (!str.empty() && str.back() == '\n')
        str.pop_back();
    if (std::string(pszEnvironment) != "bmatrix")
        for (std::size_t k = str.find("bmatrix"); k != std::string::npos; k = str.find("bmatrix", k))
            str.replace(k, 7, pszEnvironment);
    return str;
}

std::string TexParenthesized(const CElement& e, EPrecision precision)
{
    return "(" + Tex(e, precision) + ")";
}

std::string TexProducts(const CStep& step, EPrecision precision)
{
    std::string str;
    for (std::size_t j = 0; j < step.m_vecLeft.size(); ++j)
        str += (j == 0 ? "" : j % 2 ? " - " : " + ") + TexParenthesized(step.m_vecLeft[j], precision) +
               TexParenthesized(step.m_vecRight[j], precision);
    return str;
}

// One line of the align* block, after its "&".
std::string TexLine(const CStep& step, bool bNamed, EPrecision precision)
{
    const CMatrix& m = step.m_matrix;
    switch (step.m_kind) {
    case EStep::Start:
        return (bNamed ? "A = " : "") + TexMatrix(m, precision);
    case EStep::SwapRows:
        return "\\xrightarrow{R_" + std::to_string(step.m_nRow) + " \\leftrightarrow R_" +
               std::to_string(step.m_nOther) + "}" + TexMatrix(m, precision);
    case EStep::AddMultiple:
        return "\\xrightarrow{R_" + std::to_string(step.m_nRow) + " \\leftarrow R_" + std::to_string(step.m_nRow) +
               " " + SignedTerm(step.m_value, step.m_nOther, precision) + "}" + TexMatrix(m, precision);
    case EStep::ScaleRow:
        return "\\xrightarrow{R_" + std::to_string(step.m_nRow) + " \\leftarrow " +
               Coefficient(step.m_value, precision) + "R_" + std::to_string(step.m_nRow) + "}" +
               TexMatrix(m, precision);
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
        return "A^{-1} = \\tfrac{1}{\\det A} \\operatorname{adj} A = " + Coefficient(step.m_value, precision) +
               "\\operatorname{adj} A = " + TexMatrix(m, precision);
    case EStep::Minor: {
        std::string str = "\\det M_{1," + std::to_string(step.m_nOther) + "} = " + TexMatrix(m, precision, "vmatrix");
        if (m.m_nRows == 2) {
            str += " = " + TexParenthesized(m.m_elem[0][0], precision) + TexParenthesized(m.m_elem[1][1], precision) +
                   " - " + TexParenthesized(m.m_elem[1][0], precision) + TexParenthesized(m.m_elem[0][1], precision);
        }
        return str + " = " + Tex(step.m_value, precision);
    }
    case EStep::Expansion:
        return "\\det A = " + TexProducts(step, precision) + " = " + Tex(step.m_value, precision);
    }
    return std::string();
}

} // namespace

std::string StepElementText(const CElement& e, EPrecision precision)
{
    return precision == EPrecision::Full ? FullElementText(e) : ElementText(e);
}

std::string StepTitle(const CStep& step, EPrecision precision)
{
    switch (step.m_kind) {
    case EStep::Start:
        return "start";
    case EStep::SwapRows:
        return Row(step.m_nRow) + " <-> " + Row(step.m_nOther);
    case EStep::AddMultiple:
        return Row(step.m_nRow) + " <- " + Row(step.m_nRow) + " + " + Parenthesized(step.m_value, precision) + " " +
               Row(step.m_nOther);
    case EStep::ScaleRow:
        return Row(step.m_nRow) + " <- " + Parenthesized(step.m_value, precision) + " " + Row(step.m_nRow);
    case EStep::Determinant:
        return "det = " + StepElementText(step.m_value, precision);
    case EStep::Singular:
        return "det = 0: the matrix is singular and has no inverse";
    case EStep::Reciprocal:
        return "inverse = the reciprocal of the one entry";
    case EStep::Cofactors:
        return "cofactors: C(i,j) = (-1)^(i+j) det M(i,j)";
    case EStep::Adjugate:
        return "adjugate = transpose of the cofactors";
    case EStep::ScaleMatrix:
        return "inverse = (1/det) adjugate = " + Parenthesized(step.m_value, precision) + " adjugate";
    case EStep::Minor:
        return "det M1," + std::to_string(step.m_nOther) + " = " +
               (step.m_matrix.m_nRows == 2 ? TwoByTwo(step.m_matrix, precision) + " = " : std::string()) +
               StepElementText(step.m_value, precision);
    case EStep::Expansion:
        return "det = " + Products(step, precision) + " = " + StepElementText(step.m_value, precision);
    }
    return std::string();
}

std::string WriteStepsText(const CStepRecord& record, EPrecision precision, const std::string& strResult)
{
    std::string str;
    for (const CStep& step : record.m_vecSteps) {
        if (!str.empty())
            str += '\n';
        str += "# " + StepTitle(step, precision) + '\n';
        str += WriteExchange(step.m_matrix, EExchangeFormat::Tsv, precision);
    }
    if (!strResult.empty())
        str += (str.empty() ? "" : "\n") + std::string("# result\n") + strResult;
    return str;
}

std::string WriteStepsLatex(const CStepRecord& record, EPrecision precision)
{
    // Row operations read as a chain of arrows; the inverse and determinant as
    // equations about A.
    bool bNamed = false;
    for (const CStep& step : record.m_vecSteps)
        bNamed = bNamed || (step.m_kind != EStep::Start && !IsRowOperation(step.m_kind));
    std::string str = "\\begin{align*}\n";
    for (std::size_t k = 0; k < record.m_vecSteps.size(); ++k)
        str += "&" + TexLine(record.m_vecSteps[k], bNamed, precision) +
               (k + 1 < record.m_vecSteps.size() ? "\\\\\n" : "\n");
    return str + "\\end{align*}\n";
}
