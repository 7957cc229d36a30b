/*
 * Writes an eigen analysis as text in two forms: TAB-separated blocks, each headed "# title", and
 * amsmath align* blocks whose matrices are bmatrix environments. It covers the characteristic
 * polynomial, each eigenvalue with its eigenvector basis, the diagonalisation P and D, and the
 * worked steps. StepBlocks builds one list of blocks, each holding a title, a LaTeX lead and the
 * rows as both text and LaTeX. WriteEigenStepsText, WriteEigenStepsLatex and ShownEigenSteps all
 * read that list, so the steps come out in the same order in all three. Columns turns a list of
 * basis vectors into rows, so each vector reads as a column.
 */
#include "exchange/eigen_text.h"

#include "exchange/analysis_text.h"

namespace {

using CRows = std::vector<std::vector<std::string>>;

std::string Tsv(const CRows& rows)
{
    return TsvRows(rows);
}

std::string Bmatrix(const CRows& rows)
{
    std::string str = "\\begin{bmatrix} ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            str += (j ? " & " : "") + rows[i][j];
        str += i + 1 < rows.size() ? " \\\\ " : " ";
    }
    return str + "\\end{bmatrix}";
}

std::string Text(const CAlgebraicNumber& x, bool bFull, bool bLatex)
{
    return bLatex ? AlgebraicLatex(x, bFull) : AlgebraicText(x, bFull);
}

// The basis vectors as the columns of one matrix.
CRows Columns(const std::vector<std::vector<CAlgebraicNumber>>& vectors, bool bFull, bool bLatex)
{
    // The first vector's length sets the row count, and an empty list gives no rows. For example,
    // (1,0,2) and (0,1,3) become the rows [1,0], [0,1] and [2,3].
    CRows rows(vectors.empty() ? 0 : vectors[0].size());
    for (const auto& v : vectors)
        for (std::size_t i = 0; i < v.size(); ++i)
            rows[i].push_back(Text(v[i], bFull, bLatex));
    return rows;
}

std::string Multiplicities(const CEigenvalue& e)
{
    return "algebraic multiplicity " + std::to_string(e.m_nAlgebraic) + ", geometric multiplicity " +
           std::to_string(e.m_nGeometric);
}

std::string ValueTitle(const CEigenAnalysis& r, const CEigenvalue& e, bool bFull)
{
    // The exact and decimal texts are compared, so an eigenvalue whose exact text equals its
    // decimal text, such as 2, is written without a "≈" part.
    const std::string strDecimal = DecimalText(e.m_value, true);
    // A root of a factor of degree 3 and up is known by that factor.
    const std::string strExact = e.m_value.m_kind == CAlgebraicNumber::EKind::Root && e.m_nFactor >= 0
                                     ? "a root of " + PolynomialText(r.m_vecFactors[e.m_nFactor])
                                     : AlgebraicText(e.m_value, bFull);
    return "eigenvalue " + strExact + (strExact != strDecimal ? " ≈ " + strDecimal : std::string()) + ", " +
           Multiplicities(e);
}

// The constant that makes the primitive factors' product the monic
// characteristic polynomial: 1 over the product of their leading coefficients.
mpq_class Content(const CEigenAnalysis& r)
{
    // The inner loop divides once for each multiplicity. For factors 2x-1 once and 3x+1 twice, c =
    // 1/(2·3·3) = 1/18.
    mpq_class c = 1;
    for (std::size_t k = 0; k < r.m_vecFactors.size(); ++k)
        for (int e = 0; e < r.m_vecMultiplicities[k]; ++e)
            c /= r.m_vecFactors[k].m_vecCoeffs.back();
    return c;
}

