// The unbounded fractions' texts, whose lengths decide the common-denominator
// form without writing it: exact at every power of ten and past 64 bits.
#include <string>

#include <gtest/gtest.h>

#include "numbers/big_element.h"

TEST(BigText, LengthsAndTextsAtTheBoundaries)
{
    for (const char* psz : { "0", "9", "10", "-10", "99", "-100", "9223372036854775807", "-9223372036854775808",
                             "9223372036854775808", "-9223372036854775809", "99999999999999999999",
                             "100000000000000000000", "-100000000000000000000", "123456789012345678901234567890" }) {
        const mpz_class z(psz);
        EXPECT_EQ(IntegerTextLength(z.get_mpz_t()), std::string(psz).size()) << psz;
        EXPECT_EQ(FractionText(mpq_class(z)), psz);
    }
    EXPECT_EQ(FractionText(mpq_class(mpz_class("-100000000000000000000"), mpz_class("3"))), "-100000000000000000000/3");
}
