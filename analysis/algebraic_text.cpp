/*
 * Turns the eigen analysis's numbers into text: rationals and quadratic irrationals a + b√d
 * exactly, in plain text or LaTeX, other roots and floats as decimals, and rational polynomials
 * term by term from the highest power down. AlgebraicText and AlgebraicLatex choose between Exact
 * and DecimalText by the value's kind. PolynomialText and PolynomialLatex share Polynomial, which
 * writes each term's sign itself and leaves the rest of the term to Monomial.
 */
#include <charconv>
#include <cmath>
#include <cstdio>

#include "analysis/eigen.h"
#include "numbers/big_element.h"

namespace {

std::string Decimal(double d, bool bFull)
{
    if (d == 0.0)
        d = 0.0; // no "-0"
    char sz[400];
    // The shortest text that reads back to d; plain digits, not 2e+09, while
    // the number is of a size people write that way.
    if (bFull) {
        const double a = std::fabs(d);
        // Fixed notation for magnitudes in [1e-5, 1e16), so 2e9 reads "2000000000"; general
        // notation outside that range, and to_chars still gives the shortest round-trip digits.
        const auto format = a >= 1e-5 && a < 1e16 ? std::chars_format::fixed : std::chars_format::general;
        return std::string(sz, std::to_chars(sz, sz + sizeof sz, d, format).ptr);
    }
    // Without bFull, six significant digits, so 1/3 reads "0.333333".
    std::snprintf(sz, sizeof sz, "%.6g", d);
    return sz;
}

std::string Abs(const mpz_class& z)
{
    return mpz_class(abs(z)).get_str();
}

// b sqrt(d) without its sign: "√33/2", "3√2", "2i", "i√3/2".
std::string RadicalTerm(const mpq_class& b, const mpz_class& d, bool bLatex)
{
    // p is |numerator| and q the denominator; the sign is the caller's. A numerator of 1 is left
    // out before the radical, so b = 1 and d = 2 read "√2".
    const mpz_class p = abs(b.get_num()), q = b.get_den();
    std::string strRadical;
    // Only d = -1 gives a bare "i"; any other negative d puts "i" before the root of |d|.
    if (d == -1)
        strRadical = "i";
    else if (bLatex)
        strRadical = std::string(sgn(d) < 0 ? "i" : "") + "\\sqrt{" + Abs(d) + "}";
    else
        strRadical = std::string(sgn(d) < 0 ? "i" : "") + "√" + Abs(d);
    const std::string strNumerator = (p == 1 ? "" : p.get_str()) + strRadical;
    if (q == 1)
        return strNumerator;
    return bLatex ? "\\frac{" + strNumerator + "}{" + q.get_str() + "}" : strNumerator + "/" + q.get_str();
}

std::string RationalLatex(const mpq_class& q)
{
    if (q.get_den() == 1)
        return q.get_num().get_str();
    return std::string(sgn(q) < 0 ? "-" : "") + "\\frac{" + Abs(q.get_num()) + "}{" + q.get_den().get_str() + "}";
}

std::string Exact(const CAlgebraicNumber& x, bool bLatex)
{
    if (x.m_kind == CAlgebraicNumber::EKind::Rational || sgn(x.m_b) == 0)
        return bLatex ? RationalLatex(x.m_a) : FractionText(x.m_a);
    const std::string strTerm = RadicalTerm(x.m_b, x.m_d, bLatex);
    // With a zero rational part only the signed term is written; otherwise a, then " - " or " + "
    // by b's sign, then the term.
    if (sgn(x.m_a) == 0)
        return (sgn(x.m_b) < 0 ? "-" : "") + strTerm;
    return (bLatex ? RationalLatex(x.m_a) : FractionText(x.m_a)) + (sgn(x.m_b) < 0 ? " - " : " + ") + strTerm;
}

// "c x^k" for a nonzero coefficient, its sign left to the caller.
std::string Monomial(const mpq_class& c, int k, const char* pszVariable, bool bLatex)
{
    const mpq_class a = abs(c);
    std::string strCoefficient;
    // The coefficient is left out only when it is 1 on a power of the variable; a constant term is
    // always written. A fractional coefficient on a power is bracketed in text, "(1/2)x^2", and a
    // \tfrac in LaTeX.
    if (a != 1 || k == 0) {
        if (a.get_den() == 1 || k == 0)
            strCoefficient = bLatex && a.get_den() != 1
                                 ? "\\tfrac{" + a.get_num().get_str() + "}{" + a.get_den().get_str() + "}"
                                 : FractionText(a);
        else
            strCoefficient = bLatex ? "\\tfrac{" + a.get_num().get_str() + "}{" + a.get_den().get_str() + "}"
                                    : "(" + FractionText(a) + ")";
    }
    if (k == 0)
        return strCoefficient;
    std::string strPower = pszVariable;
    if (k > 1)
        strPower += bLatex ? "^{" + std::to_string(k) + "}" : "^" + std::to_string(k);
    return strCoefficient + strPower;
}

std::string Polynomial(const CPolynomial& p, const char* pszVariable, bool bLatex)
{
    std::string str;
    // From the highest degree down, zero coefficients skipped. With coefficients {0, -1, 1} and
    // the variable "x": k = 2 gives "x^2", k = 1 gives " - " and "x", so "x^2 - x".
    for (int k = static_cast<int>(p.m_vecCoeffs.size()) - 1; k >= 0; --k) {
        const mpq_class& c = p.m_vecCoeffs[k];
        if (sgn(c) == 0)
            continue;
        if (str.empty())
            str = (sgn(c) < 0 ? "-" : "") + Monomial(c, k, pszVariable, bLatex);
        else
            str += (sgn(c) < 0 ? " - " : " + ") + Monomial(c, k, pszVariable, bLatex);
    }
    // An empty or all-zero polynomial reads "0".
    return str.empty() ? "0" : str;
}

} // namespace

