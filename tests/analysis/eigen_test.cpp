// The eigen-analysis checked by definition, never by the library it rests on:
// every eigenvalue a root of the characteristic polynomial and every basis
// vector an eigenvector, both exactly in Q(sqrt d) for rational and quadratic
// values and to many digits for the others; multiplicities that add up; and a
// table of textbook matrices with known answers.
#include <gtest/gtest.h>

#include <complex>

#include "analysis/eigen.h"
#include "tests/analysis/analysis_support.h"

using namespace analysis_support;

namespace {

// x + y sqrt(d): exact arithmetic in Q(sqrt d) for the checks.
struct CQuad
{
    mpq_class x, y;
};

CQuad Mul(const CQuad& a, const CQuad& b, const mpz_class& d)
{
    return { a.x * b.x + a.y * b.y * mpq_class(d), a.x * b.y + a.y * b.x };
}

CQuad Quad(const CAlgebraicNumber& v)
{
    if (v.m_kind == CAlgebraicNumber::EKind::Rational)
        return { v.m_a, 0 };
    return { v.m_a, v.m_b };
}

std::complex<double> Value(const CAlgebraicNumber& v)
{
    return { v.m_re, v.m_im };
}

bool IsExactKind(const CAlgebraicNumber& v)
{
    return v.m_kind == CAlgebraicNumber::EKind::Rational || v.m_kind == CAlgebraicNumber::EKind::Quadratic;
}

// Checks every eigenvalue and vector of a by definition; returns the analysis.
CEigenAnalysis CheckByDefinition(const CMatrix& a)
{
    const int n = a.m_nRows;
    const CEigenAnalysis r = AnalyseEigen(a);
    int nAlgebraic = 0;
    for (const CEigenvalue& e : r.m_vecValues) {
        nAlgebraic += e.m_nAlgebraic;
        EXPECT_LE(e.m_nGeometric, e.m_nAlgebraic);
        EXPECT_EQ(static_cast<int>(e.m_vecBasis.size()), e.m_nGeometric);
        EXPECT_GE(e.m_nGeometric, 1);
        const bool bExact = IsExactKind(e.m_value);
        const mpz_class d = e.m_value.m_kind == CAlgebraicNumber::EKind::Quadratic ? e.m_value.m_d : mpz_class(0);
        if (r.m_bExact) {
            // A root of the characteristic polynomial: Horner's rule, exactly or in doubles.
            CQuad p{ 0, 0 };
            std::complex<double> z = 0;
            double dScale = 0; // the size of the terms, for a relative bound
            for (auto it = r.m_charpoly.m_vecCoeffs.rbegin(); it != r.m_charpoly.m_vecCoeffs.rend(); ++it) {
                p = Mul(p, Quad(e.m_value), d);
                p.x += *it;
                z = z * Value(e.m_value) + it->get_d();
                dScale = dScale * std::abs(Value(e.m_value)) + std::fabs(it->get_d());
            }
            if (bExact)
                EXPECT_TRUE(sgn(p.x) == 0 && sgn(p.y) == 0) << AlgebraicText(e.m_value);
            else
                EXPECT_LE(std::abs(z), 1e-12 * dScale) << AlgebraicText(e.m_value);
        }
        for (const auto& v : e.m_vecBasis) {
            EXPECT_EQ(static_cast<int>(v.size()), n);
            if (static_cast<int>(v.size()) != n)
                continue;
            for (int i = 0; i < n; ++i) {
                // (A v - l v)_i.
                CQuad s = Mul(Quad(e.m_value), Quad(v[i]), d);
                s.x = -s.x;
                s.y = -s.y;
                std::complex<double> z = -Value(e.m_value) * Value(v[i]);
                double dScale = std::abs(z);
                for (int j = 0; j < n; ++j) {
                    const CBigElement x(a.m_elem[i][j]);
                    const double dx = x.m_kind == kindFraction ? x.FractionValue() : x.m_re;
                    if (x.m_kind == kindFraction)
                        s = { s.x + x.m_q * Quad(v[j]).x, s.y + x.m_q * Quad(v[j]).y };
                    const std::complex<double> term = std::complex<double>(dx, x.m_kind == kindFloat ? x.m_im : 0.0) * Value(v[j]);
                    z += term;
                    dScale += std::abs(term);
                }
                if (bExact && r.m_bExact)
                    EXPECT_TRUE(sgn(s.x) == 0 && sgn(s.y) == 0) << AlgebraicText(e.m_value) << " row " << i + 1;
                else
                    EXPECT_LE(std::abs(z), 1e-12 * dScale + 1e-300) << AlgebraicText(e.m_value) << " row " << i + 1;
            }
        }
    }
    EXPECT_EQ(nAlgebraic, n);
    return r;
}

struct CTextbook
{
    const char* pszName;
    TextRows a;
    const char* pszCharpoly;
    std::vector<std::string> values; // exact texts, in order
    bool bDiagonalizable;
};

const CTextbook kTextbook[] = {
    { "rotation by 90 degrees", { { "0", "-1" }, { "1", "0" } }, "x^2 + 1", { "-i", "i" }, true },
    { "Jordan block", { { "3", "1", "0" }, { "0", "3", "1" }, { "0", "0", "3" } }, "x^3 - 9x^2 + 27x - 27", { "3" }, false },
    { "companion of x^3 - 6x^2 + 11x - 6", { { "0", "0", "6" }, { "1", "0", "-11" }, { "0", "1", "6" } },
      "x^3 - 6x^2 + 11x - 6", { "1", "2", "3" }, true },
    { "symmetric, irrational", { { "1", "2" }, { "2", "-2" } }, "x^2 + x - 6", { "-3", "2" }, true },
    { "symmetric, square roots", { { "2", "1" }, { "1", "3" } }, "x^2 - 5x + 5", { "5/2 - √5/2", "5/2 + √5/2" }, true },
    { "non-symmetric, square roots", { { "1", "2" }, { "3", "4" } }, "x^2 - 5x - 2", { "5/2 - √33/2", "5/2 + √33/2" }, true },
    { "complex pair", { { "1", "-2" }, { "2", "1" } }, "x^2 - 2x + 5", { "1 - 2i", "1 + 2i" }, true },
    { "defective with a second eigenvalue", { { "2", "1", "0" }, { "0", "2", "0" }, { "0", "0", "5" } },
      "x^3 - 9x^2 + 24x - 20", { "2", "5" }, false },
    { "fractions", { { "1/2", "1/3" }, { "0", "1/4" } }, "x^2 - (3/4)x + 1/8", { "1/4", "1/2" }, true },
    { "identity: one eigenvalue, whole space", { { "1", "0" }, { "0", "1" } }, "x^2 - 2x + 1", { "1" }, true },
};

TEST(Eigen, TextbookMatrices)
{
    for (const CTextbook& t : kTextbook) {
        SCOPED_TRACE(t.pszName);
        const CEigenAnalysis r = CheckByDefinition(MatrixFromTexts(t.a));
        EXPECT_EQ(PolynomialText(r.m_charpoly), t.pszCharpoly);
        ASSERT_EQ(r.m_vecValues.size(), t.values.size());
        for (std::size_t k = 0; k < t.values.size(); ++k)
            EXPECT_EQ(AlgebraicText(r.m_vecValues[k].m_value), t.values[k]);
        EXPECT_EQ(r.m_bDiagonalizable, t.bDiagonalizable);
        EXPECT_EQ(r.m_nDefective >= 0, !t.bDiagonalizable);
    }
}

TEST(Eigen, CubicFactorsHaveCertifiedDecimals)
{
    // x^3 - 3x + 1: roots 2 cos(2 pi k / 9) type, none rational.
    const CEigenAnalysis r = CheckByDefinition(MatrixFromTexts({ { "0", "0", "-1" }, { "1", "0", "3" }, { "0", "1", "0" } }));
    ASSERT_EQ(r.m_vecValues.size(), 3u);
    EXPECT_EQ(r.m_vecValues[2].m_value.m_kind, CAlgebraicNumber::EKind::Root);
    EXPECT_EQ(AlgebraicText(r.m_vecValues[2].m_value), "1.532088886237956");
    EXPECT_EQ(PolynomialText(r.m_vecFactors[0]), "x^3 - 3x + 1");
}

TEST(Eigen, RandomIntegerMatricesHoldByDefinition)
{
    std::mt19937_64 rng(25);
    std::uniform_int_distribution<int> size(1, 6), entry(-9, 9), rank(0, 6);
    for (int t = 0; t < 40; ++t) {
        const int n = size(rng);
        // Low rank now and then, for repeated eigenvalues and larger eigenspaces.
        const CMatrix a = t % 3 == 0 ? RandomOfRank(rng, n, n, std::min(n, rank(rng))) : [&] {
            CMatrix m(n, n);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    m.m_elem[i][j] = Fraction(entry(rng));
            return m;
        }();
        SCOPED_TRACE("t = " + std::to_string(t));
        CheckByDefinition(a);
    }
}

TEST(Eigen, FloatMatrices)
{
    const CEigenAnalysis r = CheckByDefinition(MatrixFromTexts({ { "2.0", "1" }, { "1", "2" } }));
    EXPECT_FALSE(r.m_bExact);
    ASSERT_EQ(r.m_vecValues.size(), 2u);
    EXPECT_NEAR(r.m_vecValues[0].m_value.m_re, 1.0, 1e-12);
    EXPECT_NEAR(r.m_vecValues[1].m_value.m_re, 3.0, 1e-12);
    const CEigenAnalysis rotation = CheckByDefinition(MatrixFromTexts({ { "0.0", "-1" }, { "1", "0" } }));
    ASSERT_EQ(rotation.m_vecValues.size(), 2u);
    EXPECT_NEAR(rotation.m_vecValues[1].m_value.m_im, 1.0, 1e-12);
    const CEigenAnalysis jordan = CheckByDefinition(MatrixFromTexts({ { "1.0", "1" }, { "0", "1" } }));
    ASSERT_EQ(jordan.m_vecValues.size(), 1u);
    EXPECT_EQ(jordan.m_vecValues[0].m_nAlgebraic, 2);
    EXPECT_EQ(jordan.m_vecValues[0].m_nGeometric, 1);
    EXPECT_FALSE(jordan.m_bDiagonalizable);
}

} // namespace

