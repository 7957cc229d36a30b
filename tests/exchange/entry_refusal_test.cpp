// The rules by which tessarin-cli refuses a literal and the window warns of a
// cell: every text the grid would read other than it says is caught, and the
// form each message offers is accepted and read as the text meant.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "exchange/entry_refusal.h"
#include "numbers/element.h"

namespace {

CElement Parsed(const std::string& strText)
{
    CElement e;
    e.Parse(strText.c_str());
    return e;
}

CElement Complex(double re, double im)
{
    CElement e;
    e.SetComplex(re, im);
    return e;
}

TEST(EntryRefusal, TheDocumentedFormsPass)
{
    for (const char* psz : { "3", "-7", "+7", "2/4", "6/-4", "2.5", "1e-3", "1d3", "1+2i", "1,2", "0+3i", "-2.5-1e5i",
                             "1,2e-3", ".5", "5.", "1.7976931348623157e308", "-1e308,4.9e-324", "1e-400" })
        EXPECT_EQ(EntryRefusal(psz), "") << psz;
}

struct CRefusedCase
{
    const char* pszText;
    const char* pszReason; // the start of the reason
    const char* pszForm;   // the form offered, or nullptr
    CElement meant;        // what the text plainly says, when a form is offered
};

TEST(EntryRefusal, TextsReadOtherThanTheySayAreCaughtAndTheFormOfferedWorks)
{
    const CRefusedCase cases[] = {
        { "3i", "is read as a real number by the grid", "0+3i", Complex(0, 3) },
        { "-2.5i", "is read as a real number by the grid", "0-2.5i", Complex(0, -2.5) },
        { "1 + 2i", "holds blanks", "1+2i", Complex(1, 2) },
        { "1+i", "has no digits before the i", "1+1i", Complex(1, 1) },
        { "1+2e-3i", "has a signed exponent", "1,2e-3", Complex(1, 2e-3) },
        { "2/0", "has a zero denominator", nullptr, CElement() },
        { "abc", "is not a number", nullptr, CElement() },
        { "1/2/3", "is not a number", nullptr, CElement() },
        { "1e", "is not a number", nullptr, CElement() },
        { "1,", "is not a number", nullptr, CElement() },
        { "i", "is not a number", nullptr, CElement() },
        { "1/99999999999999999999", "is not a number", nullptr, CElement() },
        // Beyond a double the grid reads infinity, a text it refuses as such.
        { "1e309", "is beyond the range of floating point numbers", nullptr, CElement() },
        { "-1.8d308", "is beyond the range of floating point numbers", nullptr, CElement() },
        { "1,1e999", "is beyond the range of floating point numbers", nullptr, CElement() },
        { "1e400-2i", "is beyond the range of floating point numbers", nullptr, CElement() },
        { "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
          "is beyond the range of floating point numbers", nullptr, CElement() },
    };
    for (const CRefusedCase& c : cases) {
        const std::string strWhy = EntryRefusal(c.pszText);
        EXPECT_EQ(strWhy.rfind(c.pszReason, 0), 0u) << c.pszText << ": " << strWhy;
        if (!c.pszForm)
            continue;
        const std::string strForm = c.pszForm;
        EXPECT_EQ(strWhy.substr(strWhy.size() - strForm.size() - 6), "write " + strForm) << c.pszText;
        EXPECT_EQ(EntryRefusal(strForm), "") << strForm;
        EXPECT_TRUE(IdenticalElements(Parsed(strForm), c.meant)) << strForm;
        EXPECT_FALSE(IdenticalElements(Parsed(c.pszText), c.meant)) << c.pszText << " is read as it says";
    }
}


// The fast path for plain integers and fractions against the element parser and
// the refusal rules: the same element bit for bit, the same refusal, and only the
// plain texts taken.
class CPlainEntryCheck
{
public:
    void Check(const std::string& strText)
    {
        SCOPED_TRACE("text '" + strText + "'");
        CElement e;
        e.SetComplex(-1.5, 7.0); // left alone when the text is not plain
        const CElement before = e;
        const char* pszWhy = "unset";
        const bool bPlain = ReadPlainEntry(strText, &e, &pszWhy);
        const std::string strWhy = EntryRefusal(strText);
        if (!bPlain) {
            EXPECT_TRUE(IdenticalElements(e, before));
            ++m_nFallBack;
            return;
        }
        ++m_nPlain;
        if (pszWhy) {
            EXPECT_EQ(pszWhy, strWhy);
            EXPECT_TRUE(IdenticalElements(e, before));
            return;
        }
        EXPECT_EQ(strWhy, "");
        const CElement expected = Parsed(strText);
        EXPECT_TRUE(IdenticalElements(e, expected));
        EXPECT_EQ(e.m_kind, expected.m_kind);
    }

