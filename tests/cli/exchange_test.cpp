// export and import: the texts written, the round trips, and the files refused.
#include <cstring>

#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/matrix.h"
#include "matrix/workbook_file.h"

namespace {

// Adds nothing to CCliBookTest; the tests below use its Run, Path, WriteBytes, Load and Book,
// which act on the fixture's workbook.
class CliExchange : public CCliBookTest
{
};

// Each row gives a literal, an export format and the exact text expected on stdout. In a literal
// ';' ends a row, a space separates entries and "re,im" gives a complex entry, so "1,2" is written
// as 1.0+2.0j in csv, 1.0 + 2.0\,i in latex and "1.0 2.0" in mm.
TEST(CliExport, WritesEachFormat)
{
    struct
    {
        // The matrix in the command-line literal syntax.
        const char* pszLiteral;
        const char* pszFormat;
        // The whole of stdout, including the final newline.
        const char* pszOut;
    } cases[] = {
        // For NumPy, pandas, Octave and spreadsheets: decimals, and complex as NumPy writes it.
        { "1 -1/2; 3/4 1,2", "csv", "1,-0.5\n0.75,1.0+2.0j\n" },
        { "1 -1/2; 3/4 1,2", "tsv", "1\t-0.5\n0.75\t1.0+2.0j\n" },
        { "1 -1/2; 3/4 1,2", "latex",
          "\\begin{bmatrix}\n1 & -\\frac{1}{2} \\\\\n\\frac{3}{4} & 1.0 + 2.0\\,i\n\\end{bmatrix}\n" },
        { "1 -1/2; 3/4 1,2", "mm", "%%MatrixMarket matrix array complex general\n2 2\n1 0.0\n0.75 0.0\n-0.5 0.0\n1.0 2.0\n" },
        // Column by column; a float keeps its point so that it reads back as a float.
        { "1 -1/2 3.0; 3/4 2.5 1e20", "mm", "%%MatrixMarket matrix array real general\n2 3\n1\n0.75\n-0.5\n2.5\n3.0\n1e+20\n" },
        { "5", "latex", "\\begin{bmatrix}\n5\n\\end{bmatrix}\n" },
    };
    // In the first mm case the matrix [1 -1/2; 3/4 1+2i] goes out column by column as 1, 0.75,
    // -0.5, 1+2i. Because one entry is complex the header says complex and every real entry gains
    // an imaginary part of 0.0.
    for (const auto& c : cases) {
        // Labels each failure with the format, since the rows share literals.
        SCOPED_TRACE(c.pszFormat);
        EXPECT_CLI_OK(RunCli({ "export", c.pszLiteral, "--as", c.pszFormat }), c.pszOut);
    }
    // --exact keeps p/q for Tessarin, and is then exactly what show prints in full precision;
    // without --full show keeps the grid's texts.
    EXPECT_CLI_OK(RunCli({ "export", "1 -1/2; 3/4 1,2", "--as", "csv", "--exact" }), "1,-1/2\n3/4,1.0+2.0i\n");
    // With --exact, export tsv must print exactly what show --full prints for the same literal.
    EXPECT_EQ(RunCli({ "export", "1/3 0.1,-2; -7 8", "--as", "tsv", "--exact" }).m_strOut,
              RunCli({ "--full", "show", "1/3 0.1,-2; -7 8" }).m_strOut);
    // A fraction without an exact decimal goes as the nearest double, and says so.
    const CRun inexact = RunCli({ "export", "1/3 -2/3 1/8", "--as", "csv" });
    EXPECT_EQ(inexact.m_nExit, 0);
    EXPECT_EQ(inexact.m_strOut, "0.3333333333333333,-0.6666666666666666,0.125\n");
    EXPECT_EQ(inexact.m_strErr, "tessarin-cli: 2 fractions have no exact decimal and are written as the nearest "
                                "double; --exact writes p/q for Tessarin to read back\n");
    // A real result of complex arithmetic stays real in every writer.
    EXPECT_CLI_OK(RunCli({ "export", "-2.0,-0.0 1", "--as", "csv" }), "-2.0,1\n");
    EXPECT_CLI_OK(RunCli({ "export", "-2.0,-0.0 1", "--as", "mm" }),
                  "%%MatrixMarket matrix array real general\n1 2\n-2.0\n1\n");
    EXPECT_CLI_OK(RunCli({ "--full", "show", "-2.0,-0.0 1" }), "-2.0\t1\n");
    // With --full, latex writes 1e5 in scientific form as 1 \times 10^{5}.
    EXPECT_CLI_OK(RunCli({ "--full", "export", "1e5 2", "--as", "latex" }),
                  "\\begin{bmatrix}\n1 \\times 10^{5} & 2\n\\end{bmatrix}\n");
    // Both option combinations are refused with status 2; the failure message names the last
    // argument of the pair.
    for (const std::vector<std::string>& vecArgs : std::vector<std::vector<std::string>>{
             { "export", "1", "--as", "latex", "--exact" }, { "show", "1", "--overflow-to-float" } })
        EXPECT_EQ(RunCli(vecArgs).m_nExit, 2) << vecArgs.back();
    // Without --full, values print with six significant digits; with it, they print in the
    // shortest form that reads back as the same double.
    EXPECT_CLI_OK(RunCli({ "--full", "float", "1/3 -2/3" }), "0.3333333333333333\t-0.6666666666666666\n");
    EXPECT_CLI_OK(RunCli({ "float", "1/3 -2/3" }), "0.333333\t-0.666667\n");
    // 0.1 times 3 in doubles gives 0.30000000000000004, which shows that det of float entries is
    // computed in doubles.
    EXPECT_CLI_OK(RunCli({ "--full", "det", "0.1 0; 0 3" }), "0.30000000000000004\n");
}

TEST_F(CliExchange, CsvRoundTripKeepsFractionsExact)
{
    // The entries include 2147483647, the largest 32-bit signed value, as an integer and as a
    // denominator, along with a complex entry and a decimal float.
    EXPECT_CLI_OK(Run({ "set", "A", "1/3 -2/7 2147483647; 5 0.125 1,-2; -1/2147483647 7/3 0" }), "");
    // Without --exact the fractions would be written as doubles and would not compare identical
    // after import.
    const CRun csv = Run({ "export", "A", "--as", "csv", "--exact" });
    ASSERT_EQ(csv.m_nExit, 0);
    WriteBytes(Path("a.csv"), csv.m_strOut);
    EXPECT_CLI_OK(Run({ "import", "B", Path("a.csv") }), "");
    // Slot A is index 0 and slot B is index 1.
    const CTessarinDoc doc = Load();
    const CMatrix &a = doc.m_matrix[0], &b = doc.m_matrix[1];
    ASSERT_EQ(b.m_nRows, 3);
    ASSERT_EQ(b.m_nCols, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(IdenticalElements(a.m_elem[i][j], b.m_elem[i][j])) << i << "," << j;
    // An import without --desc leaves the description empty.
    EXPECT_EQ(b.m_strDescription, "");
}

TEST_F(CliExchange, MatrixMarketRoundTripKeepsEveryDoubleBit)
{
    // Each slot mixes kinds: A holds fractions, integers and floats, B holds floats made by float,
    // and C holds complex floats made by scale. For example, 1/3 times 0.1+1i gives
    // 0.033333+0.333333i.
    EXPECT_CLI_OK(Run({ "set", "A", "1/3 -2; 0.1 1e-300" }), "");
    EXPECT_CLI_OK(Run({ "float", "1/3 2/7; -5/9 1/7", "--into", "B" }), "0.333333\t0.285714\n-0.555556\t0.142857\n");
    EXPECT_CLI_OK(Run({ "scale", "1/3 2; 1 1", "0.1,1", "--into", "C" }),
                  "0.033333+0.333333i\t0.2+2.0i\n0.1+1.0i\t0.1+1.0i\n");
    for (char chSlot : { 'A', 'B', 'C' }) {
        const std::string strFile = Path(std::string(1, chSlot) + ".mtx.txt");
        const CRun mm = Run({ "export", std::string(1, chSlot), "--as", "mm" });
        ASSERT_EQ(mm.m_nExit, 0);
        WriteBytes(strFile, mm.m_strOut);
        EXPECT_CLI_OK(Run({ "import", "P", strFile, "--desc", "imported" }), "");

        const CTessarinDoc doc = Load();
        // The import slot P is index 15 ('P' - 'A'), and the source is index chSlot - 'A'.
        const CMatrix &src = doc.m_matrix[chSlot - 'A'], &back = doc.m_matrix[15];
        EXPECT_EQ(back.m_strDescription, "imported");
        ASSERT_EQ(back.m_nRows, src.m_nRows);
        ASSERT_EQ(back.m_nCols, src.m_nCols);
        for (int i = 0; i < src.m_nRows; ++i)
            for (int j = 0; j < src.m_nCols; ++j) {
                const CElement &e = src.m_elem[i][j], &f = back.m_elem[i][j];
                // Integers (denominator 1) come back identical; only fractions with another
                // denominator change kind.
                if (e.m_kind == kindFraction && e.m_den != 1) {
                    // The format has no fractions: 1/3 comes back as the double nearest it.
                    ASSERT_EQ(f.m_kind, kindFloat);
                    // Exact equality holds because the mm text of the double reads back to the
                    // same double.
                    EXPECT_EQ(f.m_re, e.FractionValue());
                    EXPECT_EQ(f.m_im, 0.0);
                } else {
                    EXPECT_TRUE(IdenticalElements(e, f)) << chSlot << " " << i << "," << j;
                }
            }
    }
}

// One import input. pszMessagePart is the text stderr must contain when the input is refused, and
// it is nullptr when the import is accepted.
struct CImportCase
{
    const char* pszName;
    std::string strBytes;
    const char* pszShown;  // the slot as show prints it, or nullptr when refused
    const char* pszMessagePart;
};

TEST_F(CliExchange, ImportReadsWhatOtherToolsWriteAndRefusesTheRest)
{
    // Raw workbook bytes, used to check that import names a workbook rather than calling it
    // unreadable text.
    const std::string strWorkbook = std::string("\x66\x03\x05\xD0\x01\x01\x00", 7) + std::string(32, '\0');
    // The accepted inputs show several rules at work. Import strips a BOM, CR line ends, trailing
    // blank lines, quotes and the space after a comma. Fractions such as 2/6 are reduced to 1/3,
    // and Matrix Market headers match without regard to case. Array entries fill column by column,
    // so 1,2,3,-4 gives [1 3; 2 -4]. A symmetric entry (2,1) is mirrored to (1,2). More than 8
    // rows or columns is refused.
    const CImportCase cases[] = {
        { "csv", "\xEF\xBB\xBF" "1/2,\"1.0+2.0i\"\r\n3, 4\r\n\r\n", "1/2\t1.0+2.0i\n3\t4\n", nullptr },
        { "tsv", "1\t2/6\n-3.5\t4\n", "1\t1/3\n-3.5\t4\n", nullptr },
        { "one column", "7\n8\n", "7\n8\n", nullptr },
        { "mm array integer", "%%MatrixMarket matrix array integer general\n2 2\n1\n2\n3\n-4\n", "1\t3\n2\t-4\n", nullptr },
        { "mm coordinate complex",
          "%%MatrixMarket matrix coordinate complex general\n% from Octave\n2 3 2\n1 1 1.5 -2\n2 3 0 1\n",
          "1.5-2.0i\t0\t0\n0\t0\t0.0+1.0i\n", nullptr },
        { "mm real", "%%matrixmarket MATRIX array REAL general\n1 2\n0.25\n-3e2\n", "0.25\t-300.0\n", nullptr },
        { "mm symmetric", "%%MatrixMarket matrix coordinate real symmetric\n2 2 1\n2 1 1.5\n", "0\t1.5\n1.5\t0\n",
          nullptr },
        { "mm pattern", "%%MatrixMarket matrix coordinate pattern general\n2 2 1\n1 1\n", nullptr, "field 'pattern'" },
        { "mm short", "%%MatrixMarket matrix array real general\n2 2\n1\n2\n3\n", nullptr, "ends after 3 of its 4" },
        { "mm long", "%%MatrixMarket matrix array real general\n1 1\n1\n2\n", nullptr, "more entries" },
        { "mm outside", "%%MatrixMarket matrix coordinate real general\n2 2 1\n3 1 1\n", nullptr, "outside" },
        { "mm twice", "%%MatrixMarket matrix coordinate real general\n2 2 2\n1 1 1\n1 1 2\n", nullptr, "second entry" },
        { "mm word", "%%MatrixMarket matrix array real general\n1 1\nabc\n", nullptr, "'abc' is not a number" },
        { "mm 9 x 1", "%%MatrixMarket matrix array real general\n9 1\n", nullptr, "9 x 1" },
        { "9 columns", "1,2,3,4,5,6,7,8,9\n", nullptr, "more than 8 fields" },
        { "9 rows", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", nullptr, "more than 8 rows" },
        { "ragged", "1,2\n3\n", nullptr, "line 2 has 1 fields, line 1 has 2" },
        { "quoted pair", "1,\"1,2\"\n", nullptr, "line 1 field 2: '1,2' has a comma inside the number" },
        { "empty cell", "1,,2\n", nullptr, "line 1 field 2 is empty" },
        { "word", "1,2\n3,x\n", nullptr, "line 2 field 2: 'x' is not a number" },
        { "spaces", "1 2\n3 4\n", "1\t2\n3\t4\n", nullptr },
        { "empty file", "", nullptr, "holds no matrix" },
        { "only a header", "x,y\n", nullptr, "line 1 field 1: 'x' is not a number" },
        { "workbook", strWorkbook, nullptr, "is a Tessarin workbook" },
        { "binary", std::string("\x89PNG\r\n\x1a\n", 8), nullptr, "not a text file" },
    };
    // Defining A creates the workbook, and its bytes are then kept to compare after every import.
    EXPECT_CLI_OK(Run({ "set", "A", "9" }), "");
    const std::string strBook = ReadBytes(Book());
    for (const CImportCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteBytes(Path("in.txt"), c.strBytes);
        const CRun run = Run({ "import", "B", Path("in.txt") });
        if (c.pszShown) {
            EXPECT_CLI_OK(run, "");
            EXPECT_CLI_OK(Run({ "show", "B" }), c.pszShown);
            // Undefining B after each accepted import must return the workbook to the exact bytes
            // saved at the start, which the check below then compares.
            EXPECT_CLI_OK(Run({ "undefine", "B" }), "");
        } else {
            EXPECT_EQ(run.m_nExit, 2);
            EXPECT_EQ(run.m_strOut, "");
            EXPECT_NE(run.m_strErr.find(c.pszMessagePart), std::string::npos) << run.m_strErr;
            // Each refusal message must also name the file it came from.
            EXPECT_NE(run.m_strErr.find(Path("in.txt")), std::string::npos) << run.m_strErr;
        }
        EXPECT_EQ(ReadBytes(Book()), strBook);
    }
    const CRun run = Run({ "import", "B", Path("absent.csv") });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_NE(run.m_strErr.find("cannot open"), std::string::npos) << run.m_strErr;
}

// A 64-bit integer is refused with the option that reads it; with it, it is a double.
TEST_F(CliExchange, WideIntegersNeedOverflowToFloat)
{
    // 9007199254740993 is 2^53+1, which no double holds. With --overflow-to-float it becomes the
    // nearest double, 9007199254740992.0.
    WriteBytes(Path("big.csv"), "9007199254740993,1\n2,3\n");
    const CRun refused = Run({ "import", "B", Path("big.csv") });
    EXPECT_EQ(refused.m_nExit, 2);
    EXPECT_NE(refused.m_strErr.find("line 1 field 1: '9007199254740993' does not fit"), std::string::npos)
        << refused.m_strErr;
    EXPECT_NE(refused.m_strErr.find("--overflow-to-float"), std::string::npos) << refused.m_strErr;
    EXPECT_CLI_OK(Run({ "import", "B", Path("big.csv"), "--overflow-to-float" }), "");
    EXPECT_CLI_OK(Run({ "show", "B" }), "9007199254740992.0\t1\n2\t3\n");
    // The option also applies when show reads from stdin through '-'.
    EXPECT_CLI_OK(RunCli({ "show", "-", "--overflow-to-float" }, "4294967296 1\n"), "4294967296.0\t1\n");
}

// '-' reads what tessarin-cli prints, as a pipe between two calls gives it.
TEST(CliStdin, ReadsWhatTessarinCliPrints)
{
    // The complex entry 1e-9 gives the inverse imaginary parts, which print with a signed
    // two-digit exponent such as e-09.
    const CRun inverse = RunCli({ "--full", "inverse", "1,1e-9 2; 3 4" });
    ASSERT_EQ(inverse.m_nExit, 0);
    EXPECT_NE(inverse.m_strOut.find("e-09i"), std::string::npos) << inverse.m_strOut; // signed exponents
    // The printed inverse is fed back through stdin, as a shell pipe would feed it.
    const CRun det = RunCli({ "--full", "det", "-" }, inverse.m_strOut);
    EXPECT_EQ(det.m_nExit, 0) << det.m_strErr;
    // rfind with position 0 tests for a prefix: the det of the inverse is 1/(4-6) = -0.5, plus a
    // tiny imaginary part left by the 1e-9 entry.
    EXPECT_EQ(det.m_strOut.rfind("-0.5", 0), 0u) << det.m_strOut;
    // inf, -inf, nan and a tiny exponent all read back and print unchanged.
    EXPECT_CLI_OK(RunCli({ "--full", "show", "-" }, "1.0\t-inf\nnan\t2.5e-300\n"), "1.0\t-inf\nnan\t2.5e-300\n");
    // A literal's own forms still read as a literal.
    EXPECT_CLI_OK(RunCli({ "show", "-" }, "1 2; 3 1,2\n"), "1\t2\n3\t1.0+2.0i\n");
}

} // namespace

// Input far larger than any matrix is refused, not read until memory runs out.
TEST_F(CCliTest, EndlessInputIsRefused)
{
    ASSERT_EQ(RunCli({ "-w", Path("book.mtx"), "set", "A", "1" }).m_nExit, 0);
    const std::string strBefore = ReadBytes(Path("book.mtx"));
    // (1 << 20) + 10 = 1048586 bytes of the digit 1, just over 1 MiB, on a single line.
    WriteBytes(Path("big.csv"), std::string((1 << 20) + 10, '1'));
    const CRun importRun = RunCli({ "-w", Path("book.mtx"), "import", "B", Path("big.csv") });
    EXPECT_EQ(importRun.m_nExit, 2);
    EXPECT_NE(importRun.m_strErr.find("too large"), std::string::npos) << importRun.m_strErr;
    const CRun stdinImport = RunCli({ "-w", Path("book.mtx"), "import", "B", "-" }, std::string((1 << 20) + 10, '1'));
    EXPECT_EQ(stdinImport.m_nExit, 2);
    EXPECT_NE(stdinImport.m_strErr.find("too large"), std::string::npos) << stdinImport.m_strErr;
    // Neither refused import touched the workbook.
    EXPECT_EQ(ReadBytes(Path("book.mtx")), strBefore);

    // show with '-' refuses the same input, and prints nothing on stdout.
    const CRun stdinRun = RunCli({ "show", "-" }, std::string((1 << 20) + 10, '1'));
    EXPECT_EQ(stdinRun.m_nExit, 2);
    EXPECT_EQ(stdinRun.m_strOut, "");
}
