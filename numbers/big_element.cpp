/*
 * Implements CBigElement's arithmetic: two fractions meet as GMP rationals, while floats and mixed
 * operands are turned into CElement values and handed to CElement's own operators, so those
 * results match CElement bit for bit. RationalToDouble rounds a rational exactly to the nearest
 * double; FractionValue rests on it, and so does every mixed operation. The constructor turns a
 * 32-bit element into a canonical rational, and ToElement goes back only when the 32-bit fields
 * can hold the value. FractionText and IntegerTextLength write or measure the digits without
 * allocating for values that fit a long.
 */
#include "numbers/big_element.h"

#include <charconv>
#include <string>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// -1, 0 or 1 as a compares with d * 2^e; a, d > 0.
int CompareScaled(const mpz_class& a, const mpz_class& d, long e)
{
    // A negative e scales a up by 2^-e instead of halving d, so both sides stay integers.
    mpz_class t;
    if (e >= 0) {
        mpz_mul_2exp(t.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
        return cmp(a, t);
    }
    mpz_mul_2exp(t.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
    return cmp(t, d);
}

// The float a product or quotient with a float works on: a fraction becomes
// (its value, 0.0), as CElement's ComplexParts makes it. False for a blank.
bool AsFloatElement(const CBigElement& e, CElement* pFloat)
{
    if (e.m_kind == kindFloat)
        pFloat->SetComplex(e.m_re, e.m_im);
    else if (e.m_kind == kindFraction)
        pFloat->SetComplex(e.FractionValue(), 0.0);
    else
        return false;
    return true;
}

} // namespace

double RationalToDouble(const mpz_class& p, const mpz_class& q)
{
    const int nSign = sgn(p);
    if (nSign == 0)
        return 0.0;
    const long nPBits = static_cast<long>(mpz_sizeinbase(p.get_mpz_t(), 2));
    const long nQBits = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    // Both exact in a double: IEEE division rounds the quotient once, as CElement does.
    if (nPBits <= 53 && nQBits <= 53)
        return p.get_d() / q.get_d();

    const mpz_class a = abs(p);
    // e = floor(log2(a / q)).
    long e = nPBits - nQBits;
    if (CompareScaled(a, q, e) < 0)
        --e;
    if (e > 1023)
        return nSign * std::numeric_limits<double>::infinity();
    // Bits the result can hold: 53, fewer in the subnormal range.
    const long nBits = e >= -1022 ? 53 : e + 1075;
    if (nBits < 0)
        return nSign * 0.0;
    // m = floor(a * 2^s / q) has nBits + 1 bits; the last one decides the rounding.
    const long s = nBits - e;
    mpz_class x = a, y = q, m, r;
    if (s >= 0)
        mpz_mul_2exp(x.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
    else
        mpz_mul_2exp(y.get_mpz_t(), y.get_mpz_t(), static_cast<mp_bitcnt_t>(-s));
    mpz_tdiv_qr(m.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    // Round half to even: the dropped last bit says the rest is at least a half. A nonzero
    // remainder means above half, and an odd kept m breaks an exact tie. For example, m=11 with
    // r=0 becomes 5, which is odd, so it becomes 6.
    const bool bHalf = mpz_odd_p(m.get_mpz_t()) != 0;
    mpz_fdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), 1);
    if (bHalf && (r != 0 || mpz_odd_p(m.get_mpz_t())))
        ++m;
    // m now counts units of 2^(e-nBits+1). A round-up to 2^nBits is still exact in a double, and
    // ldexp moves it into the next binade.
    return nSign * std::ldexp(m.get_d(), static_cast<int>(e - nBits + 1));
}

namespace {

// The decimal text of z, appended; most entries fit a long and skip GMP's
// general conversion and its allocation.
void AppendInteger(std::string& str, mpz_srcptr z)
{
    if (mpz_fits_slong_p(z)) {
        char sz[24];
        const auto result = std::to_chars(sz, sz + sizeof sz, mpz_get_si(z));
        str.append(sz, result.ptr);
        return;
    }
    const std::size_t nOld = str.size();
    // sizeinbase may be one too many; the 2 extra bytes cover a minus sign and the terminating
    // zero. The next resize trims to the zero that mpz_get_str wrote.
    str.resize(nOld + mpz_sizeinbase(z, 10) + 2);
    mpz_get_str(&str[nOld], 10, z);
    str.resize(nOld + std::char_traits<char>::length(&str[nOld]));
}

} // namespace

std::string FractionText(const mpq_class& q)
{
    std::string str;
    AppendInteger(str, mpq_numref(q.get_mpq_t()));
    // A canonical denominator is positive, so a value of 1 means an integer, written without "/1".
    if (mpz_cmp_ui(mpq_denref(q.get_mpq_t()), 1) != 0) {
        str += '/';
        AppendInteger(str, mpq_denref(q.get_mpq_t()));
    }
    return str;
}

std::size_t IntegerTextLength(mpz_srcptr z)
{
    if (mpz_fits_slong_p(z)) {
        char sz[24];
        return static_cast<std::size_t>(std::to_chars(sz, sz + sizeof sz, mpz_get_si(z)).ptr - sz);
    }
    // sizeinbase is exact or one too many.
    const std::size_t n = mpz_sizeinbase(z, 10);
    mpz_t bound;
    mpz_init(bound);
    // Any z with one digit fewer is below 10^(n-1). For example, 999 reported as 4 digits is under
    // 1000, so its length is 3.
    mpz_ui_pow_ui(bound, 10, n - 1);
    const bool bShorter = mpz_cmpabs(z, bound) < 0;
    mpz_clear(bound);
    return (bShorter ? n - 1 : n) + (mpz_sgn(z) < 0 ? 1 : 0);
}

CBigElement::CBigElement(const CElement& e) : m_kind(e.m_kind)
{
    if (e.m_kind == kindFraction) {
        // mpq_set_si takes an unsigned denominator, so a negative denominator's sign moves to the
        // numerator. A denominator of 1 has no common factor and skips the reduction.
        long n = e.m_num, d = e.m_den == 0 ? 1 : e.m_den;
        if (d < 0) {
            n = -n;
            d = -d;
        }
        mpq_set_si(m_q.get_mpq_t(), n, static_cast<unsigned long>(d));
        if (d != 1)
            m_q.canonicalize();
    } else if (e.m_kind == kindFloat) {
        m_re = e.m_re;
        m_im = e.m_im;
    }
}

template <class Op>
void CBigElement::OnFloats(const CBigElement& s, Op op)
{
    // A blank on either side returns before op runs, so the left operand stays as it was: blank *
    // x is blank and x * blank is x. Any other pair leaves a float.
    CElement t, u;
    if (!AsFloatElement(*this, &t) || !AsFloatElement(s, &u))
        return;
    op(t, u);
    SetComplex(t.m_re, t.m_im);
}

double CBigElement::FractionValue() const
{
    return RationalToDouble(m_q.get_num(), m_q.get_den());
}

bool CBigElement::IsZero() const
{
    if (m_kind == kindFraction)
        return sgn(m_q) == 0;
    if (m_kind == kindFloat)
        return m_re == 0.0 && m_im == 0.0;
    return false;
}

CBigElement& CBigElement::operator+=(const CBigElement& s)
{
    // The mixed branches use CElement's exact expressions and operand order, so the doubles agree
    // bit for bit. A fraction with a blank matches no branch and is left unchanged.
    if (m_kind == kindFraction && s.m_kind == kindFraction)
        m_q += s.m_q;
    else if (m_kind == kindFraction && s.m_kind == kindFloat)
        SetComplex(s.m_re + FractionValue(), s.m_im);
    else if (m_kind == kindFloat && s.m_kind == kindFraction)
        m_re = m_re + s.FractionValue();
    else if (m_kind == kindFloat && s.m_kind == kindFloat)
        OnFloats(s, [](CElement& t, const CElement& u) { t += u; });
    return *this;
}

CBigElement& CBigElement::operator*=(const CBigElement& s)
{
    if (m_kind == kindFraction && s.m_kind == kindFraction) {
        m_q *= s.m_q;
        return *this;
    }
    OnFloats(s, [](CElement& t, const CElement& u) { t *= u; });
    return *this;
}

CBigElement& CBigElement::operator/=(const CBigElement& s)
{
    if (m_kind == kindFraction && s.m_kind == kindFraction) {
        // A zero divisor gives 1/1, as CElement does, but no flag is set.
        if (sgn(s.m_q) == 0)
            m_q = 1;
        else
            m_q /= s.m_q;
        return *this;
    }
    OnFloats(s, [](CElement& t, const CElement& u) { t /= u; });
    return *this;
}

CBigElement CBigElement::operator-() const
{
    CBigElement r;
    if (m_kind == kindFraction)
        r.SetFraction(-m_q);
    else if (m_kind == kindFloat)
        r.SetComplex(-m_re, -m_im);
    return r;
}

CBigElement CBigElement::Reciprocal() const
{
    CBigElement r;
    if (m_kind == kindFraction) {
        if (sgn(m_q) == 0)
            r.SetFraction(mpq_class(1));
        else {
            r.m_kind = kindFraction;
            mpq_inv(r.m_q.get_mpq_t(), m_q.get_mpq_t());
        }
    } else if (m_kind == kindFloat) {
        CElement t;
        t.SetComplex(m_re, m_im);
        // CElement::Reciprocal divides 1+0i by the value with CElement's own division.
        t = t.Reciprocal();
        r.SetComplex(t.m_re, t.m_im);
    }
    return r;
}

CBigElement CBigElement::Conjugate() const
{
    CBigElement r(*this);
    if (m_kind == kindFloat)
        r.m_im = -m_im;
    return r;
}

bool CBigElement::ToElement(CElement* pElement) const
{
    CElement e;
    if (m_kind == kindFloat) {
        e.SetComplex(m_re, m_im);
    } else if (m_kind == kindFraction) {
        const mpz_class& n = m_q.get_num();
        const mpz_class& d = m_q.get_den();
        // -2147483648 fits a long but not the exact range.
        if (!n.fits_sint_p() || !d.fits_sint_p() || n == std::numeric_limits<int>::min())
            return false;
        // m_q is already in lowest terms, so SetFraction keeps both fields as given.
        e.SetFraction(static_cast<std::int32_t>(n.get_si()), static_cast<std::int32_t>(d.get_si()));
    }
    *pElement = e;
    return true;
}

bool SameValue(const CBigElement& a, const CBigElement& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (a.m_kind == kindFraction)
        return a.m_q == b.m_q;
    if (a.m_kind == kindFloat)
        return std::memcmp(&a.m_re, &b.m_re, sizeof(double)) == 0 && std::memcmp(&a.m_im, &b.m_im, sizeof(double)) == 0;
    return true;
}
