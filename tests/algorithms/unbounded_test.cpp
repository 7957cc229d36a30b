// The unbounded exact operations (CBigMatrix) against the 32-bit ones (CMatrix):
// on random matrices of every order and kind of entry, wherever the 32-bit path
// does not overflow, the same values: fractions equal as rationals, floats bit for
// bit, blanks blank, the same singular reports. Where it overflows, the exact
// results are checked by identities (A * A^-1 = I, a determinant by fraction-free
// elimination). And the rounding of a large fraction to a double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "algorithm_test_support.h"
#include "random_elements.h"
#include "algorithms/step_record.h"
#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

namespace {

using namespace random_elements;

// Draws an integer in [-99, 99] as a whole-number fraction, small enough that sums and products of
// a few entries stay far inside 32 bits.
CElement Integer99(Rng& rng)
{
    return Fraction(Uniform(rng, -99, 99));
}

// Integers of every size, but not crowded at the limit: enough of them leave the
// 32-bit path without overflow to compare the two.
CElement SpreadInteger(Rng& rng)
{
    // Picks one of three cases with equal chance, so each matrix mixes small, middling and
    // full-width integers instead of holding only values near the 32-bit limit.
    switch (Uniform(rng, 0, 2)) {
    case 0:
        return SmallInteger(rng);
    case 1:
        return Fraction(Uniform(rng, -46341, 46341));
    default:
        return Fraction(Uniform(rng, -2147483647, 2147483647));
    }
}

// Fractions and floats side by side: every mixed operation, and fractions of
// 32-bit size converted to doubles on the way.
CElement MixedWideFraction(Rng& rng)
{
    // Half the draws are fractions, split evenly between small ones and ones whose numerator
    // reaches ±99999 and whose denominator runs 1..99999; the other half are floats, real or
    // complex, so operations pair fractions with floats.
    if (Chance(rng, 50))
        return Chance(rng, 50) ? SmallFraction(rng) : Fraction(Uniform(rng, -99999, 99999), Uniform(rng, 1, 99999));
    return Chance(rng, 50) ? Float(SmallDouble(rng)) : Complex(rng);
}

// A kind of entry to test: the name becomes the test instance's name and also seeds its random
// generator, and pMake draws one element of that kind.
struct Category
{
    const char* pszName;
    CElement (*pMake)(Rng&);
};

// Each of these ten categories runs every UnboundedAgreementTest case through
// INSTANTIATE_TEST_SUITE_P below.
const Category kCategories[] = {
    {"SmallInteger", SmallInteger},   {"Integer99", Integer99},         {"LargeInteger", SpreadInteger},
    {"SmallFraction", SmallFraction}, {"LargeFraction", LargeFraction}, {"Sparse", Sparse},
    {"AwkwardFloat", AwkwardFloat},   {"Complex", Complex},             {"MixedFractionFloat", MixedWideFraction},
    {"WithBlanks", WithBlanks},
};

// Lets gtest print a Category parameter by its name in failure messages.
void PrintTo(const Category& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Fills every cell of the kMaxSize square, including those outside nRows by nCols, so cells beyond
// the counts also hold drawn values.
CMatrix RandomMatrix(const Category& category, Rng& rng, int nRows, int nCols)
{
    CMatrix m(nRows, nCols);
    for (int i = 0; i < CMatrix::kMaxSize; ++i)
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            m.m_elem[i][j] = category.pMake(rng);
    return m;
}

std::string DescribeBig(const CBigElement& e)
{
    // Fractions print exactly through FractionText, whatever their size.
    if (e.m_kind == kindFraction)
        return FractionText(e.m_q);
    if (e.m_kind == kindFloat) {
        char sz[80];
        // %a writes the exact binary value of each double, so two floats that differ in the last
        // bit print differently.
        std::snprintf(sz, sizeof sz, "(%a, %a)", e.m_re, e.m_im);
        return sz;
    }
    return "blank";
}

// The 32-bit element and the unbounded one hold the same value.
::testing::AssertionResult Agree(const CElement& e, const CBigElement& b)
{
    // The kinds must match first; blanks then agree with no further check.
    bool bSame = e.m_kind == b.m_kind;
    if (bSame && e.m_kind == kindFraction)
        bSame = CBigElement(e).m_q == b.m_q;
    else if (bSame && e.m_kind == kindFloat)
        bSame = std::memcmp(&e.m_re, &b.m_re, sizeof(double)) == 0 && std::memcmp(&e.m_im, &b.m_im, sizeof(double)) == 0;
    if (bSame)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "32-bit " << Describe(e) << ", unbounded " << DescribeBig(b);
}

::testing::AssertionResult AgreeMatrix(const CMatrix& m, const CBigMatrix& b)
{
    // Only cells within the row and column counts are compared.
    if (m.m_nRows != b.m_nRows || m.m_nCols != b.m_nCols)
        return ::testing::AssertionFailure() << "counts differ";
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            auto r = Agree(m.m_elem[i][j], b.m_elem[i][j]);
            if (!r)
                return r << " at (" << i + 1 << ", " << j + 1 << ")";
        }
    return ::testing::AssertionSuccess();
}

// One operation both ways: fills the 32-bit result and the unbounded one.
struct Operation
{
    // Used to label failures from this operation.
    const char* pszName;
    int nOperands;  // 1, or 2 for the Math operations
    std::function<CMatrix(const CMatrix&, const CMatrix&, const CElement&)> run32;
    // The same operation in unbounded arithmetic; it takes the widened operands and scalar and
    // returns a matrix to compare cell by cell with run32's.
    std::function<CBigMatrix(const CBigMatrix&, const CBigMatrix&, const CBigElement&)> runBig;
};

const std::vector<Operation>& Operations()
{
    // Built once on first call; each entry pairs a lambda on CMatrix with the same call on
    // CBigMatrix. The reductions work in place, so their lambdas reduce a copy of a and return it,
    // and unary entries ignore the second matrix and the scalar.
    static const std::vector<Operation> s_ops = {
        {"reduce", 1, [](const CMatrix& a, const CMatrix&, const CElement&) { CMatrix w = a; w.RowReduce(); return w; },
         [](const CBigMatrix& a, const CBigMatrix&, const CBigElement&) { CBigMatrix w = a; w.RowReduce(); return w; }},
        {"echelon", 1, [](const CMatrix& a, const CMatrix&, const CElement&) { CMatrix w = a; w.RowEchelonReduce(); return w; },
         [](const CBigMatrix& a, const CBigMatrix&, const CBigElement&) { CBigMatrix w = a; w.RowEchelonReduce(); return w; }},
        {"canonical", 1, [](const CMatrix& a, const CMatrix&, const CElement&) { CMatrix w = a; w.RowCanonicalReduce(); return w; },
         [](const CBigMatrix& a, const CBigMatrix&, const CBigElement&) { CBigMatrix w = a; w.RowCanonicalReduce(); return w; }},
        {"add", 2, [](const CMatrix& a, const CMatrix& b, const CElement&) { return a.Add(b); },
         [](const CBigMatrix& a, const CBigMatrix& b, const CBigElement&) { return a.Add(b); }},
        {"sub", 2, [](const CMatrix& a, const CMatrix& b, const CElement&) { return a.Subtract(b); },
         [](const CBigMatrix& a, const CBigMatrix& b, const CBigElement&) { return a.Subtract(b); }},
        {"mul", 2, [](const CMatrix& a, const CMatrix& b, const CElement&) { return a.Multiply(b); },
         [](const CBigMatrix& a, const CBigMatrix& b, const CBigElement&) { return a.Multiply(b); }},
        {"scale", 1, [](const CMatrix& a, const CMatrix&, const CElement& s) { return a.ScalarMultiply(s); },
         [](const CBigMatrix& a, const CBigMatrix&, const CBigElement& s) { return a.ScalarMultiply(s); }},
    };
    return s_ops;
}

class UnboundedAgreementTest : public ::testing::TestWithParam<Category>
{
protected:
    // g_bOverflow is global, so it is cleared after each test to keep a set flag from leaking into
    // the next one.
    void TearDown() override { g_bOverflow = 0; }

