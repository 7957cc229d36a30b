/*
 * Writes exact results whose fractions keep every digit. Each entry is written whole as a
 * fraction, or through the double-based element and LaTeX writers. WriteExactMatrix joins the
 * entries into TAB rows or a bmatrix. Unless told to write entries whole, WriteExactResult prefers
 * the (1/d) times integers form when FactorsOutDenominator finds it shorter.
 */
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
        // A denominator of 1 writes the numerator alone. Otherwise the sign stays outside the
        // fraction, so -3/4 gives -\frac{3}{4}.
        if (e.m_q.get_den() == 1)
            return n.get_str();
        return std::string(sgn(n) < 0 ? "-" : "") + "\\frac{" + mpz_class(abs(n)).get_str() + "}{" +
               e.m_q.get_den().get_str() + "}";
    }
    // A blank entry has no LaTeX text.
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
    if (!bLatex)
        str.reserve(static_cast<std::size_t>(m.m_nRows * m.m_nCols) * 8);
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j) {
            if (j > 0)
                str += bLatex ? " & " : "\t";
            if (bLatex)
                str += ExactElementLatex(m.m_elem[i][j], precision);
            else
                str += ExactElementText(m.m_elem[i][j], precision);
        }
        // In LaTeX every row but the last ends with \\, so a 2 x 2 matrix writes "a & b \\" and
        // then "c & d" before \end{bmatrix}.
        str += bLatex && i + 1 < m.m_nRows ? " \\\\\n" : "\n";
    }
    if (bLatex)
        str += "\\end{bmatrix}\n";
    return str;
}

namespace {

// The length of a fraction's text: "p" or "p/q".
std::size_t FractionTextLength(const mpq_class& q)
{
    const std::size_t n = IntegerTextLength(q.get_num_mpz_t());
    return q.get_den() == 1 ? n : n + 1 + IntegerTextLength(q.get_den_mpz_t());
}

} // namespace

bool FactorsOutDenominator(const CBigMatrix& m, mpz_class* pd, CBigMatrix* pIntegers)
{
    // d becomes the least common multiple of every denominator. Any entry that is not a fraction,
    // whether a float or a blank, ends the search at once. A d of 1 means every entry is an
    // integer and nothing is factored.
    mpz_class d = 1;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            if (m.m_elem[i][j].m_kind != kindFraction)
                return false;
            mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), m.m_elem[i][j].m_q.get_den_mpz_t());
        }
    if (d == 1)
        return false;
    // Entry by entry, numerator times d over its denominator; the separators are
    // the same in both forms, so only the entries' lengths are compared.
    mpz_class k, f;
    // The factored form costs "(1/) *\n" (7 bytes), the digits of d and each integer entry. For a
    // 3 x 3 matrix of nine entries 1/7, the whole text counts 9 x 3 = 27 and the factored one 7 +
    // 1 + 9 = 17, so the factored form is taken.
    std::size_t nWhole = 0, nFactored = std::string("(1/) *\n").size() + IntegerTextLength(d.get_mpz_t());
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            const mpq_class& q = m.m_elem[i][j].m_q;
            nWhole += FractionTextLength(q);
            // Dividing d by the entry's denominator is exact because d is a multiple of it. The
            // numerator times that quotient is the entry times d.
            mpz_divexact(f.get_mpz_t(), d.get_mpz_t(), q.get_den_mpz_t());
            mpz_mul(k.get_mpz_t(), q.get_num_mpz_t(), f.get_mpz_t());
            nFactored += IntegerTextLength(k.get_mpz_t());
        }
    if (nFactored >= nWhole)
        return false;
    CBigMatrix integers(m.m_nRows, m.m_nCols);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            const mpq_class& q = m.m_elem[i][j].m_q;
            CBigElement& e = integers.m_elem[i][j];
            e.m_kind = kindFraction;
            mpz_divexact(f.get_mpz_t(), d.get_mpz_t(), q.get_den_mpz_t());
            mpz_mul(mpq_numref(e.m_q.get_mpq_t()), q.get_num_mpz_t(), f.get_mpz_t());
        }
    *pd = d;
    *pIntegers = std::move(integers);
    return true;
}

std::string WriteExactResult(const CBigMatrix& m, EExchangeFormat format, EPrecision precision, bool bWhole)
{
    mpz_class d;
    CBigMatrix k;
    // With bWhole the entries are written as they are. The length test counts TAB texts, and its
    // outcome is used for LaTeX as well.
    if (bWhole || !FactorsOutDenominator(m, &d, &k))
        return WriteExactMatrix(m, format, precision);
    if (format == EExchangeFormat::Latex)
        return "\\frac{1}{" + d.get_str() + "}" + WriteExactMatrix(k, format, precision);
    return "(1/" + d.get_str() + ") *\n" + WriteExactMatrix(k, format, precision);
}
