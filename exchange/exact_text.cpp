#include "exchange/exact_text.h"

std::string ExactElementText(const CBigElement& e, EPrecision precision)
{
    if (e.m_kind == kindFraction)
        return FractionText(e.m_q);
    CElement f; // a blank stays blank
    if (e.m_kind == kindFloat)
        f.SetComplex(e.m_re, e.m_im);
    return precision == EPrecision::Full ? FullElementText(f) : ElementText(f);
}

std::string ExactElementLatex(const CBigElement& e, EPrecision precision)
{
    if (e.m_kind == kindFraction) {
        const mpz_class& n = e.m_q.get_num();
        if (e.m_q.get_den() == 1)
            return n.get_str();
        return std::string(sgn(n) < 0 ? "-" : "") + "\\frac{" + mpz_class(abs(n)).get_str() + "}{" +
               e.m_q.get_den().get_str() + "}";
    }
    if (e.m_kind != kindFloat)
        return "";
    // The float's entry exactly as the LaTeX writer makes it: the one line
    // between \begin{bmatrix} and \end{bmatrix} of a 1 x 1 matrix.
    CMatrix m(1, 1);
    m.m_elem[0][0].SetComplex(e.m_re, e.m_im);
    const std::string str = WriteExchange(m, EExchangeFormat::Latex, precision);
    const std::size_t nBegin = str.find('\n') + 1;
    return str.substr(nBegin, str.find('\n', nBegin) - nBegin);
}

std::string WriteExactMatrix(const CBigMatrix& m, EExchangeFormat format, EPrecision precision)
{
    const bool bLatex = format == EExchangeFormat::Latex;
    std::string str = bLatex ? "\\begin{bmatrix}\n" : "";
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j) {
            if (j > 0)
                str += bLatex ? " & " : "\t";
            str += bLatex ? ExactElementLatex(m.m_elem[i][j], precision) : ExactElementText(m.m_elem[i][j], precision);
        }
        str += bLatex && i + 1 < m.m_nRows ? " \\\\\n" : "\n";
    }
    if (bLatex)
        str += "\\end{bmatrix}\n";
    return str;
}

bool FactorsOutDenominator(const CBigMatrix& m, mpz_class* pd, CBigMatrix* pIntegers)
{
    mpz_class d = 1;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            if (m.m_elem[i][j].m_kind != kindFraction)
                return false;
            mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), m.m_elem[i][j].m_q.get_den_mpz_t());
        }
    if (d == 1)
        return false;
    CBigMatrix k(m.m_nRows, m.m_nCols);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            k.m_elem[i][j].SetFraction(mpq_class(m.m_elem[i][j].m_q * d));
    const std::string strFactor = "(1/" + d.get_str() + ") *\n";
    if (strFactor.size() + WriteExactMatrix(k, EExchangeFormat::Tsv).size() >= WriteExactMatrix(m, EExchangeFormat::Tsv).size())
        return false;
    *pd = d;
    *pIntegers = std::move(k);
    return true;
}

std::string WriteExactResult(const CBigMatrix& m, EExchangeFormat format, EPrecision precision, bool bWhole)
{
    mpz_class d;
    CBigMatrix k;
    if (bWhole || !FactorsOutDenominator(m, &d, &k))
        return WriteExactMatrix(m, format, precision);
    if (format == EExchangeFormat::Latex)
        return "\\frac{1}{" + d.get_str() + "}" + WriteExactMatrix(k, format, precision);
    return "(1/" + d.get_str() + ") *\n" + WriteExactMatrix(k, format, precision);
}
