// tessarin-cli --steps: the blocks of each operation, the result block that is
// the plain output, the errors as without --steps, and the LaTeX form.
#include <cstdlib>
#include <random>

#include "cli_runner.h"
#include "matrix/string_table.h"

namespace {

struct CStepsCase
{
    std::vector<std::string> vecArgs;
    const char* pszOut;
};

// googletest calls this overload to print a CStepsCase in failure messages. It writes each
// argument in brackets, so a multi-word literal such as "2 4; 1 3" still reads as one argument.
void PrintTo(const CStepsCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

// An empty fixture. It only makes CStepsCase the parameter type that TEST_P and
// INSTANTIATE_TEST_SUITE_P use.
class CliSteps : public ::testing::TestWithParam<CStepsCase>
{
};

// Each instantiated case runs the command line once with its arguments and hands the run and the
// expected text to EXPECT_CLI_OK.
TEST_P(CliSteps, PrintsEachStepThenTheResult)
{
    EXPECT_CLI_OK(RunCli(GetParam().vecArgs), GetParam().pszOut);
}

// Worked numbers for the cases below. In the first reduce, the factor -1/2 turns row 2 from 1 3
// into 1-1=0 and 3-2=1. For the 3 x 3 det, expansion along row 1 gives (1)(2) - (2)(-2) + (3)(-3)
// = 2+4-9 = -3. With --by rows, one swap makes the triangle's product negative: -(1)(1)(2) = -2.
// With --by line, column 2 has two zeros, so only M3,2 counts, with sign (-1)^(3+2): -(-3)(1) = 3.
// The 1 x 1 complex det has no step between start and result.
INSTANTIATE_TEST_SUITE_P(Operations, CliSteps, ::testing::Values(
    // An addition of a multiple, its factor's text in parentheses.
    CStepsCase{ { "--steps", "reduce", "2 4; 1 3" },
                "# start\n2\t4\n1\t3\n\n"
                "# R2 <- R2 + (-1/2) R1\n2\t4\n0\t1\n\n"
                "# result\n2\t4\n0\t1\n" },
    // A zero row moved down by the next level's swap.
    CStepsCase{ { "--steps", "reduce", "1 2 3; 2 4 6; 1 1 1" },
                "# start\n1\t2\t3\n2\t4\t6\n1\t1\t1\n\n"
                "# R2 <- R2 + (-2) R1\n1\t2\t3\n0\t0\t0\n1\t1\t1\n\n"
                "# R3 <- R3 + (-1) R1\n1\t2\t3\n0\t0\t0\n0\t-1\t-2\n\n"
                "# R2 <-> R3\n1\t2\t3\n0\t-1\t-2\n0\t0\t0\n\n"
                "# result\n1\t2\t3\n0\t-1\t-2\n0\t0\t0\n" },
    // Swap, scalings by reciprocals, upward elimination; the rescaling of rows
    // whose leading entry is 1/1 already changes nothing and is left out.
    CStepsCase{ { "--steps", "canonical", "0 0 1; 0 2 3; 4 5 6" },
                "# start\n0\t0\t1\n0\t2\t3\n4\t5\t6\n\n"
                "# R1 <-> R3\n4\t5\t6\n0\t2\t3\n0\t0\t1\n\n"
                "# R1 <- (1/4) R1\n1\t5/4\t3/2\n0\t2\t3\n0\t0\t1\n\n"
                "# R2 <- (1/2) R2\n1\t5/4\t3/2\n0\t1\t3/2\n0\t0\t1\n\n"
                "# R2 <- R2 + (-3/2) R3\n1\t5/4\t3/2\n0\t1\t0\n0\t0\t1\n\n"
                "# R1 <- R1 + (-3/2) R3\n1\t5/4\t0\n0\t1\t0\n0\t0\t1\n\n"
                "# R1 <- R1 + (-5/4) R2\n1\t0\t0\n0\t1\t0\n0\t0\t1\n\n"
                "# result\n1\t0\t0\n0\t1\t0\n0\t0\t1\n" },
    // The leading one of a float row is the fraction 1; --full writes every digit.
    CStepsCase{ { "--steps", "echelon", "2.0 3.0" },
                "# start\n2.0\t3.0\n\n# R1 <- (0.5) R1\n1\t1.5\n\n# result\n1\t1.5\n" },
    CStepsCase{ { "--steps", "--full", "echelon", "3.0 1.0" },
                "# start\n3.0\t1.0\n\n# R1 <- (0.3333333333333333) R1\n1\t0.3333333333333333\n\n"
                "# result\n1\t0.3333333333333333\n" },
    // Nothing to do: the operand and the result.
    CStepsCase{ { "--steps", "canonical", "1 0; 0 1" }, "# start\n1\t0\n0\t1\n\n# result\n1\t0\n0\t1\n" },
    CStepsCase{ { "--steps", "inverse", "1 2; 3 4" },
                "# start\n1\t2\n3\t4\n\n# det = -2\n-2\n\n"
                "# cofactors: C(i,j) = (-1)^(i+j) det M(i,j)\n4\t-3\n-2\t1\n\n"
                "# adjugate = transpose of the cofactors\n4\t-2\n-3\t1\n\n"
                "# inverse = (1/det) adjugate = (-1/2) adjugate\n-2\t1\n3/2\t-1/2\n\n"
                "# result\n-2\t1\n3/2\t-1/2\n" },
    CStepsCase{ { "--steps", "inverse", "4" },
                "# start\n4\n\n# det = 4\n4\n\n# inverse = the reciprocal of the one entry\n1/4\n\n# result\n1/4\n" },
    // Orders 2 and 3 written out whole, larger ones minor by minor.
    CStepsCase{ { "--steps", "det", "1 2; 3 4" },
                "# start\n1\t2\n3\t4\n\n# det = (1)(4) - (3)(2) = -2\n-2\n\n# result\n-2\n" },
    CStepsCase{ { "--steps", "det", "1 2 3; 4 5 6; 7 8 10" },
                "# start\n1\t2\t3\n4\t5\t6\n7\t8\t10\n\n"
                "# det M1,1 = (5)(10) - (8)(6) = 2\n5\t6\n8\t10\n\n"
                "# det M1,2 = (4)(10) - (7)(6) = -2\n4\t6\n7\t10\n\n"
                "# det M1,3 = (4)(8) - (7)(5) = -3\n4\t5\n7\t8\n\n"
                "# det = (1)(2) - (2)(-2) + (3)(-3) = -3\n-3\n\n# result\n-3\n" },
    CStepsCase{ { "--steps", "det", "2 0 0 0; 0 3 0 0; 0 0 4 0; 0 0 0 5" },
                "# start\n2\t0\t0\t0\n0\t3\t0\t0\n0\t0\t4\t0\n0\t0\t0\t5\n\n"
                "# det M1,1 = 60\n3\t0\t0\n0\t4\t0\n0\t0\t5\n\n"
                "# det M1,2 = 0\n0\t0\t0\n0\t4\t0\n0\t0\t5\n\n"
                "# det M1,3 = 0\n0\t3\t0\n0\t0\t0\n0\t0\t5\n\n"
                "# det M1,4 = 0\n0\t3\t0\n0\t0\t4\n0\t0\t0\n\n"
                "# det = (2)(60) - (0)(0) + (0)(0) - (0)(0) = 120\n120\n\n# result\n120\n" },
    CStepsCase{ { "--steps", "det", "1,1" }, "# start\n1.0+1.0i\n\n# result\n1.0+1.0i\n" },
    // The determinant by row reduction, and along the line with the most zeros.
    CStepsCase{ { "--steps", "--by", "rows", "det", "0 1 2; 1 0 3; 4 -3 8" },
                "# start\n0\t1\t2\n1\t0\t3\n4\t-3\t8\n\n"
                "# R1 <-> R2\n1\t0\t3\n0\t1\t2\n4\t-3\t8\n\n"
                "# R3 <- R3 + (-4) R1\n1\t0\t3\n0\t1\t2\n0\t-3\t-4\n\n"
                "# R3 <- R3 + (3) R2\n1\t0\t3\n0\t1\t2\n0\t0\t2\n\n"
                "# det = -(1)(1)(2) = -2: the matrix is triangular, 1 row swap changed the sign\n-2\n\n"
                "# result\n-2\n" },
    CStepsCase{ { "--steps", "--by", "line", "det", "1 0 2; 1 0 3; 4 -3 8" },
                "# start\n1\t0\t2\n1\t0\t3\n4\t-3\t8\n\n"
                "# expand along column 2, which has the most zeros (2)\n1\t0\t2\n1\t0\t3\n4\t-3\t8\n\n"
                "# det M3,2 = (1)(3) - (1)(2) = 1\n1\t2\n1\t3\n\n"
                "# det = -(-3)(1) = 3\n3\n\n# result\n3\n" },
    // LaTeX: the chain of arrows, minus signs in front of the term.
    CStepsCase{ { "--steps", "--latex", "reduce", "2 4; 3 1" },
                "\\begin{align*}\n"
                "&\\begin{bmatrix}\n2 & 4 \\\\\n3 & 1\n\\end{bmatrix}\\\\\n"
                "&\\xrightarrow{R_2 \\leftarrow R_2 - \\tfrac{3}{2} R_1}\\begin{bmatrix}\n2 & 4 \\\\\n0 & -5\n"
                "\\end{bmatrix}\n"
                "\\end{align*}\n" },
    CStepsCase{ { "--steps", "--latex", "canonical", "0 1; 1 0" },
                "\\begin{align*}\n"
                "&\\begin{bmatrix}\n0 & 1 \\\\\n1 & 0\n\\end{bmatrix}\\\\\n"
                "&\\xrightarrow{R_1 \\leftrightarrow R_2}\\begin{bmatrix}\n1 & 0 \\\\\n0 & 1\n\\end{bmatrix}\n"
                "\\end{align*}\n" },
    CStepsCase{ { "--steps", "--latex", "echelon", "-4 2" },
                "\\begin{align*}\n"
                "&\\begin{bmatrix}\n-4 & 2\n\\end{bmatrix}\\\\\n"
                "&\\xrightarrow{R_1 \\leftarrow -\\tfrac{1}{4} R_1}\\begin{bmatrix}\n1 & -\\frac{1}{2}\n\\end{bmatrix}\n"
                "\\end{align*}\n" },
    CStepsCase{ { "--steps", "--latex", "det", "1 2; 3 4" },
                "\\begin{align*}\n"
                "&A = \\begin{bmatrix}\n1 & 2 \\\\\n3 & 4\n\\end{bmatrix}\\\\\n"
                "&\\det A = (1)(4) - (3)(2) = -2\n"
                "\\end{align*}\n" }));

// A call that must fail: its arguments, its exit status and the exact text it must write to
// standard error.
struct CRefusal
{
    std::vector<std::string> vecArgs;
    int nExit;
    std::string strErr;
};

// The first group checks that a singular operand fails the same way with --steps, and with --steps
// --latex, as without them. The second group checks misused options: each exits 2 with nothing on
// standard output.
TEST(CliStepsErrors, SingularAndMisuseEndAsWithoutSteps)
{
    // The message comes from the string table entry IDS_SINGULAR, so this test follows whatever
    // text that table holds, behind the program-name prefix.
    const std::string strSingular = std::string("tessarin-cli: ") + LoadString(IDS_SINGULAR) + "\n";
    // Both operands have determinant 0: (1)(4) - (2)(2) = 0, and the 1 x 1 zero. Exit 3 is what
    // singular input gives here, unlike 2 for misuse.
    const CRefusal cases[] = {
        { { "inverse", "1 2; 2 4" }, 3, strSingular },
        { { "inverse", "0" }, 3, strSingular },
    };
    for (const CRefusal& c : cases) {
        // Both cases use the same operation, so the trace names the operand literal instead.
        SCOPED_TRACE(c.vecArgs[1]);
        const CRun plain = RunCli(c.vecArgs);
        EXPECT_EQ(plain.m_nExit, c.nExit);
        EXPECT_EQ(plain.m_strErr, c.strErr);
        // The loop runs twice. --steps always comes first; pszExtra decides only whether --latex
        // follows it.
        for (const char* pszExtra : { "--steps", "--latex" }) {
            std::vector<std::string> vecArgs = { "--steps" };
            if (std::string(pszExtra) == "--latex")
                vecArgs.push_back("--latex");
            // The case's own arguments go after the options, so the options come before the
            // operation name.
            vecArgs.insert(vecArgs.end(), c.vecArgs.begin(), c.vecArgs.end());
            const CRun steps = RunCli(vecArgs);
            EXPECT_EQ(steps.m_nExit, plain.m_nExit);
            // Standard output must equal the plain run's, whatever that holds. Any block that
            // --steps printed before the refusal would fail this check.
            EXPECT_EQ(steps.m_strOut, plain.m_strOut);
            EXPECT_EQ(steps.m_strErr, plain.m_strErr);
        }
    }
    // One message lists every operation that accepts --steps. The show and mul cases below both
    // expect it.
    const std::string kStepsRefusal = "tessarin-cli: --steps goes with reduce, echelon, canonical, inverse, det, "
                                      "rowop, rank, trace, power, nullspace, colspace, rowspace, solve, lu, "
                                      "charpoly, minpoly, eigen and diagonalize only\n";
    // This text has no "tessarin-cli: " prefix; each use adds it. It covers both --by without
    // --steps and --by with an operation other than det.
    const std::string kByRefusal = "--by goes with det --steps only: it chooses how the determinant's steps are "
                                   "worked\n";
    // Every misuse exits 2. The last case checks that an unknown --by value is quoted back in the
    // message together with the two accepted ways.
    const CRefusal misuse[] = {
        { { "--steps", "show", "1 2" }, 2, kStepsRefusal },
        { { "--steps", "mul", "1", "2" }, 2, kStepsRefusal },
        { { "--latex", "reduce", "1 2" }, 2, "tessarin-cli: --latex goes with --steps, charpoly, minpoly, eigen and diagonalize only "
                                                "(export --as latex writes one matrix)\n" },
        { { "--steps", "inverse", "1 2" }, 2, "tessarin-cli: inverse needs a square matrix; this one is 1 x 2\n" },
        { { "--by", "rows", "det", "1" }, 2, "tessarin-cli: " + kByRefusal },
        { { "--steps", "--by", "line", "inverse", "1" }, 2, "tessarin-cli: " + kByRefusal },
        { { "--steps", "--by", "cols", "det", "1" }, 2,
          "tessarin-cli: --by: unknown way 'cols' (rows: row reduction to a triangle; line: expansion along the row "
          "or column with the most zeros)\n" },
    };
    for (const CRefusal& c : misuse) {
        const CRun run = RunCli(c.vecArgs);
        // On failure the message shows vecArgs[1]. That is the operation name where one option
        // comes first, and "--by" in the --steps --by cases.
        EXPECT_EQ(run.m_nExit, c.nExit) << c.vecArgs[1];
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, c.strErr);
    }
}

// Where the 32-bit fractions overflow, the steps are shown all the same, in
// exact arithmetic; the call ends as the plain one does, with a note naming the
// first step the 32-bit arithmetic gets wrong. With --unbounded it succeeds.
struct COverflowCase
{
    // These are the arguments of the plain call. The test adds --steps, --unbounded and --latex in
    // front of them.
    std::vector<std::string> vecArgs;
    const char* pszExactResult; // what --unbounded prints
    // nullptr for the 8 x 8 canonical case: there the named step is only checked to be one of the
    // printed blocks, and its title is not pinned.
    const char* pszNamedStep;   // the step the note names
};

// Each case is run four ways, each adding to the arguments of the one before. Plain: exit 1 with
// the overflow message. --steps: exact blocks, exit 1, then a note and the same message.
// --unbounded: the same blocks plus a result block, exit 0. --latex: exit 0.
TEST(CliStepsOverflow, ExactStepsANoteAndTheExitOfThePlainCall)
{
    // Nonsingular: its canonical form is the identity, but the 32-bit fractions
    // overflow midway.
    const std::string& strEight = kOverflowingEightByEight;
    // The 8 x 8 identity in the plain output form: entries separated by tabs, each row ending in a
    // newline, for example "1\t0\t0\t0\t0\t0\t0\t0\n" for row 1.
    std::string strIdentity;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            strIdentity += std::string(i == j ? "1" : "0") + (j < 7 ? "\t" : "\n");
    // 65536 x 65536 = 4294967296 is past 2147483647, the largest 32-bit value. So the determinant
    // step overflows in both the det case and the inverse case, and the inverse names its det
    // block.
    const COverflowCase cases[] = {
        { { "canonical", strEight }, strIdentity.c_str(), nullptr },
        { { "inverse", "65536 0; 0 65536" }, "1/65536\t0\n0\t1/65536\n", "det = 4294967296" },
        { { "det", "65536 0; 0 65536" }, "4294967296\n", "det = (65536)(65536) - (0)(0) = 4294967296" },
    };
    for (const COverflowCase& c : cases) {
        SCOPED_TRACE(c.vecArgs[0]);
        const CRun plain = RunCli(c.vecArgs);
        // These are ASSERTs, so the checks below, which rely on the plain call overflowing, are
        // skipped if it does not overflow.
        ASSERT_EQ(plain.m_nExit, 1);
        ASSERT_EQ(plain.m_strErr, "tessarin-cli: " + kOverflowText + "\n");

        // This copy keeps c.vecArgs intact. Each later insert goes at the front, so the last run
        // has --latex, --unbounded and --steps together.
        std::vector<std::string> vecArgs = c.vecArgs;
        vecArgs.insert(vecArgs.begin(), "--steps");
        const CRun steps = RunCli(vecArgs);
        EXPECT_EQ(steps.m_nExit, 1);
        // rfind with start 0 equals 0 only when the output begins with "# start\n".
        EXPECT_EQ(steps.m_strOut.rfind("# start\n", 0), 0u) << steps.m_strOut;
        // The last step ends on the exact result.
        EXPECT_EQ(steps.m_strOut.substr(steps.m_strOut.size() - std::string(c.pszExactResult).size()),
                  c.pszExactResult);
        // After this prefix, the note gives the failing step as " on (title)", and the code below
        // extracts that title.
        const std::string strNote = "tessarin-cli: the steps above are exact; the 32-bit fractions overflow from step ";
        ASSERT_EQ(steps.m_strErr.rfind(strNote, 0), 0u) << steps.m_strErr;
        // The overflow message comes after the note on a later line, so the call ends the way the
        // plain one does.
        EXPECT_NE(steps.m_strErr.find("\ntessarin-cli: " + kOverflowText + "\n"), std::string::npos);
        // The named step is one of the printed blocks.
        const std::size_t nOpen = steps.m_strErr.find(" on (") + 5;
        // For the det case the title is "det = (65536)(65536) - (0)(0) = 4294967296", which is
        // pszNamedStep.
        const std::string strTitle = steps.m_strErr.substr(nOpen, steps.m_strErr.find(")\n", nOpen) - nOpen);
        // The title is searched with "\n# " before it and a newline after it, so it must be a
        // whole block title and not part of one.
        EXPECT_NE(steps.m_strOut.find("\n# " + strTitle + "\n"), std::string::npos) << strTitle;
        if (c.pszNamedStep) {
            EXPECT_EQ(strTitle, c.pszNamedStep);
        }

        vecArgs.insert(vecArgs.begin(), "--unbounded");
        const CRun exact = RunCli(vecArgs);
        EXPECT_EQ(exact.m_nExit, 0);
        EXPECT_EQ(exact.m_strErr, "");
        // The exact run's blocks are byte for byte the failing run's blocks; only the "# result"
        // block is added after them.
        EXPECT_EQ(exact.m_strOut, steps.m_strOut + "\n# result\n" + c.pszExactResult);

        // The LaTeX run is checked only for success and for its opening environment.
        vecArgs.insert(vecArgs.begin(), "--latex");
        const CRun latex = RunCli(vecArgs);
        EXPECT_EQ(latex.m_nExit, 0);
        EXPECT_EQ(latex.m_strOut.rfind("\\begin{align*}\n", 0), 0u);
    }
}

// det's 32-bit command is its expansion: worked another way, the steps cannot name
// where it fails, and the note says so.
TEST(CliStepsOverflow, ByRowsOrLineShowsItsOwnExactSteps)
{
    for (const char* pszBy : { "rows", "line" }) {
        SCOPED_TRACE(pszBy);
        // This is the same 2 x 2 diagonal operand as the det case above, worked by each of the two
        // other ways.
        const CRun steps = RunCli({ "--steps", "--by", pszBy, "det", "65536 0; 0 65536" });
        EXPECT_EQ(steps.m_nExit, 1);
        // rows must reach its triangle block, and line must expand along row 1, even though the
        // exact arithmetic later overflows 32 bits.
        EXPECT_NE(steps.m_strOut.find(pszBy == std::string("rows") ? "the matrix is triangular" : "expand along row 1"),
                  std::string::npos)
            << steps.m_strOut;
        // There is no result block, because the call fails.
        EXPECT_EQ(steps.m_strOut.find("# result"), std::string::npos);
        // Here the note says "on the way" instead of naming a step. It is followed by the same
        // overflow message the plain call gives.
        EXPECT_EQ(steps.m_strErr, "tessarin-cli: the steps above are exact; the 32-bit fractions overflow on the way\n"
                                  "tessarin-cli: " + kOverflowText + "\n");
        // With --unbounded the same blocks are followed by the result 4294967296.
        EXPECT_CLI_OK(RunCli({ "--unbounded", "--steps", "--by", pszBy, "det", "65536 0; 0 65536" }),
                      steps.m_strOut + "\n# result\n4294967296\n");
    }
}

// Builds an nRows x nCols literal from 12 texts: integers, fractions, decimals and "1,2", which
// reads as a complex entry like "1,1" above. Entries are separated by spaces and rows by "; ",
// with no trailing separator. "0" appears twice, so it is drawn more often.
std::string RandomLiteral(std::mt19937& rng, int nRows, int nCols)
{
    static const char* const texts[] = { "0", "1", "-2", "3/4", "-5/3", "7", "0.5", "-1.25", "1,2", "0", "2", "-1" };
    std::string str;
    for (int i = 0; i < nRows; ++i) {
        for (int j = 0; j < nCols; ++j)
            str += std::string(j ? " " : "") + texts[rng() % (sizeof texts / sizeof texts[0])];
        str += i + 1 < nRows ? "; " : "";
    }
    return str;
}

// The last block is the plain output, and the step before it ends on the result.
TEST(CliStepsResult, IsThePlainOutputAndTheLastStep)
{
    // The fixed seed 13 gives the same 20 literals on every run, so a failure can be repeated.
    std::mt19937 rng(13);
    for (int nCase = 0; nCase < 20; ++nCase) {
        // n cycles through 1..8 as nCase goes from 0 to 19.
        const int n = 1 + nCase % 8;
        // When nCase % 3 is nonzero the operand is square. Otherwise it has 1 + (nCase*5) % 8
        // columns: nCase 3 gives 4 rows and 1 + 15 % 8 = 8 columns, and nCase 0 gives 1 x 1.
        const std::string strLiteral = RandomLiteral(rng, n, nCase % 3 ? n : 1 + (nCase * 5) % 8);
        for (const char* pszOp : { "reduce", "echelon", "canonical", "inverse", "det", "rows", "line" }) {
            SCOPED_TRACE(std::string(pszOp) + " " + strLiteral);
            // rows and line: det --steps --by them.
            const bool bBy = pszOp == std::string("rows") || pszOp == std::string("line");
            // For rows and line, the plain call is det, so the --by result is compared with plain
            // det.
            const CRun plain = RunCli({ bBy ? "det" : pszOp, strLiteral });
            const CRun steps = bBy ? RunCli({ "--steps", "--by", pszOp, "det", strLiteral })
                                   : RunCli({ "--steps", pszOp, strLiteral });
            // A float reduction that leaves no triangle is refused (CliStepsErrors).
            if (bBy && steps.m_nExit == 2 && steps.m_strErr.rfind("tessarin-cli: --by rows: in floating point", 0) == 0)
                continue;
            EXPECT_EQ(steps.m_nExit, plain.m_nExit);
            EXPECT_EQ(steps.m_strErr, plain.m_strErr);
            // When the plain call fails, the --steps call must fail the same way, with the same
            // standard output.
            if (plain.m_nExit != 0) {
                EXPECT_EQ(steps.m_strOut, plain.m_strOut);
                continue;
            }
            // nResult is where the blank line before the result block begins. 11 is the length of
            // "\n\n# result\n", so nResult + 11 is where the result's body starts.
            const std::size_t nResult = steps.m_strOut.rfind("\n\n# result\n");
            ASSERT_NE(nResult, std::string::npos);
            EXPECT_EQ(steps.m_strOut.substr(nResult + 11), plain.m_strOut);
            // The last step's matrix is the result (for det, a 1 x 1 matrix of it).
            const std::size_t nLast = steps.m_strOut.rfind("\n\n# ", nResult - 1);
            // The block starts past the two newlines and is nResult - nLast - 1 characters long,
            // so it keeps its own final newline and stops before the blank line.
            const std::string strLastBlock = nLast == std::string::npos ? steps.m_strOut.substr(0, nResult + 1)
                                                                        : steps.m_strOut.substr(nLast + 2, nResult - nLast - 1);
            // Dropping the title line leaves the matrix body, which must equal the plain output.
            // For det, that body is the value alone on one line.
            EXPECT_EQ(strLastBlock.substr(strLastBlock.find('\n') + 1), plain.m_strOut);
        }
    }
}

// The LaTeX of an 8 x 8 canonical reduction compiles. pdflatex is not part of
// the build's dependencies: without it the test is skipped.
TEST_F(CCliTest, LatexOfAnEightByEightCanonicalReductionCompiles)
{
    // std::system returns 0 only if the shell finds pdflatex.
    if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdflatex is not installed";
    const CRun run = RunCli({ "--steps", "--latex", "canonical",
                              "0 2 -1 3 1/2 4 0 1; 1 0 2 -3 5 1 2 0; 2 1 0 1 -1 3 1/3 2; 3 -2 1 0 2 1 1 -1;"
                              "1 1 1 1 1 1 1 2; -1 2 3/4 1 0 2 1 1; 4 0 1 2 3 -5 2 1; 1 3 2 1 -2 1 0 7" });
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // This lower bound keeps a near-empty output from passing just because it compiles.
    ASSERT_GT(run.m_strOut.size(), 2000u);
    // The output goes inside a minimal article. amsmath supplies align*, bmatrix, \tfrac and
    // \xrightarrow, and \allowdisplaybreaks lets the long alignment break across pages.
    WriteBytes(Path("steps.tex"), "\\documentclass{article}\n\\usepackage{amsmath}\n\\allowdisplaybreaks\n"
                                  "\\begin{document}\n" + run.m_strOut + "\\end{document}\n");
    // Runs in the fixture's directory. nonstopmode and -halt-on-error make pdflatex stop with a
    // nonzero status instead of waiting for input. Its output goes to log.txt, which is shown if
    // the check fails.
    const std::string strCommand = "cd '" + m_dir.string() +
                                   "' && pdflatex -interaction=nonstopmode -halt-on-error steps.tex >log.txt 2>&1";
    EXPECT_EQ(std::system(strCommand.c_str()), 0) << ReadBytes(m_dir / "log.txt");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "steps.pdf"));
}

} // namespace
