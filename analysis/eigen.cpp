#include "analysis/eigen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <acb.h>
#include <flint/flint.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly_factor.h>

#include "algorithms/row_reduction.h"
#include "analysis/eigen_internal.h"
#include "analysis/number_field.h"
#include "analysis/subspaces.h"

namespace {

// The relative accuracy a value needs, in bits: beyond a double's 53, so that the
// double nearest the ball's midpoint is the value's. The roots are found to a
// first precision and refined while a value falls short of it.
constexpr slong kAccuracy = 60;
constexpr slong kFirstPrecision = 96;

mpq_class Mpq(const fmpq_poly_t p, slong n)
{
    mpq_class q;
    fmpq_poly_get_coeff_mpq(q.get_mpq_t(), p, n);
    return q;
}

CPolynomial PolynomialOf(const fmpq_poly_t p)
{
    CPolynomial poly;
    for (slong n = 0; n < fmpq_poly_length(p); ++n)
        poly.m_vecCoeffs.push_back(Mpq(p, n));
    return poly;
}

CPolynomial PolynomialOf(const fmpz_poly_t p)
{
    CPolynomial poly;
    for (slong n = 0; n < fmpz_poly_length(p); ++n) {
        mpz_class z;
        fmpz_get_mpz(z.get_mpz_t(), fmpz_poly_get_coeff_ptr(p, n));
        poly.m_vecCoeffs.push_back(mpq_class(z));
    }
    return poly;
}

double Double(const arb_t x)
{
    return arf_get_d(arb_midref(x), ARF_RND_NEAR);
}

// The value of c(a), a the root given as a ball.
void Evaluate(acb_t result, const fmpq_poly_t c, const acb_t root, slong kPrecision)
{
    acb_t term;
    fmpq_t q;
    acb_init(term);
    fmpq_init(q);
    acb_zero(result);
    for (slong n = fmpq_poly_length(c) - 1; n >= 0; --n) {
        acb_mul(result, result, root, kPrecision);
        fmpq_poly_get_coeff_fmpq(q, c, n);
        acb_set_fmpq(term, q, kPrecision);
        acb_add(result, result, term, kPrecision);
    }
    acb_clear(term);
    fmpq_clear(q);
}

// One irreducible factor f of degree k and what its roots are written with.
class CRoots
{
public:
    CRoots(const fmpz_poly_t f) : m_nDegree(static_cast<int>(fmpz_poly_degree(f)))
    {
        fmpz_poly_init(m_f);
        fmpz_poly_set(m_f, f);
        m_roots = _acb_vec_init(m_nDegree);
        arb_fmpz_poly_complex_roots(m_roots, m_f, 0, m_nPrecision);
        if (m_nDegree == 2)
            PrepareQuadratic();
    }
    ~CRoots()
    {
        _acb_vec_clear(m_roots, m_nDegree);
        fmpz_poly_clear(m_f);
    }
    CRoots(const CRoots&) = delete;
    CRoots& operator=(const CRoots&) = delete;

    int Degree() const { return m_nDegree; }

    // c(a) at root r, as a student reads it.
    CAlgebraicNumber At(const fmpq_poly_t c, int r) const
    {
        CAlgebraicNumber x;
        acb_t value;
        acb_init(value);
        for (;;) {
            Evaluate(value, c, m_roots + r, 2 * m_nPrecision);
            if (acb_is_exact(value) || acb_rel_accuracy_bits(value) >= kAccuracy || m_nPrecision > 8192)
                break;
            m_nPrecision *= 2;
            arb_fmpz_poly_complex_roots(m_roots, m_f, 0, m_nPrecision);
        }
        x.m_re = Double(acb_realref(value));
        x.m_im = Double(acb_imagref(value));
        acb_clear(value);
        if (m_nDegree == 1 || fmpq_poly_degree(c) <= 0) {
            x.m_kind = CAlgebraicNumber::EKind::Rational;
            x.m_a = m_nDegree == 1 ? RationalAt(c) : Mpq(c, 0);
            x.m_re = x.m_a.get_d();
            x.m_im = 0.0;
        } else if (m_nDegree == 2) {
            // c0 + c1 a, a = -a1/(2 a2) + sigma (s/(2 a2)) sqrt(d).
            const mpq_class c0 = Mpq(c, 0), c1 = Mpq(c, 1);
            x.m_kind = CAlgebraicNumber::EKind::Quadratic;
            x.m_a = c0 + c1 * m_center;
            x.m_b = c1 * m_half * m_sign[r];
            x.m_d = m_d;
        } else {
            x.m_kind = CAlgebraicNumber::EKind::Root;
        }
        return x;
    }

