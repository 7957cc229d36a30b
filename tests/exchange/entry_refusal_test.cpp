// The rules by which tessarin-cli refuses a literal and the window warns of a
// cell: every text the grid would read other than it says is caught, and the
// form each message offers is accepted and read as the text meant.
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

} // namespace
