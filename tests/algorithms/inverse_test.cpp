/*
 * Tests the inverse, cofactor and adjugate members of CMatrix against worked results. The fixture
 * records alerts in m_alerts, and each test checks that list and the global g_bOverflow flag as
 * well as the returned matrix. Nonsingular fractions must invert exactly and invert back again.
 * Singular matrices must come back unchanged after a beep and the singular message. A single float
 * entry makes the whole result float, with no tolerance for tiny float determinants. Overflow sets
 * the flag without stopping the work, and row and column counts outside the block must not fault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "algorithm_test_support.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"

namespace {

CMatrix Identity(int n)
{
    return CMatrix(n, n).Identity();
}

// Takes the matrix by value and returns the labelled copy, so a case can be built inline; the
// label is printed when a singular case fails.
CMatrix Described(CMatrix m, const char* pszDescription)
{
    m.m_strDescription = pszDescription;
    return m;
}

class InverseTest : public AlertsTest
{
protected:
    // The whole alert sequence expected from a singular matrix, a beep and then the message text.
    // Comparing the full vector also fails on extra or reordered alerts.
    const std::vector<std::string> m_singular = {"beep", LoadString(IDS_SINGULAR)};
};

TEST_F(InverseTest, ExactInverses)
{
    // Worked example for the first case: det [[1,2],[3,4]] = 4 - 6 = -2, the adjugate is
    // [[4,-2],[-3,1]], and times -1/2 that gives [[-2,1],[3/2,-1/2]]. The order 2 and 3 results
    // carry no description, although the first source is labelled.
    const struct
    {
        CMatrix source;
        CMatrix expected;
    } cases[] = {
        {MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4)}, "gone"), MakeMatrix(2, 2, {Fraction(-2), Fraction(1), Fraction(3, 2), Fraction(-1, 2)})},
        {MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(1), Fraction(4), Fraction(5), Fraction(6), Fraction(0)}),
         MakeMatrix(3, 3, {Fraction(-24), Fraction(18), Fraction(5), Fraction(20), Fraction(-15), Fraction(-4), Fraction(-5), Fraction(4), Fraction(1)})},
        {MakeMatrix(3, 3, {Fraction(2), Fraction(0), Fraction(0), Fraction(0), Fraction(3), Fraction(0), Fraction(0), Fraction(0), Fraction(4)}),
         MakeMatrix(3, 3, {Fraction(1, 2), Fraction(0), Fraction(0), Fraction(0), Fraction(1, 3), Fraction(0), Fraction(0), Fraction(0), Fraction(1, 4)})},
        // One row: the reciprocal in a copy that keeps the description.
        {MakeMatrix(1, 1, {Fraction(4)}, "kept"), MakeMatrix(1, 1, {Fraction(1, 4)}, "kept")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameMatrix(c.expected, c.source.Inverse()));
        // Inverting the expected matrix drops any description, so the source's label is copied on
        // before the round trip is compared.
        CMatrix back = c.expected.Inverse();
        back.m_strDescription = c.source.m_strDescription;
        EXPECT_TRUE(SameMatrix(c.source, back)) << "the inverse of the inverse";
    }
    // These inputs are small exact fractions, so no alert is raised and no product leaves the
    // 32-bit range.
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_EQ(g_bOverflow, 0);
}

TEST_F(InverseTest, IdentityGivesItself)
{
    for (int n = 1; n <= CMatrix::kMaxSize; ++n)
        EXPECT_TRUE(SameMatrix(Identity(n), Identity(n).Inverse())) << n;
}

TEST_F(InverseTest, SingularIsReportedAndComesBackUnchanged)
{
    // Each determinant is zero: 0; 1*4 - 2*2; the 1..9 matrix, whose rows are in arithmetic
    // progression; and a float matrix whose second row is twice the first. The last row of the
    // float case holds imaginary units and -0.0.
    const CMatrix cases[] = {
        Described(MakeMatrix(1, 1, {Fraction(0)}), "one"),
        Described(MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(2), Fraction(4)}), "two"),
        Described(MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(4), Fraction(5), Fraction(6), Fraction(7), Fraction(8), Fraction(9)}), "three"),
        Described(MakeMatrix(3, 3, {Float(1), Float(2), Float(3), Float(2), Float(4), Float(6), Float(0, 1), Float(0, 1), Float(-0.0)}), "float"),
    };
    for (const CMatrix& s : cases) {
        // Cleared for each case, so the comparison sees only that inverse's alerts.
        m_alerts.m_events.clear();
        EXPECT_TRUE(SameMatrix(s, s.Inverse()));
        EXPECT_EQ(m_alerts.m_events, m_singular) << s.m_strDescription;
    }
}

TEST_F(InverseTest, FloatDeterminantMakesEveryEntryFloat)
{
    // The determinant 2 * 4 * 1 is float because of the one float entry. Its reciprocal 1/8 then
    // turns every adjugate entry float, even the exact zeros. The entry [0][0] is the cofactor 4 *
    // 1 = 4 times 1/8, which is 0.5.
    const CMatrix s = MakeMatrix(3, 3, {Fraction(2), Fraction(0), Fraction(0), Fraction(0), Float(4), Fraction(0), Fraction(0), Fraction(0), Fraction(1)});
    const CMatrix r = s.Inverse();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(r.m_elem[i][j].m_kind, kindFloat) << i << ", " << j;
    EXPECT_EQ(r.m_elem[1][1].m_re, 0.25);
    EXPECT_EQ(r.m_elem[0][0].m_re, 0.5);
}

// No tolerance: a rounding residue is a determinant like any other.
TEST_F(InverseTest, TinyResidueIsNotSingular)
{
    // In doubles 0.1 * 0.9 - 0.3 * 0.3 is not 0. Inverse must treat that residue as a real
    // determinant and divide by it, so [0][0] = 0.9 / d exceeds 1e15.
    const CMatrix s = MakeMatrix(2, 2, {Float(0.1), Float(0.3), Float(0.3), Float(0.9)});
    const CElement d = s.Determinant();
    ASSERT_FALSE(IsZero(d));
    ASSERT_LT(std::fabs(d.m_re), 1e-15);
    const CMatrix r = s.Inverse();
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_GT(std::fabs(r.m_elem[0][0].m_re), 1e15);
}

TEST_F(InverseTest, OverflowSetsFlagAndRunsToTheEnd)
{
    // The upper block's determinant 65536 * 32768 - 1 = 2147483647 fits in 32 bits, but the
    // product 2^31 does not. The flag is set, and the third row still comes out as an exact
    // fraction.
    const CMatrix s = MakeMatrix(3, 3, {Fraction(65536), Fraction(1), Fraction(0), Fraction(1), Fraction(32768), Fraction(0), Fraction(0), Fraction(0), Fraction(1)});
    const CMatrix r = s.Inverse();
    EXPECT_EQ(g_bOverflow, 1);
    EXPECT_EQ(r.m_nRows, 3);
    EXPECT_EQ(r.m_elem[2][2].m_kind, kindFraction);
}

TEST_F(InverseTest, CofactorAndAdjugate)
{
    const CMatrix w = MakeMatrix(2, 2, {Fraction(1), Fraction(2), Fraction(3), Fraction(4)}, "gone");
    // Positions are 1-based. Cofactor (1,2) is (-1)^3 times the entry 3 left after deleting row 1
    // and column 2. The cofactor matrix [[4,-3],[-2,1]] is transposed into the adjugate.
    EXPECT_TRUE(SameElement(Fraction(-3), w.Cofactor(1, 2)));
    EXPECT_TRUE(SameElement(Fraction(1), w.Cofactor(2, 2)));
    EXPECT_TRUE(SameMatrix(MakeMatrix(2, 2, {Fraction(4), Fraction(-2), Fraction(-3), Fraction(1)}), w.Adjugate()));

    const CMatrix w3 = MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(1), Fraction(4), Fraction(5), Fraction(6), Fraction(0)}, "gone");
    // Cofactor (1,2) = -(0*0 - 4*5) = 20. The determinant is 1*(-24) - 2*(-20) + 3*(-15) = 1, so
    // this adjugate equals the inverse expected in ExactInverses.
    EXPECT_TRUE(SameElement(Fraction(20), w3.Cofactor(1, 2)));
    EXPECT_TRUE(SameMatrix(MakeMatrix(3, 3, {Fraction(-24), Fraction(18), Fraction(5), Fraction(20), Fraction(-15), Fraction(-4), Fraction(-5), Fraction(4), Fraction(1)}), w3.Adjugate()));
}

// Shapes the commands never pass: a non-square matrix takes minors of
// (rows - 1) x (cols - 1) entries, an undefined one ends with an undefined
// result, damaged counts stay inside the block. None of them may fault.
TEST_F(InverseTest, ShapesTheCommandsNeverPass)
{
    const CMatrix k3 = MakeMatrix(3, 3, {Fraction(1), Fraction(2), Fraction(3), Fraction(0), Fraction(1), Fraction(4), Fraction(5), Fraction(6), Fraction(0)});
    // Every pairing of counts from -1 to 9 is tried, cast into the 16-bit count fields. The
    // indices (0,0) and (9,9) fall outside the 1-based range. Results are ignored; the test passes
    // if nothing faults.
    for (int nRows : {-1, 0, 1, 2, 3, 9})
        for (int nCols : {-1, 0, 1, 2, 3, 9}) {
            CMatrix s = k3;
            s.m_nRows = static_cast<std::int16_t>(nRows);
            s.m_nCols = static_cast<std::int16_t>(nCols);
            s.Inverse();
            s.Adjugate();
            s.Cofactor(0, 0);
            s.Cofactor(1, 2);
            s.Cofactor(9, 9);
            s.Determinant();
        }
    // The 2 x 3 matrix: the minors of its 2 x 3 positions are 1 x 2, and the
    // cofactor of (2, 1) is -1 times the determinant of (2, 3).
    CMatrix wide = k3;
    wide.m_nRows = 2;
    // The adjugate takes the transposed shape 3 x 2. The cofactor of (2,1) deletes row 2 and
    // column 1 and leaves the minor [2,3]. Its determinant reads only the first entry of its
    // single row, 2, so the adjugate's [0][1] is -2.
    const CMatrix adjugate = wide.Adjugate();
    EXPECT_EQ(adjugate.m_nRows, 3);
    EXPECT_EQ(adjugate.m_nCols, 2);
    EXPECT_TRUE(SameElement(Fraction(-2), adjugate.m_elem[0][1]));
}

} // namespace
