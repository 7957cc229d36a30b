// tessarin-cli --unbounded: exact results where the 32-bit fractions overflow
// (each case overflows without --unbounded), the texts with every digit, floats
// as without it, and --into that stores what fits and names what does not.
#include <algorithm>

#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"
#include "matrix/workbook_file.h"

namespace {

// 8 x 8, entries -99..99; PARI/GP's matdet gives -489708236483496.
const char* const kEight = "-72 58 80 94 67 35 -36 -30; 89 -34 -25 88 -81 69 16 -22; 20 76 2 1 -69 -32 -42 -19; "
                           "-8 -33 -7 62 62 33 -61 -58; 42 71 70 -29 -57 -97 67 -82; -68 53 -13 -92 -78 -29 -47 -2; "
                           "4 50 13 56 -75 65 76 -71; 49 51 64 63 -6 -53 -75 92";

struct CUnboundedCase
{
    std::vector<std::string> vecArgs; // without --unbounded
    // The standard output expected with --unbounded. When bOverflows32 is false, the plain call
    // must print it too.
    const char* pszOut;
    bool bOverflows32;                // the call without --unbounded exits 1
};

// Prints a case's arguments in brackets for googletest failure messages, one pair per argument.
void PrintTo(const CUnboundedCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

// An empty fixture that makes CUnboundedCase the parameter type of the suite below.
class CliUnbounded : public ::testing::TestWithParam<CUnboundedCase>
{
};

TEST_P(CliUnbounded, PrintsTheExactResult)
{
    const CUnboundedCase& c = GetParam();
    std::vector<std::string> vecArgs = c.vecArgs;
    // --unbounded goes in front of every argument, including a leading --full.
    vecArgs.insert(vecArgs.begin(), "--unbounded");
    EXPECT_CLI_OK(RunCli(vecArgs), c.pszOut);
    const CRun run32 = RunCli(c.vecArgs);
    // Exit 1 is what a 32-bit overflow gives here. The stderr text is shown if the status does not
    // match.
    EXPECT_EQ(run32.m_nExit, c.bOverflows32 ? 1 : 0) << run32.m_strErr;
    // Only calls that do not overflow have their plain output compared.
    if (!c.bOverflows32) {
        EXPECT_EQ(run32.m_strOut, c.pszOut);
    }
}

// Worked numbers: 2147483647 + 1 = 2147483648, one past the 32-bit maximum, while 1/2 + 1/2 = 1.
// -2147483647 - 1 = -2147483648 is outside -2147483647..2147483647. In mul, 65536·32768 +
// (1/65536)(1/32768) = 2^31 + 1/2^31 = (2^62 + 1)/2^31 = 4611686018427387905/2147483648. The float
// det 65536.0·32768 = 2147483648.0 does not overflow, so the plain call succeeds.
INSTANTIATE_TEST_SUITE_P(Operations, CliUnbounded, ::testing::Values(
    CUnboundedCase{ { "det", kEight }, "-489708236483496\n", true },
    CUnboundedCase{ { "inverse", "65536 1; 0 32768" }, "1/65536\t-1/2147483648\n0\t1/32768\n", true },
    CUnboundedCase{ { "inverse", "2147483647 0; 0 -2147483647" }, "(1/2147483647) *\n1\t0\n0\t-1\n", true },
    CUnboundedCase{ { "add", "2147483647 1/2", "1 1/2" }, "2147483648\t1\n", true },
    CUnboundedCase{ { "sub", "-2147483647", "1" }, "-2147483648\n", true },
    CUnboundedCase{ { "mul", "65536 1/65536", "32768; 1/32768" }, "4611686018427387905/2147483648\n", true },
    CUnboundedCase{ { "scale", "65536 1,1", "32768" }, "2147483648\t32768.0+32768.0i\n", true },
    CUnboundedCase{ { "reduce", "1/65536 1; 1/65537 1" }, "1/65536\t1\n0\t1/65537\n", true },
    CUnboundedCase{ { "echelon", "65537 1; 65536 1" }, "1\t1/65537\n0\t1\n", true },
    CUnboundedCase{ { "canonical", "65537 1; 65536 1" }, "1\t0\n0\t1\n", true },
    // Where nothing overflows, the same texts as without --unbounded; floats as ever.
    CUnboundedCase{ { "inverse", "1 2; 3 4" }, "-2\t1\n3/2\t-1/2\n", false },
    CUnboundedCase{ { "det", "65536.0 0; 0 32768" }, "2147483648.0\n", false },
    CUnboundedCase{ { "canonical", "1 2 3; 2 4 6; 1 1 1" }, "1\t0\t-1\n0\t1\t2\n0\t0\t0\n", false },
    CUnboundedCase{ { "mul", "1/3 0.5", "1; 1/7" }, "0.404762\n", false },
    CUnboundedCase{ { "--full", "mul", "1/3 0.5", "1; 1/7" }, "0.40476190476190477\n", false }),
    [](const ::testing::TestParamInfo<CUnboundedCase>& info) {
        // The name is the operation, skipping a leading --full, plus the index, which keeps names
        // unique: the last case is "mul_14".
        const std::string& str = info.param.vecArgs[0] == "--full" ? info.param.vecArgs[1] : info.param.vecArgs[0];
        return str + "_" + std::to_string(info.index);
    });

// --unbounded keeps the plain errors: singular gives 3 with empty output, and a non-square det
// gives 2. It also refuses --steps with add, and any operation outside its list, with 2.
TEST(CliUnboundedErrors, SingularShapesAndOperationsWithoutAVariant)
{
    const CRun singular = RunCli({ "--unbounded", "inverse", "1 2; 2 4" });
    EXPECT_EQ(singular.m_nExit, 3);
    EXPECT_EQ(singular.m_strOut, "");
    EXPECT_EQ(singular.m_strErr, std::string("tessarin-cli: ") + LoadString(IDS_SINGULAR) + "\n");

    const CRun shape = RunCli({ "--unbounded", "det", "1 2" });
    EXPECT_EQ(shape.m_nExit, 2);
    EXPECT_EQ(shape.m_strErr, "tessarin-cli: det needs a square matrix; this one is 1 x 2\n");

    const CRun steps = RunCli({ "--unbounded", "--steps", "add", "1", "2" });
    EXPECT_EQ(steps.m_nExit, 2);
    EXPECT_EQ(steps.m_strOut, "");

    const CRun noVariant = RunCli({ "--unbounded", "transpose", "1 2" });
    EXPECT_EQ(noVariant.m_nExit, 2);
    EXPECT_EQ(noVariant.m_strErr, "tessarin-cli: --unbounded goes with reduce, echelon, canonical, inverse, det, "
                                  "add, sub, mul, scale and rowop only\n");
}

// The exact 8 x 8 inverse's 64 fractions share one denominator: it is printed once.
TEST(CliUnboundedFactor, ACommonDenominatorIsPrintedOnceUnlessWhole)
{
    const CRun run = RunCli({ "--unbounded", "inverse", kOverflowingEightByEight });
    EXPECT_EQ(run.m_nExit, 0);
    // The output starts with one common factor line and then integer entries.
    EXPECT_EQ(run.m_strOut.rfind("(1/26700220) *\n142504\t2535796\t", 0), 0u) << run.m_strOut;
    // Exactly one '/' in the output, the factor line's, so no entry is printed as a fraction.
    EXPECT_EQ(std::count(run.m_strOut.begin(), run.m_strOut.end(), '/'), 1);
    // Nine newlines: the factor line plus 8 rows.
    EXPECT_EQ(std::count(run.m_strOut.begin(), run.m_strOut.end(), '\n'), 9);

    // --whole drops the factor line, so there are 8 newlines, and writes each entry reduced.
    // 142504/26700220, divided top and bottom by 4, is 35626/6675055.
    const CRun whole = RunCli({ "--unbounded", "--whole", "inverse", kOverflowingEightByEight });
    EXPECT_EQ(whole.m_nExit, 0);
    EXPECT_EQ(whole.m_strOut.rfind("35626/6675055\t", 0), 0u) << whole.m_strOut;
    EXPECT_EQ(std::count(whole.m_strOut.begin(), whole.m_strOut.end(), '\n'), 8);

    const CRun refused = RunCli({ "--whole", "inverse", "1 2; 3 4" });
    EXPECT_EQ(refused.m_nExit, 2);
    EXPECT_EQ(refused.m_strErr, "tessarin-cli: --whole goes with --unbounded only\n");
}

// An empty fixture. Run, Load and Book come from CCliBookTest.
class CliUnboundedInto : public CCliBookTest
{
};

TEST_F(CliUnboundedInto, AResultThatFitsIsStoredAsFractions)
{
    // 65536 * 32767 + 1 * 1 fits, though the 32-bit product 65536 * 32768 on the way would not.
    EXPECT_CLI_OK(Run({ "set", "A", "65536 1; 0 32768" }), "");
    // 65536·32767 + 1·1 = 2147418112 + 1 = 2147418113, which is at most 2147483647. Row 2 is
    // 32768·1 = 32768 in both columns.
    EXPECT_CLI_OK(Run({ "--unbounded", "mul", "A", "32767 0; 1 1", "--into", "B" }), "2147418113\t1\n32768\t32768\n");
    const CTessarinDoc doc = Load();
    // Index 1 is slot B; index 0 is A.
    const CMatrix& b = doc.m_matrix[1];
    ASSERT_EQ(b.m_nRows, 2);
    ASSERT_EQ(b.m_nCols, 2);
    // The result is stored as a 32-bit fraction kind with denominator 1, not as a wider type.
    EXPECT_EQ(b.m_elem[0][0].m_kind, kindFraction);
    EXPECT_EQ(b.m_elem[0][0].m_num, 2147418113);
    EXPECT_EQ(b.m_elem[0][0].m_den, 1);
    EXPECT_EQ(b.m_elem[1][1].m_num, 32768);
    // The 32-bit product overflows here: the same call without --unbounded stores nothing.
    const CRun run32 = Run({ "mul", "A", "32768 0; 1 1", "--into", "C" });
    EXPECT_EQ(run32.m_nExit, 1);
}

TEST_F(CliUnboundedInto, AResultThatDoesNotFitIsPrintedNotStoredAndNamed)
{
    EXPECT_CLI_OK(Run({ "set", "A", "65536 1; 0 32768" }), "");
    EXPECT_CLI_OK(Run({ "set", "B", "7" }), "");
    // A byte snapshot of the book, to show later that the failed store changed nothing in the
    // file.
    const std::string strBefore = ReadBytes(Book());
    // The inverse of A has entry (1, 2) = -1/(65536·32768) = -1/2147483648. That denominator is
    // past the 32-bit maximum, so the result is printed but not stored.
    const CRun run = Run({ "--unbounded", "inverse", "A", "--into", "B" });
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strOut, "1/65536\t-1/2147483648\n0\t1/32768\n");
    // The entry's position is given 1-based, as row then column.
    EXPECT_EQ(run.m_strErr, "tessarin-cli: the result does not fit the workbook, so B is left as it was: entry "
                            "(1, 2) is -1/2147483648, and a fraction there holds integers of "
                            "-2147483647..2147483647 only\n");
    EXPECT_EQ(ReadBytes(Book()), strBefore);
}

} // namespace
