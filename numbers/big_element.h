// CBigElement: a matrix entry of the unbounded exact arithmetic.
//
// The same three kinds as CElement (numbers/element.h) and the same operations,
// with one difference: a fraction is a quotient of arbitrary-precision integers
// (GMP's mpq_class), always in lowest terms with a positive denominator, so an
// exact operation never overflows and there is no overflow flag. Floats are the
// same complex doubles as CElement's and every operation on them, mixed ones
// included, is CElement's to the bit: a fraction meets a float as its value
// rounded to the nearest double, which for a fraction of 32-bit integers is the
// very quotient CElement::FractionValue gives. Products, quotients and float
// sums run CElement's operators themselves. Blank operands are treated as
// CElement treats them (blank + x is blank, x + blank is x, likewise * and /).
//
// Division by a zero fraction and the reciprocal of a zero fraction (which the
// algorithms never make) give 1/1, the value CElement gives them.
//
// Used by the unbounded matrix algorithms (algorithms/unbounded.h), their texts
// (exchange/) and the window's exact result. Unlike CElement it allocates.
#pragma once

#include <cstdint>
#include <string>

#include <gmpxx.h>

#include "numbers/element.h"

class CBigElement
{
public:
    CBigElement() : m_kind(kindBlank) {}
    // The exact value of a 32-bit element: a fraction becomes its rational value
    // (a zero denominator, only a damaged file has one, counts as 1, as in CElement).
    explicit CBigElement(const CElement& e);

    static CBigElement MakeFraction(const mpq_class& q)
    {
        CBigElement e;
        e.SetFraction(q);
        return e;
    }
    static CBigElement MakeFraction(long n)
    {
        CBigElement e;
        e.SetFraction(mpq_class(n));
        return e;
    }
    // q must be canonical (lowest terms, positive denominator), as mpq arithmetic leaves it.
    void SetFraction(const mpq_class& q)
    {
        m_kind = kindFraction;
        m_q = q;
    }
    void SetFraction(mpq_class&& q)
    {
        m_kind = kindFraction;
        m_q = std::move(q);
    }
    void SetComplex(double re, double im)
    {
        m_kind = kindFloat;
        m_re = re;
        m_im = im;
    }

    CBigElement& operator+=(const CBigElement& s);
    CBigElement& operator*=(const CBigElement& s);
    CBigElement& operator/=(const CBigElement& s);

    CBigElement operator+(const CBigElement& s) const { CBigElement t(*this); t += s; return t; }
    CBigElement operator-(const CBigElement& s) const { CBigElement t(*this); t += -s; return t; }
    CBigElement operator*(const CBigElement& s) const { CBigElement t(*this); t *= s; return t; }
    CBigElement operator/(const CBigElement& s) const { CBigElement t(*this); t /= s; return t; }
    CBigElement operator-() const;

    CBigElement Reciprocal() const;
    CBigElement Conjugate() const;

    // The zero test of the reductions and the inverse: IsZero of CElement.
    bool IsZero() const;
    // A fraction's value rounded to the nearest double (ties to even).
    double FractionValue() const;
    // The workbook's element when it fits: a float, or a fraction whose numerator
    // and denominator lie in -2147483647..2147483647 (made by SetFraction). A blank
    // fits as a blank.
    bool ToElement(CElement* pElement) const;

    std::uint8_t m_kind;
    double m_re = 0.0;
    double m_im = 0.0;
    mpq_class m_q;

private:
    // A float operation done by CElement's own code on the two operands as
    // floats, so that even a NaN comes out with CElement's sign and payload.
    template <class Op>
    void OnFloats(const CBigElement& s, Op op);
};

// The exact value p/q rounded to the nearest double, ties to even; q > 0.
double RationalToDouble(const mpz_class& p, const mpz_class& q);

// The text of a fraction as CElement::Format writes one, with every digit:
// "7", "-7", "5/6", "-2/3".
std::string FractionText(const mpq_class& q);
// The length of z's decimal text, its sign included, without writing it.
std::size_t IntegerTextLength(mpz_srcptr z);

// Equal values of equal kinds: fractions as rationals, floats bit for bit.
bool SameValue(const CBigElement& a, const CBigElement& b);
