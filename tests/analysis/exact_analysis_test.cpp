// The exact analysis, checked by definition: A X0 = B, A v = 0 for every basis
// vector and as many as the nullity, P A = L U with the factors of their
// shapes, rank = pivots, and against the floating-point rank.
#include <gtest/gtest.h>

#include <climits>

#include "analysis/lu.h"
#include "analysis/powers.h"
#include "analysis/solve.h"
#include "analysis/subspaces.h"
#include "tests/analysis/analysis_support.h"

using namespace analysis_support;

namespace {

// Every basis vector in the null space, independent, as many as the nullity.
void ExpectNullBasis(const CMatrix& a, const CBigMatrix& basis, int nNullity)
{
    // ASSERT leaves this helper on a mismatch. The basis must have one row per column of A and one
    // column per null-space vector, so the product below is well formed.
    ASSERT_EQ(basis.m_nRows, a.m_nCols);
    ASSERT_EQ(basis.m_nCols, nNullity);
    // With nullity zero the basis has no columns, so there is nothing to multiply or to rank.
    if (nNullity == 0)
        return;
    // A times the basis must be exactly zero, so every column lies in the null space. The columns
    // are independent only if the floating-point rank of the basis, converted by Small, equals its
    // column count.
    EXPECT_TRUE(IsZeroMatrix(Big(a).Multiply(basis)));
    EXPECT_EQ(Rank(Small(basis)).m_nRank, nNullity);
}

// One row of the system table. The expected x is read only for ESolutions::One and nRow only for
// ESolutions::None; the Infinite rows leave both empty.
struct CSystem
{
    const char* pszName;
    TextRows a;
    TextRows b;
    ESolutions kind;
    TextRows x;   // One: the solution
    int nRow = 0; // None: the row that reads 0 = c
};

// Worked example, "unique": 2x + y = 3 and x + 3y = 5 give x = 4/5, y = 7/5, since 8/5 + 7/5 = 3
// and 4/5 + 21/5 = 5. In "none", subtracting twice row 1 leaves 0 = 3 - 2 = 1 in row 2, hence nRow
// 2. The row numbers count from 1.
const CSystem kSystems[] = {
    { "unique", { { "2", "1" }, { "1", "3" } }, { { "3" }, { "5" } }, ESolutions::One, { { "4/5" }, { "7/5" } } },
    { "unique, two right-hand sides", { { "1", "2" }, { "3", "4" } }, { { "1", "0" }, { "0", "1" } }, ESolutions::One,
      { { "-2", "1" }, { "3/2", "-1/2" } } },
    { "unique, overdetermined", { { "1", "0" }, { "0", "1" }, { "1", "1" } }, { { "1" }, { "2" }, { "3" } },
      ESolutions::One, { { "1" }, { "2" } } },
    { "pivot needs a swap", { { "0", "1" }, { "1", "0" } }, { { "5" }, { "7" } }, ESolutions::One, { { "7" }, { "5" } } },
    { "none", { { "1", "2" }, { "2", "4" } }, { { "1" }, { "3" } }, ESolutions::None, {}, 2 },
    { "none, zero matrix", { { "0", "0" } }, { { "1" } }, ESolutions::None, {}, 1 },
    { "none in the second column", { { "1", "1" }, { "1", "1" } }, { { "2", "1" }, { "2", "2" } }, ESolutions::None, {}, 2 },
    { "infinite, one equation", { { "1", "2", "3" } }, { { "6" } }, ESolutions::Infinite, {} },
    { "infinite, 3 x 4", { { "1", "2", "3", "4" }, { "2", "4", "6", "8" }, { "1", "0", "1", "0" } },
      { { "10" }, { "20" }, { "2" } }, ESolutions::Infinite, {} },
    { "infinite, zero matrix", { { "0", "0" }, { "0", "0" } }, { { "0" }, { "0" } }, ESolutions::Infinite, {} },
    { "infinite, fractions", { { "1/2", "1/3" }, { "1/4", "1/6" } }, { { "1" }, { "1/2" } }, ESolutions::Infinite, {} },
};

// Each table entry is checked against its expected kind, then by definition rather than by the
// solver's own steps.
TEST(ExactSolve, TableOfSystems)
{
    for (const CSystem& system : kSystems) {
        SCOPED_TRACE(system.pszName);
        const CMatrix a = MatrixFromTexts(system.a), b = MatrixFromTexts(system.b);
        const CSolution s = Solve(a, b);
        ASSERT_EQ(s.m_kind, system.kind);
        // No solution: the reported row must read 0 = c with c nonzero, and the augmented rank
        // must exceed the rank of A.
        if (s.m_kind == ESolutions::None) {
            EXPECT_EQ(s.m_nRow, system.nRow);
            EXPECT_FALSE(s.m_value.IsZero());
            EXPECT_GT(s.m_nAugmentedRank, s.m_nRank);
            // With no solution there is no X to multiply back.
            continue;
        }
        // A X = B holds exactly for both One and Infinite; in the Infinite case X is one
        // particular solution.
        EXPECT_TRUE(SameValues(Big(a).Multiply(s.m_x), Big(b)));
        // A unique solution must match the table exactly. An infinite family is checked through
        // its null basis, whose size is n - rank.
        if (s.m_kind == ESolutions::One)
            EXPECT_TRUE(SameValues(s.m_x, Big(MatrixFromTexts(system.x))));
        else
            ExpectNullBasis(a, s.m_null, a.m_nCols - s.m_nRank);
    }
}

// Systems built backwards from a known solution xTrue, so consistency is known unless b is
// perturbed.
TEST(ExactSolve, RandomSystemsHoldByDefinition)
{
    std::mt19937_64 rng(24);
    std::uniform_int_distribution<int> size(1, 8), entry(-3, 3);
    for (int t = 0; t < 300; ++t) {
        // p is the number of right-hand sides, and r is the target rank, at most min(m, n).
        const int m = size(rng), n = size(rng), p = std::uniform_int_distribution<int>(1, 3)(rng);
        const int r = std::uniform_int_distribution<int>(0, std::min(m, n))(rng);
        const CMatrix a = RandomOfRank(rng, m, n, r);
        CBigMatrix xTrue(n, p);
        // The denominators run from 1 to 3: entry + 3 lies in 0..6, so its remainder mod 3 is
        // 0..2. For example, entry -1 gives 2 % 3 + 1 = 3.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < p; ++j)
                xTrue.m_elem[i][j] = Q(entry(rng), 1 + (entry(rng) + 3) % 3);
        // b = A xTrue, so this system always has xTrue as a solution.
        CBigMatrix b = Big(a).Multiply(xTrue);
        const bool bPerturb = t % 3 == 0;
        // Adding 1/2 to b(1,1) may or may not make the system inconsistent, depending on A. So
        // None is only allowed for perturbed systems, and a perturbed system may still be
        // solvable.
        if (bPerturb)
            b.m_elem[0][0] = b.m_elem[0][0] + Q(1, 2);
        const CSolution s = Solve(a, Small(b));
        // The exact rank is cross-checked against the floating-point rank, a separate algorithm.
        const int nRank = FloatRank(Big(a));
        ASSERT_EQ(s.m_nRank, nRank);
        if (s.m_kind == ESolutions::None) {
            ASSERT_TRUE(bPerturb);
            continue;
        }
        // Whatever X is returned must satisfy A X = b exactly, perturbed or not.
        ASSERT_TRUE(SameValues(Big(a).Multiply(s.m_x), b)) << "t = " << t;
        if (s.m_kind == ESolutions::One) {
            EXPECT_EQ(nRank, n);
            // Only unperturbed systems are known to have xTrue as their unique solution; a
            // perturbed b has a different one.
            if (!bPerturb) {
                EXPECT_TRUE(SameValues(s.m_x, xTrue));
            }
        } else {
            ExpectNullBasis(a, s.m_null, n - nRank);
        }
    }
}

// Rank, null space, column space and row space of random rank-limited matrices, each checked
// against its definition.
TEST(ExactSubspaces, RandomMatricesHoldByDefinition)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> size(1, 8);
    for (int t = 0; t < 300; ++t) {
        const int m = size(rng), n = size(rng);
        const int r = std::uniform_int_distribution<int>(0, std::min(m, n))(rng);
        const CMatrix a = RandomOfRank(rng, m, n, r);
        CAnalysisSteps steps;
        const CRank rank = Rank(a, &steps);
        ASSERT_EQ(rank.m_nRank, FloatRank(Big(a))) << "t = " << t;
        // Rank plus nullity must equal the column count.
        EXPECT_EQ(rank.m_nRank + rank.m_nNullity, n);
        // The rank is the number of pivots the steps read off.
        ASSERT_EQ(steps.m_vecSteps.back().m_kind, EAnalysisStep::Pivots);
        EXPECT_EQ(static_cast<int>(steps.m_vecSteps.back().m_vecPivots.size()), rank.m_nRank);

        ExpectNullBasis(a, NullSpace(a), rank.m_nNullity);

        // Columns of A itself, spanning what A's columns span.
        const CBigMatrix columns = ColumnSpace(a);
        ASSERT_EQ(columns.m_nCols, rank.m_nRank);
        if (rank.m_nRank > 0) {
            EXPECT_EQ(FloatRank(columns), rank.m_nRank);
            // In the transpose, column j of A is row j of at, so a column of A can be read as
            // at.m_elem[j][i].
            const CBigMatrix at = Big(a).Transpose();
            // Each basis column must equal some column of A exactly. Together with its full
            // floating-point rank, this makes it a set of rank independent columns of A, which
            // spans A's column space.
            for (int k = 0; k < columns.m_nCols; ++k) {
                bool bFound = false;
                for (int j = 0; j < n && !bFound; ++j) {
                    bool bSame = true;
                    for (int i = 0; i < m; ++i)
                        bSame = bSame && SameValue(columns.m_elem[i][k], at.m_elem[j][i]);
                    bFound = bSame;
                }
                EXPECT_TRUE(bFound) << "column " << k + 1 << " is not a column of A";
            }
        }

        // Independent rows whose span holds every row of A.
        const CBigMatrix rows = RowSpace(a);
        ASSERT_EQ(rows.m_nRows, rank.m_nRank);
        // This check runs only while the stacked matrix stays at 8 rows or fewer.
        if (rank.m_nRank > 0 && rank.m_nRank + m <= 8) {
            EXPECT_EQ(FloatRank(rows), rank.m_nRank);
            CBigMatrix stacked(rank.m_nRank + m, n);
            for (int i = 0; i < stacked.m_nRows; ++i)
                for (int j = 0; j < n; ++j)
                    stacked.m_elem[i][j] = i < rank.m_nRank ? rows.m_elem[i][j] : Big(a).m_elem[i - rank.m_nRank][j];
            // Stacking A's rows under the basis rows leaves the rank unchanged only if every row
            // of A lies in their span; any row outside it would raise the rank by one.
            EXPECT_EQ(FloatRank(stacked), rank.m_nRank);
        }
    }
}

