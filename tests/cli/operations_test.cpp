// Every operation on literals, the exit statuses, and agreement with the core.
#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "cli_runner.h"
#include "numbers/element.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"

namespace {

// Test names for ctest: the operation and the case's number, letters and digits only.
template <class T>
std::string CaseName(const ::testing::TestParamInfo<T>& info)
{
    // CaseName takes the first argument that starts with a lowercase letter. Options start with
    // '-' and literals mostly with digits or signs, so this is usually the operation. For {"show",
    // "1"} at index 0 the name is "show_0". For {"--as", "csv", "export", ...} "--as" is skipped
    // and "csv" is taken.
    std::string str;
    for (const std::string& strArg : info.param.vecArgs)
        if (!strArg.empty() && strArg[0] >= 'a' && strArg[0] <= 'z') {
            str = strArg;
            break;
        }
    // With no argument starting in a lowercase letter, the name becomes "none". The empty Refused
    // case at index 0 gives "none_0". The index suffix keeps names apart when the same word leads
    // several cases, such as the three inverse cases.
    return (str.empty() ? "none" : str) + "_" + std::to_string(info.index);
}

// A passing call: the arguments given to the CLI, the text piped to its standard input, and the
// standard output it must print.
struct COpCase
{
    std::vector<std::string> vecArgs;
    // Standard input is read where an operand is "-". Cases with no "-" operand leave it empty.
    std::string strStdin;
    // This is the whole expected standard output: entries separated by tabs, one line per row,
    // fractions exact and floats written with a decimal point.
    const char* pszOut;
};

// gtest finds this PrintTo overload by argument-dependent lookup. It shows a failing case as its
// bracketed arguments rather than as raw bytes.
void PrintTo(const COpCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

// This fixture is empty. It exists only to bind the parameter type for TEST_P.
class CliOperation : public ::testing::TestWithParam<COpCase>
{
};

TEST_P(CliOperation, PrintsTheResult)
{
    const COpCase& c = GetParam();
    EXPECT_CLI_OK(RunCli(c.vecArgs, c.strStdin), c.pszOut);
}

// Each case's expected text is the grid's display form. "2/4" prints reduced as 1/2, "1,2" is the
// complex 1.0+2.0i, and "1e3" becomes the float 1000.0.
INSTANTIATE_TEST_SUITE_P(Literals, CliOperation, ::testing::Values(
    // Literal syntax: element texts, separators, CR LF, stdin, negative first entries.
    COpCase{ { "show", "1/2 2/4; 1,2 1e3" }, "", "1/2\t1/2\n1.0+2.0i\t1000.0\n" },
    COpCase{ { "show", "1\t 2;\r\n\r\n3    4;" }, "", "1\t2\n3\t4\n" },
    COpCase{ { "show", "-2 1; 3 4" }, "", "-2\t1\n3\t4\n" },
    COpCase{ { "show", "-.5 -2/3" }, "", "-0.5\t-2/3\n" },
    COpCase{ { "show", "--", "-1,-2" }, "", "-1.0-2.0i\n" },
    COpCase{ { "show", "-" }, "1 2\r\n3 4\r\n", "1\t2\n3\t4\n" },
    // Every form the grid documents, with the grid's value.
    COpCase{ { "show", "0+3i 0,3 1,2e-3 1e-5+2i 1e+5-2e3i 1d3 6/-4 +7" }, "",
             "0.0+3.0i\t0.0+3.0i\t1.0+0.002i\t0.00001+2.0i\t100000.0-2000.0i\t1000.0\t-3/2\t7\n" },
    COpCase{ { "show", "2147483647 2147483648 -2147483648 .5 1." }, "",
             "2147483647\t2147483648.0\t-2147483648.0\t0.5\t1.0\n" },
    COpCase{ { "show", "1 2 3 4 5 6 7 8;1 2 3 4 5 6 7 8;3 3 3 3 3 3 3 3;4 4 4 4 4 4 4 4;5 5 5 5 5 5 5 5;"
                       "6 6 6 6 6 6 6 6;7 7 7 7 7 7 7 7;8 8 8 8 8 8 8 -8" },
             "", "1\t2\t3\t4\t5\t6\t7\t8\n1\t2\t3\t4\t5\t6\t7\t8\n3\t3\t3\t3\t3\t3\t3\t3\n4\t4\t4\t4\t4\t4\t4\t4\n"
                 "5\t5\t5\t5\t5\t5\t5\t5\n6\t6\t6\t6\t6\t6\t6\t6\n7\t7\t7\t7\t7\t7\t7\t7\n8\t8\t8\t8\t8\t8\t8\t-8\n" },
    // The operations, with the window's results.
    COpCase{ { "zero", "1.5 2 3; 4 5 6" }, "", "0\t0\t0\n0\t0\t0\n" },
    COpCase{ { "identity", "9 9 9; 9 9 9; 9 9 9" }, "", "1\t0\t0\n0\t1\t0\n0\t0\t1\n" },
    COpCase{ { "negate", "-2/3 1,2 0.0" }, "", "2/3\t-1.0-2.0i\t0.0\n" },
    COpCase{ { "transpose", "1 2 3; 4 5 6" }, "", "1\t4\n2\t5\n3\t6\n" },
    COpCase{ { "conjugate", "1,2 1/2" }, "", "1.0-2.0i\t1/2\n" },
    COpCase{ { "float", "1/3 -7/2" }, "", "0.333333\t-3.5\n" },
    COpCase{ { "fraction", "2.0 2.5 4,1 -2147483648.0" }, "", "2\t2.5\t4.0+1.0i\t-2147483648.0\n" },
    COpCase{ { "reduce", "1 2 3; 2 4 6; 1 1 1" }, "", "1\t2\t3\n0\t-1\t-2\n0\t0\t0\n" },
    COpCase{ { "echelon", "0 0 1; 0 2 3; 4 5 6" }, "", "1\t5/4\t3/2\n0\t1\t3/2\n0\t0\t1\n" },
    COpCase{ { "canonical", "1 2 3; 2 4 6; 1 1 1" }, "", "1\t0\t-1\n0\t1\t2\n0\t0\t0\n" },
    COpCase{ { "echelon", "2.0 3.0" }, "", "1\t1.5\n" },
    COpCase{ { "inverse", "1 2; 3 4" }, "", "-2\t1\n3/2\t-1/2\n" },
    COpCase{ { "inverse", "1 2 3; 0 1 4; 5 6 0" }, "", "-24\t18\t5\n20\t-15\t-4\n-5\t4\t1\n" },
    COpCase{ { "inverse", "4" }, "", "1/4\n" },
    COpCase{ { "det", "1/2 1/3; 1/4 1/5" }, "", "1/60\n" },
    COpCase{ { "det", "1 2; 3 4" }, "", "-2\n" },
    COpCase{ { "det", "0,1 0; 0 0,1" }, "", "-1.0\n" },
    COpCase{ { "add", "1 2", "1/2 1/3" }, "", "3/2\t7/3\n" },
    COpCase{ { "sub", "1 2", "1/2 1/3" }, "", "1/2\t5/3\n" },
    COpCase{ { "mul", "1/2 1/3 1/6", "6; 6; 6" }, "", "6\n" },
    COpCase{ { "mul", "2.0 1/2", "1; 2" }, "", "3.0\n" },
    COpCase{ { "mul", "1 2; 3 4", "-" }, "1\n1\n", "3\n7\n" },
    COpCase{ { "scale", "1 2; 3 4", "2/3" }, "", "2/3\t4/3\n2\t8/3\n" },
    COpCase{ { "scale", "1/2 3", "1.0" }, "", "0.5\t3.0\n" },
    COpCase{ { "scale", "1 2", "-1/2" }, "", "-1/2\t-1\n" },
    // Options may stand before or after the operation.
    COpCase{ { "--as", "csv", "export", "1/2 -3" }, "", "0.5,-3\n" }),
    CaseName<COpCase>);

// Shapes, slots and usage that are refused: status 2, a message naming the fault,
// nothing on standard output.
struct CBadCase
{
    std::vector<std::string> vecArgs;
    // This is a substring searched for in standard error, not the whole message, so the
    // surrounding wording may vary.
    const char* pszMessagePart;
};

void PrintTo(const CBadCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

class CliBadUsage : public ::testing::TestWithParam<CBadCase>
{
};

TEST_P(CliBadUsage, ExitsWithStatus2AndNamesTheProblem)
{
    // "1 2\n" is always available on standard input. A "-" operand therefore has something to
    // read, and the refusal must come from the arguments alone.
    const CRun run = RunCli(GetParam().vecArgs, "1 2\n");
    // Status 2 marks usage or literal refusals, unlike the status 1 and status 3 cases in
    // CliFailure.
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strOut, "");
    // On failure, the full standard error is streamed so the actual message can be compared.
    EXPECT_NE(run.m_strErr.find(GetParam().pszMessagePart), std::string::npos) << run.m_strErr;
}

// The same test body serves this suite and LiteralsRefused. Both use the same fixed "1 2\n"
// standard input.
INSTANTIATE_TEST_SUITE_P(Refused, CliBadUsage, ::testing::Values(
    CBadCase{ {}, "no operation" },
    CBadCase{ { "frobnicate", "1" }, "unknown operation 'frobnicate'" },
    CBadCase{ { "add", "1" }, "add needs 2 operands" },
    CBadCase{ { "negate", "1", "2" }, "extra operand '2'" },
    CBadCase{ { "list", "x" }, "extra operand 'x'" },
    CBadCase{ { "show", "A" }, "slot A needs a workbook" },
    CBadCase{ { "show", "q" }, "unknown slot 'q'" },
    CBadCase{ { "show", "1 2; 3" }, "ragged" },
    CBadCase{ { "show", "1 2 3 4 5 6 7 8 9" }, "more than 8 entries" },
    CBadCase{ { "show", "1;2;3;4;5;6;7;8;9" }, "more than 8 rows" },
    CBadCase{ { "show", " ; ;" }, "empty" },
    CBadCase{ { "add", "-", "-" }, "standard input" },
    CBadCase{ { "identity", "1 2 3; 4 5 6" }, "identity needs a square matrix; this one is 2 x 3" },
    CBadCase{ { "inverse", "1 2" }, "inverse needs a square matrix" },
    CBadCase{ { "det", "1; 2" }, "det needs a square matrix" },
    CBadCase{ { "add", "1 2", "1; 2" }, "X is 1 x 2, Y is 2 x 1" },
    CBadCase{ { "sub", "1 2", "1 2 3" }, "one shape" },
    CBadCase{ { "mul", "1 2", "1 2" }, "as many columns in X as rows in Y" },
    CBadCase{ { "det", "1", "--into", "A", "-w", "b.mtx" }, "--into does not go with det" },
    CBadCase{ { "negate", "1", "--into", "A" }, "--into needs a workbook" },
    CBadCase{ { "negate", "1", "--into", "Z", "-w", "b.mtx" }, "unknown slot 'Z'" },
    CBadCase{ { "export", "1" }, "export needs --as" },
    CBadCase{ { "export", "1", "--as", "xls" }, "unknown format 'xls'" },
    CBadCase{ { "show", "1", "--as", "csv" }, "--as goes with export only" },
    CBadCase{ { "show", "1", "--desc", "x" }, "--desc goes with set and import only" },
    CBadCase{ { "list" }, "list needs a workbook" },
    CBadCase{ { "set", "A", "1" }, "set needs a workbook" },
    CBadCase{ { "show", "1", "--bogus" }, "--bogus" },
    CBadCase{ { "show", "1", "-w" }, "-w" }),
    CaseName<CBadCase>);

// Literals and scalars the element parser would read other than they plainly say:
// refused, naming the place and the text, with the form that works where there is one.
INSTANTIATE_TEST_SUITE_P(LiteralsRefused, CliBadUsage, ::testing::Values(
    CBadCase{ { "show", "abc" }, "the matrix 'abc': row 1, column 1: 'abc' is not a number" },
    CBadCase{ { "set", "B", "1 x", "-w", "b.mtx" }, "row 1, column 2: 'x' is not a number" },
    CBadCase{ { "show", "1 2; 3 3i" }, "row 2, column 2: '3i' is read as a real number by the grid; for an "
                                       "imaginary number write 0+3i" },
    CBadCase{ { "show", "--", "-2i" }, "write 0-2i" },
    CBadCase{ { "show", "1+2e-3i" }, "write 1,2e-3" },
    CBadCase{ { "show", "1-2E+3i" }, "write 1,-2E+3" },
    CBadCase{ { "show", "1+i" }, "write 1+1i" },
    CBadCase{ { "show", "1/0" }, "'1/0' has a zero denominator" },
    CBadCase{ { "show", "2,,3" }, "'2,,3' is not a number" },
    CBadCase{ { "show", "1e" }, "'1e' is not a number" },
    CBadCase{ { "show", "1.5/2" }, "'1.5/2' is not a number" },
    CBadCase{ { "show", "inf" }, "'inf' is not a number" },
    CBadCase{ { "show", "1 1e309" }, "the matrix '1 1e309': row 1, column 2: '1e309' is beyond the range of "
                                     "floating point numbers" },
    CBadCase{ { "show", "2,-1e400" }, "'2,-1e400' is beyond the range" },
    CBadCase{ { "scale", "1 2", "1.8e308" }, "the scalar '1.8e308' is beyond the range" },
    CBadCase{ { "scale", "1 2", "abc" }, "the scalar 'abc' is not a number" },
    CBadCase{ { "scale", "1 2", "1 + 2i" }, "the scalar '1 + 2i' holds blanks, which the grid does not read; "
                                            "write 1+2i" },
    CBadCase{ { "scale", "1 2", "3i" }, "write 0+3i" }),
    CaseName<CBadCase>);

// Fraction overflow (status 1) and singular matrices (status 3): the program's own
// texts on standard error and nothing on standard output.
struct CFailCase
{
    std::vector<std::string> vecArgs;
    // This is the exit status the case must end with: 1 for overflow, 3 for a singular matrix.
    int nExit;
    // The flag is compared both ways: a case fails if the overflow text is missing when expected,
    // or present when not.
    bool bOverflowText;
    // When true, the text loaded by IDS_SINGULAR must appear in standard error. When false, it
    // must not.
    bool bSingularText;
};

void PrintTo(const CFailCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

class CliFailure : public ::testing::TestWithParam<CFailCase>
{
};

TEST_P(CliFailure, ShowsTheProgramsTextAndPrintsNothing)
{
    const CFailCase& c = GetParam();
    // No standard input is passed here, since none of these cases reads "-".
    const CRun run = RunCli(c.vecArgs);
    EXPECT_EQ(run.m_nExit, c.nExit) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, "");
    // The boolean for the text being found is compared with the flag, so an unexpected overflow
    // text also fails the case.
    EXPECT_EQ(run.m_strErr.find(kOverflowText) != std::string::npos, c.bOverflowText) << run.m_strErr;
    EXPECT_EQ(run.m_strErr.find(LoadString(IDS_SINGULAR)) != std::string::npos, c.bSingularText) << run.m_strErr;
}

// The inputs are chosen to leave 32-bit range. 65536 × 65536 is 2^32, 65536 × 32768 is 2^31 (above
// 2147483647), 2147483647 + 1 overflows, and 1/65536 + 1/65537 needs a denominator of 65536 ×
// 65537.
INSTANTIATE_TEST_SUITE_P(Statuses, CliFailure, ::testing::Values(
    CFailCase{ { "reduce", "65536 1; 1 65536" }, 1, true, false },
    CFailCase{ { "echelon", "65536 1; 1 65536" }, 1, true, false },
    CFailCase{ { "canonical", "65536 1; 1 65536" }, 1, true, false },
    CFailCase{ { "inverse", "65536 0; 0 32768" }, 1, true, false },
    CFailCase{ { "det", "65536 0; 0 32768" }, 1, true, false },
    CFailCase{ { "add", "2147483647", "1" }, 1, true, false },
    CFailCase{ { "sub", "1/65536", "-1/65537" }, 1, true, false },
    CFailCase{ { "mul", "65536", "32768" }, 1, true, false },
    CFailCase{ { "scale", "1/65536 1", "1/32768" }, 1, true, false },
    CFailCase{ { "inverse", "1 2; 2 4" }, 3, false, true },
    CFailCase{ { "inverse", "0" }, 3, false, true },
    // The determinant overflows to the stand-in 1/1 and then comes out zero.
    CFailCase{ { "inverse", "65536 1; 1 32768" }, 1, true, true }),
    CaseName<CFailCase>);

TEST(CliFailureOrder, SingularTextComesBeforeTheOverflowText)
{
    // This input is both singular and overflowing, so both texts appear and their order can be
    // checked.
    const CRun run = RunCli({ "inverse", "65536 1; 1 32768" });
    // The singular message must start earlier in standard error than the overflow message.
    EXPECT_LT(run.m_strErr.find(LoadString(IDS_SINGULAR)), run.m_strErr.find(kOverflowText));
}

// The results agree with the core's, entry for entry, on random operands.
std::string FormatRows(const CMatrix& m)
{
    // FormatRows rebuilds the CLI's plain layout from a core matrix. Each entry's Format text is
    // followed by a tab, or by a newline after the last column.
    std::string str;
    // The buffer is sized to CElement::kMaxText and passed with sizeof, so Format is given that
    // limit.
    char sz[CElement::kMaxText];
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            m.m_elem[i][j].Format(sz, sizeof sz);
            str += sz;
            str += j + 1 < m.m_nCols ? '\t' : '\n';
        }
    return str;
}

// This pairs a literal with the matrix parsed from that very text. The CLI and the core then start
// from identical values.
struct CRandomMatrix
{
    std::string m_strLiteral;
    CMatrix m_matrix;
};

// Mostly small fractions, some floats and complex entries, as a literal and as
// the matrix the element parser makes of it.
CRandomMatrix MakeRandom(std::mt19937& rng, int nRows, int nCols, bool bExactOnly)
{
    CRandomMatrix r;
    r.m_matrix = CMatrix(nRows, nCols);
    // Numerators run from -9 to 9 and denominators from 1 to 12. kind, from 0 to 9, picks the
    // form: 0–5 a fraction (six chances in ten), 6–7 a decimal, 8–9 a complex "a,b".
    std::uniform_int_distribution<int> small(-9, 9), den(1, 12), kind(0, 9);
    for (int i = 0; i < nRows; ++i) {
        for (int j = 0; j < nCols; ++j) {
            // bExactOnly forces kind 0, so every entry is a fraction.
            const int k = bExactOnly ? 0 : kind(rng);
            std::string str;
            // For example, small = -3 and den = 4 give "-3/4". A decimal of small = 2 and den = 5
            // gives "2.35", since its digits are den × 7 (7 to 84). A complex entry looks like
            // "-1,7".
            if (k <= 5)
                str = std::to_string(small(rng)) + "/" + std::to_string(den(rng));
            else if (k <= 7)
                str = std::to_string(small(rng)) + "." + std::to_string(den(rng) * 7);
            else
                str = std::to_string(small(rng)) + "," + std::to_string(small(rng));
            // The core's own element parser reads the same text the CLI will receive.
            r.m_matrix.m_elem[i][j].Parse(str.c_str());
            // Entries are joined by single blanks within a row.
            r.m_strLiteral += str + (j + 1 < nCols ? " " : "");
        }
        // Each row ends in "; ", so a 2 × 2 literal reads "a b; c d; ", with a trailing separator.
        r.m_strLiteral += "; ";
    }
    return r;
}

// What the tool must print for the operation on x (and y or s), from the core.
CRun Expected(const std::string& strOp, CMatrix x, const CMatrix& y, const std::string& strScalar)
{
    // Expected mirrors what the CLI must do for one operation: its status and its standard output,
    // computed by the core in-process.
    CRun run;
    run.m_nExit = 0;
    // g_bOverflow is global state. It is cleared so that only overflow raised by this operation is
    // counted.
    g_bOverflow = 0;
    CMatrix r;
    // The mutating operations run on the copy r. x is taken by value, so the caller's matrix is
    // left unchanged.
    if (strOp == "negate")
        (r = x).Negate();
    else if (strOp == "conjugate")
        (r = x).Conjugate();
    else if (strOp == "float")
        (r = x).ToFloat();
    else if (strOp == "fraction")
        (r = x).ToFraction();
    else if (strOp == "transpose")
        r = x.Transpose();
    else if (strOp == "zero")
        r = x.Zero();
    else if (strOp == "identity")
        r = x.Identity();
    else if (strOp == "reduce")
        (r = x).RowReduce();
    else if (strOp == "echelon")
        (r = x).RowEchelonReduce();
    else if (strOp == "canonical")
        (r = x).RowCanonicalReduce();
    else if (strOp == "add")
        r = x.Add(y);
    else if (strOp == "sub")
        r = x.Subtract(y);
    else if (strOp == "mul")
        r = x.Multiply(y);
    else if (strOp == "scale") {
        CElement s;
        // The scalar goes through the same parser as the CLI's scalar argument, so "0.5" and
        // "1,-1" become the same elements.
        s.Parse(strScalar.c_str());
        r = x.ScalarMultiply(s);
    } else if (strOp == "inverse") {
        // Singularity is judged from a zero determinant before inverting.
        const bool bSingular = IsZero(x.Determinant());
        // The flag is cleared so that overflow met while testing the determinant does not count.
        // Only Inverse's own overflow does.
        g_bOverflow = 0;
        r = x.Inverse();
        // A singular matrix gives status 3. If Inverse also overflowed, the check below replaces 3
        // with 1, which matches the Statuses case expecting status 1 with both texts.
        if (bSingular)
            run.m_nExit = 3;
    } else if (strOp == "det") {
        char sz[CElement::kMaxText];
        // The determinant prints as one formatted element and a newline, not through FormatRows.
        x.Determinant().Format(sz, sizeof sz);
        run.m_strOut = std::string(sz) + "\n";
    }
    // Only the arithmetic operations report overflow as status 1. Overflow flagged by negate,
    // conjugate, float, fraction, transpose, zero or identity leaves the status at 0.
    const bool bChecked = strOp != "negate" && strOp != "conjugate" && strOp != "float" && strOp != "fraction" &&
                          strOp != "transpose" && strOp != "zero" && strOp != "identity";
    if (bChecked && g_bOverflow)
        run.m_nExit = 1;
    // The flag is reset again so the next Expected call, or any later core call, starts clear.
    g_bOverflow = 0;
    // Any nonzero status means nothing is expected on standard output, as the CliFailure cases
    // also require.
    if (run.m_nExit != 0)
        run.m_strOut.clear();
    else if (strOp != "det")
        run.m_strOut = FormatRows(r);
    return run;
}

// Each of the 16 operations gets six random cases: even-numbered cases use fractions only,
// odd-numbered ones mix in floats and complex entries.
TEST(CliAgreesWithCore, EveryOperationOnRandomOperands)
{
    // A fixed seed gives the same operands on every run, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> size(1, 4);
    const char* ops[] = { "negate", "conjugate", "float", "fraction", "transpose", "zero", "identity", "reduce",
                          "echelon", "canonical", "inverse", "det", "add", "sub", "mul", "scale" };
    for (const char* pszOp : ops) {
        const std::string strOp = pszOp;
        // identity, inverse and det refuse non-square input, so x is made nRows × nRows for them.
        const bool bSquare = strOp == "identity" || strOp == "inverse" || strOp == "det";
        for (int n = 0; n < 6; ++n) {
            // All sizes are 1 to 4. nInner is x's column count and, for mul, y's row count. nCols
            // is used only for mul's y.
            const int nRows = size(rng), nInner = bSquare ? nRows : size(rng), nCols = size(rng);
            const bool bExact = n % 2 == 0;
            const CRandomMatrix x = MakeRandom(rng, nRows, nInner, bExact);
            // For mul, y is nInner × nCols so the shapes chain. Otherwise y has x's shape, which
            // add and sub need. y is drawn even for single-operand operations and appears in the
            // trace.
            const CRandomMatrix y = strOp == "mul" ? MakeRandom(rng, nInner, nCols, bExact)
                                                   : MakeRandom(rng, nRows, nInner, bExact);
            std::vector<std::string> vecArgs = { strOp, x.m_strLiteral };
            std::string strScalar;
            if (strOp == "add" || strOp == "sub" || strOp == "mul")
                vecArgs.push_back(y.m_strLiteral);
            // The scalar cycles with n % 3: cases 0 and 3 use "-3/7", 1 and 4 use "0.5", 2 and 5
            // use "1,-1".
            if (strOp == "scale")
                vecArgs.push_back(strScalar = n % 3 == 0 ? "-3/7" : n % 3 == 1 ? "0.5" : "1,-1");
            const CRun expected = Expected(strOp, x.m_matrix, y.m_matrix, strScalar);
            const CRun run = RunCli(vecArgs);
            // The trace is declared after both runs but before the checks, so every EXPECT below
            // reports the operands.
            SCOPED_TRACE(strOp + " [" + x.m_strLiteral + "] [" + y.m_strLiteral + "] " + strScalar);
            EXPECT_EQ(run.m_nExit, expected.m_nExit) << run.m_strErr;
            EXPECT_EQ(run.m_strOut, expected.m_strOut);
        }
    }
}

// 8 × 8 is the largest shape the literal syntax accepts; nine rows or columns are refused.
TEST(CliAgreesWithCore, InverseOfAnEightByEightMatrix)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> small(-2, 2);
    CMatrix x(8, 8);
    std::string strLiteral;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            // The diagonal entries are 3 and the off-diagonal ones come from -2 to 2.
            const int v = i == j ? 3 : small(rng);
            x.m_elem[i][j].SetFraction(v, 1);
            strLiteral += std::to_string(v) + " ";
        }
        // Rows are separated by newlines rather than ';'. The matrix is fed through standard input
        // with the "-" operand.
        strLiteral += "\n";
    }
    const CRun expected = Expected("inverse", x, CMatrix(), "");
    // The comparison only makes sense if the core inverts this matrix without overflow or
    // singularity, so that is asserted first.
    ASSERT_EQ(expected.m_nExit, 0);
    EXPECT_CLI_OK(RunCli({ "inverse", "-" }, strLiteral), expected.m_strOut);
}