// P (the eigenvectors, eigenvalue by eigenvalue) and D (their eigenvalues).
void Diagonal(const CEigenAnalysis& r, bool bFull, bool bLatex, CRows* pP, CRows* pD)
{
    std::vector<std::vector<CAlgebraicNumber>> vectors;
    std::vector<const CAlgebraicNumber*> values;
    // Columns follow m_vecValues and, within each eigenvalue, its basis order. An eigenvalue with
    // two basis vectors therefore puts its value twice on D's diagonal, once for each of its
    // columns.
    for (const CEigenvalue& e : r.m_vecValues)
        for (const auto& v : e.m_vecBasis) {
            vectors.push_back(v);
            values.push_back(&e.m_value);
        }
    *pP = Columns(vectors, bFull, bLatex);
    const std::size_t n = values.size();
    // D is square, with one row per basis vector in total. Every entry off the diagonal is the
    // text "0".
    pD->assign(n, std::vector<std::string>(n, "0"));
    for (std::size_t k = 0; k < n; ++k)
        (*pD)[k][k] = Text(*values[k], bFull, bLatex);
}

CText RowTitle(const CEigenStep& step, bool bLatex)
{
    // Row numbers are written as the step holds them. For example, AddMultiple with row 3, other 1
    // and value "-3/2" gives "R3 <- R3 + (-3/2) R1".
    const std::string r = bLatex ? "R_" + std::to_string(step.m_nRow) : "R" + std::to_string(step.m_nRow);
    const std::string o = bLatex ? "R_" + std::to_string(step.m_nOther) : "R" + std::to_string(step.m_nOther);
    const std::string strArrow = bLatex ? " \\leftarrow " : " <- ";
    switch (step.m_kind) {
    case EStep::SwapRows:
        return r + (bLatex ? " \\leftrightarrow " : " <-> ") + o;
    case EStep::AddMultiple:
        return r + strArrow + r + " + (" + (bLatex ? step.m_strValueLatex : step.m_strValue) + ") " + o;
    case EStep::ScaleRow:
        return r + strArrow + "(" + (bLatex ? step.m_strValueLatex : step.m_strValue) + ") " + r;
    // Every other step kind is titled as the starting matrix A - aI.
    default:
        return bLatex ? CText(std::string("A - aI = ")) : CText(TS_TEXT("EigenText", "start: A - aI"));
    }
}

CText List(const std::vector<int>& vec)
{
    std::string str;
    for (std::size_t k = 0; k < vec.size(); ++k)
        str += (k ? ", " : "") + std::to_string(vec[k]);
    // An empty list reads "none" rather than an empty string.
    return vec.empty() ? CText(TS_TEXT("EigenText", "none")) : CText(str);
}

// m_strTex is the LaTeX written before the matrix. m_rows and m_rowsTex hold the same entries as
// text and as LaTeX, and both are empty when the block has no matrix.
struct CBlock
{
    CText m_title;
    std::string m_strTex;
    CRows m_rows, m_rowsTex;
};