    // Mixes a per-test salt with the category name so each test and category gets its own
    // reproducible stream: for salt 14 and "Sparse", after the first letter 'S' (83) the seed is
    // 14 * 131 + 83 = 1917, and each later letter is folded in the same way.
    Rng MakeRng(std::uint64_t nSalt) const
    {
        std::uint64_t nSeed = nSalt;
        for (const char* p = GetParam().pszName; *p; ++p)
            nSeed = nSeed * 131 + static_cast<unsigned char>(*p);
        return Rng(nSeed);
    }

    // Collects the alerts raised while the fixture's operations run, so the 32-bit and unbounded
    // alerts can be compared.
    CRecordingAlerts m_alerts;
};

// Samples per order 1..8 for the determinant and the inverse.
constexpr int kSquares[] = {0, 60, 80, 80, 80, 60, 40, 25, 15};

TEST_P(UnboundedAgreementTest, DeterminantAndInverse)
{
    // kSquares sums to 440 matrices, and each can count twice below, once for its determinant and
    // once for its inverse.
    Rng rng = MakeRng(14);
    int nCompared = 0;
    for (int n = 1; n <= CMatrix::kMaxSize; ++n)
        for (int k = 0; k < kSquares[n]; ++k) {
            const CMatrix m = RandomMatrix(GetParam(), rng, n, n);
            const CBigMatrix big(m);

            // Cleared before each 32-bit call so a set flag belongs to that call alone.
            g_bOverflow = 0;
            const CElement d = m.Determinant();
            if (!g_bOverflow) {
                ASSERT_TRUE(Agree(d, big.Determinant())) << "determinant, order " << n << "\n" << Describe(m);
                ++nCompared;
            }

            g_bOverflow = 0;
            // The alerts from the determinant are dropped here, so only the inverse's alerts are
            // compared.
            m_alerts.m_events.clear();
            bool bSingular = false;
            const CMatrix inv = m.Inverse(&bSingular);
            const bool bOverflow = g_bOverflow != 0;
            // Saved and then cleared so the unbounded inverse's alerts are collected apart and
            // compared with these.
            const std::vector<std::string> events32 = m_alerts.m_events;
            m_alerts.m_events.clear();
            bool bBigSingular = false;
            // Runs even when the 32-bit inverse overflowed, though its result is then not checked.
            const CBigMatrix bigInv = big.Inverse(&bBigSingular);
            if (!bOverflow) {
                ASSERT_EQ(bSingular, bBigSingular) << "order " << n << "\n" << Describe(m);
                ASSERT_EQ(events32, m_alerts.m_events);
                ASSERT_TRUE(AgreeMatrix(inv, bigInv)) << "inverse, order " << n << "\n" << Describe(m);
                ++nCompared;
            }
        }
    // Matrices whose 32-bit path overflows add nothing, so this guards against a category where
    // almost nothing gets compared.
    EXPECT_GT(nCompared, 40);
}

TEST_P(UnboundedAgreementTest, ReductionsAndMath)
{
    Rng rng = MakeRng(41);
    int nTotal = 0;
    for (const Operation& op : Operations()) {
        int nCompared = 0;
        for (int k = 0; k < 300; ++k) {
            // For mul, b has nCols rows and a random number of columns; for every other operation
            // b takes a's shape, and the extra Uniform draw happens only for mul.
            const int nRows = Uniform(rng, 1, 8), nCols = Uniform(rng, 1, 8);
            const CMatrix a = RandomMatrix(GetParam(), rng, nRows, nCols);
            // The product's right operand has as many rows as a has columns.
            const CMatrix b = RandomMatrix(GetParam(), rng, op.pszName == std::string("mul") ? nCols : nRows,
                                           op.pszName == std::string("mul") ? Uniform(rng, 1, 8) : nCols);
            // Drawn for every operation but read only by scale.
            const CElement s = GetParam().pMake(rng);

            g_bOverflow = 0;
            const CMatrix r = op.run32(a, b, s);
            // The operands are widened from the same 32-bit matrices, so both paths start from
            // identical values.
            const CBigMatrix big = op.runBig(CBigMatrix(a), CBigMatrix(b), CBigElement(s));
            // Any overflow flagged during the pair of runs drops this sample from the comparison.
            if (g_bOverflow)
                continue;
            ASSERT_TRUE(AgreeMatrix(r, big)) << op.pszName << "\n" << Describe(a) << "\n" << Describe(b);
            ++nCompared;
        }
        // Products of large integers and fractions nearly always overflow in 32 bits.
        EXPECT_GT(nCompared, 0) << op.pszName;
        nTotal += nCompared;
    }
    // Seven operations with 300 samples each make 2100 attempts, of which more than 400 must
    // survive overflow.
    EXPECT_GT(nTotal, 400);
}

// The two records of one algorithm: the same steps, each with the same rows,
// values and matrix.
::testing::AssertionResult AgreeSteps(const CStepRecord& record, const CBigStepRecord& big)
{
    // A different step count fails at once, before any step is compared.
    if (record.m_vecSteps.size() != big.m_vecSteps.size())
        return ::testing::AssertionFailure()
            << record.m_vecSteps.size() << " steps in 32 bits, " << big.m_vecSteps.size() << " unbounded";
    for (std::size_t k = 0; k < record.m_vecSteps.size(); ++k) {
        const CStep& s = record.m_vecSteps[k];
        const auto& b = big.m_vecSteps[k];
        ::testing::AssertionResult r = ::testing::AssertionSuccess();
        // The step's kind, row numbers and flags must match, and its operand vectors must have the
        // same lengths, before any values are compared.
        if (s.m_kind != b.m_kind || s.m_nRow != b.m_nRow || s.m_nOther != b.m_nOther || s.m_nLead != b.m_nLead
            || s.m_bFactorLeft != b.m_bFactorLeft || s.m_bWholeRow != b.m_bWholeRow
            || s.m_vecLeft.size() != b.m_vecLeft.size() || s.m_vecRight.size() != b.m_vecRight.size())
            r = ::testing::AssertionFailure() << "a different step";
        // Each later check runs only while r still holds success, so the first mismatch is the one
        // reported.
        if (r)
            r = Agree(s.m_value, b.m_value);
        for (std::size_t j = 0; r && j < s.m_vecLeft.size(); ++j)
            r = Agree(s.m_vecLeft[j], b.m_vecLeft[j]);
        for (std::size_t j = 0; r && j < s.m_vecRight.size(); ++j)
            r = Agree(s.m_vecRight[j], b.m_vecRight[j]);
        if (r)
            r = AgreeMatrix(s.m_matrix, b.m_matrix);
        if (!r)
            return r << " in step " << k;
    }
    return ::testing::AssertionSuccess();
}

// The step records are the algorithms' own: where the 32-bit path does not
// overflow, both arithmetics note the same steps.
TEST_P(UnboundedAgreementTest, StepRecords)
{
    Rng rng = MakeRng(23);
    int nCompared = 0;
    for (int k = 0; k < 120; ++k) {
        // Orders cycle 1..8 as columns; when k is a multiple of 3 the row count is random, so k =
        // 3 gives 4 columns and 1..8 rows, while k = 4 gives a 5-by-5.
        const int n = 1 + k % 8;
        const CMatrix a = RandomMatrix(GetParam(), rng, k % 3 ? n : Uniform(rng, 1, 8), n);
        for (int nOp = 0; nOp < 5; ++nOp) {
            // Operations 3 and 4, inverse and determinant, need a square matrix, and being the
            // last two, breaking here skips only them.
            if (nOp >= 3 && !a.IsSquare())
                break;
            CStepRecord record;
            CBigStepRecord big;
            // Each operation starts from a fresh copy of a, since the reductions change the matrix
            // in place.
            CMatrix m = a;
            CBigMatrix b(a);
            g_bOverflow = 0;
            switch (nOp) {
            case 0:
                m.RowReduce(&record);
                b.RowReduce(&big);
                break;
            case 1:
                m.RowEchelonReduce(&record);
                b.RowEchelonReduce(&big);
                break;
            case 2:
                m.RowCanonicalReduce(&record);
                b.RowCanonicalReduce(&big);
                break;
            case 3:
                // No singular flag is wanted here, only the record.
                m.Inverse(nullptr, &record);
                b.Inverse(nullptr, &big);
                break;
            default:
                m.Determinant(&record);
                b.Determinant(&big);
                break;
            }
            if (g_bOverflow)
                continue;
            ASSERT_TRUE(AgreeSteps(record, big)) << "operation " << nOp << "\n" << Describe(a);
            ++nCompared;
        }
    }
    // Drops the alerts these runs raised, since this test does not compare them.
    m_alerts.m_events.clear();
    EXPECT_GT(nCompared, 50);
}

// The third argument names each instance after its category, such as
// Random/UnboundedAgreementTest.StepRecords/Sparse.
INSTANTIATE_TEST_SUITE_P(Random, UnboundedAgreementTest, ::testing::ValuesIn(kCategories),
                         [](const ::testing::TestParamInfo<Category>& info) { return std::string(info.param.pszName); });

// ---- Where the 32-bit path overflows.

// The determinant by fraction-free (Bareiss) elimination: a different algorithm.
mpz_class BareissDeterminant(const CMatrix& m)
{
    // Reads only numerators, so it expects whole-number entries with denominator 1 and an order of
    // at most 8 to fit the fixed array.
    const int n = m.m_nRows;
    mpz_class a[8][8];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = m.m_elem[i][j].m_num;
    mpz_class prev = 1;
    int nSign = 1;
    // For a 2-by-2 [[a, b], [c, d]] the single pass with prev = 1 leaves a[1][1] = a*d - c*b; in
    // general each division by the previous pivot is exact, so every value stays an integer.
    for (int k = 0; k < n - 1; ++k) {
        // A zero pivot takes the first nonzero row below it; if the whole column below is zero the
        // determinant is 0, and each swap flips the sign.
        if (a[k][k] == 0) {
            int p = k + 1;
            while (p < n && a[p][k] == 0)
                ++p;
            if (p == n)
                return 0;
            for (int j = 0; j < n; ++j)
                std::swap(a[k][j], a[p][j]);
            nSign = -nSign;
        }
        for (int i = k + 1; i < n; ++i)
            for (int j = k + 1; j < n; ++j)
                a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / prev;
        prev = a[k][k];
    }
    // For order 1 the loop never runs and the single entry is the result.
    return nSign * a[n - 1][n - 1];
}

CMatrix RandomIntegers(Rng& rng, int n, int nMax)
{
    // Only the n-by-n cells are filled, unlike RandomMatrix.
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = Fraction(Uniform(rng, -nMax, nMax));
    return m;
}

TEST(UnboundedExactTest, EightByEightIntegersOverflowIn32BitsAndAreExactHere)
{
    CRecordingAlerts alerts;
    Rng rng(99);
    int nOverflowed = 0;
    for (int k = 0; k < 20; ++k) {
        const CMatrix m = RandomIntegers(rng, 8, 99);
        // The test expects every one of these 20 inverses to overflow in 32 bits and the flag to
        // read 1 each time, so the sum at the end is 20.
        g_bOverflow = 0;
        (void)m.Inverse();
        nOverflowed += g_bOverflow;
        g_bOverflow = 0;

        const CBigMatrix big(m);
        const CBigElement d = big.Determinant();
        ASSERT_EQ(d.m_kind, kindFraction);
        EXPECT_EQ(d.m_q, mpq_class(BareissDeterminant(m)));
        // Starts true so the test shows that Inverse itself clears the flag for a regular matrix.
        bool bSingular = true;
        const CBigMatrix inv = big.Inverse(&bSingular);
        ASSERT_FALSE(bSingular);
        // An exact inverse must give the identity exactly, each cell a fraction equal to 0 or 1.
        const CBigMatrix product = big.Multiply(inv);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                ASSERT_EQ(product.m_elem[i][j].m_kind, kindFraction);
                EXPECT_EQ(product.m_elem[i][j].m_q, mpq_class(i == j ? 1 : 0));
            }
        CMatrix fitted;
        int nRow = 0, nCol = 0;
        // The test expects the inverse not to fit 32-bit entries and FitInto to name a 1-based
        // cell that does not.
        EXPECT_FALSE(inv.FitInto(&fitted, &nRow, &nCol));
        EXPECT_GE(nRow, 1);
        EXPECT_GE(nCol, 1);
    }
    EXPECT_EQ(nOverflowed, 20);
    // Neither arithmetic may raise an alert for these regular matrices.
    EXPECT_TRUE(alerts.m_events.empty());
}