TEST(CliHelp, ListsEveryOperationWithAnExample)
{
    const CRun run = RunCli({ "--help" });
    EXPECT_EQ(run.m_nExit, 0);
    // Each operation's line, and under it an example that uses it.
    for (const char* pszOp : { "show", "list", "set", "undefine", "zero", "identity", "negate", "transpose",
                               "conjugate", "float", "fraction", "reduce", "echelon", "canonical", "inverse", "det",
                               "add", "sub", "mul", "scale", "rank", "trace", "power", "nullspace", "colspace",
                               "rowspace", "solve", "lu", "export", "import" }) {
        const std::string strOp = pszOp;
        // An operation's help line is searched for as a newline, two blanks, the name and a blank.
        const std::size_t nLine = run.m_strOut.find("\n  " + strOp + " ");
        ASSERT_NE(nLine, std::string::npos) << strOp;
        // The example is taken to be the line right after the operation's line.
        const std::size_t nExample = run.m_strOut.find('\n', nLine + 1) + 1;
        // A blank is appended so that an operation named at the very end of the example still
        // matches " op ".
        const std::string strExample = run.m_strOut.substr(nExample, run.m_strOut.find('\n', nExample) - nExample) + " ";
        // rfind with position 0 is a prefix test: the example must start with six blanks and the
        // program's name.
        EXPECT_EQ(strExample.rfind("      tessarin-cli ", 0), 0u) << strExample;
        EXPECT_NE(strExample.find(" " + strOp + " "), std::string::npos) << strExample;
    }
    const CRun version = RunCli({ "--version" });
    EXPECT_EQ(version.m_nExit, 0);
    // --version must print a line that begins with the program's name and a blank.
    EXPECT_EQ(version.m_strOut.rfind("tessarin-cli ", 0), 0u) << version.m_strOut;
}

