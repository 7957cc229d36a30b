// The shared-table determinant and inverse against the plain cofactor expansion:
// the same elements bit for bit and the same overflow flag on random matrices
// of every order and kind of entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "algorithm_test_support.h"
#include "random_elements.h"
#include "matrix/matrix.h"
#include "reference_determinant.h"

namespace {

using namespace random_elements;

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