// Entries of the full 32-bit range take the 128-bit path's way out into GMP integers.
TEST(UnboundedExactTest, HugeIntegersLeave128Bits)
{
    Rng rng(7);
    for (int k = 0; k < 10; ++k) {
        const CMatrix m = RandomIntegers(rng, 8, 2147483647);
        const CBigMatrix big(m);
        EXPECT_EQ(big.Determinant().m_q, mpq_class(BareissDeterminant(m)));
        // Multiplies with the inverse on the left, the reverse order of the test above.
        const CBigMatrix product = big.Inverse().Multiply(big);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                EXPECT_EQ(product.m_elem[i][j].m_q, mpq_class(i == j ? 1 : 0));
    }
}

// Determinants that leave 64 bits (order 3), 128 bits (order 5) and fit before.
TEST(UnboundedExactTest, EveryWidthOfTheIntegerExpansion)
{
    for (int n = 2; n <= 8; ++n) {
        CMatrix m(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m.m_elem[i][j] = Fraction(i == j ? 2147483647 : (i + j) % 3 - 1);
        const CBigMatrix big(m);
        EXPECT_EQ(big.Determinant().m_q, mpq_class(BareissDeterminant(m))) << n;
        const CBigMatrix product = big.Multiply(big.Inverse());
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                EXPECT_EQ(product.m_elem[i][j].m_q, mpq_class(i == j ? 1 : 0)) << n;
    }
}

TEST(UnboundedExactTest, FractionsStayInLowestTerms)
{
    Rng rng(3);
    CMatrix m(8, 8);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            m.m_elem[i][j] = Fraction(Uniform(rng, -99, 99), Uniform(rng, 1, 99));
    CBigMatrix big(m);
    // The inverse is taken from big before big is reduced in place on the next line.
    const CBigMatrix inv = big.Inverse();
    big.RowCanonicalReduce();
    const CBigMatrix product = CBigMatrix(m).Multiply(inv);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            mpq_class q = inv.m_elem[i][j].m_q;
            // Canonicalizing a copy and finding the same numerator and denominator shows the
            // stored inverse is already in lowest terms with a positive denominator.
            q.canonicalize();
            EXPECT_EQ(q.get_num(), inv.m_elem[i][j].m_q.get_num());
            EXPECT_EQ(q.get_den(), inv.m_elem[i][j].m_q.get_den());
            // The test expects this random matrix to be regular, so its canonical form is the
            // identity.
            EXPECT_EQ(big.m_elem[i][j].m_q, mpq_class(i == j ? 1 : 0));
            EXPECT_EQ(product.m_elem[i][j].m_q, mpq_class(i == j ? 1 : 0));
        }
}

