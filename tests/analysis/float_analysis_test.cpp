// The floating-point analysis against answers known by hand, within a few
// units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "analysis/lu.h"
#include "analysis/solve.h"
#include "analysis/subspaces.h"
#include "tests/support/builders.h"

namespace {

using Complex = std::complex<double>;

// Float inputs give float results, so each entry read back is expected to be of kind kindFloat.
Complex At(const CBigMatrix& m, int i, int j)
{
    const CBigElement& e = m.m_elem[i][j];
    EXPECT_EQ(e.m_kind, kindFloat);
    return { e.m_re, e.m_im };
}

// Absolute tolerance; the expected values below are all near 1 in size.
constexpr double kClose = 1e-12;

// NumPy's default rank rule: a singular value counts if it exceeds the largest one times max(m, n)
// times machine epsilon.
TEST(FloatRank, DecidesAsNumPyDoes)
{
    struct
    {
        TextRows a;
        int nRank;
    } cases[] = {
        { { { "1.0", "2" }, { "2", "4" } }, 1 },
        { { { "1.0", "2" }, { "3", "4" } }, 2 },
        // Singular values 2 and 5e-16, below 2 * 2 * epsilon * 2: rank 1.
        { { { "1.0", "1" }, { "1", "1.000000000000001" } }, 1 },
        { { { "0.0", "0" }, { "0", "0" } }, 0 },
        { { { "1,1", "2" }, { "1", "2" } }, 2 },
        { { { "1,1", "2,2" }, { "1", "2" } }, 1 },
        { { { "0,1", "1" }, { "-1", "0,1" } }, 1 },
    };
    for (const auto& c : cases) {
        const CRank rank = Rank(MatrixFromTexts(c.a));
        EXPECT_EQ(rank.m_nRank, c.nRank) << c.a[0][0];
        // Rank plus nullity must equal the column count, taken from the first row's length.
        EXPECT_EQ(rank.m_nRank + rank.m_nNullity, static_cast<int>(c.a[0].size()));
    }
}

TEST(FloatSolve, KnownSolutions)
{
    // 2x + y = 3 and x + 3y = 5 give 0.8 and 1.4, the 4/5 and 7/5 of the exact table.
    const CSolution real = Solve(MatrixFromTexts({ { "2.0", "1" }, { "1", "3" } }), MatrixFromTexts({ { "3" }, { "5" } }));
    ASSERT_EQ(real.m_kind, ESolutions::One);
    EXPECT_NEAR(At(real.m_x, 0, 0).real(), 0.8, kClose);
    EXPECT_NEAR(At(real.m_x, 1, 0).real(), 1.4, kClose);

    // [1 i; 0 1] x = [1 + i; i]: x2 = i, x1 = 1 + i - i * i = 2 + i.
    const CSolution complex =
        Solve(MatrixFromTexts({ { "1.0", "0,1" }, { "0", "1" } }), MatrixFromTexts({ { "1,1" }, { "0,1" } }));
    ASSERT_EQ(complex.m_kind, ESolutions::One);
    EXPECT_NEAR(std::abs(At(complex.m_x, 0, 0) - Complex(2, 1)), 0.0, kClose);
    EXPECT_NEAR(std::abs(At(complex.m_x, 1, 0) - Complex(0, 1)), 0.0, kClose);

    // The second row reads 2 times the first on the left but 3 against 2 on the right. So the rank
    // is 1 while the augmented rank is 2.
    const CSolution none = Solve(MatrixFromTexts({ { "1.0", "2" }, { "2", "4" } }), MatrixFromTexts({ { "1" }, { "3" } }));
    EXPECT_EQ(none.m_kind, ESolutions::None);
    EXPECT_EQ(none.m_nRank, 1);
    EXPECT_EQ(none.m_nAugmentedRank, 2);

    // x + y = 2: the least-norm solution (1, 1) and the direction (1, -1)/sqrt 2.
    const CSolution many = Solve(MatrixFromTexts({ { "1.0", "1" } }), MatrixFromTexts({ { "2" } }));
    ASSERT_EQ(many.m_kind, ESolutions::Infinite);
    EXPECT_NEAR(At(many.m_x, 0, 0).real(), 1.0, kClose);
    EXPECT_NEAR(At(many.m_x, 1, 0).real(), 1.0, kClose);
    ASSERT_EQ(many.m_null.m_nCols, 1);
    // The sign of the direction is fixed as (+, -).
    EXPECT_NEAR(At(many.m_null, 0, 0).real(), std::sqrt(0.5), kClose);
    EXPECT_NEAR(At(many.m_null, 1, 0).real(), -std::sqrt(0.5), kClose);
}

TEST(FloatSubspaces, OrthonormalBasesAndPivotColumns)
{
    const CMatrix a = MatrixFromTexts({ { "1.0", "2", "3" }, { "2", "4", "6" } });
    // [1 2 3; 2 4 6] has rank 1, so its null space is two-dimensional.
    const CBigMatrix null = NullSpace(a);
    ASSERT_EQ(null.m_nRows, 3);
    ASSERT_EQ(null.m_nCols, 2);
    for (int k = 0; k < 2; ++k) {
        Complex dot = 0, norm = 0;
        for (int i = 0; i < 3; ++i) {
            // The product is not conjugated, but every entry here is real. Each basis vector must
            // be orthogonal to (1, 2, 3) and have unit length.
            dot += Complex(i + 1.0) * At(null, i, k);
            norm += std::norm(At(null, i, k));
        }
        EXPECT_NEAR(std::abs(dot), 0.0, kClose);
        EXPECT_NEAR(norm.real(), 1.0, kClose);
    }
    const CBigMatrix columns = ColumnSpace(a);
    ASSERT_EQ(columns.m_nCols, 1);
    // The column basis is A's own pivot column (1, 2), so its entry is exactly 2.0 rather than a
    // normalised value.
    EXPECT_EQ(At(columns, 1, 0).real(), 2.0);
    const CBigMatrix rows = RowSpace(a);
    ASSERT_EQ(rows.m_nRows, 1);
    // The row basis is the unit vector (1, 2, 3) / sqrt 14.
    const double d = std::sqrt(14.0);
    EXPECT_NEAR(At(rows, 0, 0).real(), 1 / d, kClose);
    EXPECT_NEAR(At(rows, 0, 2).real(), 3 / d, kClose);
}

TEST(FloatLu, PartialPivotingFactors)
{
    const CMatrix a = MatrixFromTexts({ { "1.0", "2" }, { "3", "4" } });
    const CLu lu = Lu(a);
    // The larger pivot 3 comes first: L = [1 0; 1/3 1], U = [3 4; 0 2/3].
    EXPECT_EQ(lu.m_p.m_elem[0][1].m_q, 1);
    EXPECT_NEAR(At(lu.m_l, 1, 0).real(), 1.0 / 3.0, kClose);
    EXPECT_EQ(At(lu.m_u, 0, 0).real(), 3.0);
    EXPECT_NEAR(At(lu.m_u, 1, 1).real(), 2.0 / 3.0, kClose);
    // The entry below the pivot is stored as exactly zero.
    EXPECT_EQ(At(lu.m_u, 1, 0).real(), 0.0);
}

} // namespace