std::vector<CBlock> StepBlocks(const CEigenAnalysis& r, const CEigenSteps& steps)
{
    std::vector<CBlock> blocks;
    blocks.push_back({ std::string("xI - A"), "xI - A = ", steps.m_xMinusA, steps.m_xMinusALatex });
    blocks.push_back({ "det(xI - A) = " + PolynomialText(r.m_charpoly), "\\det(xI - A) = " + PolynomialLatex(r.m_charpoly), {}, {} });
    std::string strFactors, strFactorsTex;
    const mpq_class content = Content(r);
    // The constant is written only when it is not 1. In LaTeX it is an integer when its
    // denominator is 1; otherwise it is a \tfrac with the sign outside, so -1/18 gives
    // "-\tfrac{1}{18}".
    if (content != 1) {
        strFactors = "(" + content.get_str() + ")";
        strFactorsTex = content.get_den() == 1 ? content.get_str()
                                               : std::string(sgn(content) < 0 ? "-" : "") + "\\tfrac{" +
                                                     mpz_class(abs(content.get_num())).get_str() + "}{" +
                                                     content.get_den().get_str() + "}";
    }
    for (std::size_t k = 0; k < r.m_vecFactors.size(); ++k) {
        // An exponent is written only for a multiplicity above 1.
        const std::string strPower = r.m_vecMultiplicities[k] > 1 ? "^" + std::to_string(r.m_vecMultiplicities[k]) : "";
        const std::string strPowerTex = r.m_vecMultiplicities[k] > 1 ? "^{" + std::to_string(r.m_vecMultiplicities[k]) + "}" : "";
        strFactors += "(" + PolynomialText(r.m_vecFactors[k]) + ")" + strPower;
        strFactorsTex += "(" + PolynomialLatex(r.m_vecFactors[k]) + ")" + strPowerTex;
    }
    blocks.push_back(
        { CText(TS_TEXT("EigenText", "factors over the rationals: %1"), { strFactors }), "= " + strFactorsTex, {}, {} });
    for (const CEigenFactorSteps& f : steps.m_vecFactors) {
        const CPolynomial& factor = r.m_vecFactors[f.m_nFactor];
        // The degree is the coefficient count minus one, so three coefficients mean a quadratic.
        // That quadratic gets the note about the other root's sign.
        const std::size_t nDegree = factor.m_vecCoeffs.size() - 1;
        CText root;
        if (nDegree == 1)
            root = CText(TS_TEXT("EigenText", "a = %1, the root of %2"), { f.m_strRoot, PolynomialText(factor) });
        else if (nDegree == 2)
            root = CText(TS_TEXT("EigenText", "a = %1, a root of %2 (for the other root, change the sign of the square root)"),
                         { f.m_strRoot, PolynomialText(factor) });
        else
            root = CText(TS_TEXT("EigenText", "a = any root of %1 (the entries below are exact in a)"),
                         { PolynomialText(factor) });
        blocks.push_back({ root, "a = " + f.m_strRootLatex + ",\\quad " + PolynomialLatex(factor, "a") + " = 0", {}, {} });
        for (const CEigenStep& step : f.m_vecSteps)
            blocks.push_back({ RowTitle(step, false), RowTitle(step, true).English(), step.m_rows, step.m_rowsLatex });
        const CText pivots(TS_TEXT("EigenText", "pivot columns: %1; free columns: %2"),
                           { List(f.m_vecPivots), List(f.m_vecFree) });
        blocks.push_back({ pivots, "\\text{" + pivots.English() + "}", {}, {} });
        // The k-th basis vector is titled by the k-th free column and written as a one-column
        // matrix, one entry per row.
        for (std::size_t k = 0; k < f.m_vecBasis.size(); ++k) {
            CRows column, columnTex;
            for (std::size_t i = 0; i < f.m_vecBasis[k].size(); ++i) {
                column.push_back({ f.m_vecBasis[k][i] });
                columnTex.push_back({ f.m_vecBasisLatex[k][i] });
            }
            const std::string strFree = std::to_string(f.m_vecFree[k]);
            blocks.push_back({ CText(TS_TEXT("EigenText",
                                             "x%1 = 1, the other free variables 0: eigenvector v, and A v = a v holds exactly"),
                                     { strFree }),
                               "x_{" + strFree + "} = 1:\\quad v = ", column, columnTex });
        }
    }
    return blocks;
}

} // namespace

std::string WriteCharpolyText(const CEigenAnalysis& r)
{
    // Both polynomial writers end their output with one newline.
    return PolynomialText(r.m_charpoly) + "\n";
}

std::string WriteCharpolyLatex(const CEigenAnalysis& r)
{
    return PolynomialLatex(r.m_charpoly) + "\n";
}

std::string WriteEigenText(const CEigenAnalysis& r, bool bFull)
{
    std::string str;
    for (const CEigenvalue& e : r.m_vecValues) {
        if (!str.empty())
            str += '\n';
        str += "# " + ValueTitle(r, e, bFull) + "\n" + Tsv(Columns(e.m_vecBasis, bFull, false));
    }
    return str;
}