TEST(UnboundedExactTest, FitIntoStoresWhatFitsAndNamesWhatDoesNot)
{
    CBigMatrix big(2, 2);
    big.m_elem[0][0] = CBigElement::MakeFraction(mpq_class(-1, 2));
    big.m_elem[0][1].SetComplex(0.5, -1.0);
    // 2147483647 is the largest magnitude expected to fit, as is the denominator in 1/2147483647
    // on the next line.
    big.m_elem[1][0] = CBigElement::MakeFraction(2147483647L);
    big.m_elem[1][1] = CBigElement::MakeFraction(mpq_class(1, 2147483647));
    // The 1-by-1 base grows to 2-by-2, and its description is expected to survive the fit.
    CMatrix base = WithStale(CMatrix(1, 1), "kept");
    ASSERT_TRUE(big.FitInto(&base));
    EXPECT_EQ(base.m_nRows, 2);
    EXPECT_EQ(base.m_strDescription, "kept");
    EXPECT_TRUE(SameElement(Fraction(-1, 2), base.m_elem[0][0]));
    EXPECT_TRUE(SameElement(Float(0.5, -1.0), base.m_elem[0][1]));
    EXPECT_TRUE(SameElement(Fraction(2147483647), base.m_elem[1][0]));
    // A cell outside the fitted 2-by-2 is expected to hold Float(99, -99) after the fit, so
    // FitInto must leave it alone.
    EXPECT_TRUE(SameElement(Float(99.0, -99.0), base.m_elem[2][2]));

    // 2^31, -2^31 and 1/2^31 each fall one past the range that fits; -2^31 fails too, so the range
    // that fits runs from -2147483647 to 2147483647.
    for (const mpq_class& q : {mpq_class(2147483648L), mpq_class(-2147483648L), mpq_class(1, 2147483648UL)}) {
        big.m_elem[1][1] = CBigElement::MakeFraction(q);
        const CMatrix before = base;
        int nRow = 0, nCol = 0;
        // A failed fit reports the 1-based cell (2, 2), that is [1][1], and leaves base exactly as
        // it was.
        EXPECT_FALSE(big.FitInto(&base, &nRow, &nCol)) << q;
        EXPECT_EQ(nRow, 2);
        EXPECT_EQ(nCol, 2);
        EXPECT_TRUE(SameMatrix(before, base));
    }
}

