// The exact results' texts: a common denominator factored out where that is
// shorter, and the factored form denotes the very entries.
#include <gtest/gtest.h>

#include <string>

#include "exchange/exact_text.h"
#include "tests/support/builders.h"

namespace {

CBigMatrix Big(const TextRows& rows)
{
    return CBigMatrix(MatrixFromTexts(rows));
}

TEST(ExactResultText, ACommonDenominatorIsFactoredOutWhereThatIsShorter)
{
    // The exact inverse of an 8 x 8 whose 32-bit inverse overflows: 64 fractions over one denominator.
    const CBigMatrix inverse = CBigMatrix(OverflowingEightByEight()).Inverse();
    mpz_class d;
    CBigMatrix integers;
    ASSERT_TRUE(FactorsOutDenominator(inverse, &d, &integers));
    EXPECT_EQ(d, 26700220);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            ASSERT_EQ(integers.m_elem[i][j].m_q.get_den(), 1);
            EXPECT_EQ(integers.m_elem[i][j].m_q / d, inverse.m_elem[i][j].m_q) << i << ", " << j;
        }
    const std::string strText = WriteExactResult(inverse, EExchangeFormat::Tsv, EPrecision::Grid, false);
    EXPECT_EQ(strText, "(1/26700220) *\n" + WriteExactMatrix(integers, EExchangeFormat::Tsv));
    EXPECT_LT(strText.size(), WriteExactMatrix(inverse, EExchangeFormat::Tsv).size());
    EXPECT_EQ(WriteExactResult(inverse, EExchangeFormat::Latex, EPrecision::Grid, false),
              "\\frac{1}{26700220}" + WriteExactMatrix(integers, EExchangeFormat::Latex));
    // Every entry whole when asked.
    EXPECT_EQ(WriteExactResult(inverse, EExchangeFormat::Tsv, EPrecision::Grid, true),
              WriteExactMatrix(inverse, EExchangeFormat::Tsv));

    // Not factored: integers, a float among the fractions, a blank, a form no shorter.
    const CBigMatrix whole[] = { Big({ { "1", "2" }, { "3", "4" } }), Big({ { "1/3", "0.5" } }),
                                 Big({ { "-2", "1" }, { "3/2", "-1/2" } }), Big({ { "1/7" } }) };
    for (const CBigMatrix& m : whole) {
        EXPECT_FALSE(FactorsOutDenominator(m, &d, &integers)) << WriteExactMatrix(m, EExchangeFormat::Tsv);
        EXPECT_EQ(WriteExactResult(m, EExchangeFormat::Tsv, EPrecision::Grid, false),
                  WriteExactMatrix(m, EExchangeFormat::Tsv));
    }
}

} // namespace