// LU with row permutation on random rank-limited matrices: P A = L U exactly, P a permutation, L
// unit lower triangular, U in echelon form.
TEST(ExactLu, RandomMatricesFactorExactly)
{
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int> size(1, 8);
    for (int t = 0; t < 300; ++t) {
        const int m = size(rng), n = size(rng);
        const CMatrix a = RandomOfRank(rng, m, n, std::uniform_int_distribution<int>(0, std::min(m, n))(rng));
        const CLu lu = Lu(a);
        ASSERT_EQ(lu.m_p.m_nRows, m);
        ASSERT_EQ(lu.m_l.m_nCols, m);
        ASSERT_EQ(lu.m_u.m_nRows, m);
        ASSERT_EQ(lu.m_u.m_nCols, n);
        // The factorisation must hold exactly as big rationals, not merely to a tolerance.
        EXPECT_TRUE(SameValues(lu.m_p.Multiply(Big(a)), lu.m_l.Multiply(lu.m_u))) << "t = " << t;
        int nLastLead = -1;
        for (int i = 0; i < m; ++i) {
            int nOnes = 0;
            for (int j = 0; j < m; ++j) {
                // Counts the entries equal to 1 in each row of P; exactly one is expected per row.
                nOnes += lu.m_p.m_elem[i][j].m_q == 1;
                // L is checked for zeros strictly above the diagonal; the diagonal is checked for
                // ones below.
                if (j > i) {
                    EXPECT_TRUE(lu.m_l.m_elem[i][j].IsZero());
                }
            }
            EXPECT_EQ(nOnes, 1);
            EXPECT_TRUE(SameValue(lu.m_l.m_elem[i][i], Q(1)));
            // Echelon: each row's lead right of the one above; zero rows last.
            int j = 0;
            while (j < n && lu.m_u.m_elem[i][j].IsZero())
                ++j;
            if (j < n) {
                EXPECT_GT(j, nLastLead) << "t = " << t << ", row " << i + 1;
                nLastLead = j;
            } else {
                nLastLead = n;
            }
        }
    }
}

