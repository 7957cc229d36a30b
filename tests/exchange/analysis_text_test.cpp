// What the analysis steps read like, for a system of each kind, and the JSON
// strings the command line builds its objects of.
#include <gtest/gtest.h>

#include "analysis/lu.h"
#include "analysis/solve.h"
#include "exchange/analysis_text.h"
#include "tests/support/builders.h"

namespace {

// Row 2 of this A is twice row 1, so its rank is at most 2 and a right-hand side is consistent
// only when its second entry is twice its first, as 20 is of 10 and 21 is not.
const TextRows kA = { { "1", "2", "3", "4" }, { "2", "4", "6", "8" }, { "1", "0", "1", "0" } };

// Solves kA X = b with b given one row per row of A, and renders the recorded steps at grid
// precision, as LaTeX when bLatex is set and as tab-separated text otherwise.
std::string SolveSteps(const TextRows& b, bool bLatex = false)
{
    CAnalysisSteps steps;
    Solve(MatrixFromTexts(kA), MatrixFromTexts(b), &steps);
    return bLatex ? WriteAnalysisStepsLatex(steps, EPrecision::Grid) : WriteAnalysisStepsText(steps, EPrecision::Grid);
}

TEST(AnalysisText, InfinitelyManySolutionsAreReadOffTheReducedForm)
{
    const std::string str = SolveSteps({ { "10" }, { "20" }, { "2" } });
    // rfind at position 0 returns 0 only when the text begins with this start block; B is from
    // column 5 because A has 4 columns.
    EXPECT_EQ(str.rfind("# start: [A|B], B from column 5\n1\t2\t3\t4\t10\n", 0), 0u) << str;
    // From the reduced rows 1 0 1 0 | 2 and 0 1 1 2 | 4: with x3 = x4 = 0, X0 = (2, 4, 0, 0); x3 =
    // 1 gives x1 = -1 and x2 = -1; x4 = 1 gives x2 = -2.
    for (const char* psz : {
             "\n# R2 <-> R3\n",
             "\n# R1 <- R1 + (-2) R2\n1\t0\t1\t0\t2\n0\t1\t1\t2\t4\n0\t0\t0\t0\t0\n",
             "\n# pivot columns: 1, 2; free columns: 3, 4; rank 2, nullity 2\n\n",
             "\n# particular solution X0: free variables 0, each pivot variable read off its row\n2\n4\n0\n0\n",
             "\n# x3 = 1, the other free variables 0: null space vector\n-1\n-1\n1\n0\n",
             "\n# x4 = 1, the other free variables 0: null space vector\n0\n-2\n0\n1\n",
         })
        EXPECT_NE(str.find(psz), std::string::npos) << psz;
    EXPECT_NE(str.find("# every solution: X0 + t1 v1 + t2 v2, for any numbers t\n"), std::string::npos);

    const std::string tex = SolveSteps({ { "10" }, { "20" }, { "2" } }, true);
    EXPECT_NE(tex.find("[A \\mid B] = \\left[\\begin{array}{cccc|c} 1 & 2 & 3 & 4 & 10 \\\\"), std::string::npos) << tex;
    EXPECT_NE(tex.find("&X = X_0 + t_{1} v_{1} + t_{2} v_{2}\n\\end{align*}\n"), std::string::npos);
}

TEST(AnalysisText, NoSolutionNamesTheRowThatReadsZeroIsNonzero)
{
    const std::string str = SolveSteps({ { "10" }, { "21" }, { "2" } });
    // After R2 <-> R3 the last row is 2 4 6 8 | 21, and subtracting twice row 1 leaves 0 0 0 0 |
    // 1.
    EXPECT_NE(str.find("\n# row 3 reads 0 = 1: no solution\n"), std::string::npos) << str;
    EXPECT_EQ(str.find("particular"), std::string::npos);
}

TEST(AnalysisText, LuStepsSayWhereEachMultiplierGoes)
{
    CAnalysisSteps steps;
    // The zero at (1,1) forces an exchange first, giving rows 1 1 1, 0 2 1, 2 4 5; R3 - 2 R1 = 0 2
    // 3, and the multiplier 2 is stored at L(3,1).
    Lu(MatrixFromTexts({ { "0", "2", "1" }, { "1", "1", "1" }, { "2", "4", "5" } }), &steps);
    const std::string str = WriteAnalysisStepsText(steps, EPrecision::Grid);
    EXPECT_NE(str.find("# R1 <-> R2 in U, P and the finished columns of L: U\n"), std::string::npos) << str;
    EXPECT_NE(str.find("# R3 <- R3 + (-2) R1, so L(3,1) = 2: U\n1\t1\t1\n0\t2\t1\n0\t2\t3\n\n# L so far\n1\t0\t0\n0\t1\t0\n2\t0\t1\n"),
              std::string::npos);
    const std::vector<CShownAnalysisStep> shown = ShownAnalysisSteps(steps);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].m_vecMatrices.size(), 3u); // U, L and P
}

TEST(AnalysisText, JsonStringsEscapeWhatJsonNeeds)
{
    EXPECT_EQ(JsonString("1\t2\n\"q\" \\ \x01 é"), "\"1\\t2\\n\\\"q\\\" \\\\ \\u0001 é\"");
}

} // namespace
