#include <gtest/gtest.h>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"

namespace {

CMatrix Diagonal(std::initializer_list<CElement> diagonal)
{
    const int n = static_cast<int>(diagonal.size());
    CMatrix m(n, n);
    int i = 0;
    for (const CElement& e : diagonal) {
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = F(0);
        m.m_elem[i][i] = e;
        ++i;
    }
    return m;
}

// Ones on the anti-diagonal: the sign of the reversing permutation.
CMatrix Reversal(int n)
{
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = F(i + j == n - 1 ? 1 : 0);
    return m;
}

// Upper triangle of ones, the diagonal 1..n: determinant n!.
CMatrix Triangular(int n)
{
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = F(j < i ? 0 : j == i ? i + 1 : 1);
    return m;
}

CMatrix WithShape(CMatrix m, int nRows, int nCols)
{
    m.m_nRows = static_cast<std::int16_t>(nRows);
    m.m_nCols = static_cast<std::int16_t>(nCols);
    return m;
}

struct DeterminantCase
{
    const char* pszName;
    CMatrix m;
    CElement expected;
    int bOverflow;
};

const std::vector<DeterminantCase>& DeterminantCases()
{
    const CMatrix k3x3 = MakeMatrix(3, 3, {F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8), F(10)});
    static const std::vector<DeterminantCase> cases = {
        {"OneFraction", MakeMatrix(1, 1, {F(3, 4)}), F(3, 4), 0},
        {"OneComplex", MakeMatrix(1, 1, {C(1.5, -0.0)}), C(1.5, -0.0), 0},
        {"OneBlank", MakeMatrix(1, 1, {Blank()}), Blank(), 0},
        {"TwoByTwo", MakeMatrix(2, 2, {F(1), F(2), F(3), F(4)}), F(-2), 0},
        {"ExactFractions", MakeMatrix(2, 2, {F(1, 2), F(1, 3), F(1, 4), F(1, 5)}), F(1, 60), 0},
        {"SingularIsFractionZero", MakeMatrix(2, 2, {F(1), F(2), F(2), F(4)}), F(0), 0},
        {"ThreeByThree", k3x3, F(-3), 0},
        {"Identity3", Diagonal({F(1), F(1), F(1)}), F(1), 0},
        {"Identity8", Diagonal({F(1), F(1), F(1), F(1), F(1), F(1), F(1), F(1)}), F(1), 0},
        {"Triangular8", Triangular(8), F(40320), 0},
        {"Reversal7IsOdd", Reversal(7), F(-1), 0},
        {"Reversal8IsEven", Reversal(8), F(1), 0},
        // A float product minus a fraction product stays a float.
        {"ImaginaryUnits", MakeMatrix(2, 2, {C(0, 1), F(0), F(0), C(0, 1)}), C(-1, 0), 0},
        // 65536 * 32768 leaves the range: 1/1 stands in and the expansion runs on.
        {"Overflow", Diagonal({F(65536), F(32768), F(1)}), F(1), 1},
        {"OverflowInsideMinor", Diagonal({F(2), F(65536), F(32768), F(1)}), F(2), 1},
        {"NoRows", WithShape(k3x3, 0, 3), Blank(), 0},
        {"NegativeRows", WithShape(k3x3, -1, 3), Blank(), 0},
        {"NineRows", WithShape(k3x3, 9, 9), Blank(), 0},
        // Only the row count gives the order.
        {"WideUsesLeadingBlock", WithShape(k3x3, 2, 3), F(-3), 0},
        {"TallReadsOutsideUsedRegion", WithShape(k3x3, 3, 2), F(-3), 0},
        // Blank entries (never made by the editor): blank - x is blank, x * blank is x.
        {"BlankLeftOfDifference", MakeMatrix(2, 2, {Blank(), F(1), F(1), F(1)}), Blank(), 0},
        {"BlankRightOfProduct", MakeMatrix(2, 2, {F(1), Blank(), F(1), F(1)}), F(0), 0},
    };
    return cases;
}

void PrintTo(const DeterminantCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class DeterminantTest : public ::testing::TestWithParam<DeterminantCase>
{
};

TEST_P(DeterminantTest, Value)
{
    const DeterminantCase& c = GetParam();
    const CMatrix before = c.m;
    g_bOverflow = 0;
    EXPECT_TRUE(SameElement(c.expected, c.m.Determinant()));
    EXPECT_EQ(g_bOverflow, c.bOverflow);
    EXPECT_TRUE(SameMatrix(before, c.m));
    g_bOverflow = 0;
}

INSTANTIATE_TEST_SUITE_P(Determinant, DeterminantTest, ::testing::ValuesIn(DeterminantCases()),
                         [](const ::testing::TestParamInfo<DeterminantCase>& info) { return std::string(info.param.pszName); });

// The flag, once set, is not cleared by the determinant.
TEST(DeterminantFlagTest, StaysSet)
{
    g_bOverflow = 1;
    EXPECT_TRUE(SameElement(F(-2), MakeMatrix(2, 2, {F(1), F(2), F(3), F(4)}).Determinant()));
    EXPECT_EQ(g_bOverflow, 1);
    g_bOverflow = 0;
}

} // namespace
