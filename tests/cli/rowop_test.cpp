// tessarin-cli rowop: a student's own row operations, in order; their steps
// (ASCII names that read back, the echelon forms reached, the determinant's
// factor), refusals before anything is done, the 32-bit overflow, --unbounded
// and --into as a workbench.
#include <gmpxx.h>

#include <random>

#include "cli_runner.h"

namespace {

struct CRowOpCase
{
    std::vector<std::string> vecArgs;
    const char* pszOut;
};

void PrintTo(const CRowOpCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

class CliRowOp : public ::testing::TestWithParam<CRowOpCase>
{
};

TEST_P(CliRowOp, PrintsWhatTheOperationsMake)
{
    EXPECT_CLI_OK(RunCli(GetParam().vecArgs), GetParam().pszOut);
}

INSTANTIATE_TEST_SUITE_P(InOrder, CliRowOp, ::testing::Values(
    CRowOpCase{ { "rowop", "1 2; 3 4", "R2 <- R2 - 3 R1", "R2 <- (-1/2) R2" }, "1\t2\n0\t1\n" },
    // The same two operations in either order give different matrices.
    CRowOpCase{ { "rowop", "1 2; 3 4", "R1 <-> R2", "R2 <- R2 - 3 R1" }, "3\t4\n-8\t-10\n" },
    CRowOpCase{ { "rowop", "1 2; 3 4", "R2 <- R2 - 3 R1", "R1 <-> R2" }, "0\t-2\n1\t2\n" },
    // The textbook's signs, no blanks, lower case, a divisor.
    CRowOpCase{ { "rowop", "1 2; 3 4; 5 6", "R\u2082 \u2190 R\u2082 \u2212 4R\u2081", "r1<->r3", "R1 <- R1/2" },
                "5/2\t3\n-1\t-4\n1\t2\n" },
    // Floats as the grid shows them, or every digit; a complex factor; a wide matrix.
    CRowOpCase{ { "rowop", "1.0 2", "R1 <- R1/3" }, "0.333333\t2/3\n" },
    CRowOpCase{ { "--full", "rowop", "1.0 2", "R1 <- R1/3" }, "0.3333333333333333\t2/3\n" },
    CRowOpCase{ { "rowop", "1 2 3; 4 5 6", "R1 <- (1,2) R1", "R2 <- R2 + R1/2" },
                "1.0+2.0i\t2.0+4.0i\t3.0+6.0i\n4.5+1.0i\t6.0+2.0i\t7.5+3.0i\n" }));

INSTANTIATE_TEST_SUITE_P(Steps, CliRowOp, ::testing::Values(
    // Typed in the textbook's signs, named in ASCII; the form reached, the determinant's factor.
    CRowOpCase{ { "--steps", "rowop", "0 2 4; 1 1 1; 2 4 10", "R\u2081 \u2194 R\u2082", "R3 <- R3 - 2 R1",
                  "R3<-R3-R2" },
                "# start\n0\t2\t4\n1\t1\t1\n2\t4\t10\n\n"
                "# R1 <-> R2\n1\t1\t1\n0\t2\t4\n2\t4\t10\n\n"
                "# R3 <- R3 + (-2) R1\n1\t1\t1\n0\t2\t4\n0\t2\t8\n\n"
                "# R3 <- R3 + (-1) R2\n1\t1\t1\n0\t2\t4\n0\t0\t4\n\n"
                "# row echelon form\n\n"
                "# det(start) = det(result) / (-1)\n\n"
                "# result\n1\t1\t1\n0\t2\t4\n0\t0\t4\n" },
    CRowOpCase{ { "--steps", "rowop", "1 2; 3 4", "R2 <- R2 - 3 R1", "R2 <- -R2/2", "R1 <- R1 - 2 R2" },
                "# start\n1\t2\n3\t4\n\n"
                "# R2 <- R2 + (-3) R1\n1\t2\n0\t-2\n\n# row echelon form\n\n"
                "# R2 <- (-1/2) R2\n1\t2\n0\t1\n\n"
                "# R1 <- R1 + (-2) R2\n1\t0\n0\t1\n\n# reduced row echelon form\n\n"
                "# det(start) = det(result) / (-1/2)\n\n"
                "# result\n1\t0\n0\t1\n" },
    // A start already reduced, forms left and reached again; a wide matrix has no determinant.
    CRowOpCase{ { "--steps", "rowop", "1 0 2; 0 1 3", "R1 <-> R2", "R1 <-> R2", "R2 <- 2 R2" },
                "# start\n1\t0\t2\n0\t1\t3\n\n# reduced row echelon form\n\n"
                "# R1 <-> R2\n0\t1\t3\n1\t0\t2\n\n# no longer in row echelon form\n\n"
                "# R1 <-> R2\n1\t0\t2\n0\t1\t3\n\n# reduced row echelon form\n\n"
                "# R2 <- (2) R2\n1\t0\t2\n0\t2\t6\n\n# row echelon form, no longer reduced\n\n"
                "# result\n1\t0\t2\n0\t2\t6\n" },
    // Additions alone keep the determinant. A float factor is named with every
    // digit, so that it reads back; the matrices at the grid's precision.
    CRowOpCase{ { "--steps", "rowop", "1 2; 3 4", "R2 <- R2 + R1" },
                "# start\n1\t2\n3\t4\n\n# R2 <- R2 + (1) R1\n1\t2\n4\t6\n\n"
                "# det(start) = det(result)\n\n# result\n1\t2\n4\t6\n" },
    CRowOpCase{ { "--steps", "rowop", "3 0; 0 1", "R1 <- R1 / 3.0" },
                "# start\n3\t0\n0\t1\n\n# row echelon form\n\n# R1 <- (0.3333333333333333) R1\n1.0\t0.0\n0\t1\n\n"
                "# reduced row echelon form\n\n# det(start) = det(result) / (0.333333)\n\n# result\n1.0\t0.0\n0\t1\n" },
    // Entries beyond 32 bits (--unbounded) are neither 0 nor 1: the leading 2^32 makes
    // a row echelon form that is not reduced.
    CRowOpCase{ { "--unbounded", "--steps", "rowop", "65536 1; 65536 2", "R1 <- 65536 R1", "R2 <- R2 - (1/65536) R1" },
                "# start\n65536\t1\n65536\t2\n\n"
                "# R1 <- (65536) R1\n4294967296\t65536\n65536\t2\n\n"
                "# R2 <- R2 + (-1/65536) R1\n4294967296\t65536\n0\t1\n\n# row echelon form\n\n"
                "# det(start) = det(result) / (65536)\n\n# result\n4294967296\t65536\n0\t1\n" },
    // LaTeX: a chain of arrows, each form beside its matrix, the determinant last.
    CRowOpCase{ { "--steps", "--latex", "rowop", "2 4; 1 3", "R1 <-> R2", "R2 <- R2 - 2 R1", "R2 <- R2/(-2)" },
                "\\begin{align*}\n"
                "&\\begin{bmatrix}\n2 & 4 \\\\\n1 & 3\n\\end{bmatrix}\\\\\n"
                "&\\xrightarrow{R_1 \\leftrightarrow R_2}\\begin{bmatrix}\n1 & 3 \\\\\n2 & 4\n\\end{bmatrix}\\\\\n"
                "&\\xrightarrow{R_2 \\leftarrow R_2 - 2 R_1}\\begin{bmatrix}\n1 & 3 \\\\\n0 & -2\n\\end{bmatrix}"
                "\\quad\\text{row echelon form}\\\\\n"
                "&\\xrightarrow{R_2 \\leftarrow -\\tfrac{1}{2} R_2}"
                "\\begin{bmatrix}\n1 & 3 \\\\\n0 & 1\n\\end{bmatrix}\\\\\n"
                "&\\det(\\text{start}) = \\frac{\\det(\\text{result})}{\\tfrac{1}{2}}\n"
                "\\end{align*}\n" }));

// The blocks of a steps output, each "# title" and the lines under it.
std::vector<std::pair<std::string, std::string>> Blocks(const std::string& strOut)
{
    std::vector<std::pair<std::string, std::string>> vec;
    std::size_t nAt = 0;
    while (nAt < strOut.size()) {
        const std::size_t nTitleEnd = strOut.find('\n', nAt);
        std::size_t nEnd = strOut.find("\n\n", nTitleEnd);
        nEnd = nEnd == std::string::npos ? strOut.size() : nEnd + 1;
        vec.emplace_back(strOut.substr(nAt + 2, nTitleEnd - nAt - 2),
                         strOut.substr(nTitleEnd + 1, nEnd - nTitleEnd - 1));
        nAt = nEnd + 1;
    }
    return vec;
}

std::string Literal(std::string str)
{
    str.pop_back(); // the last row's line break
    for (char& ch : str)
        ch = ch == '\t' ? ' ' : ch == '\n' ? ';' : ch;
    return str;
}

mpq_class ExactDet(const std::string& strMatrix)
{
    const CRun run = RunCli({ "--unbounded", "det", strMatrix });
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
    return mpq_class(run.m_strOut.substr(0, run.m_strOut.size() - 1));
}

// Random reductions written every way a student may: the steps end on the plain
// result, each name reads back as its operation, and the factor relates the two
// determinants.
TEST(CliRowOpSteps, EndOnTheResultReadBackAndRelateTheDeterminants)
{
    std::mt19937 rng(26);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const kEntries[] = { "0", "1", "-2", "3/4", "5", "-5/3", "2", "0", "7", "-1" };
    static const char* const kFactors[] = { "3", "(-1/2)", "2/3", "(-4)", "1/5" };
    for (int nCase = 0; nCase < 30; ++nCase) {
        const int n = 2 + nCase % 4;
        std::string strStart;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                strStart += std::string(kEntries[pick(10)]) + (j + 1 < n ? " " : i + 1 < n ? "; " : "");
        std::vector<std::string> vecArgs = { "rowop", strStart };
        for (int k = 1 + pick(5); k > 0; --k) {
            const std::string r = std::to_string(1 + pick(n));
            std::string o = std::to_string(1 + pick(n));
            if (o == r)
                o = r == "1" ? "2" : "1";
            const std::string f = kFactors[pick(5)];
            switch (pick(4)) {
            case 0: vecArgs.push_back("R" + r + " <-> R" + o); break;
            case 1: vecArgs.push_back("R" + r + " <- " + f + " R" + r); break;
            case 2: vecArgs.push_back("R" + r + " <- R" + r + (pick(2) ? " - " : " + ") + f + " R" + o); break;
            default: vecArgs.push_back("r" + r + "<-r" + r + "+r" + o + "/" + std::to_string(2 + pick(3))); break;
            }
        }
        std::string strTrace;
        for (const std::string& str : vecArgs)
            strTrace += "[" + str + "] ";
        SCOPED_TRACE(strTrace);
        const CRun plain = RunCli(vecArgs);
        ASSERT_EQ(plain.m_nExit, 0) << plain.m_strErr;
        vecArgs.insert(vecArgs.begin(), "--steps");
        const CRun steps = RunCli(vecArgs);
        ASSERT_EQ(steps.m_nExit, 0) << steps.m_strErr;

        const auto blocks = Blocks(steps.m_strOut);
        ASSERT_GE(blocks.size(), 3u);
        EXPECT_EQ(blocks.back(), std::make_pair(std::string("result"), plain.m_strOut));
        std::vector<std::string> vecAgain = { "rowop", strStart };
        std::string strLastMatrix, strFactor;
        for (const auto& block : blocks) {
            if (block.first.rfind("R", 0) == 0) {
                vecAgain.push_back(block.first);
                strLastMatrix = block.second;
            } else if (block.first.rfind("det(start) = det(result)", 0) == 0) {
                strFactor = block.first.size() > 24 ? block.first.substr(28, block.first.size() - 29) : "1";
            }
        }
        EXPECT_EQ(vecAgain.size(), vecArgs.size() - 1);
        EXPECT_EQ(strLastMatrix, plain.m_strOut);
        EXPECT_CLI_OK(RunCli(vecAgain), plain.m_strOut);
        ASSERT_FALSE(strFactor.empty());
        EXPECT_EQ(ExactDet(strStart) * mpq_class(strFactor), ExactDet(Literal(plain.m_strOut))) << strFactor;
    }
}

struct CRefusal
{
    std::vector<std::string> vecArgs;
    std::string strErr;
};

// A refused operation, or a misused option, stops the call before any operation
// is applied: nothing printed, nothing stored.
TEST_F(CCliBookTest, RefusalsNameTheOperationAndChangeNothing)
{
    ASSERT_EQ(Run({ "set", "A", "1 2; 3 4" }).m_nExit, 0);
    const std::string strBook = ReadBytes(Book());
    const CRefusal cases[] = {
        { { "rowop", "A", "R1 <-> R2", "R3 <- R3 - R1", "--into", "A" },
          "rowop operation 2, 'R3 <- R3 - R1': there is no row 3: the matrix has 2 rows" },
        { { "rowop", "A", "R1 <- R1 + R2", "R2 <- R2", "R1 <- 0 R1", "--into", "A" },
          "rowop operation 3, 'R1 <- 0 R1': scaling a row by 0 is not a row operation: it cannot be undone" },
        { { "rowop", "A", "R1 <- R1 - R1" },
          "rowop operation 1, 'R1 <- R1 - R1': adding a multiple of a row to itself is not a row operation: it "
          "scales the row" },
        // What a shell makes of an operation that is not quoted.
        { { "rowop", "A", "R2", "<-", "R2", "-", "3", "R1" },
          "rowop operation 1, 'R2': expected <- or <-> after R2; write R1 <-> R2, R2 <- (1/2) R2, R2 <- R2 / 2 or "
          "R3 <- R3 - 3 R1; quote each operation whole, as 'R2 <- R2 - 3 R1'" },
        { { "rowop", "A", "R1\t<->\tR2\x1b" },
          "rowop operation 1, 'R1\\t<->\\tR2\\x1b': a row operation holds no control characters" },
        { { "rowop", "A" }, "rowop needs at least 2 operands: rowop X ROWOP..." },
        { { "rowop", "A", "R1 <-> R2", "--latex" },
          "--latex goes with --steps, charpoly, minpoly, eigen and diagonalize only (export --as latex writes one "
          "matrix)" },
        { { "rowop", "A", "R1 <-> R2", "--steps", "--by", "rows" },
          "--by goes with det --steps only: it chooses how the determinant's steps are worked" },
    };
    for (const CRefusal& c : cases) {
        SCOPED_TRACE(c.strErr);
        const CRun run = Run(c.vecArgs);
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "tessarin-cli: " + c.strErr + "\n");
        EXPECT_EQ(ReadBytes(Book()), strBook);
    }
}

// The 32-bit fractions overflow at the second of three operations: the message
// names it, the steps are exact, nothing is stored; --unbounded has the result,
// and stores it when it fits the workbook.
TEST_F(CCliBookTest, OverflowNamesTheOperationAndUnboundedHasTheResult)
{
    ASSERT_EQ(Run({ "set", "A", "65536 1; 1 1" }).m_nExit, 0);
    const std::string strBook = ReadBytes(Book());
    const std::vector<std::string> vecOps = { "rowop", "A", "R2 <- R2 - R1", "R1 <- 65536 R1", "R1 <-> R2" };
    const auto with = [&](std::vector<std::string> vecFront, std::vector<std::string> vecBack = {}) {
        vecFront.insert(vecFront.end(), vecOps.begin(), vecOps.end());
        vecFront.insert(vecFront.end(), vecBack.begin(), vecBack.end());
        return Run(vecFront);
    };
    const std::string strWarning = "tessarin-cli: " + kOverflowText + "\n";
    const std::string strExact = "-65535\t0\n4294967296\t65536\n";

    const CRun plain = with({}, { "--into", "A" });
    EXPECT_EQ(plain.m_nExit, 1);
    EXPECT_EQ(plain.m_strOut, "");
    EXPECT_EQ(plain.m_strErr,
              "tessarin-cli: the 32-bit fractions overflow from operation 2 on (R1 <- (65536) R1)\n" + strWarning);
    EXPECT_EQ(ReadBytes(Book()), strBook);

    const CRun steps = with({ "--steps" });
    EXPECT_EQ(steps.m_nExit, 1);
    EXPECT_EQ(steps.m_strOut, "# start\n65536\t1\n1\t1\n\n"
                              "# R2 <- R2 + (-1) R1\n65536\t1\n-65535\t0\n\n"
                              "# R1 <- (65536) R1\n4294967296\t65536\n-65535\t0\n\n"
                              "# R1 <-> R2\n" + strExact + "\n"
                              "# det(start) = det(result) / (-65536)\n");
    EXPECT_EQ(steps.m_strErr, "tessarin-cli: the steps above are exact; the 32-bit fractions overflow from step 2 on "
                              "(R1 <- (65536) R1)\n" + strWarning);

    EXPECT_CLI_OK(with({ "--unbounded" }), strExact);
    EXPECT_CLI_OK(with({ "--unbounded", "--steps" }), steps.m_strOut + "\n# result\n" + strExact);

    const CRun tooLarge = with({ "--unbounded" }, { "--into", "A" });
    EXPECT_EQ(tooLarge.m_nExit, 1);
    EXPECT_EQ(tooLarge.m_strOut, strExact);
    EXPECT_EQ(tooLarge.m_strErr, "tessarin-cli: the result does not fit the workbook, so A is left as it was: entry "
                                 "(2, 1) is 4294967296, and a fraction there holds integers of "
                                 "-2147483647..2147483647 only\n");
    EXPECT_EQ(ReadBytes(Book()), strBook);

    // Too large on the way only.
    EXPECT_CLI_OK(Run({ "--unbounded", "rowop", "A", "R1 <- 65536 R1", "R1 <- (1/65536) R1", "--into", "B" }),
                  "65536\t1\n1\t1\n");
    EXPECT_EQ(Load().m_matrix[1].m_elem[0][0].m_num, 65536);
}

// One operation a line, each result kept in the slot it came from, as a student
// works at the prompt; the slot keeps its description.
TEST_F(CCliBookTest, IntoTheSameSlotLineByLineIsAWorkbench)
{
    WriteBytes(Path("work.txt"), "set A '0 2 4; 1 1 1; 2 4 10' --desc 'Exercise 5'\n"
                                 "rowop A 'R1 <-> R2' --into A\n"
                                 "rowop A 'R3 <- R3 - 2 R1' --into A\n"
                                 "rowop A --steps 'R3 <- R3 - R2' --into A\n");
    EXPECT_CLI_OK(Run({ "-f", Path("work.txt") }),
                  "1\t1\t1\n0\t2\t4\n2\t4\t10\n\n"
                  "1\t1\t1\n0\t2\t4\n0\t2\t8\n\n"
                  "# start\n1\t1\t1\n0\t2\t4\n0\t2\t8\n\n"
                  "# R3 <- R3 + (-1) R2\n1\t1\t1\n0\t2\t4\n0\t0\t4\n\n# row echelon form\n\n"
                  "# det(start) = det(result)\n\n# result\n1\t1\t1\n0\t2\t4\n0\t0\t4\n");
    const CTessarinDoc doc = Load();
    EXPECT_EQ(doc.m_matrix[0].m_strDescription, "Exercise 5");
    EXPECT_EQ(doc.m_matrix[0].m_elem[2][1].m_num, 0);
    EXPECT_EQ(doc.m_matrix[0].m_elem[2][2].m_num, 4);
}

} // namespace
