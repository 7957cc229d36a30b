// The readers on files as NumPy, SciPy and spreadsheets write them, and on the
// texts they must refuse rather than guess.
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "exchange/exchange_formats.h"
#include "tests/support/builders.h"

namespace {

// These give the expected entries of the non-finite case.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();


using CRows = std::vector<std::vector<CElement>>;

// Binary mode hands the reader the bytes exactly as stored, so byte-order marks, UTF-16 and line
// endings reach it unchanged.
std::string FileBytes(const std::string& strName)
{
    std::ifstream in(std::string(TESSARIN_EXCHANGE_FILES) + "/" + strName, std::ios::binary);
    // A missing fixture fails here, and the case then goes on with an empty string.
    EXPECT_TRUE(in) << strName;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One input with its expected outcome. When rows is empty a refusal is expected, and nLine,
// nField, pszText and bTooWide then describe the CExchangeError. The Matrix Market refusals set
// only nLine and leave the field 0 and the text empty.
struct CReadCase
{
    const char* pszName;
    std::string strBytes;
    CRows rows;             // the matrix read, or empty when refused
    bool bHeader = false;   // a header row is skipped with a note
    int nLine = 0;          // where a refusal points
    int nField = 0;
    const char* pszText = ""; // the text a refusal names
    bool bTooWide = false;    // refused as beyond 32-bit fractions; read as doubles when asked
};

// The expected rows fix which entries are fractions and which are doubles, so an entry of the
// right value but the other kind fails here.
void ExpectMatrix(const CMatrix& m, const CRows& rows)
{
    ASSERT_EQ(m.m_nRows, static_cast<int>(rows.size()));
    // rows[0] is safe because Check sends every case with empty rows down the refusal path
    // instead.
    ASSERT_EQ(m.m_nCols, static_cast<int>(rows[0].size()));
    EXPECT_EQ(m.m_strDescription, "");
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            EXPECT_TRUE(IdenticalElements(m.m_elem[i][j], rows[i][j]))
                << "entry " << i + 1 << "," << j + 1 << " is " << FullElementText(m.m_elem[i][j]) << ", not "
                << FullElementText(rows[i][j]);
}

// bWideAsFloat is passed to the reader; "in.csv" is the name every error message must begin with.
void Check(const CReadCase& c, bool bWideAsFloat = false)
{
    SCOPED_TRACE(c.pszName);
    // In this branch a successful read is itself the failure, reported with the matrix that was
    // read, written as TSV.
    if (c.rows.empty()) {
        try {
            const CExchangeRead read = ReadExchange(c.strBytes, "in.csv", bWideAsFloat);
            ADD_FAILURE() << "read, not refused: " << WriteExchange(read.m_matrix, EExchangeFormat::Tsv);
        } catch (const CExchangeError& e) {
            EXPECT_EQ(e.m_nLine, c.nLine) << e.what();
            EXPECT_EQ(e.m_nField, c.nField) << e.what();
            EXPECT_EQ(e.m_strText, c.pszText) << e.what();
            EXPECT_EQ(e.m_bTooWide, c.bTooWide) << e.what();
            const std::string strWhat = e.what();
            // rfind at position 0 tests that the message starts with the file name.
            EXPECT_EQ(strWhat.rfind("in.csv", 0), 0u) << strWhat;
            // An empty pszText is found in any message, so the cases with a blank or missing field
            // check only line, field and the too-wide flag.
            EXPECT_NE(strWhat.find(c.pszText), std::string::npos) << strWhat;
        }
        return;
    }
    try {
        const CExchangeRead read = ReadExchange(c.strBytes, "in.csv", bWideAsFloat);
        ExpectMatrix(read.m_matrix, c.rows);
        // Exactly one note is expected when a header row was skipped, and none otherwise.
        EXPECT_EQ(read.m_vecNotes.size(), c.bHeader ? 1u : 0u);
        // The guard keeps a missing note from indexing an empty vector after the size check has
        // already failed.
        if (c.bHeader && !read.m_vecNotes.empty()) {
            EXPECT_NE(read.m_vecNotes[0].find("is a header"), std::string::npos) << read.m_vecNotes[0];
        }
    } catch (const CExchangeError& e) {
        ADD_FAILURE() << "refused: " << e.what();
    }
}

TEST(ExchangeRead, FilesOtherProgramsWrite)
{
    // Fixture files as other programs write them. In the decimal files a plain integer such as 3
    // still comes in as a fraction while decimals come in as doubles, and entries absent from
    // sparse symmetric storage are fraction zeros. 9007199254740993 is 2^53 + 1, so it is refused
    // as too wide. The German grouped 1.234 is refused rather than taken as a decimal.
    const CReadCase cases[] = {
        { "numpy.savetxt, blanks, %.18e", FileBytes("numpy_default.txt"),
          { { Float(1.0), Float(0.1) }, { Float(-2.5), Float(6.02214076e23) } } },
        { "numpy.savetxt, commas, header", FileBytes("numpy_comma.csv"),
          { { Float(1.0 / 3.0), Float(2.0) }, { Float(1e-300), Float(-0.0) } }, true },
        { "numpy.savetxt of complex", FileBytes("numpy_complex.txt"),
          { { Float(1, 2), Float(1, -2) }, { Float(-0.0, -0.5), Float(3, 0) } } },
        { "numpy.savetxt, %r of complex", FileBytes("numpy_complex_repr.csv"),
          { { Float(1, 2), Float(1, -2) }, { Float(1, 1e-21), Float(3, 0) } } },
        { "scipy.io.mmwrite, symmetric array", FileBytes("scipy_symmetric.mtx"),
          { { Float(1.5), Float(2.0), Float(0.0) }, { Float(2.0), Float(-1.0), Float(4.0) }, { Float(0.0), Float(4.0), Float(0.25) } } },
        { "scipy.io.mmwrite, skew-symmetric integer", FileBytes("scipy_skew.mtx"), { { Fraction(0), Fraction(2) }, { Fraction(-2), Fraction(0) } } },
        { "scipy.io.mmwrite, hermitian", FileBytes("scipy_hermitian.mtx"),
          { { Float(1, 0), Float(2, 3) }, { Float(2, -3), Float(4, 0) } } },
        { "scipy.io.mmwrite, sparse symmetric", FileBytes("scipy_sparse_symmetric.mtx"),
          { { Float(1), Fraction(0), Float(3) }, { Fraction(0), Fraction(0), Fraction(0) }, { Float(3), Fraction(0), Float(7) } } },
        { "semicolons and decimal commas", FileBytes("semicolon_decimal_comma.csv"),
          { { Float(1.5), Float(-2.25) }, { Fraction(3), Float(1.5e-3) } }, true },
        { "a quoted thousands separator", FileBytes("quoted_thousands.csv"), {}, false, 1, 1, "1,234.5" },
        { "pandas to_csv: header and index column", FileBytes("pandas_index.csv"),
          { { Float(1.0), Float(2.5), Float(-3.0) }, { Float(0.125), Float(5.0), Float(6.0) } }, true },
        { "pandas to_csv, UTF-16 with its byte-order mark", FileBytes("pandas_utf16.csv"),
          { { Float(1.0), Float(-2.0) }, { Float(0.5), Float(4.0) } } },
        { "numpy.savetxt with a header and a footer of # lines", FileBytes("numpy_comments.txt"),
          { { Float(1.5), Fraction(-2) }, { Fraction(3), Float(0.25) } } },
        { "LibreOffice, German grouped integers", FileBytes("libreoffice_grouped_de.csv"), {}, false, 1, 1, "1.234" },
        { "numpy.savetxt of an int64 beyond doubles", FileBytes("numpy_wide_integer.csv"), {}, false, 1, 1,
          "9007199254740993", true },
        { "scipy.io.mmwrite of int64", FileBytes("scipy_int64.mtx"), {}, false, 6, 1, "1099511627776", true },
        // Tessarin's decimal CSV, read and written again by the programs it is for.
        { "LibreOffice Calc, our CSV saved as CSV", FileBytes("libreoffice_decimal.csv"),
          { { Float(0.75), Float(-0.3125), Float(-0.375) }, { Float(0.5), Float(-0.375), Float(-0.25) },
            { Fraction(-1), Fraction(1), Fraction(1) } } },
        { "Octave dlmwrite of our complex CSV", FileBytes("octave_complex.csv"),
          { { Float(1.0 / 3.0, 0.0), Float(1, 2) }, { Float(-2.5, 0.0), Float(6.02214076e23, 0.0) } } },
    };
    for (const CReadCase& c : cases)
        Check(c);
}

TEST(ExchangeRead, EveryCellIsACompleteNumberOrTheFileIsRefused)
{
    const CReadCase cases[] = {
        { "fractions as the grid makes them", "1/2,3\n-4,2/4\n6/-4,4294967294/2\n",
          { { Fraction(1, 2), Fraction(3) }, { Fraction(-4), Fraction(1, 2) }, { Fraction(3, -2), Fraction(2147483647) } } },
        { "an integer beyond 32 bits", "1,-2147483648\n", {}, false, 1, 2, "-2147483648", true },
        { "a fraction that reduces beyond 32 bits", "4294967296/2\n", {}, false, 1, 1, "4294967296/2", true },
        { "U+2212 MINUS SIGN", "\xE2\x88\x92""1.5;\xE2\x88\x92""2\n", { { Float(-1.5), Fraction(-2) } } },
        { "# comments anywhere, with commas in them", "# a, b\n1 2\n# c, d\n3 4\n",
          { { Fraction(1), Fraction(2) }, { Fraction(3), Fraction(4) } } },
        { "a semicolon file whose points are decimal points", "1.234;0.5\n2.500;1e3\n",
          { { Float(1.234), Float(0.5) }, { Float(2.5), Float(1000.0) } } },
        { "grouped integers after a header", "x;y\n-12.500.000;7\n", {}, false, 2, 1, "-12.500.000" },
        { "an empty first field over no index", ",0\n5,6\n", {}, false, 1, 1, "" },
        { "UTF-16 big-endian", std::string("\xFE\xFF\0""1\0,\0""2\0\n", 10), { { Fraction(1), Fraction(2) } } },
        { "UTF-16 cut in half a character", std::string("\xFF\xFE""1\0,", 5), {}, false },
        { "non-finite", "1.0+infi,nan\n-inf,-Infinity\n", { { Float(1, kInf), Float(kNaN) }, { Float(-kInf), Float(-kInf) } } },
        { "exponents in both parts", "1e-5+2.5E+3i,(1+9.999999999999999e-21j)\n-1.5d2-1e-3i,2j\n",
          { { Float(1e-5, 2.5e3), Float(1, 9.999999999999999e-21) }, { Float(-150.0, -1e-3), Float(0, 2) } } },
        { "older NumPy's +-", "(1+-2j)\n", { { Float(1, -2) } } },
        { "tabs", "1\t2/6\n-3.5\t4\n", { { Fraction(1), Fraction(1, 3) }, { Float(-3.5), Fraction(4) } } },
        { "runs of blanks", "  1   2\n3 4  \n", { { Fraction(1), Fraction(2) }, { Fraction(3), Fraction(4) } } },
        { "semicolons with points", "1.5;2\n", { { Float(1.5), Fraction(2) } } },
        { "a header of empty cells", ",\n1,2\n", { { Fraction(1), Fraction(2) } }, true },
        { "an empty cell", "1,,2\n", {}, false, 1, 2, "" },
        { "a percentage", "1,50%\n", {}, false, 1, 2, "50%" },
        { "a zero denominator", "1/0,2\n", {}, false, 1, 1, "1/0" },
        { "an exponent without digits", "1\n1e\n", {}, false, 2, 1, "1e" },
        { "a word after the header", "x,y\n1,abc\n", {}, false, 2, 2, "abc" },
        { "a header that is half numbers", "x,1\n1,2\n", {}, false, 1, 1, "x" },
        { "a point among decimal commas", "1;2.5\n3,5;4\n", {}, false, 1, 2, "2.5" },
        { "a comma in a tab-separated file", "1\t2,5\n", {}, false, 1, 2, "2,5" },
        { "a quoted complex pair", "\"1,2\",3\n", {}, false, 1, 1, "1,2" },
        { "blanks inside a complex number", "1 + 2i\n", {}, false, 1, 2, "+" },
        { "an i with no digits", "1+i\n", {}, false, 1, 1, "1+i" },
        { "a numerator beyond 64 bits", "99999999999999999999/3\n", {}, false, 1, 1, "99999999999999999999/3" },
        { "symmetric storage that is not square", "%%MatrixMarket matrix array real symmetric\n2 3\n", {}, false, 2 },
        { "a skew-symmetric diagonal", "%%MatrixMarket matrix coordinate real skew-symmetric\n2 2 1\n1 1 5\n", {},
          false, 3 },
        { "both triangles of a symmetric matrix",
          "%%MatrixMarket matrix coordinate real symmetric\n2 2 2\n2 1 5\n1 2 5\n", {}, false, 4 },
        { "a fraction in an integer field", "%%MatrixMarket matrix array integer general\n1 1\n1.5\n", {}, false, 3,
          1, "1.5" },
    };
    for (const CReadCase& c : cases)
        Check(c);
}

// Asked for, what does not fit a fraction comes in as the double nearest it.
TEST(ExchangeRead, WideEntriesAsTheNearestDoubleWhenAsked)
{
    // Each entry that a fraction cannot hold becomes the nearest double. 2^53 + 1 becomes
    // 9007199254740992.0 and 2^40 stays exact. The 30-digit integer rounds to
    // 1.2345678901234568e29. -2147483648 and 4294967296/2 come in as doubles, not fractions, while
    // the entries that fit stay fractions.
    const CReadCase cases[] = {
        { "numpy int64", FileBytes("numpy_wide_integer.csv"),
          { { Float(9007199254740992.0), Fraction(1) }, { Fraction(2), Fraction(3) } } },
        { "scipy int64", FileBytes("scipy_int64.mtx"),
          { { Fraction(1), Float(1099511627776.0) }, { Fraction(3), Fraction(4) } } },
        { "beyond 64 bits", "123456789012345678901234567890,-2147483648\n",
          { { Float(1.2345678901234568e29), Float(-2147483648.0) } } },
        { "a fraction", "4294967296/2\n", { { Float(2147483648.0) } } },
    };
    for (const CReadCase& c : cases)
        Check(c, true);
}

} // namespace