// Integer powers compared with repeated products and with inverses, over exact fractions.
TEST(ExactPowers, PowersAgreeWithProductsAndInverses)
{
    const CMatrix a = MatrixFromTexts({ { "1", "1/2" }, { "-1", "3" } });
    CBigMatrix p3, pm3, p0, p1;
    ASSERT_EQ(Power(a, 3, &p3), EPower::Ok);
    EXPECT_TRUE(SameValues(p3, Big(a).Multiply(Big(a)).Multiply(Big(a))));
    ASSERT_EQ(Power(a, -3, &pm3), EPower::Ok);
    // A^3 A^-3 must be exactly I, which checks the negative power as an inverse.
    EXPECT_TRUE(SameValues(p3.Multiply(pm3), Identity(2)));
    // Exponent 0 gives the identity and exponent 1 gives A itself.
    ASSERT_EQ(Power(a, 0, &p0), EPower::Ok);
    EXPECT_TRUE(SameValues(p0, Identity(2)));
    ASSERT_EQ(Power(a, 1, &p1), EPower::Ok);
    EXPECT_TRUE(SameValues(p1, Big(a)));

    // A^(a+b) = A^a A^b along an exponent with many bits.
    CBigMatrix p45, p13, p32;
    // 45 = 13 + 32, and in binary 101101 = 1101 + 100000, so the three powers use different sets
    // of bits.
    ASSERT_EQ(Power(a, 45, &p45), EPower::Ok);
    ASSERT_EQ(Power(a, 13, &p13), EPower::Ok);
    ASSERT_EQ(Power(a, 32, &p32), EPower::Ok);
    EXPECT_TRUE(SameValues(p45, p13.Multiply(p32)));
}

