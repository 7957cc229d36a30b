/*
 * Table-driven checks of CMatrix::Determinant on small hand-built matrices whose values are known
 * exactly. Each case pairs a matrix with the expected element and the expected overflow flag, and
 * the parameterized test also checks that the matrix itself is left unchanged. The builders make
 * diagonal, reversal and triangular matrices, and WithShape forges counts over existing entries,
 * so bad or non-square counts can be tried. A separate test checks that a flag which is already
 * set survives a determinant without overflow.
 */
#include <gtest/gtest.h>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"

namespace {

// The order is the length of the list. Each used row is zeroed and then gets its diagonal entry,
// and entries outside the n by n region stay as CMatrix(n, n) made them.
CMatrix Diagonal(std::initializer_list<CElement> diagonal)
{
    const int n = static_cast<int>(diagonal.size());
    CMatrix m(n, n);
    int i = 0;
    for (const CElement& e : diagonal) {
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = Fraction(0);
        m.m_elem[i][i] = e;
        ++i;
    }
    return m;
}

// Ones on the anti-diagonal: the sign of the reversing permutation.
CMatrix Reversal(int n)
{
    // The reversing permutation of n has n(n-1)/2 inversions: 21 for order 7, giving -1, and 28
    // for order 8, giving +1.
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = Fraction(i + j == n - 1 ? 1 : 0);
    return m;
}

// Upper triangle of ones, the diagonal 1..n: determinant n!.
CMatrix Triangular(int n)
{
    // With zeros below the diagonal, the determinant is the product of the diagonal. For order 8
    // that is 1*2*...*8 = 40320.
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = Fraction(j < i ? 0 : j == i ? i + 1 : 1);
    return m;
}

// Only the counts change, cast to 16 bits; every entry stays. A 3 by 2 view of k3x3 therefore
// still holds the third column in its block.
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
    // The value the global flag must hold after the call, 0 or 1.
    int bOverflow;
};

const std::vector<DeterminantCase>& DeterminantCases()
{
    // Expanding along the first row: 1(5*10-6*8) - 2(4*10-6*7) + 3(4*8-5*7) = 2 + 4 - 9 = -3.
    const CMatrix k3x3 = MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6), Fraction(7), Fraction(8), Fraction(10)});
    static const std::vector<DeterminantCase> cases = {
        {"OneFraction", MakeMatrix(1, 1, {Fraction(3, 4)}), Fraction(3, 4), 0},
        {"OneComplex", MakeMatrix(1, 1, {Float(1.5, -0.0)}), Float(1.5, -0.0), 0},
        {"OneBlank", MakeMatrix(1, 1, {Blank()}), Blank(), 0},
        {"TwoByTwo", MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4)}), Fraction(-2), 0},
        {"ExactFractions", MakeMatrix(2, 2, {Fraction(1, 2), Fraction(1, 3), Fraction(1, 4), Fraction(1, 5)}), Fraction(1, 60), 0},
        {"SingularIsFractionZero", MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(2), Fraction(4)}), Fraction(0), 0},
        {"ThreeByThree", k3x3, Fraction(-3), 0},
        {"Identity3", Diagonal({Fraction(1), Fraction(1), Fraction(1)}), Fraction(1), 0},
        {"Identity8", Diagonal({Fraction(1), Fraction(1), Fraction(1), Fraction(1), Fraction(1), Fraction(1), Fraction(1), Fraction(1)}), Fraction(1), 0},
        {"Triangular8", Triangular(8), Fraction(40320), 0},
        {"Reversal7IsOdd", Reversal(7), Fraction(-1), 0},
        {"Reversal8IsEven", Reversal(8), Fraction(1), 0},
        // A float product minus a fraction product stays a float.
        {"ImaginaryUnits", MakeMatrix(2, 2, {Float(0, 1), Fraction(0), Fraction(0), Float(0, 1)}), Float(-1, 0), 0},
        // 65536 * 32768 leaves the range: 1/1 stands in and the expansion runs on.
        {"Overflow", Diagonal({Fraction(65536), Fraction(32768), Fraction(1)}), Fraction(1), 1},
        {"OverflowInsideMinor", Diagonal({Fraction(2), Fraction(65536), Fraction(32768), Fraction(1)}), Fraction(2), 1},
        {"NoRows", WithShape(k3x3, 0, 3), Blank(), 0},
        {"NegativeRows", WithShape(k3x3, -1, 3), Blank(), 0},
        {"NineRows", WithShape(k3x3, 9, 9), Blank(), 0},
        // Only the row count gives the order.
        {"WideUsesLeadingBlock", WithShape(k3x3, 2, 3), Fraction(-3), 0},
        {"TallReadsOutsideUsedRegion", WithShape(k3x3, 3, 2), Fraction(-3), 0},
        // Blank entries (never made by the editor): blank - x is blank, x * blank is x.
        {"BlankLeftOfDifference", MakeMatrix(2, 2, {Blank(), Fraction(1), Fraction(1), Fraction(1)}), Blank(), 0},
        {"BlankRightOfProduct", MakeMatrix(2, 2, {Fraction(1), Blank(), Fraction(1), Fraction(1)}), Fraction(0), 0},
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
    // A set flag must come through a determinant without overflow, which for this matrix is 1*4 -
    // 2*3 = -2.
    g_bOverflow = 1;
    EXPECT_TRUE(SameElement(Fraction(-2), MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4)}).Determinant()));
    EXPECT_EQ(g_bOverflow, 1);
    g_bOverflow = 0;
}

} // namespace
