// Steps that teach: why each step of a reduction was chosen, the textbook's
// notation beside the shell's, and the determinant by row reduction and along
// the line with the most zeros, both held to the determinant.
#include <gtest/gtest.h>

#include <random>

#include "algorithms/exact_steps.h"
#include "exchange/step_text.h"
#include "tests/support/builders.h"

namespace {

TEST(TeachingSteps, ReasonsAndTextbookTitlesOfAReduction)
{
    const CExactSteps steps =
        RecordExactSteps(EStepsOp::RowCanonical, MatrixFromTexts({ { "0", "2", "4" }, { "1", "1", "1" }, { "3", "5", "7" } }));
    const std::vector<CShownStep> shown = ShownSteps(steps.m_record);
    ASSERT_GE(shown.size(), 5u);
    const struct
    {
        const char* pszTitle;
        const char* pszTextbook;
        const char* pszReason;
    } expected[] = {
        { "R1 <-> R2", "R₁ ↔ R₂", "the leading entry of column 1 is in row 2, so it comes up to row 1" },
        { "R3 <- R3 + (-3) R1", "R₃ ← R₃ − 3R₁", "clear column 1 below the pivot of row 1" },
        { "R3 <- R3 + (-1) R2", "R₃ ← R₃ − R₂", "clear column 2 below the pivot of row 2" },
        { "R2 <- (1/2) R2", "R₂ ← (1/2)R₂", "scale the pivot of row 2 (column 2) to 1" },
    };
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(shown[k + 1].m_strTitle, expected[k].pszTitle);
        EXPECT_EQ(shown[k + 1].m_textbook.English(), expected[k].pszTextbook);
        EXPECT_EQ(shown[k + 1].m_reason.English(), expected[k].pszReason);
    }
    // The shell's text keeps its ASCII titles.
    EXPECT_NE(WriteStepsText(steps.m_record, EPrecision::Grid).find("# R3 <- R3 + (-1) R2\n"), std::string::npos);
}

TEST(TeachingSteps, DeterminantByRowsAndAlongTheLineWithMostZeros)
{
    std::mt19937_64 rng(261);
    std::uniform_int_distribution<int> size(1, 6), entry(-6, 6), zero(0, 2);
    for (int t = 0; t < 100; ++t) {
        const int n = size(rng);
        CMatrix m(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m.m_elem[i][j] = Fraction(zero(rng) == 0 ? 0 : entry(rng));
        const CBigElement d = CBigMatrix(m).Determinant();
        for (const EStepsOp op : { EStepsOp::DeterminantByRows, EStepsOp::DeterminantAlongLine }) {
            const CExactSteps steps = RecordExactSteps(op, m);
            EXPECT_FALSE(steps.m_bOverflow);
            EXPECT_TRUE(SameValue(steps.m_result.m_elem[0][0], d)) << "t = " << t;
        }
    }
    // Floats: each eliminated entry is zero, not a rounding residue that would be
    // taken for a pivot (this one leaves -1.1e-16 below the first).
    const CExactSteps floats =
        RecordExactSteps(EStepsOp::DeterminantByRows, MatrixFromTexts({ { "0.3", "0.1", "1" }, { "0.9", "0.3", "2" }, { "1", "1", "1" } }));
    EXPECT_NEAR(floats.m_result.m_elem[0][0].m_re, 0.2, 1e-12);

    const CMatrix a = MatrixFromTexts({ { "2", "0", "1" }, { "0", "0", "3" }, { "1", "4", "5" } });
    const std::string strLine = WriteStepsText(RecordExactSteps(EStepsOp::DeterminantAlongLine, a).m_record, EPrecision::Grid);
    EXPECT_NE(strLine.find("# expand along row 2, which has the most zeros (2)\n"), std::string::npos) << strLine;
    EXPECT_NE(strLine.find("# det = -(3)(8) = -24\n"), std::string::npos) << strLine;
    const std::string strRows = WriteStepsText(RecordExactSteps(EStepsOp::DeterminantByRows, a).m_record, EPrecision::Grid);
    EXPECT_NE(strRows.find("# det = -(2)(4)(3) = -24: the matrix is triangular, 1 row swap changed the sign\n"),
              std::string::npos)
        << strRows;
}

} // namespace
