// The writers: texts that read back bit for bit, Matrix Market's fields, and
// LaTeX that a person can read and that stays on the page.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "exchange/exchange_formats.h"
#include "tests/support/builders.h"

namespace {

// Used in the tests below both as an expected value and, negated, as an entry whose text must
// carry the minus sign.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();


// Builds a one-row matrix with the given elements in order, the first in column 1, so a single
// entry or a short list can go straight to the writers.
CMatrix Row(const std::vector<CElement>& vec)
{
    CMatrix m(1, static_cast<int>(vec.size()));
    for (std::size_t j = 0; j < vec.size(); ++j)
        m.m_elem[0][j] = vec[j];
    return m;
}

// Any double, subnormals and both infinities included; NaN as arithmetic makes it.
double RandomDouble(std::mt19937_64& rng)
{
    // Reinterprets 64 random bits as a double, so any bit pattern can come up, subnormals and
    // infinities among them. NaN patterns are replaced by the plain quiet NaN, with the sign taken
    // from the lowest bit, so only a NaN's sign is asked to survive a text.
    const std::uint64_t n = rng();
    double v;
    std::memcpy(&v, &n, sizeof v);
    if (std::isnan(v))
        return (n & 1) ? kNaN : -kNaN;
    // For patterns that are not NaN, 3 of every 16 residues swap in values that raw bits almost
    // never give: tenths from 0.0 to 99.9, negative zero and large whole numbers.
    switch (n % 16) {
    case 0:
        return 0.1 * static_cast<double>(n % 1000);
    case 1:
        return -0.0;
    case 2:
        // After the shift at most 44 bits are left, so the value is below 2^44 and, being under
        // 2^53, converts to a double exactly.
        return static_cast<double>(static_cast<std::int64_t>(n >> 20)); // integral, beyond 32 bits
    default:
        return v;
    }
}

CElement RandomElement(std::mt19937_64& rng)
{
    // Two draws in four give a fully complex float, one gives a fraction, and one gives a real
    // float whose zero imaginary part has either sign.
    switch (rng() % 4) {
    case 0:
        // The modulus leaves 0..4294967294, so the numerator spans -2147483647 to 2147483647, and
        // the denominator spans 1 to 2147483647, so it is never zero.
        return Fraction(static_cast<int>(static_cast<std::int64_t>(rng() % 4294967295u) - 2147483647),
                 static_cast<int>(rng() % 2147483647u) + 1);
    case 1:
        return Float(RandomDouble(rng), (rng() & 1) ? -0.0 : 0.0);
    default:
        return Float(RandomDouble(rng), RandomDouble(rng));
    }
}

TEST(ExchangeWrite, CsvAndTsvReadBackBitForBit)
{
    std::mt19937_64 rng(12);
    // 400 random matrices of 1 to 8 rows and columns go through each of the three formats and must
    // come back with the same shape and with each entry equal to what the format can keep.
    for (int nTry = 0; nTry < 400; ++nTry) {
        CMatrix m(static_cast<int>(rng() % 8) + 1, static_cast<int>(rng() % 8) + 1);
        for (int i = 0; i < m.m_nRows; ++i)
            for (int j = 0; j < m.m_nCols; ++j)
                m.m_elem[i][j] = RandomElement(rng);
        for (EExchangeFormat format : { EExchangeFormat::Csv, EExchangeFormat::Tsv, EExchangeFormat::MatrixMarket }) {
            const std::string strText = WriteExchange(m, format);
            const CMatrix back = ReadExchange(strText, "export").m_matrix;
            ASSERT_EQ(back.m_nRows, m.m_nRows);
            ASSERT_EQ(back.m_nCols, m.m_nCols);
            for (int i = 0; i < m.m_nRows; ++i)
                for (int j = 0; j < m.m_nCols; ++j) {
                    const CElement& e = m.m_elem[i][j];
                    // Matrix Market has no fractions: p/q comes back as the double nearest it.
                    // A zero imaginary part is written as a real number, so -0.0 comes back as
                    // 0.0, except in Matrix Market's complex field, which has two numbers each.
                    const bool bTwoParts = strText.find(" complex ") != std::string::npos;
                    // Only Matrix Market's header can contain " complex ", and one complex entry
                    // puts the whole matrix in that field, so the test checks the whole text. A
                    // fraction with denominator 1 is written as an integer and comes back a
                    // fraction, so only the other fractions are expected back as doubles.
                    const CElement expected = format == EExchangeFormat::MatrixMarket && e.m_kind == kindFraction &&
                                                      e.m_den != 1
                                                  ? Float(e.FractionValue())
                                              : e.m_kind == kindFloat && e.m_im == 0.0 && !bTwoParts ? Float(e.m_re)
                                                                                                     : e;
                    // The message prints both full texts and the whole written matrix, so a
                    // failure can be read without rerunning the seed.
                    ASSERT_TRUE(IdenticalElements(back.m_elem[i][j], expected))
                        << FullElementText(e) << " came back as " << FullElementText(back.m_elem[i][j]) << " in\n"
                        << strText;
                }
        }
    }
}

TEST(ExchangeWrite, TextsAreTheShortestThatReadBack)
{
    // The row holds one example of each rule: a decimal with no exact double, a repeating value, a
    // large value, an integral float, a -0.0 imaginary part, a negative denominator, NaN beside
    // infinity and a tiny imaginary part.
    const CMatrix m = Row({ Float(0.1), Float(1.0 / 3.0), Float(6.02214076e23), Float(3.0), Float(1, -0.0), Fraction(1, -2), Float(-kNaN, kInf),
                            Float(1, 1e-21) });
    // With no precision given, each double gets the shortest text that reads back to it: 0.1
    // rather than a long expansion, 3.0 with its point so it stays a float, the -0.0 imaginary
    // part dropped, and the sign of 1/-2 moved to the numerator. In the Grid line, 1/3 is rounded
    // to six digits, the large double is spelled out digit by digit, and 1e-21 shows as 0.0.
    EXPECT_EQ(WriteExchange(m, EExchangeFormat::Csv),
              "0.1,0.3333333333333333,6.02214076e+23,3.0,1.0,-1/2,-nan+infi,1.0+1e-21i\n");
    // The grid's texts, for what people read.
    EXPECT_EQ(WriteExchange(m, EExchangeFormat::Tsv, EPrecision::Grid),
              "0.1\t0.333333\t602214075999999987023872.0\t3.0\t1.0\t-1/2\t-nan+infi\t1.0+0.0i\n");
}

// Matrix Market writes the header, then rows and columns, then one entry per line, and its field
// follows the entries.
TEST(ExchangeWrite, MatrixMarketNamesTheFieldItsEntriesNeed)
{
    struct
    {
        CMatrix m;
        const char* pszOut;
    } cases[] = {
        { Row({ Fraction(1), Fraction(-7), Fraction(3, -1) }), "%%MatrixMarket matrix array integer general\n1 3\n1\n-7\n-3\n" },
        { Row({ Fraction(1), Float(2.0) }), "%%MatrixMarket matrix array real general\n1 2\n1\n2.0\n" },
        { Row({ Fraction(1, 4), Float(1, -0.0) }), "%%MatrixMarket matrix array real general\n1 2\n0.25\n1.0\n" },
        { Row({ Fraction(1, 3), Float(1, 2) }),
          "%%MatrixMarket matrix array complex general\n1 2\n0.3333333333333333 0.0\n1.0 2.0\n" },
    };
    // All integral fractions give the integer field; 3/-1 comes out as -3. Any float or
    // non-integral fraction gives the real field, and a -0.0 imaginary part does not change that.
    // Any nonzero imaginary part gives the complex field, where each entry has two numbers, so 1/3
    // becomes 0.3333333333333333 0.0.
    for (const auto& c : cases)
        EXPECT_EQ(WriteExchange(c.m, EExchangeFormat::MatrixMarket), c.pszOut);
}

// Grid keeps six significant digits (6.02214) and Full keeps the shortest digits that read back
// (6.02214076). Large and small magnitudes become a mantissa times a power of ten. A nonzero
// imaginary part follows with its own sign and a thin space before i, while a -0.0 one is dropped.
TEST(ExchangeWrite, LatexIsReadableAndStaysOnThePage)
{
    const struct
    {
        CElement e;
        EPrecision precision;
        const char* pszLatex;
    } cases[] = {
        { Fraction(-1, 2), EPrecision::Grid, "-\\frac{1}{2}" },
        { Fraction(7), EPrecision::Grid, "7" },
        { Float(kInf), EPrecision::Grid, "\\infty" },
        { Float(-kInf, kNaN), EPrecision::Grid, "-\\infty + \\mathrm{NaN}\\,i" },
        { Float(6.02214076e23), EPrecision::Grid, "6.02214 \\times 10^{23}" },
        { Float(6.02214076e23), EPrecision::Full, "6.02214076 \\times 10^{23}" },
        { Float(1e300), EPrecision::Grid, "1 \\times 10^{300}" },
        { Float(-1.5e-7), EPrecision::Grid, "-1.5 \\times 10^{-7}" },
        { Float(1e6), EPrecision::Grid, "1 \\times 10^{6}" },
        { Float(1234.5, -2), EPrecision::Grid, "1234.5 - 2.0\\,i" },
        { Float(1.0 / 3.0), EPrecision::Grid, "0.333333" },
        { Float(1.0 / 3.0), EPrecision::Full, "0.3333333333333333" },
        { Float(1e5), EPrecision::Full, "1 \\times 10^{5}" },
        { Float(150000.0, -1e5), EPrecision::Full, "150000.0 - 1 \\times 10^{5}\\,i" },
        { Float(2.5, -0.0), EPrecision::Full, "2.5" },
    };
    // Each case is a one-entry matrix, so the whole output is the entry inside a bmatrix
    // environment.
    for (const auto& c : cases)
        EXPECT_EQ(WriteExchange(Row({ c.e }), EExchangeFormat::Latex, c.precision),
                  std::string("\\begin{bmatrix}\n") + c.pszLatex + "\n\\end{bmatrix}\n");
}

// What NumPy, pandas, Octave and spreadsheets read: decimals, complex as 1+2j,
// and a count of the fractions that have no exact decimal.
TEST(ExchangeWrite, DecimalFractionsForOtherPrograms)
{
    // Integral fractions are written as integers. Fractions whose denominators have only the
    // factors 2 and 5 are written in full, so -1/2^30 needs 30 decimal places. 1/3 and -2/3 have
    // other factors and are each counted once as inexact.
    const struct
    {
        CElement e;
        const char* pszText;
        int nInexact;
    } cases[] = {
        { Fraction(3, 4), "0.75", 0 },
        { Fraction(-5, 16), "-0.3125", 0 },
        { Fraction(7), "7", 0 },
        { Fraction(1, 5), "0.2", 0 },
        { Fraction(-1, 1073741824), "-0.000000000931322574615478515625", 0 },
        { Fraction(1, 3), "0.3333333333333333", 1 },
        { Fraction(-2, 3), "-0.6666666666666666", 1 },
        { RawFraction(5, -8), "-0.625", 0 },
        { Float(-2.0, -0.0), "-2.0", 0 },
        { Float(1.5, -2), "1.5-2.0j", 0 },
        { Float(-0.0, 1e-21), "-0.0+1e-21j", 0 },
        { Float(kInf, kNaN), "inf+nanj", 0 },
    };
    for (const auto& c : cases) {
        int nInexact = 0;
        // Each entry is written twice in one row, so the inexact count must double; this shows it
        // is counted per entry and not per distinct value.
        EXPECT_EQ(WriteExchange(Row({ c.e, c.e }), EExchangeFormat::Csv, EPrecision::Full, EFractions::Decimal,
                                &nInexact),
                  std::string(c.pszText) + "," + c.pszText + "\n");
        EXPECT_EQ(nInexact, 2 * c.nInexact) << c.pszText;
        // Tessarin reads each back as the value written.
        const CMatrix back =
            ReadExchange(WriteExchange(Row({ c.e }), EExchangeFormat::Tsv, EPrecision::Full, EFractions::Decimal), "t")
                .m_matrix;
        // An exact integral fraction comes back as a fraction. Other fractions come back as the
        // double nearest their value, which equals the written decimal for the exact ones. A float
        // with a zero imaginary part comes back real, losing the sign of that zero.
        const CElement expected = c.e.m_kind == kindFraction && c.nInexact == 0 && c.e.FractionValue() == std::floor(c.e.FractionValue())
                                      ? c.e
                                  : c.e.m_kind == kindFraction ? Float(c.e.FractionValue())
                                  : c.e.m_im == 0.0           ? Float(c.e.m_re)
                                                              : c.e;
        // The inf+nanj case is written and counted above, but its read-back is not compared.
        if (!std::isnan(expected.m_im)) {
            EXPECT_TRUE(IdenticalElements(back.m_elem[0][0], expected))
                << c.pszText << " came back as " << FullElementText(back.m_elem[0][0]);
        }
    }
}

// The peers themselves, where they are installed: NumPy's loadtxt reads the
// decimal CSV as the same numbers (complex with dtype=complex), pandas too.
TEST(ExchangeWrite, NumPyAndPandasReadTheDecimalCsv)
{
    // Debian's python3-numpy is for /usr/bin/python3, which a python3 on PATH may not be.
    std::string strPython;
    // Tries the python3 on PATH first and then /usr/bin/python3. The empty check keeps the first
    // interpreter that imports both modules and skips running the second probe.
    for (const char* psz : { "python3", "/usr/bin/python3" })
        if (strPython.empty() &&
            std::system((std::string(psz) + " -c 'import numpy, pandas' >/dev/null 2>&1").c_str()) == 0)
            strPython = psz;
    if (strPython.empty())
        GTEST_SKIP() << "python3-numpy or python3-pandas is not installed";
    // The directory name is fixed, so two runs at once share it. It is removed at the end.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessarin-numpy-test";
    std::filesystem::create_directories(dir);
    CMatrix real(2, 3);
    const CElement reals[] = { Fraction(3, 4), Fraction(-5, 16), Fraction(-3, 8), Fraction(1, 3), Float(-2.0, -0.0),
                               Float(6.02214076e23) };
    // k / 3 and k % 3 fill the 2 by 3 matrix row by row, matching the order of the nested list in
    // the script.
    for (int k = 0; k < 6; ++k)
        real.m_elem[k / 3][k % 3] = reals[k];
    std::ofstream((dir / "real.csv").string())
        << WriteExchange(real, EExchangeFormat::Csv, EPrecision::Full, EFractions::Decimal);
    std::ofstream((dir / "complex.csv").string())
        << WriteExchange(Row({ Float(1.5, -2), Float(-0.0, 1e-21), Fraction(1, 2) }), EExchangeFormat::Csv,
                         EPrecision::Full, EFractions::Decimal);
    // Any failed assert makes Python exit with a nonzero status, and that status is what the test
    // checks.
    const std::string strScript =
        "import numpy as np, pandas as pd\n"
        "a = np.loadtxt('real.csv', delimiter=',')\n"
        "assert a.tolist() == [[0.75, -0.3125, -0.375], [1/3, -2.0, 6.02214076e23]], a\n"
        "assert (pd.read_csv('real.csv', header=None).values == a).all()\n"
        "c = np.loadtxt('complex.csv', delimiter=',', dtype=complex)\n"
        "assert c.tolist() == [1.5-2j, complex(-0.0, 1e-21), 0.5], c\n";
    std::ofstream((dir / "check.py").string()) << strScript;
    // Changing into the directory first lets the script open the CSV files by their bare names.
    const std::string strCommand = "cd '" + dir.string() + "' && " + strPython + " check.py";
    EXPECT_EQ(std::system(strCommand.c_str()), 0);
    std::filesystem::remove_all(dir);
}

// The widest matrix there is, through pdflatex when the machine has it.
TEST(ExchangeWrite, LatexDocumentCompilesWithoutOverfullLines)
{
    // Skips instead of failing where pdflatex is absent.
    if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdflatex is not installed";
    // Every entry has a long mantissa in both parts and exponents of three and two digits, so the
    // 8 by 8 matrix gives the longest lines the LaTeX writer makes.
    CMatrix m(8, 8);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            m.m_elem[i][j] = Float(-1.23456789e-300 * (i + 1), -6.02214076e23 * (j + 1));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessarin-latex-test";
    std::filesystem::create_directories(dir);
    std::ofstream((dir / "m.tex").string()) << WriteExchange(m, EExchangeFormat::LatexDocument, EPrecision::Full);
    // nonstopmode and halt-on-error make a LaTeX error end the run with a nonzero status instead
    // of waiting for input.
    const std::string strCommand = "cd '" + dir.string() +
                                   "' && pdflatex -interaction=nonstopmode -halt-on-error m.tex >/dev/null 2>&1";
    EXPECT_EQ(std::system(strCommand.c_str()), 0);
    std::ifstream log((dir / "m.log").string());
    std::ostringstream ss;
    ss << log.rdbuf();
    // pdflatex writes an Overfull warning to the log when a line runs past the margin, even when
    // the compile succeeds.
    EXPECT_EQ(ss.str().find("Overfull"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "m.pdf"));
    std::filesystem::remove_all(dir);
}

} // namespace
