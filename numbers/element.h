// CElement: the value of one matrix entry.
//
// An entry is an exact fraction of two 32-bit integers, a complex number of two
// doubles, or blank. Exact arithmetic never fails: when a result leaves the range
// -2147483647..2147483647 it sets g_bOverflow and yields 1/1, and the commands that
// care clear the flag before an operation and test it after. The left operand of a
// binary operation is `this`; blank operands are not treated alike on both sides.
//
// Choices where the arithmetic would otherwise be undefined:
//  - A sum whose numerator leaves the exact range overflows like the other checks.
//  - No fraction ever holds -2147483648, nor any field outside the exact range:
//    SetFraction (and so the p/q text form) makes the float of the same value
//    instead when the reduced fraction does not fit. Operands that carry such a
//    field anyway (a damaged file) are computed in 64 bits and fail the range
//    checks, so they overflow instead of wrapping.
//  - Division by a zero fraction and the reciprocal of a zero fraction overflow:
//    flag set, result 1/1. Division of floats by zero follows IEEE 754 (inf, nan).
//  - A product or quotient with a blank operand leaves the left operand as it was,
//    as the sum does: blank * x is blank, x * blank is x.
//  - A fraction whose denominator is 0 (a damaged file) counts as its numerator.
//
// Used by every matrix algorithm, the text forms (element_text.cpp), the workbook
// file and the editor. No operation allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum : std::uint8_t { kindFloat = 0, kindFraction = 1, kindBlank = 2 };

// Process-wide fraction-overflow flag: set to 1 by an exact operation that
// overflows, never cleared by the arithmetic.
extern int g_bOverflow;

class CElement
{
public:
    // Longest text Format can produce for a finite or non-finite element,
    // terminating zero included. "%f" of DBL_MAX has 309 integer digits.
    static constexpr std::size_t kMaxText = 2 * 330 + 4;

    CElement() : m_kind(kindBlank), m_re(0.0), m_im(0.0) {}

    void SetFraction(std::int32_t num, std::int32_t den);
    // A new element made by SetFraction.
    static CElement MakeFraction(std::int32_t num, std::int32_t den = 1)
    {
        CElement e;
        e.SetFraction(num, den);
        return e;
    }
    void SetComplex(double re, double im);

    CElement& operator+=(const CElement& s);
    CElement& operator*=(const CElement& s);
    CElement& operator/=(const CElement& s);

    CElement operator+(const CElement& s) const { CElement t(*this); t += s; return t; }
    CElement operator-(const CElement& s) const { CElement t(*this); t += -s; return t; }
    CElement operator*(const CElement& s) const { CElement t(*this); t *= s; return t; }
    CElement operator/(const CElement& s) const { CElement t(*this); t /= s; return t; }
    CElement operator-() const;

    CElement Reciprocal() const;
    CElement Conjugate() const;

    // Writes the element's text and a terminating zero into pszBuf, cut to fit
    // cbBuf; returns the full length of the text. A buffer of kMaxText always fits.
    std::size_t Format(char* pszBuf, std::size_t cbBuf) const;
    // Replaces the element by the number the text denotes; never fails, never blank.
    void Parse(const char* pszText);
    // Parse for the plain texts, without the floating reader: an optional sign and
    // digits, or two such joined by '/', each with at most 18 significant digits.
    // The element becomes what Parse makes of the text; for any other text the
    // result is false and the element is left as it was. *pbZeroDenominator, when
    // given, tells whether the text is a fraction with a zero denominator (which
    // Parse reads as its numerator).
    bool ParsePlain(std::string_view sv, bool* pbZeroDenominator = nullptr);

    // Float value of a fraction: the quotient of the two integers.
    double FractionValue() const;

    std::uint8_t m_kind;
    union { double m_re; std::int32_t m_num; };
    union { double m_im; std::int32_t m_den; };

private:
    // Reduces n/d exactly; a result outside the exact range becomes the float n/d.
    void SetFraction64(std::int64_t num, std::int64_t den);
    void SetOverflow();
};

// Bitwise identity of kind and the meaningful value fields (a blank compares
// equal to any blank). Used by tests and by the workbook round trip.
bool IdenticalElements(const CElement& a, const CElement& b);