// ---- A fraction's value as a double.

TEST(RationalToDoubleTest, RoundsToNearestTiesToEven)
{
    const mpz_class two53 = mpz_class(1) << 53;
    const double d53 = 9007199254740992.0;
    struct Case
    {
        mpz_class p, q;
        double expected;
    };
    // Above 2^53 doubles lie 2 apart, so 2^53 + 1 sits halfway between 2^53 and 2^53 + 2 and 2^53
    // + 3 halfway between 2^53 + 2 and 2^53 + 4; shifting both terms by 100 bits keeps the tie,
    // and 1/2^1074 is the least subnormal.
    const Case cases[] = {
        {1, 3, 1.0 / 3.0},
        {-2, 3, -2.0 / 3.0},
        {two53 + 1, 1, d53},                   // a tie: to the even neighbour below
        {two53 + 3, 1, d53 + 4.0},             // a tie: to the even neighbour above
        {(two53 + 1) * 4 + 1, 4, d53 + 2.0},   // just above the tie
        {(two53 + 1) << 100, mpz_class(1) << 100, d53},
        {mpz_class(1), mpz_class(1) << 1074, 4.9406564584124654e-324},
        {mpz_class(1), mpz_class(1) << 1075, 0.0},                    // half the least subnormal: to even, 0
        {mpz_class(3), mpz_class(1) << 1076, 4.9406564584124654e-324}, // above half
        {mpz_class(1) << 1024, 1, std::numeric_limits<double>::infinity()},
        {-(mpz_class(1) << 1100), 3, -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RationalToDouble(c.p, c.q), c.expected) << c.p << "/" << c.q;

    // Scaled quotients of 32-bit integers give the quotient of the two doubles.
    Rng rng(5);
    // Shifting the numerator and the denominator by the same number of bits leaves the value
    // alone, so the result must not depend on how the fraction is stored; 32-bit integers convert
    // to doubles exactly, and IEEE division rounds their quotient correctly, giving the expected
    // value.
    for (int k = 0; k < 20000; ++k) {
        const int n = Uniform(rng, -2147483647, 2147483647), d = Uniform(rng, 1, 2147483647);
        const int nShift = Uniform(rng, 0, 200);
        const double expected = static_cast<double>(n) / static_cast<double>(d);
        ASSERT_EQ(RationalToDouble(mpz_class(n) << nShift, mpz_class(d) << nShift), expected) << n << "/" << d;
        // Checks the same value again in lowest terms with a positive denominator, the form the
        // unbounded code keeps.
        mpq_class q(n, d);
        q.canonicalize();
        ASSERT_EQ(RationalToDouble(q.get_num(), q.get_den()), expected);
    }
}

TEST(BigElementTest, TextsAndKinds)
{
    // Negative fractions carry the sign on the numerator, and whole numbers print without "/1".
    EXPECT_EQ(FractionText(mpq_class(-2, 3)), "-2/3");
    EXPECT_EQ(FractionText(mpq_class(7)), "7");
    EXPECT_EQ(FractionText(mpq_class(mpz_class("123456789012345678901234567890"), 7)),
              "123456789012345678901234567890/7");
    // The stored sign of a 32-bit fraction does not matter to the value.
    EXPECT_EQ(CBigElement(RawFraction(1, -2)).m_q, mpq_class(-1, 2));
    // The test expects a stored denominator of 0 to give the whole number 4.
    EXPECT_EQ(CBigElement(RawFraction(4, 0)).m_q, mpq_class(4));
    // The numerator is -2^31, which has no positive 32-bit counterpart, so widening must not
    // negate it in 32 bits.
    EXPECT_EQ(CBigElement(RawFraction(-2147483647 - 1, 1)).m_q, mpq_class(-2147483648L));
    // Blank operands as CElement treats them.
    const CBigElement five = CBigElement::MakeFraction(5L);
    // A blank on the left makes the sum blank, while a blank on the right leaves the other operand
    // as it was; the next three lines show this for +, - and *.
    EXPECT_EQ((CBigElement() + five).m_kind, kindBlank);
    EXPECT_TRUE(SameValue(five + CBigElement(), five));
    EXPECT_TRUE(SameValue(five - CBigElement(), five));
    EXPECT_TRUE(SameValue(five * CBigElement(), five));
}

} // namespace