std::string DecimalText(const CAlgebraicNumber& x, bool bFull)
{
    // A float entry reads as the grid writes floats, 1.0 rather than 1, and a
    // complex one as it is typed back, without blanks: 0.5-0.25i.
    const bool bFloat = x.m_kind == CAlgebraicNumber::EKind::Float;
    auto decimal = [&](double d) {
        std::string str = Decimal(d, bFull);
        // The letters e, n and i catch an exponent, "nan" and "inf", which get no ".0".
        if (bFloat && str.find_first_of(".eni") == std::string::npos)
            str += ".0";
        return str;
    };
    if (x.m_im == 0.0)
        return decimal(x.m_re);
    const std::string strIm = decimal(std::fabs(x.m_im));
    // An imaginary part of 1 is written as "i" alone.
    const std::string strI = (strIm == "1" ? "" : strIm) + "i";
    const char* pszSign = x.m_im < 0 ? (bFloat ? "-" : " - ") : (bFloat ? "+" : " + ");
    // A non-float with a zero real part drops it: "-2i", not "0 - 2i".
    if (x.m_re == 0.0 && !bFloat)
        return (x.m_im < 0 ? "-" : "") + strI;
    return decimal(x.m_re) + pszSign + strI;
}

std::string AlgebraicText(const CAlgebraicNumber& x, bool bFull)
{
    // Root and Float values have no exact form, so they are written as decimals.
    if (x.m_kind == CAlgebraicNumber::EKind::Root || x.m_kind == CAlgebraicNumber::EKind::Float)
        return DecimalText(x, bFull);
    return Exact(x, false);
}

std::string AlgebraicLatex(const CAlgebraicNumber& x, bool bFull)
{
    if (x.m_kind == CAlgebraicNumber::EKind::Root || x.m_kind == CAlgebraicNumber::EKind::Float)
        return DecimalText(x, bFull);
    return Exact(x, true);
}

std::string PolynomialText(const CPolynomial& p, const char* pszVariable)
{
    return Polynomial(p, pszVariable, false);
}

std::string PolynomialLatex(const CPolynomial& p, const char* pszVariable)
{
    return Polynomial(p, pszVariable, true);
}