TEST(CliHelp, HelpAndVersionFailWhenTheyCannotBeWritten)
{
    // Standard error goes to a temporary file so the message can be read after the child exits.
    const std::string strErr = (std::filesystem::temp_directory_path() / "tessarin-cli-help-err").string();
    for (const char* pszOption : { "--help", "--version" }) {
        SCOPED_TRACE(pszOption);
        const int fdIn = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // Writes to /dev/full fail with ENOSPC, so help and version text cannot reach standard
        // output.
        const int fdFull = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        const int fdErr = ::open(strErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fdFull, 0);
        const pid_t pid = SpawnCli({ pszOption }, fdIn, fdFull, fdErr);
        // The parent closes its own descriptors once the child has been spawned.
        for (int fd : { fdIn, fdFull, fdErr })
            ::close(fd);
        // The wait is bounded at 30 seconds. Status 2 is required even though --help and --version
        // otherwise exit 0.
        EXPECT_EQ(WaitCli(pid, std::chrono::seconds(30)).m_nExit, 2);
        // Standard error must hold exactly this one line and nothing else.
        EXPECT_EQ(ReadBytes(strErr), "tessarin-cli: cannot write standard output\n");
    }
    // The temporary file is removed after both options are checked.
    std::filesystem::remove(strErr);
}

} // namespace
