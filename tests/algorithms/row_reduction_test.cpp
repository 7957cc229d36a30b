/*
 * Checks the three strengths of row reduction against a table of hand-worked results. RowReduce
 * eliminates below each pivot without scaling it. RowEchelonReduce also scales each pivot to 1.
 * RowCanonicalReduce also clears the entries above each pivot. Every case starts from WithStale of
 * its source, and the expected matrix is that same start with only the used region replaced, so a
 * reduction must leave everything outside the region as it was. Further tests cover exact zero
 * tests, float residues, the row-operation primitives with their 1-based row numbers, the overflow
 * flag, and out-of-range counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"

namespace {

// The source with its used region replaced by that of region.
CMatrix WithRegion(CMatrix m, const CMatrix& region)
{
    // Only the region's used rows and columns are copied; every other entry keeps its value from
    // m.
    for (int i = 0; i < region.m_nRows; ++i)
        for (int j = 0; j < region.m_nCols; ++j)
            m.m_elem[i][j] = region.m_elem[i][j];
    return m;
}

// One source and the matrix expected from each of the three strengths applied to a fresh copy of
// it.
struct ReductionCase
{
    const char* pszName;
    CMatrix source;
    CMatrix rowReduce;
    CMatrix echelon;
    CMatrix canonical;
};

const CMatrix kIdentity3 = MakeMatrix(3, 3, {Fraction(1), Fraction(0), Fraction(0), Fraction(0), Fraction(1), Fraction(0), Fraction(0), Fraction(0), Fraction(1)});

const std::vector<ReductionCase>& ReductionCases()
{
    // Built once, on first call. Worked example for TwoByTwo, [[2,4],[1,3]]: row 2 minus 1/2 of
    // row 1 gives [0,1], so RowReduce keeps [[2,4],[0,1]]. Echelon scales row 1 to [1,2].
    // Canonical clears the 2 above the second pivot and ends at the identity. In TallMatrix, rows
    // 2 and 3 become [0,-2] and [0,-4], and the second then falls to zero.
    static const std::vector<ReductionCase> cases = {
        {"TwoByTwo", MakeMatrix(2, 2, {Fraction(2), Fraction(4), Fraction(1), Fraction(3)}), MakeMatrix(2, 2, {Fraction(2), Fraction(4), Fraction(0), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(0), Fraction(1)}), MakeMatrix(2, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1)})},
        {"PivotInSecondColumn", MakeMatrix(2, 2, {Fraction(0), Fraction(1), Fraction(0), Fraction(2)}), MakeMatrix(2, 2, {Fraction(0), Fraction(1), Fraction(0), Fraction(0)}),
         MakeMatrix(2, 2, {Fraction(0), Fraction(1), Fraction(0), Fraction(0)}), MakeMatrix(2, 2, {Fraction(0), Fraction(1), Fraction(0), Fraction(0)})},
        {"OneExchange", MakeMatrix(2, 2, {Fraction(0), Fraction(1), Fraction(1), Fraction(0)}), MakeMatrix(2, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1)}), MakeMatrix(2, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1)})},
        // Row 2 turns to zeros and sinks; the pivot -1 keeps its sign.
        {"ZeroRowSinks", MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(2), Fraction(4), Fraction(6), Fraction(1), Fraction(1), Fraction(1)}),
         MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(-1), Fraction(-2), Fraction(0), Fraction(0), Fraction(0)}),
         MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(1), Fraction(2), Fraction(0), Fraction(0), Fraction(0)}),
         MakeMatrix(3, 3, {Fraction(1), Fraction(0), Fraction(-1), Fraction(0), Fraction(1), Fraction(2), Fraction(0), Fraction(0), Fraction(0)})},
        {"ExchangeFirstAndLast", MakeMatrix(3, 3, {Fraction(0), Fraction(0), Fraction(1), Fraction(0), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6)}),
         MakeMatrix(3, 3, {Fraction(4), Fraction(5), Fraction(6), Fraction(0), Fraction(2), Fraction(3), Fraction(0), Fraction(0), Fraction(1)}),
         MakeMatrix(3, 3, {Fraction(1), Fraction(5, 4), Fraction(3, 2), Fraction(0), Fraction(1), Fraction(3, 2), Fraction(0), Fraction(0), Fraction(1)}), kIdentity3},
        {"TallMatrix", MakeMatrix(3, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6)}),
         MakeMatrix(3, 2, {Fraction(1), Fraction(2), Fraction(0), Fraction(-2), Fraction(0), Fraction(0)}), MakeMatrix(3, 2, {Fraction(1), Fraction(2), Fraction(0), Fraction(1), Fraction(0), Fraction(0)}),
         MakeMatrix(3, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1), Fraction(0), Fraction(0)})},
        // The first nonzero entry is the pivot, not the largest.
        {"NoMagnitudeComparison", MakeMatrix(2, 2, {Fraction(1), Fraction(1), Fraction(1000), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Fraction(1), Fraction(0), Fraction(-999)}), MakeMatrix(2, 2, {Fraction(1), Fraction(1), Fraction(0), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Fraction(0), Fraction(0), Fraction(1)})},
        // Leading ones are exact fractions even in a float matrix.
        {"FloatRow", MakeMatrix(1, 2, {Float(2.0), Float(3.0)}), MakeMatrix(1, 2, {Float(2.0), Float(3.0)}),
         MakeMatrix(1, 2, {Fraction(1), Float(1.5)}), MakeMatrix(1, 2, {Fraction(1), Float(1.5)})},
        // A float -0.0 is zero: the pivot comes from row 2 and the -0.0 is never rewritten.
        {"NegativeZeroIsZero", MakeMatrix(2, 2, {Float(-0.0), Fraction(1), Fraction(2), Fraction(3)}),
         MakeMatrix(2, 2, {Fraction(2), Fraction(3), Float(-0.0), Fraction(1)}), MakeMatrix(2, 2, {Fraction(1), Fraction(3, 2), Float(-0.0), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Float(0.0), Float(-0.0), Fraction(1)})},
        {"ZeroMatrix", MakeMatrix(2, 2, {Fraction(0), Float(0.0), Float(0.0, -0.0), Fraction(0)}),
         MakeMatrix(2, 2, {Fraction(0), Float(0.0), Float(0.0, -0.0), Fraction(0)}), MakeMatrix(2, 2, {Fraction(0), Float(0.0), Float(0.0, -0.0), Fraction(0)}),
         MakeMatrix(2, 2, {Fraction(0), Float(0.0), Float(0.0, -0.0), Fraction(0)})},
        {"OneByOneZero", MakeMatrix(1, 1, {Fraction(0)}), MakeMatrix(1, 1, {Fraction(0)}), MakeMatrix(1, 1, {Fraction(0)}),
         MakeMatrix(1, 1, {Fraction(0)})},
        {"NoRows", MakeMatrix(0, 3, {}), MakeMatrix(0, 3, {}), MakeMatrix(0, 3, {}), MakeMatrix(0, 3, {})},
        {"NoColumns", MakeMatrix(3, 0, {}), MakeMatrix(3, 0, {}), MakeMatrix(3, 0, {}), MakeMatrix(3, 0, {})},
        // Blank entries (never made by the editor) follow the operand order: in the forward
        // elimination the pivot-row entry is the left operand of the product, in the upward
        // elimination the factor is, and a blank right operand leaves the left one as it was.
        {"BlankInPivotRow", MakeMatrix(2, 2, {Fraction(1), Blank(), Fraction(1), Fraction(1)}), MakeMatrix(2, 2, {Fraction(1), Blank(), Fraction(0), Fraction(1)}),
         MakeMatrix(2, 2, {Fraction(1), Blank(), Fraction(0), Fraction(1)}), MakeMatrix(2, 2, {Fraction(1), Blank(), Fraction(0), Fraction(1)})},
        {"BlankAboveUpwardElimination", MakeMatrix(2, 3, {Fraction(1), Fraction(1), Fraction(1), Fraction(0), Fraction(1), Blank()}),
         MakeMatrix(2, 3, {Fraction(1), Fraction(1), Fraction(1), Fraction(0), Fraction(1), Blank()}),
         MakeMatrix(2, 3, {Fraction(1), Fraction(1), Fraction(1), Fraction(0), Fraction(1), Blank()}),
         MakeMatrix(2, 3, {Fraction(1), Fraction(0), Fraction(0), Fraction(0), Fraction(1), Blank()})},
    };
    return cases;
}

// Lets gtest print a case by its name in failure messages, instead of dumping its bytes.
void PrintTo(const ReductionCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ReductionTest : public ::testing::TestWithParam<ReductionCase>
{
};

TEST_P(ReductionTest, AllThreeStrengths)
{
    const ReductionCase& c = GetParam();
    // Every strength starts from this same copy.
    const CMatrix source = WithStale(c.source);
    // Cleared so the final check sees only the three reductions below.
    g_bOverflow = 0;

    CMatrix m = source;
    m.RowReduce();
    EXPECT_TRUE(SameMatrix(WithRegion(source, c.rowReduce), m)) << "RowReduce";

    // Reset before each strength, so each one is checked on the source and not on the previous
    // result.
    m = source;
    m.RowEchelonReduce();
    EXPECT_TRUE(SameMatrix(WithRegion(source, c.echelon), m)) << "RowEchelonReduce";

    m = source;
    m.RowCanonicalReduce();
    EXPECT_TRUE(SameMatrix(WithRegion(source, c.canonical), m)) << "RowCanonicalReduce";
    // No table entry is large enough to overflow, so any flag here means a reduction computed
    // something it should not.
    EXPECT_EQ(g_bOverflow, 0);
}

// Test names come from pszName, so the names in the table must be distinct and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(RowReduction, ReductionTest, ::testing::ValuesIn(ReductionCases()),
                         [](const ::testing::TestParamInfo<ReductionCase>& info) { return std::string(info.param.pszName); });

TEST(RowReductionTest, IsZeroIsExact)
{
    // Set field by field to get an unreduced 0/7, so IsZero has to test the numerator and not
    // expect the form 0/1.
    CElement zeroOverSeven;
    zeroOverSeven.m_kind = kindFraction;
    zeroOverSeven.m_num = 0;
    zeroOverSeven.m_den = 7;
    // Zero means exactly zero. Signed zeros in both parts count as zero. The smallest positive
    // fraction, an imaginary 1e-300, the smallest subnormal and a blank are all nonzero.
    const struct
    {
        CElement e;
        bool bZero;
    } cases[] = {
        {Fraction(0), true}, {zeroOverSeven, true}, {Float(0.0), true}, {Float(-0.0, -0.0), true},
        {Fraction(1, 2147483647), false}, {Float(0.0, 1e-300), false}, {Float(4.9e-324), false}, {Blank(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsZero(c.e), c.bZero) << Describe(c.e);
}

// A float residue that elimination leaves behind is a pivot like any other entry.
TEST(RowReductionTest, NoToleranceForResidues)
{
    // 0.3 + 0.1 * -(0.3 / 0.1) is 2^-54, not 0.
    const CMatrix source = MakeMatrix(2, 2, {Float(0.1), Float(0.3), Float(0.3), Float(0.9)});
    CMatrix m = source;
    m.RowReduce();
    // Column 0 of row 2 keeps the residue as a float instead of being cleared.
    ASSERT_EQ(m.m_elem[1][0].m_kind, kindFloat);
    EXPECT_NE(m.m_elem[1][0].m_re, 0.0);
    EXPECT_LT(std::fabs(m.m_elem[1][0].m_re), 1e-15);

    m = source;
    // Echelon reduction takes that residue as row 2's pivot and writes it as the exact fraction 1,
    // like every leading one.
    m.RowEchelonReduce();
    EXPECT_TRUE(SameElement(Fraction(1), m.m_elem[1][0]));
}

TEST(RowReductionTest, Steps)
{
    CMatrix m = WithStale(MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6), Fraction(7), Fraction(8), Fraction(9)}));
    const CMatrix before = m;
    // Swapping a row with itself must leave the matrix as it was, stale entries included.
    m.SwapRows(2, 2);
    EXPECT_TRUE(SameMatrix(before, m));
    m.SwapRows(1, 3);
    EXPECT_TRUE(SameMatrix(WithRegion(before, MakeMatrix(3, 3, {Fraction(7), Fraction(8), Fraction(9), Fraction(4), Fraction(5), Fraction(6), Fraction(1), Fraction(2), Fraction(3)})), m));

    // Every column is processed, also those left of a pivot.
    m = before;
    // The target row comes first, then the source row. [4,5,6] + (-4)*[1,2,3] = [0,-3,-6], and
    // rows 1 and 3 stay as they were.
    m.AddRowMultiple(2, 1, Fraction(-4));
    EXPECT_TRUE(SameMatrix(WithRegion(before, MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(-3), Fraction(-6), Fraction(7), Fraction(8), Fraction(9)})), m));

    // Equal leading columns keep their order; zero rows go last.
    CMatrix s = WithStale(MakeMatrix(4, 3, {Fraction(0), Fraction(0), Fraction(0), Fraction(0), Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(0), Fraction(0), Fraction(5), Fraction(6)}));
    const CMatrix sBefore = s;
    // The leading columns are none, 1, 0 and 1 in 0-based terms. [3,0,0] comes first. [0,1,2] and
    // [0,5,6] keep their order. The zero row goes last.
    s.SortRowsByLead();
    EXPECT_TRUE(SameMatrix(
        WithRegion(sBefore, MakeMatrix(4, 3, {Fraction(3), Fraction(0), Fraction(0), Fraction(0), Fraction(1), Fraction(2), Fraction(0), Fraction(5), Fraction(6), Fraction(0), Fraction(0), Fraction(0)})), s));
}

TEST(RowReductionTest, OverflowSetsFlagAndRunsOn)
{
    g_bOverflow = 0;
    // Eliminating between pivots 1/65536 and 1/65537 multiplies denominators whose product is near
    // 2^32, beyond 32 bits. The reduction still finishes and keeps its shape.
    CMatrix m = MakeMatrix(2, 2, {Fraction(1, 65536), Fraction(1), Fraction(1, 65537), Fraction(1)});
    m.RowCanonicalReduce();
    EXPECT_EQ(g_bOverflow, 1);
    EXPECT_EQ(m.m_nRows, 2);
    // Cleared again, since this plain TEST has no fixture to reset the global.
    g_bOverflow = 0;
}

TEST(RowReductionTest, DamagedCountsStayInsideTheBlock)
{
    // -1, 9 and 32767, the int16 maximum, all lie outside 0 to kMaxSize. The whole block is
    // filled, so any entry read is defined. The test checks only that nothing faults and that the
    // count is untouched.
    for (int nCount : {-1, 9, 32767}) {
        CMatrix m(nCount, nCount);
        for (int i = 0; i < CMatrix::kMaxSize; ++i)
            for (int j = 0; j < CMatrix::kMaxSize; ++j)
                m.m_elem[i][j] = Fraction((i * 3 + j * 5) % 7 - 3);
        m.RowCanonicalReduce();
        EXPECT_EQ(m.m_nRows, nCount);
    }
}

} // namespace
