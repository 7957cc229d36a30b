#include "numbers/element.h"

#include <cstdint>
#include <cstring>

int g_bOverflow = 0;

namespace {

constexpr std::int64_t kExactMax = 2147483647;

bool OutOfRange(std::int64_t v)
{
    return v > kExactMax || v < -kExactMax;
}

// Euclid's loop on signed values; the divisor may come out negative, and which
// field then carries the sign is part of the stored data.
template <typename Int>
Int EuclidLoop(Int c, Int e)
{
    while (e != 0) {
        Int r = c % e;
        c = e;
        e = r;
    }
    return c;
}

// 32-bit division is much cheaper, and nearly every operand fits; the 64-bit
// loop takes the rest (products, and -2147483648 whose % -1 would trap).
std::int64_t Euclid(std::int64_t c, std::int64_t e)
{
    if (!OutOfRange(c) && !OutOfRange(e))
        return EuclidLoop<std::int32_t>(static_cast<std::int32_t>(c), static_cast<std::int32_t>(e));
    return EuclidLoop<std::int64_t>(c, e);
}

// A zero denominator can only come from a damaged file; read it as 1, as the
// fraction constructor does.
std::int64_t Den(const CElement& e)
{
    return e.m_den == 0 ? 1 : e.m_den;
}

// The complex value a mixed product or quotient works on: a fraction becomes
// (its value, 0.0). False for a blank, which leaves the left operand alone.
bool ComplexParts(const CElement& e, double& re, double& im)
{
    if (e.m_kind == kindFloat) {
        re = e.m_re;
        im = e.m_im;
        return true;
    }
    if (e.m_kind == kindFraction) {
        re = e.FractionValue();
        im = 0.0;
        return true;
    }
    return false;
}

} // namespace

void CElement::SetFraction64(std::int64_t num, std::int64_t den)
{
    if (den == 0)
        den = 1;
    if (den == 1 && !OutOfRange(num)) { // Euclid's divisor would be 1
        m_kind = kindFraction;
        m_num = static_cast<std::int32_t>(num);
        m_den = 1;
        return;
    }
    if (!OutOfRange(num) && !OutOfRange(den)) {
        const auto n32 = static_cast<std::int32_t>(num), d32 = static_cast<std::int32_t>(den);
        const std::int32_t g32 = EuclidLoop<std::int32_t>(n32, d32);
        m_kind = kindFraction;
        m_num = n32 / g32;
        m_den = d32 / g32;
        return;
    }
    std::int64_t g = Euclid(num, den);
    std::int64_t n = num / g;
    std::int64_t d = den / g;
    if (OutOfRange(n) || OutOfRange(d)) {
        // Only -2147483648 or a p/q text beyond 32 bits gets here: keep the value.
        SetComplex(static_cast<double>(num) / static_cast<double>(den), 0.0);
        return;
    }
    m_kind = kindFraction;
    m_num = static_cast<std::int32_t>(n);
    m_den = static_cast<std::int32_t>(d);
}

void CElement::SetFraction(std::int32_t num, std::int32_t den)
{
    SetFraction64(num, den);
}

void CElement::SetComplex(double re, double im)
{
    m_kind = kindFloat;
    m_re = re;
    m_im = im;
}

void CElement::SetOverflow()
{
    g_bOverflow = 1;
    SetFraction64(1, 1);
}

double CElement::FractionValue() const
{
    return static_cast<double>(m_num) / static_cast<double>(Den(*this));
}

CElement& CElement::operator+=(const CElement& s)
{
    if (m_kind == kindFraction && s.m_kind == kindFraction) {
        const std::int64_t tden = Den(*this), sden = Den(s);
        const std::int64_t g = tden == sden ? tden : Euclid(tden, sden);
        const std::int64_t q1 = tden / g, q2 = sden / g;
        const std::int64_t p1 = q2 * m_num, p2 = q1 * s.m_num, p3 = tden * q2;
        const std::int64_t sum = p1 + p2;
        if (OutOfRange(p1) || OutOfRange(p2) || OutOfRange(p3) || OutOfRange(sum))
            SetOverflow();
        else
            SetFraction64(sum, p3);
    } else if (m_kind == kindFraction && s.m_kind == kindFloat) {
        SetComplex(s.m_re + FractionValue(), s.m_im);
    } else if (m_kind == kindFloat && s.m_kind == kindFraction) {
        m_re = m_re + s.FractionValue();
    } else if (m_kind == kindFloat && s.m_kind == kindFloat) {
        m_re = m_re + s.m_re;
        m_im = m_im + s.m_im;
    }
    return *this;
}

CElement& CElement::operator*=(const CElement& s)
{
    if (m_kind == kindFraction && s.m_kind == kindFraction) {
        const std::int64_t n = static_cast<std::int64_t>(m_num) * s.m_num;
        const std::int64_t d = Den(*this) * Den(s);
        if (OutOfRange(n) || OutOfRange(d))
            SetOverflow();
        else
            SetFraction64(n, d);
        return *this;
    }
    double x, y, u, v;
    if (!ComplexParts(*this, x, y) || !ComplexParts(s, u, v))
        return *this;
    SetComplex(x * u - y * v, x * v + y * u);
    return *this;
}

CElement& CElement::operator/=(const CElement& s)
{
    if (m_kind == kindFraction && s.m_kind == kindFraction) {
        const std::int64_t n = static_cast<std::int64_t>(m_num) * Den(s);
        const std::int64_t d = Den(*this) * static_cast<std::int64_t>(s.m_num);
        if (d == 0 || OutOfRange(n) || OutOfRange(d))
            SetOverflow();
        else
            SetFraction64(n, d);
        return *this;
    }
    double x, y, u, v;
    if (!ComplexParts(*this, x, y) || !ComplexParts(s, u, v))
        return *this;
    const double m = u * u + v * v;
    SetComplex((x * u + y * v) / m, (y * u - x * v) / m);
    return *this;
}

CElement CElement::operator-() const
{
    // Built fresh rather than copied and overwritten: the copy would wait on
    // the fields just written by the caller.
    CElement r;
    if (m_kind == kindFraction)
        r.SetFraction64(-static_cast<std::int64_t>(m_num), Den(*this));
    else if (m_kind == kindFloat)
        r.SetComplex(-m_re, -m_im);
    else
        r = *this;
    return r;
}

CElement CElement::Reciprocal() const
{
    CElement r(*this);
    if (m_kind == kindFraction) {
        if (m_num == 0)
            r.SetOverflow();
        else
            r.SetFraction64(Den(*this), m_num);
    } else if (m_kind == kindFloat) {
        r.SetComplex(1.0, 0.0);
        r /= *this;
    }
    return r;
}

CElement CElement::Conjugate() const
{
    CElement r(*this);
    if (m_kind == kindFloat)
        r.m_im = -m_im;
    return r;
}

bool IdenticalElements(const CElement& a, const CElement& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (a.m_kind == kindFraction)
        return a.m_num == b.m_num && a.m_den == b.m_den;
    if (a.m_kind == kindFloat)
        return std::memcmp(&a.m_re, &b.m_re, sizeof(double)) == 0 && std::memcmp(&a.m_im, &b.m_im, sizeof(double)) == 0;
    return true;
}
