// The step records against the algorithms: replaying the recorded row operations
// with the element arithmetic, from the operand, gives every recorded matrix and
// the plain member's result bit for bit; the inverse's and the determinant's
// parts are what the plain cofactor expansion makes of them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "algorithm_test_support.h"
#include "algorithms/exact_steps.h"
#include "algorithms/step_record.h"
#include "algorithms/unbounded.h"
#include "matrix/matrix.h"
#include "reference_determinant.h"

namespace {

using Rng = std::mt19937_64;

// Inclusive at both ends.
int Uniform(Rng& rng, int nLow, int nHigh)
{
    return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
}

// Count is the number of kinds; case numbers run through the kinds modulo it. LargeIntegers is
// handled by the default branch.
enum class EKind { Integers, Fractions, Floats, Complex, Mixed, LargeIntegers, Count };

CElement RandomElement(Rng& rng, EKind kind)
{
    // Zeros now and then, so pivots are searched for and rows swapped.
    if (Uniform(rng, 0, 4) == 0)
        return Fraction(0);
    switch (kind) {
    case EKind::Integers:
        return Fraction(Uniform(rng, -9, 9));
    case EKind::Fractions:
        return Fraction(Uniform(rng, -12, 12), Uniform(rng, 1, 7));
    case EKind::Floats:
        return Float(std::uniform_real_distribution<double>(-5.0, 5.0)(rng));
    case EKind::Complex:
        return Float(std::uniform_real_distribution<double>(-5.0, 5.0)(rng),
                     std::uniform_real_distribution<double>(-5.0, 5.0)(rng));
    case EKind::Mixed:
        // Picks one of the first four kinds for each entry. That draw can again return zero, so
        // Mixed matrices hold more zeros than the others.
        return RandomElement(rng, static_cast<EKind>(Uniform(rng, 0, 3)));
    default:
        // Numerators up to two billion over denominators 1 to 3. Sums and products leave the
        // 32-bit range within a few steps.
        return Fraction(Uniform(rng, -2000000000, 2000000000), Uniform(rng, 1, 3));
    }
}

CMatrix RandomMatrix(Rng& rng, int nRows, int nCols, EKind kind)
{
    CMatrix m(nRows, nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            m.m_elem[i][j] = RandomElement(rng, kind);
    // Dependent rows now and then: zero rows, and steps that change nothing.
    if (nRows > 1 && Uniform(rng, 0, 3) == 0)
        for (int j = 0; j < nCols; ++j)
            m.m_elem[nRows - 1][j] = m.m_elem[0][j] * Fraction(Uniform(rng, -2, 2));
    return WithStale(m, "described");
}

// One recorded row operation done again, with the element arithmetic alone.
template <class M>
void Replay(M& m, const CStepOf<M>& step)
{
    using Element = typename M::Element;
    // Row numbers in a step are 1-based, and m_nOther is 0 when the step has no second row.
    const int nCols = m.m_nCols;
    Element* pRow = m.m_elem[step.m_nRow - 1];
    const Element* pOther = step.m_nOther ? m.m_elem[step.m_nOther - 1] : nullptr;
    switch (step.m_kind) {
    case EStep::SwapRows:
        for (int j = 0; j < nCols; ++j)
            std::swap(pRow[j], m.m_elem[step.m_nOther - 1][j]);
        break;
    case EStep::AddMultiple:
        for (int j = 0; j < nCols; ++j)
            pRow[j] = pRow[j] + (step.m_bFactorLeft ? step.m_value * pOther[j] : pOther[j] * step.m_value);
        break;
    case EStep::ScaleRow:
        // m_nLead is the lead's 1-based column, so as a 0-based start it skips the lead itself
        // unless the whole row is scaled. Either way the lead is then written as an exact 1, as
        // the reductions do.
        for (int j = step.m_bWholeRow ? 0 : step.m_nLead; j < nCols; ++j)
            pRow[j] = pRow[j] * step.m_value;
        pRow[step.m_nLead - 1] = Element::MakeFraction(1);
        break;
    default:
        // Any other step kind, such as Start, ends this replay with a failure.
        FAIL() << "not a row operation: " << static_cast<int>(step.m_kind);
    }
}

using Reduction = void (CMatrix::*)();
using RecordedReduction = void (CMatrix::*)(CStepRecord*);

using UnboundedReduction = void (CBigMatrix::*)(CBigStepRecord*);

// One strength of reduction as three member pointers: the plain form, the overload that records
// steps, and the unbounded CBigMatrix form, so one loop can drive all three.
struct CReduction
{
    const char* pszName;
    Reduction pfnPlain;
    RecordedReduction pfnRecorded;
    UnboundedReduction pfnUnbounded;
};

const CReduction kReductions[] = {
    { "RowReduce", &CMatrix::RowReduce, &CMatrix::RowReduce, &CBigMatrix::RowReduce },
    { "RowEchelonReduce", &CMatrix::RowEchelonReduce, &CMatrix::RowEchelonReduce, &CBigMatrix::RowEchelonReduce },
    { "RowCanonicalReduce", &CMatrix::RowCanonicalReduce, &CMatrix::RowCanonicalReduce,
      &CBigMatrix::RowCanonicalReduce },
};

class StepRecordTest : public AlertsTest
{
};

// 800 random operands of 1 to 8 rows and columns, cycling through the kinds. Each is run under all
// three strengths.
TEST_F(StepRecordTest, ReplayedRowOperationsGiveEveryRecordedMatrixAndTheResult)
{
    Rng rng(1313);
    int nSteps = 0;
    for (int nCase = 0; nCase < 800; ++nCase) {
        const EKind kind = static_cast<EKind>(nCase % static_cast<int>(EKind::Count));
        const CMatrix a = RandomMatrix(rng, Uniform(rng, 1, 8), Uniform(rng, 1, 8), kind);
        for (const CReduction& reduction : kReductions) {
            SCOPED_TRACE(std::string(reduction.pszName) + " case " + std::to_string(nCase) + " of " + Describe(a));
            CMatrix plain = a;
            // Reset before each run, so the plain and recorded runs are compared on the overflow
            // each one raises.
            g_bOverflow = 0;
            (plain.*reduction.pfnPlain)();
            const int nPlainOverflow = g_bOverflow;

            CMatrix recorded = a;
            CStepRecord record;
            g_bOverflow = 0;
            (recorded.*reduction.pfnRecorded)(&record);
            EXPECT_EQ(g_bOverflow, nPlainOverflow);
            // Recording must not change the result.
            ASSERT_TRUE(SameMatrix(plain, recorded));

            ASSERT_FALSE(record.IsEmpty());
            ASSERT_EQ(record.m_vecSteps[0].m_kind, EStep::Start);
            ASSERT_TRUE(SameMatrix(a, record.m_vecSteps[0].m_matrix));
            CMatrix replay = a;
            // Step 0 is the Start snapshot. Each later step is replayed on the running matrix and
            // must equal the snapshot stored with it.
            for (std::size_t k = 1; k < record.m_vecSteps.size(); ++k) {
                const CStep& step = record.m_vecSteps[k];
                const CMatrix before = replay;
                Replay(replay, step);
                ASSERT_TRUE(SameMatrix(step.m_matrix, replay)) << "step " << k;
                // A step that changes nothing is left out.
                EXPECT_FALSE(SameMatrix(before, replay)) << "step " << k;
                ++nSteps;
            }
            ASSERT_TRUE(SameMatrix(plain, replay));
        }
    }
    // Confirms the random cases produced enough recorded steps for the checks to mean something.
    EXPECT_GT(nSteps, 10000);
}

// The unbounded record where the 32-bit one overflows: every step follows its
// own row operation, to the plain unbounded result.
TEST_F(StepRecordTest, UnboundedRecordsReplayWhereThirtyTwoBitsOverflow)
{
    Rng rng(1316);
    int nOverflowing = 0;
    for (int nCase = 0; nCase < 60; ++nCase) {
        // Alternates between near-limit fractions and small fractions, 8 x 8 each, so the 32-bit
        // reductions often overflow.
        const EKind kind = nCase % 2 ? EKind::LargeIntegers : EKind::Fractions;
        const CMatrix a = RandomMatrix(rng, 8, 8, kind);
        for (const CReduction& reduction : kReductions) {
            SCOPED_TRACE(std::string(reduction.pszName) + " case " + std::to_string(nCase) + " of " + Describe(a));
            CMatrix m = a;
            g_bOverflow = 0;
            (m.*reduction.pfnPlain)();
            // Counts the 32-bit runs that overflowed, so the last check can confirm the unbounded
            // path really met those cases.
            nOverflowing += g_bOverflow;

            CBigMatrix plain(a), recorded(a);
            CBigStepRecord record;
            (plain.*reduction.pfnUnbounded)(nullptr);
            (recorded.*reduction.pfnUnbounded)(&record);
            // Unbounded elements are compared by value with SameValues.
            ASSERT_TRUE(SameValues(plain, recorded));
            ASSERT_FALSE(record.IsEmpty());
            CBigMatrix replay(a);
            ASSERT_TRUE(SameValues(replay, record.m_vecSteps[0].m_matrix));
            for (std::size_t k = 1; k < record.m_vecSteps.size(); ++k) {
                Replay(replay, record.m_vecSteps[k]);
                ASSERT_TRUE(SameValues(record.m_vecSteps[k].m_matrix, replay)) << "step " << k;
            }
            ASSERT_TRUE(SameValues(plain, replay));
        }
    }
    // The 32-bit runs above set the global flag; it is cleared for the tests that follow.
    g_bOverflow = 0;
    EXPECT_GT(nOverflowing, 30);
}

// Entries -9..9 whose 32-bit Row Canonical Reduce overflows midway and ends on
// garbage with a zero row. The exact steps replay exactly to the identity (the
// matrix is nonsingular); the 32-bit record agrees with them up to the step
// named as the first it gets wrong, and not at that step.
TEST_F(StepRecordTest, TheExactStepsOfAnEightByEightThatOverflowsReplayToTheIdentity)
{
    const CMatrix a = OverflowingEightByEight();
    // A sentinel 7 shows that the exact recording leaves the global flag alone and reports
    // overflow only in its own m_bOverflow field.
    g_bOverflow = 7;
    const CExactSteps steps = RecordExactSteps(EStepsOp::RowCanonical, a);
    EXPECT_EQ(g_bOverflow, 7); // left as it was
    g_bOverflow = 0;
    ASSERT_TRUE(steps.m_bOverflow);
    ASSERT_GT(steps.m_nFirstOverflow, 0);

    const auto& vecSteps = steps.m_record.m_vecSteps;
    CBigMatrix replay(a);
    // The exact record replays with unbounded arithmetic all the way to the identity that a
    // nonsingular matrix must reach.
    for (std::size_t k = 1; k < vecSteps.size(); ++k) {
        Replay(replay, vecSteps[k]);
        ASSERT_TRUE(SameValues(vecSteps[k].m_matrix, replay)) << "step " << k;
    }
    CMatrix identity(8, 8);
    identity = identity.Identity();
    EXPECT_TRUE(SameValues(CBigMatrix(identity), replay));
    EXPECT_TRUE(SameValues(CBigMatrix(identity), steps.m_result));

    CMatrix m = a;
    CStepRecord record32;
    m.RowCanonicalReduce(&record32);
    EXPECT_EQ(g_bOverflow, 1);
    g_bOverflow = 0;
    // The 32-bit record needs a step at the index named as the first overflow. Every earlier step
    // must match the exact record, and that step must differ from it.
    const std::size_t nFirst = static_cast<std::size_t>(steps.m_nFirstOverflow);
    ASSERT_GT(record32.m_vecSteps.size(), nFirst);
    for (std::size_t k = 0; k < nFirst; ++k)
        ASSERT_TRUE(SameValues(CBigMatrix(record32.m_vecSteps[k].m_matrix), vecSteps[k].m_matrix)) << k;
    EXPECT_FALSE(SameValues(CBigMatrix(record32.m_vecSteps[nFirst].m_matrix), vecSteps[nFirst].m_matrix));
}

TEST_F(StepRecordTest, InverseShowsTheDeterminantCofactorsAdjugateAndScaling)
{
    Rng rng(1314);
    int nSingular = 0;
    for (int nCase = 0; nCase < 320; ++nCase) {
        const EKind kind = static_cast<EKind>(nCase % static_cast<int>(EKind::Count));
        // Orders 1 to 8 in turn, with the kinds cycling independently.
        const int n = 1 + nCase % 8;
        const CMatrix s = RandomMatrix(rng, n, n, kind);
        SCOPED_TRACE("case " + std::to_string(nCase) + " of " + Describe(s));
        bool bPlainSingular = false;
        g_bOverflow = 0;
        const CMatrix plain = s.Inverse(&bPlainSingular);
        const int nPlainOverflow = g_bOverflow;
        // Alerts from the plain call. The recorded call must raise the same number again, so the
        // total doubles: 0 for a nonsingular matrix, 2 for a singular one.
        const std::size_t nPlainAlerts = m_alerts.m_events.size();

        CStepRecord record;
        bool bSingular = false;
        g_bOverflow = 0;
        const CMatrix recorded = s.Inverse(&bSingular, &record);
        EXPECT_EQ(g_bOverflow, nPlainOverflow);
        EXPECT_EQ(bSingular, bPlainSingular);
        ASSERT_TRUE(SameMatrix(plain, recorded));
        // The singular message once, as the plain member gives it.
        EXPECT_EQ(m_alerts.m_events.size(), 2 * nPlainAlerts);
        m_alerts.m_events.clear();

        const std::vector<CStep>& steps = record.m_vecSteps;
        // Start and Determinant always come first, then at least one closing step.
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps[0].m_kind, EStep::Start);
        ASSERT_EQ(steps[1].m_kind, EStep::Determinant);
        EXPECT_TRUE(SameElement(reference::Determinant(s), steps[1].m_value));
        if (bSingular) {
            ++nSingular;
            // A singular operand stops after the determinant, with a Singular step.
            ASSERT_EQ(steps.size(), 3u);
            EXPECT_EQ(steps[2].m_kind, EStep::Singular);
            continue;
        }
        if (n == 1) {
            ASSERT_EQ(steps.size(), 3u);
            // Order 1 records only the reciprocal, and its matrix is the final result.
            EXPECT_EQ(steps[2].m_kind, EStep::Reciprocal);
            EXPECT_TRUE(SameMatrix(plain, steps[2].m_matrix));
            continue;
        }
        // Otherwise there are five steps: the cofactor matrix at [i][j], the adjugate holding it
        // transposed at [j][i], and the scaling by the reciprocal of the recorded determinant.
        ASSERT_EQ(steps.size(), 5u);
        ASSERT_EQ(steps[2].m_kind, EStep::Cofactors);
        ASSERT_EQ(steps[3].m_kind, EStep::Adjugate);
        ASSERT_EQ(steps[4].m_kind, EStep::ScaleMatrix);
        const CElement q = steps[1].m_value.Reciprocal();
        EXPECT_TRUE(SameElement(q, steps[4].m_value));
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const CElement k = reference::Cofactor(s, i, j);
                EXPECT_TRUE(SameElement(k, steps[2].m_matrix.m_elem[i - 1][j - 1]));
                EXPECT_TRUE(SameElement(k, steps[3].m_matrix.m_elem[j - 1][i - 1]));
                // Each final entry is the reference cofactor times q, placed at the transposed
                // position.
                EXPECT_TRUE(SameElement(k * q, steps[4].m_matrix.m_elem[j - 1][i - 1]));
            }
        EXPECT_TRUE(SameMatrix(plain, steps[4].m_matrix));
    }
    // Zero entries and dependent last rows must make enough of the 320 operands singular for that
    // branch to be tested.
    EXPECT_GT(nSingular, 10);
}