    fmpz_poly_t m_f;

private:
    mpq_class RationalAt(const fmpq_poly_t c) const
    {
        // f = f1 x + f0: the root -f0/f1.
        mpz_class f0, f1;
        fmpz_get_mpz(f0.get_mpz_t(), fmpz_poly_get_coeff_ptr(m_f, 0));
        fmpz_get_mpz(f1.get_mpz_t(), fmpz_poly_get_coeff_ptr(m_f, 1));
        mpq_class root(-f0, f1), value = 0;
        root.canonicalize();
        for (slong n = fmpq_poly_length(c) - 1; n >= 0; --n)
            value = value * root + Mpq(c, n);
        return value;
    }

    void PrepareQuadratic()
    {
        mpz_class a0, a1, a2;
        fmpz_get_mpz(a0.get_mpz_t(), fmpz_poly_get_coeff_ptr(m_f, 0));
        fmpz_get_mpz(a1.get_mpz_t(), fmpz_poly_get_coeff_ptr(m_f, 1));
        fmpz_get_mpz(a2.get_mpz_t(), fmpz_poly_get_coeff_ptr(m_f, 2));
        const mpz_class disc = a1 * a1 - 4 * a2 * a0;
        // disc = s^2 d, d square-free with disc's sign.
        fmpz_t z;
        fmpz_init(z);
        fmpz_set_mpz(z, disc.get_mpz_t());
        fmpz_factor_t fac;
        fmpz_factor_init(fac);
        fmpz_factor(fac, z);
        mpz_class s = 1, d = fac->sign;
        for (slong i = 0; i < fac->num; ++i) {
            mpz_class p;
            fmpz_get_mpz(p.get_mpz_t(), fac->p + i);
            for (ulong e = 0; e < fac->exp[i] / 2; ++e)
                s *= p;
            if (fac->exp[i] % 2)
                d *= p;
        }
        fmpz_factor_clear(fac);
        fmpz_clear(z);
        m_center = mpq_class(-a1, 2 * a2);
        m_center.canonicalize();
        m_half = mpq_class(s, 2 * a2);
        m_half.canonicalize();
        m_d = d;
        // Which sign each certified root carries, decided by the balls, not by
        // doubles (two roots may be closer than a double tells apart): s/(2 a2)
        // is positive, so the + root is the larger real root, or the one above
        // the real axis. Arb gives real roots in increasing order.
        for (int r = 0; r < 2; ++r) {
            if (sgn(d) < 0)
                m_sign[r] = arb_is_positive(acb_imagref(m_roots + r)) ? 1 : -1;
            else
                m_sign[r] = r == 0 ? -1 : 1;
        }
    }

