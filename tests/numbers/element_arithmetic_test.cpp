/*
 * Checks CElement arithmetic, where a value is blank, a 32-bit fraction or a complex float of two
 * doubles. Operands come from the shared builders: reduced through SetFraction, or raw with fields
 * kept as given. Each case compares the result with IdenticalElements and reads the global
 * g_bOverflow flag that the operators set. The flag is cleared before each test and before each
 * table case, because later operations leave it set, as one test checks.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "numbers/element.h"
#include "tests/support/builders.h"

namespace {

// ASSERT_EQ returns from this helper only, so a wrong kind skips the field checks while the
// calling test goes on.
void ExpectFraction(const CElement& e, std::int32_t n, std::int32_t d)
{
    ASSERT_EQ(e.m_kind, kindFraction);
    EXPECT_EQ(e.m_num, n);
    EXPECT_EQ(e.m_den, d);
}

// Parts are compared with exact double equality, so an expected value must be exactly what the
// operation yields.
void ExpectFloat(const CElement& e, double re, double im)
{
    ASSERT_EQ(e.m_kind, kindFloat);
    EXPECT_EQ(e.m_re, re);
    EXPECT_EQ(e.m_im, im);
}

class ElementTest : public ::testing::Test
{
protected:
    // g_bOverflow is global to the whole run, so without this reset one test's overflow would show
    // in the next.
    void SetUp() override { g_bOverflow = 0; }
};

struct ReductionCase
{
    std::int32_t n, d, wantN, wantD;
};

TEST_F(ElementTest, SetFractionReducesAndKeepsTheSignWhereEuclidPutsIt)
{
    // A negative result can keep its minus on either field: 3/-6 is stored as 1/-2 but -12/18 as
    // -2/3. A zero numerator gives 0/1, and a zero denominator is stored as 1, so 5/0 becomes 5/1.
    const ReductionCase cases[] = {
        { 3, -6, 1, -2 }, { -3, 6, 1, -2 }, { -3, -6, 1, 2 }, { -12, 18, -2, 3 }, { 6, -4, 3, -2 },
        { 3, -1, -3, 1 }, { 0, -5, 0, 1 },  { 5, 0, 5, 1 },   { 2147483647, 1, 2147483647, 1 },
        { -2147483647, -2147483647, 1, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.d);
        ExpectFraction(Fraction(c.n, c.d), c.wantN, c.wantD);
    }
    // Even the 2147483647 and -2147483647/-2147483647 inputs reduce without raising the flag.
    EXPECT_EQ(g_bOverflow, 0);
}

TEST_F(ElementTest, MinimumIntegerNeverStaysInAFraction)
{
    // kMin is -2147483648, whose negation does not fit in 32 bits.
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Reducible: the exact fraction fits.
    ExpectFraction(Fraction(kMin, 2), -1073741824, 1);
    // Not representable: the float of the same value, without the flag.
    ExpectFloat(Fraction(kMin, 1), -2147483648.0, 0.0);
    // kMin/-1 equals 2147483648, one past the largest int32, so a float comes back; this fallback
    // to float never raises the overflow flag.
    ExpectFloat(Fraction(kMin, -1), 2147483648.0, 0.0);
    ExpectFloat(Fraction(1, kMin), 1.0 / -2147483648.0, 0.0);
    EXPECT_EQ(g_bOverflow, 0);
}

struct BinaryCase
{
    const char* name;
    CElement t, s;
    char op;
    CElement want;
    // When this is true, want is 1/1, the result every overflowing case below expects.
    bool overflow;
};

// Any op other than '+', '-' or '*' divides; t is taken by value.
CElement Apply(CElement t, char op, const CElement& s)
{
    switch (op) {
    case '+': return t + s;
    case '-': return t - s;
    case '*': return t * s;
    default: return t / s;
    }
}

TEST_F(ElementTest, BinaryOperations)
{
    // A default CElement is blank, as the unary test confirms.
    CElement blank;
    // Blank on the left stays blank for every operator, while blank on the right leaves the left
    // operand as the result. Mixing a fraction with a float gives a float.
    const BinaryCase cases[] = {
        { "1/3+1/6", Fraction(1, 3), Fraction(1, 6), '+', Fraction(1, 2), false },
        { "1/2+1/2", Fraction(1, 2), Fraction(1, 2), '+', Fraction(1, 1), false },
        { "-1/2+1/3 keeps the stored sign", Fraction(-1, 2), Fraction(1, 3), '+', RawFraction(1, -6), false },
        { "sum near 2^31 stays exact", Fraction(1, 46340), Fraction(1, 46341), '+', Fraction(92681, 2147441940), false },
        { "1/65536+1/65537 overflows", Fraction(1, 65536), Fraction(1, 65537), '+', Fraction(1, 1), true },
        { "numerator of the sum overflows", Fraction(2147483647, 1), Fraction(1, 1), '+', Fraction(1, 1), true },
        { "negative sum overflows", Fraction(-2147483647, 1), Fraction(-1, 1), '+', Fraction(1, 1), true },
        { "difference overflows", Fraction(-2147483647, 1), Fraction(1, 1), '-', Fraction(1, 1), true },
        { "2147483647*2 overflows", Fraction(2147483647, 1), Fraction(2, 1), '*', Fraction(1, 1), true },
        { "-2147483647*1 fits", Fraction(-2147483647, 1), Fraction(1, 1), '*', Fraction(-2147483647, 1), false },
        { "no cancelling before the product", Fraction(65536, 1), Fraction(32768, 1), '*', Fraction(1, 1), true },
        { "no cancelling in the denominator", Fraction(1, 65536), Fraction(1, 32768), '*', Fraction(1, 1), true },
        { "2/3*3/2", Fraction(2, 3), Fraction(3, 2), '*', Fraction(1, 1), false },
        { "1/2 / 3/4", Fraction(1, 2), Fraction(3, 4), '/', Fraction(2, 3), false },
        { "1/2+0.25", Fraction(1, 2), Float(0.25, 0), '+', Float(0.75, 0), false },
        { "0.25+1/2", Float(0.25, 0), Fraction(1, 2), '+', Float(0.75, 0), false },
        { "1/2*(2+2i)", Fraction(1, 2), Float(2, 2), '*', Float(1, 1), false },
        { "(1+2i)(3+4i)", Float(1, 2), Float(3, 4), '*', Float(-5, 10), false },
        { "(1+2i)/(3+4i)", Float(1, 2), Float(3, 4), '/', Float(11.0 / 25.0, 2.0 / 25.0), false },
        { "blank+5", blank, Fraction(5, 1), '+', blank, false },
        { "5+blank", Fraction(5, 1), blank, '+', Fraction(5, 1), false },
        { "5-blank", Fraction(5, 1), blank, '-', Fraction(5, 1), false },
        { "5*blank keeps the left operand", Fraction(5, 1), blank, '*', Fraction(5, 1), false },
        { "blank*5 stays blank", blank, Fraction(5, 1), '*', blank, false },
        { "blank/5 stays blank", blank, Float(5, 0), '/', blank, false },
        { "division by a zero fraction overflows", Fraction(3, 4), Fraction(0, 1), '/', Fraction(1, 1), true },
        { "stored -2147483648 overflows a product", RawFraction(std::numeric_limits<std::int32_t>::min(), 1), Fraction(1, 1), '*', Fraction(1, 1), true },
        { "stored -2147483648 overflows a sum", RawFraction(std::numeric_limits<std::int32_t>::min(), 1), Fraction(0, 1), '+', Fraction(1, 1), true },
        { "a stored zero denominator counts as 1", RawFraction(3, 0), RawFraction(1, 0), '+', Fraction(4, 1), false },
    };
    // Worked example: 1/46340 + 1/46341 = 92681/2147441940, whose denominator is just under
    // 2147483647. By contrast, 1/65536 + 1/65537 needs 4295032832 and overflows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case, since no operation clears the flag once it is set.
        g_bOverflow = 0;
        CElement r = Apply(c.t, c.op, c.s);
        EXPECT_TRUE(IdenticalElements(r, c.want)) << "kind " << int(r.m_kind);
        EXPECT_EQ(g_bOverflow, c.overflow ? 1 : 0);
    }
}

TEST_F(ElementTest, FloatDivisionByZeroFollowsIeee)
{
    // Float division by zero follows IEEE, giving inf or NaN, and does not raise the flag, unlike
    // division by a zero fraction.
    CElement r = Float(1, 0) / Float(0, 0);
    ASSERT_EQ(r.m_kind, kindFloat);
    EXPECT_TRUE(std::isinf(r.m_re) || std::isnan(r.m_re));
    EXPECT_EQ(g_bOverflow, 0);
}

TEST_F(ElementTest, UnaryOperations)
{
    // Negating 1/-2 yields 1/2, not -1/-2, so the sign ends up positive in both fields.
    CElement neg = -RawFraction(1, -2);
    ExpectFraction(neg, 1, 2);

    // The negation flips the sign bit of both zero parts, which a subtraction from zero would not
    // do.
    CElement negZero = -Float(0.0, 0.0);
    ASSERT_EQ(negZero.m_kind, kindFloat);
    EXPECT_TRUE(std::signbit(negZero.m_re));
    EXPECT_TRUE(std::signbit(negZero.m_im));

    EXPECT_EQ((-CElement()).m_kind, kindBlank);
    // Negating a stored kMin falls back to the float 2147483648 without the flag.
    ExpectFloat(-RawFraction(std::numeric_limits<std::int32_t>::min(), 1), 2147483648.0, 0.0);

    // The reciprocal swaps the fields as they stand, so -3/4 gives 4/-3; the float 2i inverts to
    // -0.5i.
    ExpectFraction(Fraction(-3, 4).Reciprocal(), 4, -3);
    ExpectFloat(Float(0, 2).Reciprocal(), 0.0, -0.5);
    EXPECT_EQ(g_bOverflow, 0);

    // The reciprocal of zero is an overflow: the flag is set and 1/1 comes back.
    CElement zeroInverse = Fraction(0, 1).Reciprocal();
    ExpectFraction(zeroInverse, 1, 1);
    EXPECT_EQ(g_bOverflow, 1);

    ExpectFraction(Fraction(1, 2).Conjugate(), 1, 2);
    ExpectFloat(Float(1, 2).Conjugate(), 1, -2);
    EXPECT_EQ(CElement().Conjugate().m_kind, kindBlank);
}

TEST_F(ElementTest, OverflowFlagStaysSetThroughLaterOperations)
{
    // 2147483647*2 overflows; the exact fraction and float operations that follow do not clear the
    // flag.
    CElement a = Fraction(2147483647, 1) * Fraction(2, 1);
    EXPECT_EQ(g_bOverflow, 1);
    a = Fraction(1, 2) + Fraction(1, 3);
    a = Float(1, 1) * Float(2, 2);
    EXPECT_EQ(g_bOverflow, 1);
}

TEST_F(ElementTest, OperationsLeaveTheirOperandsAlone)
{
    // Every operator is applied to const operands and its result is discarded; only the operands
    // are checked afterwards.
    const CElement t = Fraction(1, 3), s = Fraction(1, 6);
    (void)(t + s);
    (void)(t * s);
    (void)(t / s);
    (void)(t - s);
    (void)-t;
    (void)t.Reciprocal();
    ExpectFraction(t, 1, 3);
    ExpectFraction(s, 1, 6);
}

} // namespace
