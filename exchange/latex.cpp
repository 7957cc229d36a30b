// LaTeX for amsmath: a bmatrix, alone or in a document that compiles as it is.
#include <charconv>
#include <cmath>

#include "exchange/exchange_internal.h"

namespace exchange {

namespace {

// Fixed notation within this range; beyond it, a power of ten, so that no entry
// runs to dozens of digits.
constexpr double kFixedMin = 1e-4;
constexpr double kFixedMax = 1e6;

// The digits of |v| in scientific form: "6.02214" and 23.
void Scientific(double v, EPrecision precision, std::string* pstrMantissa, int* pnExponent)
{
    char sz[64];
    const auto res = precision == EPrecision::Full
                         ? std::to_chars(sz, sz + sizeof sz, std::fabs(v), std::chars_format::scientific)
                         : std::to_chars(sz, sz + sizeof sz, std::fabs(v), std::chars_format::scientific, 5);
    const std::string str(sz, res.ptr);
    const std::size_t nE = str.find('e');
    std::string strMantissa = str.substr(0, nE);
    if (strMantissa.find('.') != std::string::npos) {
        while (strMantissa.back() == '0')
            strMantissa.pop_back();
        if (strMantissa.back() == '.')
            strMantissa.pop_back();
    }
    *pstrMantissa = strMantissa;
    *pnExponent = std::stoi(str.substr(nE + 1));
}

// One real part, without its sign.
std::string Magnitude(double v, EPrecision precision)
{
    if (std::isnan(v))
        return "\\mathrm{NaN}";
    if (std::isinf(v))
        return "\\infty";
    const double a = std::fabs(v);
    if (a == 0.0 || (a >= kFixedMin && a < kFixedMax)) {
        if (precision == EPrecision::Full) {
            // The shortest text may be 1e+05, which LaTeX would print as it stands.
            const std::string str = ShortestText(a);
            const std::size_t nE = str.find('e');
            if (nE == std::string::npos)
                return str;
            return str.substr(0, nE) + " \\times 10^{" + std::to_string(std::stoi(str.substr(nE + 1))) + "}";
        }
        CElement e;
        e.SetComplex(a, 0.0);
        return ElementText(e); // the grid's text
    }
    std::string strMantissa;
    int nExponent;
    Scientific(v, precision, &strMantissa, &nExponent);
    return strMantissa + " \\times 10^{" + std::to_string(nExponent) + "}";
}

bool IsNegative(double v)
{
    return !std::isnan(v) && v < 0.0;
}

std::string Entry(const CElement& e, EPrecision precision)
{
    if (e.m_kind == kindFraction) {
        const long long n = e.m_den < 0 ? -static_cast<long long>(e.m_num) : e.m_num;
        const long long d = e.m_den < 0 ? -static_cast<long long>(e.m_den) : e.m_den;
        if (d == 1)
            return std::to_string(n);
        return std::string(n < 0 ? "-" : "") + "\\frac{" + std::to_string(n < 0 ? -n : n) + "}{" +
               std::to_string(d) + "}";
    }
    if (e.m_kind != kindFloat)
        return "";
    std::string str = (IsNegative(e.m_re) ? "-" : "") + Magnitude(e.m_re, precision);
    if (!(e.m_im == 0.0))
        str += std::string(IsNegative(e.m_im) ? " - " : " + ") + Magnitude(e.m_im, precision) + "\\,i";
    return str;
}

} // namespace

std::string WriteLatex(const CMatrix& m, bool bDocument, EPrecision precision)
{
    std::string strMatrix = "\\begin{bmatrix}\n";
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j)
            strMatrix += (j > 0 ? " & " : "") + Entry(m.m_elem[i][j], precision);
        strMatrix += i + 1 < m.m_nRows ? " \\\\\n" : "\n";
    }
    strMatrix += "\\end{bmatrix}\n";
    if (!bDocument)
        return strMatrix;
    // A wide matrix (eight complex columns) is scaled down to the line width, never
    // up, so it stays on the page.
    return "\\documentclass{article}\n"
           "\\usepackage{amsmath}\n"
           "\\usepackage{graphicx}\n"
           "\\begin{document}\n"
           "\\[\n"
           "\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else\\width\\fi}{!}{$\\displaystyle\n" +
           strMatrix +
           "$}\n"
           "\\]\n"
           "\\end{document}\n";
}

} // namespace exchange

namespace exchange {

std::string LatexEntry(const CElement& e, EPrecision precision)
{
    return Entry(e, precision);
}

} // namespace exchange