    int m_nDegree;
    mutable slong m_nPrecision = kFirstPrecision;
    acb_ptr m_roots;
    mpq_class m_center, m_half;
    mpz_class m_d;
    int m_sign[2] = { 1, -1 };
};

// A value of Q(a) as the steps write it: at the first root when it is rational
// or quadratic, else as a polynomial in the letter a.
struct CStepTexts
{
    const CRoots& roots;
    std::string Text(const CFieldElement& e, bool bLatex) const
    {
        if (roots.Degree() <= 2) {
            const CAlgebraicNumber x = roots.At(e.m_p, 0);
            return bLatex ? AlgebraicLatex(x) : AlgebraicText(x);
        }
        CPolynomial p;
        for (slong n = 0; n < fmpq_poly_length(e.m_p); ++n)
            p.m_vecCoeffs.push_back(Mpq(e.m_p, n));
        const std::string str = bLatex ? PolynomialLatex(p, "a") : PolynomialText(p, "a");
        return str;
    }
    void Rows(const CFieldMatrix& m, CEigenStep& step) const
    {
        step.m_rows.assign(m.m_nRows, {});
        step.m_rowsLatex.assign(m.m_nRows, {});
        for (int i = 0; i < m.m_nRows; ++i)
            for (int j = 0; j < m.m_nCols; ++j) {
                step.m_rows[i].push_back(Text(m.m_elem[i][j], false));
                step.m_rowsLatex[i].push_back(Text(m.m_elem[i][j], true));
            }
    }
};

// xI - A written out: "x - 2" on the diagonal, "-a_ij" off it.
void WriteXMinusA(const fmpq_mat_t m, int n, CEigenSteps& steps)
{
    steps.m_xMinusA.assign(n, {});
    steps.m_xMinusALatex.assign(n, {});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            CPolynomial p;
            mpq_class q;
            fmpq_get_mpq(q.get_mpq_t(), fmpq_mat_entry(m, i, j));
            p.m_vecCoeffs.push_back(-q);
            if (i == j)
                p.m_vecCoeffs.push_back(1);
            steps.m_xMinusA[i].push_back(PolynomialText(p));
            steps.m_xMinusALatex[i].push_back(PolynomialLatex(p));
        }
}

// The eigenvector of a root a of a factor that divides the characteristic
// polynomial p once, without a reduction over Q(a): with q(x) = p(x) / (x - a),
// q(A) w lies in the eigenspace of a (of dimension 1) for every w, and is not 0
// for some unit vector w. The reduced form's free column is the last one where
// that vector is nonzero (the first column that depends on those before it),
// so divided by that entry it is the very vector the reduction reads off.
bool SimpleEigenvector(const std::vector<std::vector<CFieldElement>>& a, const fmpq_poly_t p, const CFieldElement& alpha,
                       std::vector<std::vector<CFieldElement>>* pBasis, std::vector<int>* pFree)
{
    const int n = static_cast<int>(a.size());
    // Synthetic division: q_(n-1) = 1, q_(i-1) = p_i + a q_i.
    std::vector<CFieldElement> q(n);
    q[n - 1] = CFieldElement::MakeFraction(1);
    for (int i = n - 1; i >= 1; --i) {
        mpq_class c;
        fmpq_poly_get_coeff_mpq(c.get_mpq_t(), p, i);
        q[i - 1] = CFieldElement::Rational(c.get_mpq_t()) + alpha * q[i];
    }
    std::vector<std::vector<mpq_class>> rational(n, std::vector<mpq_class>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            fmpq_poly_get_coeff_mpq(rational[i][j].get_mpq_t(), a[i][j].m_p, 0);
    for (int w = 0; w < n; ++w) {
        // The Krylov vectors A^i e_w, and the sum of q_i times them.
        std::vector<mpq_class> u(n, 0);
        u[w] = 1;
        std::vector<CFieldElement> v(n, CFieldElement::MakeFraction(0));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                if (sgn(u[j]) != 0)
                    v[j] = v[j] + q[i] * CFieldElement::Rational(u[j].get_mpq_t());
            if (i + 1 < n) {
                std::vector<mpq_class> next(n, 0);
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c)
                        next[r] += rational[r][c] * u[c];
                u = std::move(next);
            }
        }
        int nFree = n;
        while (nFree > 0 && v[nFree - 1].IsZero())
            --nFree;
        if (nFree == 0)
            continue;
        const CFieldElement scale = v[nFree - 1].Reciprocal();
        for (CFieldElement& e : v)
            e = e * scale;
        pBasis->assign(1, std::move(v));
        pFree->assign(1, nFree);
        return true;
    }
    return false;
}

} // namespace