TEST(ExactPowers, RefusesSingularInversesAndHugeEntries)
{
    CBigMatrix r;
    // det [1 2; 2 4] = 4 - 4 = 0, so a negative power has no inverse to use.
    EXPECT_EQ(Power(MatrixFromTexts({ { "1", "2" }, { "2", "4" } }), -1, &r), EPower::Singular);
    // 2 to the power 2^21 has about 2^21 bits, so the call returns TooLarge.
    EXPECT_EQ(Power(MatrixFromTexts({ { "2" } }), 1LL << 21, &r), EPower::TooLarge);
    // Exponents of any size where the entries stay small, the extreme ones included.
    const CMatrix swap = MatrixFromTexts({ { "0", "1" }, { "1", "0" } });
    ASSERT_EQ(Power(swap, LLONG_MIN, &r), EPower::Ok);
    EXPECT_TRUE(SameValues(r, Identity(2)));
    ASSERT_EQ(Power(swap, LLONG_MAX, &r), EPower::Ok);
    EXPECT_TRUE(SameValues(r, Big(swap)));
}

TEST(ExactTrace, SumsTheDiagonal)
{
    // 1/2 + 1/3 = 5/6, an exact fraction.
    EXPECT_TRUE(SameValue(Trace(MatrixFromTexts({ { "1/2", "9" }, { "9", "1/3" } })), Q(5, 6)));
    // 0.25 is read as a float, so the sum becomes a float with value 0.75.
    const CBigElement mixed = Trace(MatrixFromTexts({ { "1/2", "0" }, { "0", "0.25" } }));
    EXPECT_EQ(mixed.m_kind, kindFloat);
    EXPECT_EQ(mixed.m_re, 0.75);
}

} // namespace