std::string WriteEigenLatex(const CEigenAnalysis& r, bool bFull)
{
    std::string str = "\\begin{align*}\n";
    for (std::size_t k = 0; k < r.m_vecValues.size(); ++k) {
        const CEigenvalue& e = r.m_vecValues[k];
        const std::string strExact = AlgebraicLatex(e.m_value, bFull), strDecimal = DecimalText(e.m_value, true);
        // Each eigenvalue takes one align* line, and every line but the last ends with "\\".
        str += "&\\lambda = " + strExact + (strExact != strDecimal ? " \\approx " + strDecimal : std::string()) +
               ":\\quad " + Bmatrix(Columns(e.m_vecBasis, bFull, true)) +
               (k + 1 < r.m_vecValues.size() ? "\\\\\n" : "\n");
    }
    return str + "\\end{align*}\n";
}

std::string WriteDiagonalText(const CEigenAnalysis& r, bool bFull)
{
    CRows p, d;
    Diagonal(r, bFull, false, &p, &d);
    // "# D" is preceded by an empty line, since P's last row already ends with '\n'.
    return "# P\n" + Tsv(p) + "\n# D\n" + Tsv(d);
}

std::string WriteDiagonalLatex(const CEigenAnalysis& r, bool bFull)
{
    CRows p, d;
    Diagonal(r, bFull, true, &p, &d);
    return "\\begin{align*}\n&P = " + Bmatrix(p) + ",\\quad D = " + Bmatrix(d) + ",\\quad A = P D P^{-1}\n\\end{align*}\n";
}

std::string NotDiagonalisableReason(const CEigenAnalysis& r)
{
    // A negative m_nDefective means no eigenvalue falls short and yields an empty string.
    // Otherwise it indexes m_vecValues.
    if (r.m_nDefective < 0)
        return std::string();
    const CEigenvalue& e = r.m_vecValues[r.m_nDefective];
    return "the eigenvalue " + AlgebraicText(e.m_value) + " has algebraic multiplicity " +
           std::to_string(e.m_nAlgebraic) + " but only " + std::to_string(e.m_nGeometric) + " independent eigenvector" +
           (e.m_nGeometric == 1 ? "" : "s");
}

std::string WriteEigenStepsText(const CEigenAnalysis& r, const CEigenSteps& steps)
{
    std::string str;
    for (const CBlock& block : StepBlocks(r, steps)) {
        if (!str.empty())
            str += '\n';
        str += "# " + block.m_title.English() + "\n" + Tsv(block.m_rows);
    }
    return str;
}

std::string WriteEigenStepsLatex(const CEigenAnalysis& r, const CEigenSteps& steps)
{
    const std::vector<CBlock> blocks = StepBlocks(r, steps);
    std::string str = "\\begin{align*}\n";
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const CBlock& b = blocks[k];
        // Leads beginning "R_" come only from RowTitle's LaTeX row operations, including swaps,
        // and are set as labels over an arrow. Every other lead is written as it stands before its
        // matrix.
        const bool bArrow = b.m_strTex.rfind("R_", 0) == 0;
        str += "&" + (bArrow ? "\\xrightarrow{" + b.m_strTex + "} " : b.m_strTex) +
               (b.m_rowsTex.empty() ? std::string() : Bmatrix(b.m_rowsTex)) + (k + 1 < blocks.size() ? "\\\\\n" : "\n");
    }
    return str + "\\end{align*}\n";
}

std::vector<CShownEigenStep> ShownEigenSteps(const CEigenAnalysis& r, const CEigenSteps& steps)
{
    std::vector<CShownEigenStep> shown;
    // The loop keeps the returned vector alive, so rows can be moved out of its blocks. Only the
    // title and the text rows are kept, and the LaTeX forms are dropped.
    for (CBlock& b : StepBlocks(r, steps))
        shown.push_back({ b.m_title, std::move(b.m_rows) });
    return shown;
}
