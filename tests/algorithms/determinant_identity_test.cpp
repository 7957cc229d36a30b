// The shared-table determinant and inverse against the plain cofactor expansion:
// the same elements bit for bit and the same overflow flag on random matrices
// of every order and kind of entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"
#include "reference_determinant.h"

namespace {

using Rng = std::mt19937_64;

int Uniform(Rng& rng, int nLow, int nHigh)
{
    return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
}

bool Chance(Rng& rng, int nPercent)
{
    return Uniform(rng, 0, 99) < nPercent;
}

double AwkwardDouble(Rng& rng)
{
    static const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 0.1, -0.3, 1.0 / 3.0, 2.0, 1e-16, -1e-16, 1e-300, -1e-300,
        4.9e-324, -4.9e-324, 2.2250738585072014e-308, 1e154, -1e154, 1e308, -1e308,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    constexpr int nCount = sizeof values / sizeof values[0];
    // The last three only now and then, so most results stay finite.
    const int i = Chance(rng, 95) ? Uniform(rng, 0, nCount - 4) : Uniform(rng, nCount - 3, nCount - 1);
    return values[i];
}

double SmallDouble(Rng& rng)
{
    return std::uniform_real_distribution<double>(-4.0, 4.0)(rng);
}

CElement SmallInteger(Rng& rng)
{
    return Fraction(Uniform(rng, -9, 9));
}

// Integers of every size up to the limit: products and sums near 2^31 - 1.
CElement LargeInteger(Rng& rng)
{
    switch (Uniform(rng, 0, 3)) {
    case 0:
        return SmallInteger(rng);
    case 1:
        return Fraction(Uniform(rng, -46341, 46341));
    case 2:
        return Fraction(Uniform(rng, -2147483647, 2147483647));
    default:
        return Fraction(Chance(rng, 50) ? 2147483647 - Uniform(rng, 0, 3) : -2147483647 + Uniform(rng, 0, 3));
    }
}

CElement SmallFraction(Rng& rng)
{
    return Fraction(Uniform(rng, -6, 6), Uniform(rng, -4, 4));
}

CElement LargeFraction(Rng& rng)
{
    return Fraction(Uniform(rng, -300000, 300000), Uniform(rng, 1, 40));
}

// Mostly zeros and ones: many singular matrices, many products with zero.
CElement Sparse(Rng& rng)
{
    return Fraction(Chance(rng, 60) ? 0 : Uniform(rng, -2, 2));
}

CElement AwkwardFloat(Rng& rng)
{
    const double re = Chance(rng, 60) ? AwkwardDouble(rng) : SmallDouble(rng);
    const double im = Chance(rng, 80) ? (Chance(rng, 50) ? 0.0 : -0.0) : AwkwardDouble(rng);
    return Float(re, im);
}

CElement Complex(Rng& rng)
{
    if (Chance(rng, 30))
        return Float(Uniform(rng, -5, 5), Uniform(rng, -5, 5));
    return Float(SmallDouble(rng), SmallDouble(rng));
}

CElement MixedFractionFloat(Rng& rng)
{
    if (Chance(rng, 50))
        return SmallFraction(rng);
    return Chance(rng, 50) ? Float(SmallDouble(rng)) : Complex(rng);
}

// Blank entries inside the used region: never made by the editor, but defined.
CElement WithBlanks(Rng& rng)
{
    if (Chance(rng, 15))
        return Blank();
    return Chance(rng, 70) ? SmallInteger(rng) : AwkwardFloat(rng);
}

struct Category
{
    const char* pszName;
    CElement (*pMake)(Rng&);
    bool bExpectOverflow;  // both outcomes of the flag must show in the sample
};

const Category kCategories[] = {
    {"SmallInteger", SmallInteger, false}, {"LargeInteger", LargeInteger, true},
    {"SmallFraction", SmallFraction, true},
    {"LargeFraction", LargeFraction, true}, {"Sparse", Sparse, false},
    {"AwkwardFloat", AwkwardFloat, false},  {"Complex", Complex, false},
    {"MixedFractionFloat", MixedFractionFloat, false}, {"WithBlanks", WithBlanks, false},
};

// Samples per order 0..8: the plain expansion of order 8 alone makes some
// 110,000 element operations, its inverse about a million.
constexpr int kDeterminants[] = {0, 300, 600, 600, 600, 400, 200, 80, 30};
constexpr int kInverses[] = {0, 150, 300, 300, 200, 100, 40, 12, 5};

CMatrix RandomMatrix(const Category& category, Rng& rng, int n)
{
    CMatrix m(n, n);
    // The whole block, so a stray read outside the used region would show.
    for (int i = 0; i < CMatrix::kMaxSize; ++i)
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            m.m_elem[i][j] = category.pMake(rng);
    if (Chance(rng, 20))
        m.m_strDescription = "described";
    return m;
}

void PrintTo(const Category& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class DeterminantIdentityTest : public ::testing::TestWithParam<Category>
{
protected:
    void TearDown() override { g_bOverflow = 0; }

    Rng MakeRng(std::uint64_t nSalt) const
    {
        std::uint64_t nSeed = nSalt;
        for (const char* p = GetParam().pszName; *p; ++p)
            nSeed = nSeed * 131 + static_cast<unsigned char>(*p);
        return Rng(nSeed);
    }

    CRecordingAlerts m_alerts;
};

TEST_P(DeterminantIdentityTest, DeterminantMatchesPlainExpansion)
{
    Rng rng = MakeRng(1);
    int nOverflows = 0, nSamples = 0;
    for (int n = 1; n <= CMatrix::kMaxSize; ++n)
        for (int t = 0; t < kDeterminants[n]; ++t) {
            const CMatrix m = RandomMatrix(GetParam(), rng, n);
            g_bOverflow = 0;
            const CElement expected = reference::Determinant(m);
            const int bExpected = g_bOverflow;
            g_bOverflow = 0;
            const CElement actual = m.Determinant();
            ASSERT_TRUE(SameElement(expected, actual)) << "order " << n << " sample " << t << "\n" << Describe(m);
            ASSERT_EQ(bExpected, g_bOverflow) << "order " << n << " sample " << t << "\n" << Describe(m);
            nOverflows += bExpected;
            ++nSamples;
        }
    if (GetParam().bExpectOverflow) {
        EXPECT_GT(nOverflows, 0);
        EXPECT_LT(nOverflows, nSamples);
    }
}

TEST_P(DeterminantIdentityTest, InverseMatchesPlainExpansion)
{
    Rng rng = MakeRng(2);
    int nOverflows = 0, nSingular = 0, nSamples = 0;
    for (int n = 1; n <= CMatrix::kMaxSize; ++n)
        for (int t = 0; t < kInverses[n]; ++t) {
            const CMatrix m = RandomMatrix(GetParam(), rng, n);
            m_alerts.m_events.clear();
            g_bOverflow = 0;
            const CMatrix expected = reference::Inverse(m);
            const int bExpected = g_bOverflow;
            const std::vector<std::string> expectedEvents = m_alerts.m_events;
            m_alerts.m_events.clear();
            g_bOverflow = 0;
            const CMatrix actual = m.Inverse();
            ASSERT_TRUE(SameMatrix(expected, actual)) << "order " << n << " sample " << t << "\n" << Describe(m);
            ASSERT_EQ(bExpected, g_bOverflow) << "order " << n << " sample " << t << "\n" << Describe(m);
            ASSERT_EQ(expectedEvents, m_alerts.m_events) << "order " << n << " sample " << t;
            nOverflows += bExpected;
            nSingular += !expectedEvents.empty();
            ++nSamples;
        }
    if (GetParam().bExpectOverflow) {
        EXPECT_GT(nOverflows, 0);
        EXPECT_LT(nOverflows, nSamples);
    }
    EXPECT_LT(nSingular, nSamples);
}

// Adjugate alone expands its table only to order n - 1; Cofactor builds its minor.
TEST_P(DeterminantIdentityTest, AdjugateAndCofactorMatchPlainExpansion)
{
    Rng rng = MakeRng(3);
    for (int n = 2; n <= CMatrix::kMaxSize; ++n)
        for (int t = 0; t < kInverses[n] / 2 + 1; ++t) {
            const CMatrix m = RandomMatrix(GetParam(), rng, n);
            g_bOverflow = 0;
            const CMatrix expected = reference::Adjugate(m);
            const int bExpected = g_bOverflow;
            g_bOverflow = 0;
            ASSERT_TRUE(SameMatrix(expected, m.Adjugate())) << "order " << n << " sample " << t << "\n" << Describe(m);
            ASSERT_EQ(bExpected, g_bOverflow) << "order " << n << " sample " << t;

            const int i = Uniform(rng, 1, n), j = Uniform(rng, 1, n);
            g_bOverflow = 0;
            const CElement cofactor = reference::Cofactor(m, i, j);
            const int bCofactor = g_bOverflow;
            g_bOverflow = 0;
            ASSERT_TRUE(SameElement(cofactor, m.Cofactor(i, j))) << "order " << n << " at " << i << ", " << j;
            ASSERT_EQ(bCofactor, g_bOverflow);
        }
}

INSTANTIATE_TEST_SUITE_P(Random, DeterminantIdentityTest, ::testing::ValuesIn(kCategories),
                         [](const ::testing::TestParamInfo<Category>& info) { return std::string(info.param.pszName); });

} // namespace