    int m_nPlain = 0, m_nFallBack = 0;
};

TEST(PlainEntry, TrickyTextsReadAsTheElementParserAndTheRefusalsReadThem)
{
    const struct
    {
        std::string strText;
        bool bPlain; // whether the fast path takes it
    } cases[] = {
        { "0", true }, { "-0", true }, { "+0", true }, { "000", true }, { "-000", true }, { "+3", true },
        { "007", true }, { "-007", true }, { "2147483647", true }, { "-2147483647", true },
        { "2147483648", true }, { "-2147483648", true }, { "4294967296", true }, { "999999999999999999", true },
        { "-999999999999999999", true }, { "000000000000000000000999999999999999999", true },
        { "9007199254740993", true }, { "123456789012345678", true },
        { "1234567890123456789", false }, { "99999999999999999999999", false }, { "1" + std::string(400, '0'), false },
        { "2/4", true }, { "6/-4", true }, { "-6/-4", true }, { "+6/+4", true }, { "-0/5", true }, { "0/-5", true },
        { "2/0", true }, { "2/-0", true }, { "2/000", true }, { "0/0", true }, { "5/1", true }, { "007/014", true },
        { "2147483647/2147483647", true }, { "2147483648/2", true }, { "2147483648/3", true },
        { "-2147483648/1", true }, { "4294967294/2", true }, { "999999999999999999/3", true },
        { "1/999999999999999999", true }, { "1234567890123456789/2", false }, { "1/1234567890123456789", false },
        { "", false }, { "-", false }, { "+", false }, { "/", false }, { "1/", false }, { "/2", false },
        { "-/2", false }, { "1/-", false }, { "1/2/3", false }, { "1//2", false }, { "--1", false }, { "+-1", false },
        { " 1", false }, { "1 ", false }, { "1 /2", false }, { "1.5", false }, { "1e3", false }, { "1,2", false },
        { "3i", false }, { "1+2i", false }, { "0x10", false }, { "1a", false }, { "١", false },
    };
    for (const auto& c : cases) {
        CPlainEntryCheck check;
        check.Check(c.strText);
        EXPECT_EQ(check.m_nPlain == 1, c.bPlain) << "'" << c.strText << "'";
    }
}

TEST(PlainEntry, RandomIntegersAndFractionsReadAsTheElementParserAndTheRefusalsReadThem)
{
    // Lengths 1..25 around the 18 digits the fast path takes, signs, runs of zeros.
    std::mt19937 rng(23);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto part = [&] {
        std::string str;
        const int nSign = pick(4);
        if (nSign == 1)
            str += '-';
        else if (nSign == 2)
            str += '+';
        const int nLength = 1 + pick(25);
        const int nZeros = pick(3) == 0 ? pick(nLength + 1) : 0;
        for (int k = 0; k < nLength; ++k)
            str += static_cast<char>(k < nZeros ? '0' : pick(5) == 0 ? '9' : '0' + pick(10));
        return str;
    };
    CPlainEntryCheck check;
    for (int n = 0; n < 40000; ++n)
        check.Check(pick(2) == 0 ? part() : part() + "/" + part());
    // Both paths were taken many times.
    EXPECT_GT(check.m_nPlain, 10000);
    EXPECT_GT(check.m_nFallBack, 10000);
}

} // namespace
