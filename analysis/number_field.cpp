#include "analysis/number_field.h"

namespace {

const CField* FieldOf(const CFieldElement& a, const CFieldElement& b)
{
    return a.m_pField ? a.m_pField : b.m_pField;
}

// p reduced modulo the field's polynomial (a rational needs nothing).
void Reduce(CFieldElement& e)
{
    if (e.m_pField && fmpq_poly_length(e.m_p) >= fmpq_poly_length(e.m_pField->m_f))
        fmpq_poly_rem(e.m_p, e.m_p, e.m_pField->m_f);
}

} // namespace

CField::CField(const fmpq_poly_t f)
{
    fmpq_poly_init(m_f);
    fmpq_poly_set(m_f, f);
}

CField::~CField()
{
    fmpq_poly_clear(m_f);
}

CFieldElement CFieldElement::MakeFraction(long n)
{
    CFieldElement e;
    fmpq_poly_set_si(e.m_p, n);
    return e;
}

CFieldElement CFieldElement::Rational(const mpq_t q)
{
    CFieldElement e;
    fmpq_poly_set_mpq(e.m_p, q);
    return e;
}

CFieldElement CFieldElement::Generator(const CField& field)
{
    CFieldElement e;
    e.m_pField = &field;
    fmpq_poly_set_coeff_si(e.m_p, 1, 1);
    Reduce(e); // a field of degree 1: a is rational
    return e;
}

CFieldElement CFieldElement::operator+(const CFieldElement& s) const
{
    CFieldElement r;
    r.m_pField = FieldOf(*this, s);
    fmpq_poly_add(r.m_p, m_p, s.m_p);
    return r;
}

CFieldElement CFieldElement::operator-(const CFieldElement& s) const
{
    CFieldElement r;
    r.m_pField = FieldOf(*this, s);
    fmpq_poly_sub(r.m_p, m_p, s.m_p);
    return r;
}

CFieldElement CFieldElement::operator*(const CFieldElement& s) const
{
    CFieldElement r;
    r.m_pField = FieldOf(*this, s);
    fmpq_poly_mul(r.m_p, m_p, s.m_p);
    Reduce(r);
    return r;
}

CFieldElement CFieldElement::Reciprocal() const
{
    CFieldElement r;
    r.m_pField = m_pField;
    if (!m_pField || fmpq_poly_degree(m_p) <= 0) {
        fmpq_poly_inv(r.m_p, m_p);
        return r;
    }
    // s p + t f = g, g a nonzero constant since f is irreducible: 1/p = s/g.
    fmpq_poly_t g, t;
    fmpq_poly_init(g);
    fmpq_poly_init(t);
    fmpq_poly_xgcd(g, r.m_p, t, m_p, m_pField->m_f);
    fmpq_poly_clear(g);
    fmpq_poly_clear(t);
    return r;
}

CFieldElement CFieldElement::operator/(const CFieldElement& s) const
{
    return *this * s.Reciprocal();
}

CFieldElement CFieldElement::operator-() const
{
    CFieldElement r;
    r.m_pField = m_pField;
    fmpq_poly_neg(r.m_p, m_p);
    return r;
}
