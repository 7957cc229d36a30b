/*
 * Checks how CElement reads and writes text. Parse turns a cell text into a blank, a fraction or a
 * complex float. Format writes an element into a caller's buffer and returns the full length
 * whether or not it fit. The tables give each input with the kind, fields and formatted text
 * expected back. Separate tests cover float reading at the extremes of range and precision,
 * trimming and signs in float output, the blank and unknown-kind forms, very large magnitudes,
 * truncation into a short buffer, and Parse overwriting every field.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "numbers/element.h"

namespace {

// Formats into a kMaxText buffer; the length check fails if Format reports more text than it
// wrote.
std::string Text(const CElement& e)
{
    char sz[CElement::kMaxText];
    std::size_t n = e.Format(sz, sizeof sz);
    EXPECT_EQ(n, std::strlen(sz));
    return sz;
}

// Starts from a default element, though Parse replaces all fields anyway.
CElement Parsed(const char* psz)
{
    CElement e;
    e.Parse(psz);
    return e;
}

CElement Cplx(double re, double im)
{
    CElement e;
    e.SetComplex(re, im);
    return e;
}

struct ParseCase
{
    const char* text;
    std::uint8_t kind;
    // Only the fields for the expected kind are compared: re/im for floats, num/den for fractions.
    double re, im;          // float parts
    std::int32_t num, den;  // fraction fields
    const char* shown;      // Format of the result
};

// The five rules in their order, the two readers, and what each result reads back as.
TEST(ElementText, ParseAndFormatBack)
{
    // "3" is a fraction but "3.0" a float. A lone imaginary term lands in the real part ("3i"
    // gives 3), and "i", "-i" and "1+i" lose their i term. A comma splits real from imaginary
    // ("0,3" gives 0+3i). "1+2e-3i" gives an imaginary part of -3. "-2147483648" and "3000000000"
    // become floats because no int32 fraction holds them. Unreadable text gives the fraction 0,
    // but "abcd", "inf" and "." give the float 0.0.
    const ParseCase cases[] = {
        { "3", kindFraction, 0, 0, 3, 1, "3" },
        { "3.0", kindFloat, 3, 0, 0, 0, "3.0" },
        { "  42", kindFraction, 0, 0, 42, 1, "42" },
        { "+7", kindFraction, 0, 0, 7, 1, "7" },
        { "2/4", kindFraction, 0, 0, 1, 2, "1/2" },
        { "6/-4", kindFraction, 0, 0, 3, -2, "-3/2" },
        { "-1/2", kindFraction, 0, 0, 1, -2, "-1/2" },
        { "2/0", kindFraction, 0, 0, 2, 1, "2" },
        { "1.5/2", kindFraction, 0, 0, 1, 2, "1/2" },
        { "1+2i", kindFloat, 1, 2, 0, 0, "1.0+2.0i" },
        { "1-2i", kindFloat, 1, -2, 0, 0, "1.0-2.0i" },
        { "-1-2i", kindFloat, -1, -2, 0, 0, "-1.0-2.0i" },
        { "3i", kindFloat, 3, 0, 0, 0, "3.0" },
        { "-2i", kindFloat, -2, 0, 0, 0, "-2.0" },
        { "-i", kindFloat, 0, 0, 0, 0, "0.0" },
        { "i", kindFloat, 0, 0, 0, 0, "0.0" },
        { "1+i", kindFloat, 1, 0, 0, 0, "1.0" },
        { "1 + 2i", kindFloat, 1, 0, 0, 0, "1.0" },
        { "0+3i", kindFloat, 0, 3, 0, 0, "0.0+3.0i" },
        { "0,3", kindFloat, 0, 3, 0, 0, "0.0+3.0i" },
        { "1,2", kindFloat, 1, 2, 0, 0, "1.0+2.0i" },
        { "1, 2", kindFloat, 1, 2, 0, 0, "1.0+2.0i" },
        { "1/2,3i", kindFloat, 1, 3, 0, 0, "1.0+3.0i" },
        { "1e-5+2i", kindFloat, 0.00001, 2, 0, 0, "0.00001+2.0i" },
        { "1+2e-3i", kindFloat, 1, -3, 0, 0, "1.0-3.0i" },
        { "1e3", kindFloat, 1000, 0, 0, 0, "1000.0" },
        { "1E3", kindFloat, 1000, 0, 0, 0, "1000.0" },
        { "1d3", kindFloat, 1000, 0, 0, 0, "1000.0" },
        { "1D3", kindFloat, 1000, 0, 0, 0, "1000.0" },
        { "1E-3", kindFloat, 0.001, 0, 0, 0, "0.001" },
        { "1e", kindFloat, 1, 0, 0, 0, "1.0" },
        { ".5", kindFloat, 0.5, 0, 0, 0, "0.5" },
        { "5.", kindFloat, 5, 0, 0, 0, "5.0" },
        { "2147483647", kindFraction, 0, 0, 2147483647, 1, "2147483647" },
        { "-2147483647", kindFraction, 0, 0, -2147483647, 1, "-2147483647" },
        { "-2147483648", kindFloat, -2147483648.0, 0, 0, 0, "-2147483648.0" },
        { "3000000000", kindFloat, 3e9, 0, 0, 0, "3000000000.0" },
        { "abc", kindFraction, 0, 0, 0, 1, "0" },
        { "-", kindFraction, 0, 0, 0, 1, "0" },
        { "0x10", kindFraction, 0, 0, 0, 1, "0" },
        { "", kindFraction, 0, 0, 0, 1, "0" },
        { "abcd", kindFloat, 0, 0, 0, 0, "0.0" },
        { "inf", kindFloat, 0, 0, 0, 0, "0.0" },
        { ".", kindFloat, 0, 0, 0, 0, "0.0" },
        { "\n5", kindFraction, 0, 0, 0, 1, "0" },  // the integer reader skips only blanks
        // p/q beyond 32 bits keeps its value as a float, reduced first when it fits.
        { "-2147483648/1", kindFloat, -2147483648.0, 0, 0, 0, "-2147483648.0" },
        { "-2147483648/2", kindFraction, 0, 0, -1073741824, 1, "-1073741824" },
        { "4294967294/2", kindFraction, 0, 0, 2147483647, 1, "2147483647" },
        { "1/99999999999", kindFloat, 1.0 / 99999999999.0, 0, 0, 0, "0.0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        // A failing kind stops this case and the rest of the table, since later fields would not
        // apply.
        CElement e = Parsed(c.text);
        ASSERT_EQ(e.m_kind, c.kind);
        if (c.kind == kindFraction) {
            EXPECT_EQ(e.m_num, c.num);
            EXPECT_EQ(e.m_den, c.den);
        } else {
            EXPECT_EQ(e.m_re, c.re);
            EXPECT_EQ(e.m_im, c.im);
        }
        // Format writes the minus in front whichever field holds it: 6/-4 is stored as 3/-2 and
        // shown as "-3/2".
        EXPECT_EQ(Text(e), c.shown);
    }
}

TEST(ElementText, FloatExtremesAreReadLikeTheLanguageDoes)
{
    // An exponent beyond range reads as inf, and one below it as 0.
    EXPECT_TRUE(std::isinf(Parsed("1e999").m_re));
    EXPECT_EQ(Parsed("1e-999").m_re, 0.0);
    EXPECT_EQ(Parsed("0.1").m_re, 0.1);
    EXPECT_EQ(Parsed("123456789012345678901234567890").m_re, 123456789012345678901234567890.0);
    EXPECT_EQ(Parsed("2.2250738585072014e-308").m_re, 2.2250738585072014e-308);
    // Hundreds of digits, as a long cell text can hold: only their place value counts.
    EXPECT_EQ(Parsed(("1" + std::string(450, '0') + "e-440").c_str()).m_re, 1e10);
    EXPECT_EQ(Parsed(("0." + std::string(450, '0') + "1e460").c_str()).m_re, 1e9);
    EXPECT_EQ(Parsed(("0." + std::string(1000, '0')).c_str()).m_re, 0.0);
    // A thousand nines overflow to minus infinity.
    EXPECT_EQ(Parsed(("-" + std::string(1000, '9') + ".5").c_str()).m_re, -HUGE_VAL);
    // 1 + 2^-53 lies exactly halfway between two doubles: a far-off nonzero digit decides.
    const std::string strHalfway = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(Parsed((strHalfway + std::string(800, '0') + "1").c_str()).m_re, 1.0000000000000002);
    // Without the trailing 1 the value is an exact tie, which IEEE rounding sends to the even
    // neighbour, 1.0.
    EXPECT_EQ(Parsed((strHalfway + std::string(800, '0')).c_str()).m_re, 1.0);
}

struct FormatCase
{
    double re, im;
    const char* shown;
};

TEST(ElementText, FloatFormatTrimsAndSigns)
{
    // Floats are rounded to six decimals with trailing zeros trimmed, keeping at least one digit,
    // so 0.1234567 shows "0.123457". -1e-7 shows "-0.0", yet -0.0 itself shows "0.0". A nonzero
    // imaginary part is written even when it rounds to zero ("2.0+0.0i"), while -0.0 is left out.
    const FormatCase cases[] = {
        { 0.1234567, 0, "0.123457" },
        { 1e-7, 0, "0.0" },
        { -1e-7, 0, "-0.0" },
        { -0.0, 0, "0.0" },
        { 1e20, 0, "100000000000000000000.0" },
        { 2, 1e-9, "2.0+0.0i" },
        { 1, -0.0, "1.0" },
        { 0.5, -0.25, "0.5-0.25i" },
        { 100, 0, "100.0" },
        { 0, 1, "0.0+1.0i" },
        { 0.25, 0, "0.25" },
        { 1, -1e-7, "1.0-0.0i" },
        { 10.5, 0, "10.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Text(Cplx(c.re, c.im)), c.shown);
    }
}

TEST(ElementText, FractionAndBlankForms)
{
    CElement e;
    // A blank formats as an empty string.
    EXPECT_EQ(Text(e), "");
    e.SetFraction(-7, 1);
    EXPECT_EQ(Text(e), "-7");
    e.SetFraction(-2, 3);
    EXPECT_EQ(Text(e), "-2/3");
    e.SetFraction(5, 6);
    EXPECT_EQ(Text(e), "5/6");
    e.m_kind = 7; // only a damaged file brings in such a kind
    EXPECT_EQ(Text(e), "");
}

TEST(ElementText, AnyMagnitudeIsWrittenInFull)
{
    std::string huge = Text(Cplx(1e300, -1e300));
    // Each part of 1e300 is 301 digits plus ".0", and a sign and the i add 2: 2*(301+2)+2 = 608.
    EXPECT_EQ(huge.size(), 2 * (301 + 2) + 2);
    EXPECT_EQ(huge.substr(0, 4), "1000");
    EXPECT_EQ(huge.substr(huge.size() - 3), ".0i");
    std::string max = Text(Cplx(-1.7976931348623157e308, -1.7976931348623157e308));
    // Even the largest doubles fit in kMaxText.
    EXPECT_LT(max.size(), CElement::kMaxText);
    EXPECT_EQ(Text(Cplx(HUGE_VAL, 0)), "inf");
}

TEST(ElementText, FormatNeverWritesPastTheBuffer)
{
    char sz[16];
    std::memset(sz, 'x', sizeof sz);
    CElement e = Cplx(1e300, 0);
    std::size_t n = e.Format(sz, 8);
    // 1e300 needs 303 characters, but only 7 fit ahead of the terminator. The full length is still
    // returned, and sz[8] stays untouched.
    EXPECT_EQ(n, 303u);
    EXPECT_STREQ(sz, "1000000");
    EXPECT_EQ(sz[8], 'x');
    // A null buffer of size zero only measures the text.
    EXPECT_EQ(e.Format(nullptr, 0), 303u);
}

TEST(ElementText, ParseReplacesTheWholeElement)
{
    CElement e;
    e.SetComplex(9, 9);
    e.Parse("3");
    EXPECT_EQ(e.m_kind, kindFraction);
    EXPECT_EQ(e.m_num, 3);
    EXPECT_EQ(e.m_den, 1);
    e.Parse("2.5");
    EXPECT_EQ(e.m_kind, kindFloat);
    EXPECT_EQ(e.m_im, 0.0);
}

} // namespace