namespace {

CEigenAnalysis Analyse(const CMatrix& a, CEigenSteps* pSteps, bool bValues)
{
    const int n = a.m_nRows;
    CEigenAnalysis result;
    fmpq_mat_t m;
    fmpq_mat_init(m, n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const CElement& e = a.m_elem[i][j];
            if (e.m_kind == kindFraction) {
                const long nDen = e.m_den == 0 ? 1 : e.m_den;
                fmpq_set_si(fmpq_mat_entry(m, i, j), nDen < 0 ? -static_cast<long>(e.m_num) : e.m_num,
                            static_cast<ulong>(nDen < 0 ? -nDen : nDen));
                fmpq_canonicalise(fmpq_mat_entry(m, i, j));
            } else {
                fmpq_zero(fmpq_mat_entry(m, i, j));
            }
        }
    if (pSteps)
        WriteXMinusA(m, n, *pSteps);
    fmpq_poly_t cp, mp;
    fmpq_poly_init(cp);
    fmpq_poly_init(mp);
    fmpq_mat_charpoly(cp, m);
    fmpq_mat_minpoly(mp, m);
    result.m_charpoly = PolynomialOf(cp);
    result.m_minpoly = PolynomialOf(mp);
    // FLINT's minimal polynomial of a zero matrix is 1; it is x, as for any other
    // matrix m(A) = 0 with m of degree at least 1.
    if (result.m_minpoly.m_vecCoeffs.size() < 2)
        result.m_minpoly.m_vecCoeffs = { mpq_class(0), mpq_class(1) };

    fmpz_poly_t numerator;
    fmpz_poly_init(numerator);
    fmpq_poly_get_numerator(numerator, cp);
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, numerator);

    result.m_bDiagonalizable = true;
    for (slong k = 0; k < factors->num; ++k) {
        fmpz_poly_struct* f = factors->p + k;
        if (fmpz_sgn(fmpz_poly_lead(f)) < 0)
            fmpz_poly_neg(f, f);
        const int nFactor = static_cast<int>(result.m_vecFactors.size());
        const int nMultiplicity = static_cast<int>(factors->exp[k]);
        result.m_vecFactors.push_back(PolynomialOf(f));
        result.m_vecMultiplicities.push_back(nMultiplicity);
        if (!bValues)
            continue;
        const CRoots roots(f);

        // A - aI over Q(a), reduced as Row Canonical Reduce reduces it.
        fmpq_poly_t monic;
        fmpq_poly_init(monic);
        fmpq_poly_set_fmpz_poly(monic, f);
        fmpq_poly_make_monic(monic, monic);
        const CField field(monic);
        fmpq_poly_clear(monic);
        const CFieldElement alpha = CFieldElement::Generator(field);
        std::vector<std::vector<CFieldElement>> vecA(n, std::vector<CFieldElement>(n));
        CFieldMatrix shifted(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                mpq_class q;
                fmpq_get_mpq(q.get_mpq_t(), fmpq_mat_entry(m, i, j));
                vecA[i][j] = CFieldElement::Rational(q.get_mpq_t());
                shifted.m_elem[i][j] = i == j ? vecA[i][j] - alpha : vecA[i][j];
            }
        std::vector<int> vecPivots, vecFree;
        std::vector<std::vector<CFieldElement>> vecBasis;
        CStepRecordOf<CFieldMatrix> record;
        if (pSteps || nMultiplicity > 1 || !SimpleEigenvector(vecA, cp, alpha, &vecBasis, &vecFree)) {
            ReduceRecorded(shifted, pSteps ? &record : nullptr,
                           [](auto& x, auto& steps) { RowCanonicalReduceOf(x, steps); });
            std::vector<bool> vecIsPivot(n, false);
            for (int i = 1; i <= n; ++i) {
                const int j = row_reduction::LeadingColumn(shifted, i);
                if (j != row_reduction::kNoLead) {
                    vecPivots.push_back(j);
                    vecIsPivot[j - 1] = true;
                }
            }
            for (int j = 1; j <= n; ++j)
                if (!vecIsPivot[j - 1])
                    vecFree.push_back(j);
            // One vector per free column, that variable 1.
            for (const int nFree : vecFree) {
                std::vector<CFieldElement> v(n);
                for (int i = 0; i < n; ++i)
                    v[i] = CFieldElement::MakeFraction(i + 1 == nFree ? 1 : 0);
                for (std::size_t r = 0; r < vecPivots.size(); ++r)
                    v[vecPivots[r] - 1] = -shifted.m_elem[r][nFree - 1];
                vecBasis.push_back(std::move(v));
            }
        }
        // Each checked: A v = a v in Q(a).
        for (const auto& v : vecBasis)
            for (int i = 0; i < n; ++i) {
                CFieldElement sum = -(alpha * v[i]);
                for (int j = 0; j < n; ++j)
                    sum = sum + vecA[i][j] * v[j];
                if (!sum.IsZero())
                    throw std::logic_error("an eigenvector failed its check");
            }
        const int nGeometric = static_cast<int>(vecFree.size());
        if (nGeometric < nMultiplicity)
            result.m_bDiagonalizable = false;

        for (int r = 0; r < roots.Degree(); ++r) {
            CEigenvalue value;
            value.m_value = roots.At(alpha.m_p, r);
            value.m_nFactor = nFactor;
            value.m_nRoot = r;
            value.m_nAlgebraic = nMultiplicity;
            value.m_nGeometric = nGeometric;
            for (const auto& v : vecBasis) {
                std::vector<CAlgebraicNumber> entries;
                for (const CFieldElement& e : v)
                    entries.push_back(roots.At(e.m_p, r));
                value.m_vecBasis.push_back(std::move(entries));
            }
            result.m_vecValues.push_back(std::move(value));
        }

        if (pSteps) {
            const CStepTexts texts{ roots };
            CEigenFactorSteps factorSteps;
            factorSteps.m_nFactor = nFactor;
            factorSteps.m_strRoot = roots.Degree() <= 2 ? texts.Text(alpha, false) : "a";
            factorSteps.m_strRootLatex = roots.Degree() <= 2 ? texts.Text(alpha, true) : "a";
            for (const auto& step : record.m_vecSteps) {
                CEigenStep shown;
                shown.m_kind = step.m_kind;
                shown.m_nRow = step.m_nRow;
                shown.m_nOther = step.m_nOther;
                if (step.m_kind == EStep::AddMultiple || step.m_kind == EStep::ScaleRow) {
                    shown.m_strValue = texts.Text(step.m_value, false);
                    shown.m_strValueLatex = texts.Text(step.m_value, true);
                }
                texts.Rows(step.m_matrix, shown);
                factorSteps.m_vecSteps.push_back(std::move(shown));
            }
            factorSteps.m_vecPivots = vecPivots;
            factorSteps.m_vecFree = vecFree;
            for (const auto& v : vecBasis) {
                factorSteps.m_vecBasis.emplace_back();
                factorSteps.m_vecBasisLatex.emplace_back();
                for (const CFieldElement& e : v) {
                    factorSteps.m_vecBasis.back().push_back(texts.Text(e, false));
                    factorSteps.m_vecBasisLatex.back().push_back(texts.Text(e, true));
                }
            }
            pSteps->m_vecFactors.push_back(std::move(factorSteps));
        }
    }
    fmpz_poly_factor_clear(factors);
    fmpz_poly_clear(numerator);
    fmpq_poly_clear(cp);
    fmpq_poly_clear(mp);
    fmpq_mat_clear(m);

