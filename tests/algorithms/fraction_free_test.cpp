// The fast exact determinant and inverse (algorithms/fraction_free.cpp: fractions
// in GMP integers, integers in 64-bit ones) against the memoised expansion they
// replace for results, run through the templates of
// determinant.h and inverse.h: on random squares of every order 1..8, the same
// rationals, the same singular reports and alerts. Matrices the fast path leaves
// alone (a float, a blank, a non-square inverse) give the template's values too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "algorithm_test_support.h"
#include "random_elements.h"
#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

namespace {

using namespace random_elements;

CElement Fraction99(Rng& rng)
{
    return Fraction(Uniform(rng, -99, 99), Uniform(rng, 1, 99));
}

CElement Integer99(Rng& rng)
{
    return Fraction(Uniform(rng, -99, 99));
}

CElement HugeFraction(Rng& rng)
{
    return Fraction(Uniform(rng, -2147483647, 2147483647), Uniform(rng, 1, 2147483647));
}

// Integers of the full 32-bit range leave the 64-bit elimination at order 3 or so.
CElement HugeInteger(Rng& rng)
{
    return Fraction(Uniform(rng, -2147483647, 2147483647));
}

CElement SparseInteger(Rng& rng)
{
    return Fraction(Chance(rng, 60) ? 0 : Uniform(rng, -2, 2));
}

CElement MostlyZero(Rng& rng)
{
    return Chance(rng, 65) ? Fraction(0) : Fraction(Uniform(rng, -3, 3), Uniform(rng, 1, 3));
}

struct Shape
{
    const char* pszName;
    CElement (*pMake)(Rng&);
    // 0: as made; 1: a zero row; 2: one row a multiple of another; 3: one float; 4: one blank.
    int nTwist;
};

const Shape kShapes[] = {
    {"Fraction99", Fraction99, 0}, {"Integer99", Integer99, 0},       {"HugeFraction", HugeFraction, 0},
    {"MostlyZero", MostlyZero, 0}, {"ZeroRow", Fraction99, 1},        {"DependentRows", Fraction99, 2},
    {"HugeDependent", HugeFraction, 2}, {"OneFloat", Fraction99, 3}, {"OneBlank", Fraction99, 4},
    {"HugeInteger", HugeInteger, 0},    {"SparseInteger", SparseInteger, 0}, {"IntegerZeroRow", Integer99, 1},
    {"IntegerOneFloat", Integer99, 3},
};

void PrintTo(const Shape& s, std::ostream* pOut)
{
    *pOut << s.pszName;
}

CBigMatrix MakeSquare(const Shape& shape, Rng& rng, int n)
{
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = shape.pMake(rng);
    CBigMatrix big(m);
    const int r = Uniform(rng, 0, n - 1), c = Uniform(rng, 0, n - 1);
    switch (shape.nTwist) {
    case 1:
        for (int j = 0; j < n; ++j)
            big.m_elem[r][j] = CBigElement::MakeFraction(0);
        break;
    case 2:
        if (n > 1) {
            const int s = (r + 1) % n;
            mpq_class q(Uniform(rng, -7, 7), Uniform(rng, 1, 5));
            q.canonicalize();
            const CBigElement k = CBigElement::MakeFraction(q);
            for (int j = 0; j < n; ++j)
                big.m_elem[s][j] = big.m_elem[r][j] * k;
        }
        break;
    case 3:
        big.m_elem[r][c].SetComplex(0.25, 0.0);
        break;
    case 4:
        big.m_elem[r][c] = CBigElement();
        break;
    }
    return big;
}

std::string DescribeBig(const CBigMatrix& m)
{
    std::ostringstream out;
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j)
            out << (m.m_elem[i][j].m_kind == kindFraction ? m.m_elem[i][j].m_q.get_str() : std::string("?")) << ' ';
        out << '\n';
    }
    return out.str();
}

class FractionFreeTest : public ::testing::TestWithParam<Shape>
{
protected:
    CRecordingAlerts m_alerts;
};

// Samples per order 1..8; the expansion on huge fractions is the slow side.
constexpr int kSamples[] = {0, 20, 20, 20, 16, 12, 8, 5, 4};

TEST_P(FractionFreeTest, SameDeterminantAndInverseAsTheExpansion)
{
    unsigned nSeed = 2300;
    for (const char* p = GetParam().pszName; *p; ++p)
        nSeed = nSeed * 31 + static_cast<unsigned char>(*p);
    Rng rng(nSeed);
    for (int n = 1; n <= CBigMatrix::kMaxSize; ++n)
        for (int k = 0; k < kSamples[n]; ++k) {
            const CBigMatrix big = MakeSquare(GetParam(), rng, n);
            ASSERT_TRUE(SameValue(DeterminantOf(big), big.Determinant())) << "order " << n << "\n" << DescribeBig(big);

            m_alerts.m_events.clear();
            bool bOldSingular = false;
            const CBigMatrix old = InverseOf(big, &bOldSingular);
            const std::vector<std::string> oldEvents = m_alerts.m_events;
            m_alerts.m_events.clear();
            bool bSingular = !bOldSingular;
            const CBigMatrix inv = big.Inverse(&bSingular);
            ASSERT_EQ(bOldSingular, bSingular) << "order " << n << "\n" << DescribeBig(big);
            ASSERT_EQ(oldEvents, m_alerts.m_events);
            ASSERT_TRUE(SameValues(old, inv)) << "order " << n << "\n" << DescribeBig(big);
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FractionFreeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The inverse of a non-square block and a determinant read from a taller-than-wide
// matrix stay the template's.
TEST(FractionFreeShapesTest, OtherShapesKeepTheTemplates)
{
    CRecordingAlerts alerts;
    Rng rng(5);
    for (const auto& [nRows, nCols] : std::vector<std::pair<int, int>>{{2, 3}, {3, 2}, {8, 7}, {1, 4}}) {
        CMatrix m(nRows, nCols);
        for (int i = 0; i < nRows; ++i)
            for (int j = 0; j < nCols; ++j)
                m.m_elem[i][j] = Fraction99(rng);
        const CBigMatrix big(m);
        EXPECT_TRUE(SameValue(DeterminantOf(big), big.Determinant())) << nRows << "x" << nCols;
        bool bOld = false, bNew = false;
        alerts.m_events.clear();
        const CBigMatrix old = InverseOf(big, &bOld);
        const auto oldEvents = alerts.m_events;
        alerts.m_events.clear();
        EXPECT_TRUE(SameValues(old, big.Inverse(&bNew))) << nRows << "x" << nCols;
        EXPECT_EQ(bOld, bNew);
        EXPECT_EQ(oldEvents, alerts.m_events);
    }
}

} // namespace
