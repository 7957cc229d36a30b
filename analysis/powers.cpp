#include "analysis/powers.h"

#include <climits>

#include "analysis/reduced.h"
#include "analysis/subspaces.h"

namespace {

CBigElement One(bool bExact)
{
    if (bExact)
        return CBigElement::MakeFraction(1);
    CBigElement e;
    e.SetComplex(1.0, 0.0);
    return e;
}

// Whether an exact entry of m has more than kMaxPowerBits bits.
bool TooLarge(const CBigMatrix& m)
{
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            const CBigElement& e = m.m_elem[i][j];
            if (e.m_kind == kindFraction &&
                (mpz_sizeinbase(e.m_q.get_num_mpz_t(), 2) > static_cast<std::size_t>(kMaxPowerBits) ||
                 mpz_sizeinbase(e.m_q.get_den_mpz_t(), 2) > static_cast<std::size_t>(kMaxPowerBits)))
                return true;
        }
    return false;
}

// (M/d)^e = M^e / d^e for the integer matrix M = d A, d the common denominator
// (TooLarge: the integers grew past the bound, which their quotients may not):
// products of integers need none of the gcds that products of fractions take,
// which a negative power (the inverse's) would pay for at every step.
EPower IntegerPower(const CBigMatrix& base, unsigned long long e, CBigMatrix* pResult)
{
    const int n = base.m_nRows;
    mpz_class d = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), base.m_elem[i][j].m_q.get_den_mpz_t());
    // d^e alone would pass the bound (d >= 2 has at least bits(d) - 1 bits' worth).
    if (d != 1 && e > static_cast<unsigned long long>(kMaxPowerBits) / (mpz_sizeinbase(d.get_mpz_t(), 2) - 1))
        return EPower::TooLarge;
    CBigMatrix m = base;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            mpq_ptr q = m.m_elem[i][j].m_q.get_mpq_t();
            mpz_divexact(mpq_numref(q), d.get_mpz_t(), mpq_denref(q));
            mpz_mul(mpq_numref(q), mpq_numref(q), base.m_elem[i][j].m_q.get_num_mpz_t());
            mpz_set_ui(mpq_denref(q), 1);
        }
    CBigMatrix result;
    bool bHaveResult = false;
    for (unsigned long long u = e; u != 0;) {
        if (u & 1) {
            result = bHaveResult ? result.Multiply(m) : m;
            bHaveResult = true;
            if (TooLarge(result))
                return EPower::TooLarge;
        }
        u >>= 1;
        if (u == 0)
            break;
        m = m.Multiply(m);
        if (TooLarge(m))
            return EPower::TooLarge;
    }
    mpz_class dPower;
    mpz_pow_ui(dPower.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(e));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            mpq_ptr q = result.m_elem[i][j].m_q.get_mpq_t();
            mpz_set(mpq_denref(q), dPower.get_mpz_t());
            mpq_canonicalize(q);
        }
    *pResult = std::move(result);
    return EPower::Ok;
}

} // namespace

CBigElement Trace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const CBigMatrix m = ExactOperand(a);
    CBigElement sum = CBigElement::MakeFraction(0);
    CAnalysisStep* pStep = pSteps ? &pSteps->Add(EAnalysisStep::Trace) : nullptr;
    for (int i = 0; i < m.m_nRows && i < m.m_nCols; ++i) {
        sum = i == 0 ? m.m_elem[0][0] : sum + m.m_elem[i][i];
        if (pStep)
            pStep->m_vecValues.push_back(m.m_elem[i][i]);
    }
    if (pStep) {
        pStep->m_value = sum;
        pSteps->m_bExact = IsExactMatrix(a);
    }
    return sum;
}

EPower Power(const CMatrix& a, long long k, CBigMatrix* pResult, CAnalysisSteps* pSteps)
{
    const bool bExact = IsExactMatrix(a);
    if (pSteps)
        pSteps->m_bExact = bExact;
    CBigMatrix base = ExactOperand(a);
    const int n = base.m_nRows;
    if (k < 0) {
        bool bSingular = false;
        base = base.Inverse(&bSingular);
        if (bSingular)
            return EPower::Singular;
        if (pSteps)
            pSteps->Add(EAnalysisStep::Inverse).m_matrix = base;
    }
    // The magnitude without negating LLONG_MIN.
    unsigned long long e = k < 0 ? 0ULL - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    // Integers that grow past the bound may still cancel to small fractions (an
    // idempotent matrix of halves): the fractions' own powers decide then.
    if (bExact && !pSteps && e != 0 && IntegerPower(base, e, pResult) == EPower::Ok)
        return EPower::Ok;
    // An exponent for the steps, with k's sign; only -2^63 needs the saturation.
    auto exponent = [k](unsigned long long u) {
        if (u > static_cast<unsigned long long>(LLONG_MAX))
            return k < 0 ? LLONG_MIN : LLONG_MAX;
        return k < 0 ? -static_cast<long long>(u) : static_cast<long long>(u);
    };

    CBigMatrix result(n, n);
    bool bHaveResult = false;
    unsigned long long eResult = 0, eBase = 1;
    while (e != 0) {
        if (e & 1) {
            if (!bHaveResult) {
                result = base;
                bHaveResult = true;
            } else {
                result = result.Multiply(base);
                if (bExact && TooLarge(result))
                    return EPower::TooLarge;
                if (pSteps) {
                    CAnalysisStep& step = pSteps->Add(EAnalysisStep::Product);
                    step.m_llLeft = exponent(eResult);
                    step.m_llRight = exponent(eBase);
                    step.m_llPower = exponent(eResult + eBase);
                    step.m_matrix = result;
                }
            }
            eResult += eBase;
        }
        e >>= 1;
        if (e == 0)
            break;
        base = base.Multiply(base);
        if (bExact && TooLarge(base))
            return EPower::TooLarge;
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::Product);
            step.m_llLeft = step.m_llRight = exponent(eBase);
            step.m_llPower = exponent(2 * eBase);
            step.m_matrix = base;
        }
        eBase *= 2;
    }
    if (!bHaveResult) {
        result = CBigMatrix(n, n);
        const CBigElement one = One(bExact);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                result.m_elem[i][j] = i == j ? one : one * CBigElement::MakeFraction(0);
    }
    *pResult = result;
    return EPower::Ok;
}