    std::stable_sort(result.m_vecValues.begin(), result.m_vecValues.end(),
                     [](const CEigenvalue& x, const CEigenvalue& y) {
                         // Conjugates share a real part, to the last bit or so.
                         const double dRe = x.m_value.m_re - y.m_value.m_re;
                         const double dScale = 1e-12 * std::max(std::fabs(x.m_value.m_re), std::fabs(y.m_value.m_re));
                         return std::fabs(dRe) > dScale ? dRe < 0 : x.m_value.m_im < y.m_value.m_im;
                     });
    for (std::size_t k = 0; k < result.m_vecValues.size(); ++k)
        if (result.m_nDefective < 0 && result.m_vecValues[k].m_nGeometric < result.m_vecValues[k].m_nAlgebraic)
            result.m_nDefective = static_cast<int>(k);
    return result;
}

} // namespace

CEigenAnalysis AnalyseEigen(const CMatrix& a, CEigenSteps* pSteps)
{
    if (!IsExactMatrix(a))
        return NumericEigen(a);
    return Analyse(a, pSteps, true);
}

void ReleaseAnalysisCaches()
{
    flint_cleanup();
}

CEigenAnalysis AnalysePolynomials(const CMatrix& a, CEigenSteps* pSteps)
{
    CEigenAnalysis result;
    if (!IsExactMatrix(a)) {
        result.m_bExact = false;
        return result;
    }
    return Analyse(a, pSteps, false);
}