namespace {

// The fast reduced form (no steps) and Row Canonical Reduce's (with steps) are
// the one unique form: every result read off them is the same, for integers
// that stay in 64 bits, integers that leave them and fractions.
TEST(ExactFastPath, AgreesWithTheStepByStepReduction)
{
    std::mt19937_64 rng(5);
    // kind 0 keeps RandomOfRank's small integers. Kind 1 replaces entries where small > 6 (3 of 19
    // values) with integers up to 2^31 in size. Kind 2 replaces entries where small > 3 (6 of 19)
    // with fractions small/den.
    std::uniform_int_distribution<int> size(1, 8), kind(0, 2), small(-9, 9), den(1, 12);
    std::uniform_int_distribution<std::int32_t> huge(-2147483647, 2147483647);
    for (int t = 0; t < 300; ++t) {
        const int m = size(rng), n = size(rng), p = std::uniform_int_distribution<int>(1, 3)(rng);
        const int nKind = kind(rng);
        // Each call draws its own rank, so a and b have unrelated ranks.
        auto make = [&](int nRows, int nCols) {
            CMatrix x = RandomOfRank(rng, nRows, nCols, std::uniform_int_distribution<int>(0, std::min(nRows, nCols))(rng));
            for (int i = 0; i < nRows; ++i)
                for (int j = 0; j < nCols; ++j)
                    if (nKind == 1 && small(rng) > 6)
                        x.m_elem[i][j] = Fraction(huge(rng));
                    else if (nKind == 2 && small(rng) > 3)
                        x.m_elem[i][j] = Fraction(small(rng), den(rng));
            return x;
        };
        const CMatrix a = make(m, n), b = make(m, p);
        CAnalysisSteps steps;
        // The same a and b go to both paths. Every field of the two results, including the
        // solution and the null basis, must agree.
        const CSolution fast = Solve(a, b), slow = Solve(a, b, &steps);
        ASSERT_EQ(fast.m_kind, slow.m_kind) << "t = " << t;
        EXPECT_EQ(fast.m_nRow, slow.m_nRow);
        EXPECT_EQ(fast.m_nCol, slow.m_nCol);
        EXPECT_EQ(fast.m_nAugmentedRank, slow.m_nAugmentedRank);
        EXPECT_TRUE(SameValues(fast.m_x, slow.m_x)) << "t = " << t;
        EXPECT_TRUE(SameValues(fast.m_null, slow.m_null)) << "t = " << t;
        CAnalysisSteps rowSteps;
        // The row space must also be the same with and without steps.
        EXPECT_TRUE(SameValues(RowSpace(a), RowSpace(a, &rowSteps))) << "t = " << t;
    }
}

} // namespace

namespace {

// Powers without steps take the integers over a common denominator; with steps
// the fractions themselves. Both are the one A^k, and cancelling fractions are
// no reason to refuse.
TEST(ExactPowers, CommonDenominatorPowersAgreeWithTheFractionsOwn)
{
    const CMatrix a = MatrixFromTexts({ { "1/2", "1/3", "0" }, { "-1", "2/5", "1/7" }, { "3", "0", "-2/3" } });
    // The exponents include negatives, which use the inverse, and 33, which sets several bits.
    for (const long long k : { 1LL, 2LL, 7LL, -1LL, -6LL, 33LL }) {
        CBigMatrix plain, stepped;
        CAnalysisSteps steps;
        ASSERT_EQ(Power(a, k, &plain), EPower::Ok);
        ASSERT_EQ(Power(a, k, &stepped, &steps), EPower::Ok);
        EXPECT_TRUE(SameValues(plain, stepped)) << "k = " << k;
    }
    // Idempotent: its integer form doubles at every square, its powers stay A.
    const CMatrix half = MatrixFromTexts({ { "1/2", "1/2" }, { "1/2", "1/2" } });
    CBigMatrix r;
    ASSERT_EQ(Power(half, 1LL << 40, &r), EPower::Ok);
    EXPECT_TRUE(SameValues(r, Big(half)));
}

} // namespace