TEST_F(StepRecordTest, DeterminantShowsEachMinorAndTheSum)
{
    Rng rng(1315);
    for (int nCase = 0; nCase < 800; ++nCase) {
        const EKind kind = static_cast<EKind>(nCase % static_cast<int>(EKind::Count));
        const int n = 1 + nCase % 8;
        const CMatrix m = RandomMatrix(rng, n, n, kind);
        SCOPED_TRACE("case " + std::to_string(nCase) + " of " + Describe(m));
        g_bOverflow = 0;
        const CElement plain = m.Determinant();
        const int nPlainOverflow = g_bOverflow;
        CStepRecord record;
        g_bOverflow = 0;
        const CElement recorded = m.Determinant(&record);
        EXPECT_EQ(g_bOverflow, nPlainOverflow);
        ASSERT_TRUE(SameElement(plain, recorded));

        const std::vector<CStep>& steps = record.m_vecSteps;
        // Order 1 records only Start, and order 2 records Start and the expansion. Larger orders
        // add one Minor step per first-row column, so order 4 gives 6 steps.
        ASSERT_EQ(steps.size(), n == 1 ? 1u : n == 2 ? 2u : static_cast<std::size_t>(n + 2));
        EXPECT_TRUE(SameMatrix(m, steps[0].m_matrix));
        if (n == 1)
            continue;
        const CStep& sum = steps.back();
        ASSERT_EQ(sum.m_kind, EStep::Expansion);
        ASSERT_EQ(sum.m_vecLeft.size(), static_cast<std::size_t>(n));
        CElement total;
        for (int j = 0; j < n; ++j) {
            if (n > 2) {
                // Minor j sits at index 1 + j, and m_nOther names its deleted column 1-based.
                const CStep& minor = steps[1 + j];
                ASSERT_EQ(minor.m_kind, EStep::Minor);
                EXPECT_EQ(minor.m_nOther, j + 1);
                EXPECT_TRUE(SameElement(reference::Determinant(minor.m_matrix), minor.m_value));
                // Each expansion term pairs a first-row entry on the left with its minor's
                // determinant on the right.
                EXPECT_TRUE(SameElement(m.m_elem[0][j], sum.m_vecLeft[j]));
                EXPECT_TRUE(SameElement(minor.m_value, sum.m_vecRight[j]));
            }
            const CElement t = sum.m_vecLeft[j] * sum.m_vecRight[j];
            // The total starts from the first term itself, then subtracts odd terms and adds even
            // ones, as the reference expansion does. It never adds anything to a starting value,
            // which keeps the sum bit for bit equal to the member's result.
            total = j == 0 ? t : j % 2 ? total - t : total + t;
        }
        EXPECT_TRUE(SameElement(plain, total));
        // The Expansion step holds the determinant both as its value and as the only entry of its
        // matrix.
        EXPECT_TRUE(SameElement(plain, sum.m_value));
        EXPECT_TRUE(SameElement(plain, sum.m_matrix.m_elem[0][0]));
    }
}

} // namespace
