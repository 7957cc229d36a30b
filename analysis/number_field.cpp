#include "analysis/number_field.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// The reciprocals of the last pivots: a reduction divides every row by a pivot,
// and later scales the pivot's row by its reciprocal.
struct CReciprocals
{
    static constexpr std::size_t kKept = 2 * CMatrix::kMaxSize;
    std::vector<std::pair<CFieldElement, CFieldElement>> pairs;
    std::size_t nNext = 0;
};

CReciprocals& Reciprocals()
{
    thread_local CReciprocals s_kept;
    return s_kept;
}

} // namespace

CField::CField(const fmpq_poly_t f)
{
    fmpq_poly_init(m_f);
    fmpq_poly_set(m_f, f);
}

CField::~CField()
{
    // Another field may come to this address: what was kept of this one goes.
    CReciprocals& kept = Reciprocals();
    kept.pairs.erase(std::remove_if(kept.pairs.begin(), kept.pairs.end(),
                                    [this](const auto& pair) { return pair.first.m_pField == this; }),
                     kept.pairs.end());
    kept.nNext = kept.pairs.size();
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
    if (!m_pField || fmpq_poly_degree(m_p) <= 0) {
        CFieldElement r;
        r.m_pField = m_pField;
        fmpq_poly_inv(r.m_p, m_p);
        return r;
    }
    // An extended gcd is the dearest operation here: done once a pivot.
    CReciprocals& kept = Reciprocals();
    for (const auto& pair : kept.pairs)
        if (pair.first.m_pField == m_pField && Equals(pair.first))
            return pair.second;
    // s p + t f = 1 (FLINT's gcd is monic, and 1 since f is irreducible): 1/p = s.
    CFieldElement r;
    r.m_pField = m_pField;
    fmpq_poly_t g, t;
    fmpq_poly_init(g);
    fmpq_poly_init(t);
    fmpq_poly_xgcd(g, r.m_p, t, m_p, m_pField->m_f);
    fmpq_poly_clear(g);
    fmpq_poly_clear(t);
    if (kept.pairs.size() < CReciprocals::kKept)
        kept.pairs.emplace_back(*this, r);
    else
        kept.pairs[kept.nNext % CReciprocals::kKept] = { *this, r };
    kept.nNext = (kept.nNext + 1) % CReciprocals::kKept;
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
