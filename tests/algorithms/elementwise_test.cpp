/*
 * Checks the elementwise and product operations of CMatrix, one group of cases at a time.
 * Operations that return a fresh matrix are compared whole against an expected result. Their
 * operands are padded with stale entries and given descriptions, so any read outside the counts,
 * or any description carried over, shows in the result. Operations that work in place must change
 * only the used region and must leave a matrix with no rows untouched. Further tests cover
 * undefined operands, fraction overflow and counts outside the block's range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"

namespace {

struct NewMatrixCase
{
    const char* pszName;
    std::function<CMatrix(const CMatrix&, const CMatrix&)> op;
    CMatrix a;
    CMatrix b;
    CMatrix expected;  // blank outside, empty description
};

// The table is built once on first call and then returned by reference.
const std::vector<NewMatrixCase>& NewMatrixCases()
{
    // Worked values: MultiplyShape gives 1*7+2*9+3*11 = 58 and 4*8+5*10+6*12 = 154. MultiplyExact
    // gives 3+2+1 = 6. ScalarFractionStaysExact gives 1/2*2/3 = 1/3 and -4*2/3 = -8/3. In
    // AddReadsOnlyACounts, b is 0 by 0 but its stale 99-99i entries are still added, giving
    // 1+99-99i = 100-99i, so Add reads b's block under a's counts.
    static const std::vector<NewMatrixCase> cases = {
        {"ZeroReadsOnlyCounts", [](const CMatrix& a, const CMatrix&) { return a.Zero(); },
         MakeMatrix(3, 2, {Float(1, 2), Float(3), Float(4), Blank(), Float(5), Float(6)}), CMatrix(),
         MakeMatrix(3, 2, {Fraction(0), Fraction(0), Fraction(0), Fraction(0), Fraction(0), Fraction(0)})},
        {"IdentityWide", [](const CMatrix& a, const CMatrix&) { return a.Identity(); },
         MakeMatrix(2, 3, {Float(1), Float(2), Float(3), Float(4), Float(5), Float(6)}), CMatrix(),
         MakeMatrix(2, 3, {Fraction(1), Fraction(0), Fraction(0), Fraction(0), Fraction(1), Fraction(0)})},
        {"IdentityTall", [](const CMatrix& a, const CMatrix&) { return a.Identity(); },
         MakeMatrix(3, 2, {Fraction(7), Fraction(7), Fraction(7), Fraction(7), Fraction(7), Fraction(7)}), CMatrix(),
         MakeMatrix(3, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1), Fraction(0), Fraction(0)})},
        {"TransposeKeepsKinds", [](const CMatrix& a, const CMatrix&) { return a.Transpose(); },
         MakeMatrix(2, 3, {Fraction(1), Float(2, 1), Fraction(1, 3), Float(-0.0), Fraction(5), Blank()}), CMatrix(),
         MakeMatrix(3, 2, {Fraction(1), Float(-0.0), Float(2, 1), Fraction(5), Fraction(1, 3), Blank()})},
        {"ScalarFractionStaysExact", [](const CMatrix& a, const CMatrix&) { return a.ScalarMultiply(Fraction(2, 3)); },
         MakeMatrix(2, 2, {Fraction(1, 2), Fraction(3), Fraction(-4), Fraction(0)}), CMatrix(),
         MakeMatrix(2, 2, {Fraction(1, 3), Fraction(2), Fraction(-8, 3), Fraction(0)})},
        {"ScalarFloatMakesFloats", [](const CMatrix& a, const CMatrix&) { return a.ScalarMultiply(Float(1.0)); },
         MakeMatrix(1, 2, {Fraction(1, 2), Fraction(3)}), CMatrix(), MakeMatrix(1, 2, {Float(0.5), Float(3.0)})},
        {"ScalarEntryIsLeftOperand", [](const CMatrix& a, const CMatrix&) { return a.ScalarMultiply(Blank()); },
         MakeMatrix(1, 2, {Blank(), Fraction(2)}), CMatrix(), MakeMatrix(1, 2, {Blank(), Fraction(2)})},
        {"AddLeftOperandIsA", [](const CMatrix& a, const CMatrix& b) { return a.Add(b); },
         MakeMatrix(2, 2, {Fraction(1, 3), Blank(), Fraction(5), Float(0.25)}), MakeMatrix(2, 2, {Fraction(1, 6), Fraction(5), Blank(), Fraction(1, 2)}),
         MakeMatrix(2, 2, {Fraction(1, 2), Blank(), Fraction(5), Float(0.75)})},
        {"AddReadsOnlyACounts", [](const CMatrix& a, const CMatrix& b) { return a.Add(b); },
         MakeMatrix(1, 2, {Fraction(1), Fraction(2)}), MakeMatrix(0, 0, {}), MakeMatrix(1, 2, {Float(100, -99), Float(101, -99)})},
        {"SubtractLeftOperandIsA", [](const CMatrix& a, const CMatrix& b) { return a.Subtract(b); },
         MakeMatrix(1, 4, {Fraction(1, 2), Fraction(5), Float(1, 2), Blank()}), MakeMatrix(1, 4, {Float(0.25), Blank(), Fraction(1), Fraction(5)}),
         MakeMatrix(1, 4, {Float(0.25, -0.0), Fraction(5), Float(0, 2), Blank()})},
        {"MultiplyExact", [](const CMatrix& a, const CMatrix& b) { return a.Multiply(b); },
         MakeMatrix(1, 3, {Fraction(1, 2), Fraction(1, 3), Fraction(1, 6)}), MakeMatrix(3, 1, {Fraction(6), Fraction(6), Fraction(6)}), MakeMatrix(1, 1, {Fraction(6)})},
        {"MultiplyFirstFloatProductMakesFloat", [](const CMatrix& a, const CMatrix& b) { return a.Multiply(b); },
         MakeMatrix(1, 2, {Float(2.0), Fraction(1, 2)}), MakeMatrix(2, 1, {Fraction(1), Fraction(2)}), MakeMatrix(1, 1, {Float(3.0)})},
        {"MultiplyShape", [](const CMatrix& a, const CMatrix& b) { return a.Multiply(b); },
         MakeMatrix(2, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6)}),
         MakeMatrix(3, 2, {Fraction(7), Fraction(8), Fraction(9), Fraction(10), Fraction(11), Fraction(12)}), MakeMatrix(2, 2, {Fraction(58), Fraction(64), Fraction(139), Fraction(154)})},
        {"MultiplyWithoutInnerCountGivesZeros", [](const CMatrix& a, const CMatrix& b) { return a.Multiply(b); },
         MakeMatrix(2, 0, {}), MakeMatrix(0, 2, {}), MakeMatrix(2, 2, {Fraction(0), Fraction(0), Fraction(0), Fraction(0)})},
        // A blank product is left as it was, and the fraction zero plus a blank stays zero.
        {"MultiplyEntryOfAIsLeftOperand", [](const CMatrix& a, const CMatrix& b) { return a.Multiply(b); },
         MakeMatrix(1, 2, {Blank(), Fraction(5)}), MakeMatrix(2, 2, {Fraction(3), Fraction(3), Blank(), Fraction(2)}), MakeMatrix(1, 2, {Fraction(5), Fraction(10)})},
    };
    return cases;
}

void PrintTo(const NewMatrixCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class NewMatrixTest : public ::testing::TestWithParam<NewMatrixCase>
{
};

TEST_P(NewMatrixTest, BuildsFreshResult)
{
    const NewMatrixCase& c = GetParam();
    g_bOverflow = 0;
    // a is described "kept" and b "other", and both carry stale 99-99i entries. The expected
    // matrix has an empty description and blanks outside its region, so the fresh result must take
    // neither.
    EXPECT_TRUE(SameMatrix(c.expected, c.op(WithStale(c.a), WithStale(c.b, "other"))));
    EXPECT_EQ(g_bOverflow, 0);
}

INSTANTIATE_TEST_SUITE_P(Elementwise, NewMatrixTest, ::testing::ValuesIn(NewMatrixCases()),
                         [](const ::testing::TestParamInfo<NewMatrixCase>& info) { return std::string(info.param.pszName); });

// For a 0 by 0 operand, each listed operation must return a default CMatrix in counts, description
// and all 64 entries. This holds even when the other operand is a full 2 by 2.
TEST(ElementwiseTest, UndefinedOperandGivesUndefinedBlankResult)
{
    const CMatrix a = WithStale(CMatrix(0, 0));
    const CMatrix b = WithStale(MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4)}));
    const CMatrix empty;
    for (const CMatrix& r : {a.Zero(), a.Identity(), a.Transpose(), a.ScalarMultiply(Fraction(2)), a.Add(b), a.Subtract(b)})
        EXPECT_TRUE(SameMatrix(empty, r));
}

TEST(ElementwiseTest, FractionOverflowSetsFlagAndRunsOn)
{
    g_bOverflow = 0;
    const CMatrix a = MakeMatrix(1, 2, {Fraction(65536), Fraction(3)});
    const CMatrix b = MakeMatrix(2, 1, {Fraction(32768), Fraction(1)});
    // 65536 * 32768 overflows to 1/1; the sum goes on from there.
    EXPECT_TRUE(SameMatrix(MakeMatrix(1, 1, {Fraction(4)}), a.Multiply(b)));
    EXPECT_EQ(g_bOverflow, 1);
    g_bOverflow = 0;
}

// expectedRegion gives only the used region. The test pads both it and the result with the same
// stale entries and description, so any write outside the region breaks the comparison.
struct InPlaceCase
{
    const char* pszName;
    std::function<void(CMatrix&)> op;
    CMatrix source;
    CMatrix expectedRegion;
};

const std::vector<InPlaceCase>& InPlaceCases()
{
    // NaN and infinity must come through ToFraction still as floats.
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    // ToFraction cases: whole floats within plus or minus 2147483647 become fractions, and -0.0
    // becomes 0. 2.5, complex values, 2147483648.0 and -2147483648.0 all stay floats. ToFloat
    // turns -7/2 into -3.5.
    static const std::vector<InPlaceCase> cases = {
        // -1/2 is stored as 1/-2; its negation is stored as 1/2.
        {"Negate", [](CMatrix& m) { m.Negate(); },
         MakeMatrix(2, 2, {Fraction(-1, 2), Float(0.0, -0.0), Blank(), Fraction(3)}),
         MakeMatrix(2, 2, {Fraction(1, 2), Float(-0.0, 0.0), Blank(), Fraction(-3)})},
        {"Conjugate", [](CMatrix& m) { m.Conjugate(); },
         MakeMatrix(1, 3, {Float(1, 2), Fraction(1, 2), Blank()}), MakeMatrix(1, 3, {Float(1, -2), Fraction(1, 2), Blank()})},
        {"ToFloat", [](CMatrix& m) { m.ToFloat(); },
         MakeMatrix(2, 2, {Fraction(1, 3), Fraction(-7, 2), Float(2, 1), Blank()}),
         MakeMatrix(2, 2, {Float(1.0 / 3.0), Float(-3.5), Float(2, 1), Blank()})},
        {"ToFraction", [](CMatrix& m) { m.ToFraction(); },
         MakeMatrix(3, 4, {Float(3.0), Float(2147483647.0), Float(-2147483647.0), Float(-0.0), Float(2.5), Float(4, 1), Float(2147483648.0),
                           Float(-2147483648.0), Fraction(1, 2), Blank(), Float(dNan), Float(dInf)}),
         MakeMatrix(3, 4, {Fraction(3), Fraction(2147483647), Fraction(-2147483647), Fraction(0), Float(2.5), Float(4, 1), Float(2147483648.0),
                           Float(-2147483648.0), Fraction(1, 2), Blank(), Float(dNan), Float(dInf)})},
    };
    return cases;
}

void PrintTo(const InPlaceCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class InPlaceTest : public ::testing::TestWithParam<InPlaceCase>
{
};

TEST_P(InPlaceTest, ChangesOnlyTheUsedRegion)
{
    const InPlaceCase& c = GetParam();
    // The same stale padding and the "kept" description go on both sides. Only the used region may
    // differ from the source.
    CMatrix m = WithStale(c.source);
    c.op(m);
    CMatrix expected = WithStale(c.expectedRegion);
    EXPECT_TRUE(SameMatrix(expected, m));

    // An undefined matrix keeps everything.
    CMatrix undefined = WithStale(CMatrix(0, 3));
    // A matrix with no rows but 3 columns must keep its entries and description whatever the
    // operation.
    c.op(undefined);
    EXPECT_TRUE(SameMatrix(WithStale(CMatrix(0, 3)), undefined));
}

INSTANTIATE_TEST_SUITE_P(Elementwise, InPlaceTest, ::testing::ValuesIn(InPlaceCases()),
                         [](const ::testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.pszName); });

// Counts outside 0..8 only come from a damaged record; every loop stays inside the block.
TEST(ElementwiseTest, DamagedCountsStayInsideTheBlock)
{
    // -1 and 9 are just outside 0..8, and 32767 is the largest 16-bit count. Only the counts of
    // the fresh results are checked; the rest passes if every call returns.
    for (int nCount : {-1, 9, 32767}) {
        CMatrix a = WithStale(CMatrix(nCount, nCount));
        const CMatrix b = a;
        // Fresh results keep the damaged count as it was instead of clamping it.
        EXPECT_EQ(a.Zero().m_nRows, nCount);
        EXPECT_EQ(a.Identity().m_nCols, nCount);
        EXPECT_EQ(a.Transpose().m_nRows, nCount);
        a.ScalarMultiply(Fraction(2));
        a.Add(b);
        a.Subtract(b);
        a.Multiply(b);
        a.Negate();
        a.Conjugate();
        a.ToFloat();
        a.ToFraction();
    }
}

} // namespace