namespace {

// Entries near the largest double: the singular values would overflow, and with
// them the tolerance, unless the matrix is scaled first.
TEST(FloatRank, EntriesNearTheLargestDouble)
{
    const CMatrix a = MatrixFromTexts({ { "1e308", "1e308" }, { "1e308", "1e308" } });
    // The true rank is 1, which needs the scaling described above.
    EXPECT_EQ(Rank(a).m_nRank, 1);
    EXPECT_EQ(NullSpace(a).m_nCols, 1);
    const CBigMatrix columns = ColumnSpace(a);
    ASSERT_EQ(columns.m_nCols, 1);
    // The column basis is A's own column, returned unscaled.
    EXPECT_EQ(At(columns, 0, 0).real(), 1e308);
    const CLu lu = Lu(a);
    EXPECT_EQ(At(lu.m_u, 0, 0).real(), 1e308);
    EXPECT_EQ(At(lu.m_l, 1, 0).real(), 1.0);
    // 1e308 (x + y) = 1e308 gives x + y = 1, whose least-norm solution is x = y = 0.5.
    const CSolution s = Solve(a, MatrixFromTexts({ { "1e308" }, { "1e308" } }));
    ASSERT_EQ(s.m_kind, ESolutions::Infinite);
    EXPECT_NEAR(At(s.m_x, 0, 0).real(), 0.5, kClose);
    int nRow = 0, nCol = 0;
    EXPECT_FALSE(FindNonFinite(a, &nRow, &nCol));
    // The NaN is the imaginary part of the fourth entry. It is reported as row 2, column 2,
    // counting from 1.
    EXPECT_TRUE(FindNonFinite(MakeMatrix(2, 2, { Float(1), Fraction(2), Float(3), Float(0, std::nan("")) }), &nRow, &nCol));
    EXPECT_EQ(nRow, 2);
    EXPECT_EQ(nCol, 2);
}

} // namespace