namespace {

// Without steps a simple eigenvalue's vector comes from q(A) w, with steps from
// the reduction of A - aI: they must be the one normalised vector.
TEST(Eigen, FastVectorsAreTheReductionsOwn)
{
    std::mt19937_64 rng(31);
    std::uniform_int_distribution<int> size(2, 6), entry(-9, 9);
    for (int t = 0; t < 30; ++t) {
        const int n = size(rng);
        CMatrix a(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a.m_elem[i][j] = Fraction(t % 4 == 0 && j == 0 ? 0 : entry(rng));
        CEigenSteps steps;
        const CEigenAnalysis fast = AnalyseEigen(a), slow = AnalyseEigen(a, &steps);
        ASSERT_EQ(fast.m_vecValues.size(), slow.m_vecValues.size()) << "t = " << t;
        for (std::size_t k = 0; k < fast.m_vecValues.size(); ++k) {
            const auto& f = fast.m_vecValues[k];
            const auto& s = slow.m_vecValues[k];
            EXPECT_EQ(AlgebraicText(f.m_value), AlgebraicText(s.m_value));
            ASSERT_EQ(f.m_vecBasis.size(), s.m_vecBasis.size()) << "t = " << t;
            for (std::size_t b = 0; b < f.m_vecBasis.size(); ++b)
                for (std::size_t i = 0; i < f.m_vecBasis[b].size(); ++i)
                    EXPECT_EQ(AlgebraicText(f.m_vecBasis[b][i]), AlgebraicText(s.m_vecBasis[b][i])) << "t = " << t;
        }
    }
}

} // namespace

namespace {

TEST(Eigen, EdgesTheTextbookSkips)
{
    // The zero matrix's minimal polynomial is x, not 1.
    for (int n : { 1, 2, 4 }) {
        CMatrix zero(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                zero.m_elem[i][j] = Fraction(0);
        EXPECT_EQ(PolynomialText(AnalyseEigen(zero).m_minpoly), "x") << n;
        EXPECT_EQ(PolynomialText(AnalysePolynomials(zero).m_minpoly), "x") << n;
    }
    // Floats: never more vectors than the multiplicity, and a tolerance relative
    // to the matrix, however small its entries.
    // (Eigenvalues 9e-9 apart count as one, to that tolerance.)
    const CEigenAnalysis close =
        AnalyseEigen(MatrixFromTexts({ { "1.0", "0", "0" }, { "0", "1.000000009", "0" }, { "0", "0", "1.000000018" } }));
    int nVectors = 0;
    for (const CEigenvalue& e : close.m_vecValues) {
        EXPECT_LE(e.m_nGeometric, e.m_nAlgebraic);
        nVectors += e.m_nGeometric;
    }
    EXPECT_EQ(nVectors, 3);
    const CEigenAnalysis tiny = CheckByDefinition(MatrixFromTexts({ { "1e-10", "0" }, { "0", "2e-10" } }));
    ASSERT_EQ(tiny.m_vecValues.size(), 2u);
    EXPECT_EQ(tiny.m_vecValues[1].m_value.m_re, 2e-10);
}

} // namespace

namespace {

// Two real roots closer than a double tells apart at their size are still two.
TEST(Eigen, CloseQuadraticRootsKeepTheirSigns)
{
    const CEigenAnalysis r =
        CheckByDefinition(MatrixFromTexts({ { "2000000000", "1/2000000000" }, { "1/2000000001", "2000000000" } }));
    ASSERT_EQ(r.m_vecValues.size(), 2u);
    EXPECT_EQ(r.m_vecValues[0].m_value.m_kind, CAlgebraicNumber::EKind::Quadratic);
    EXPECT_LT(r.m_vecValues[0].m_value.m_b, 0);
    EXPECT_GT(r.m_vecValues[1].m_value.m_b, 0);
    EXPECT_EQ(DecimalText(r.m_vecValues[1].m_value), "2000000000");
}

} // namespace
