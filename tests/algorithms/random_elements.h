// Random entries of every kind for the algorithm tests that hold two ways of
// computing together: small and near-limit integers, fractions that overflow,
// sparse rows, awkward floats (-0.0, subnormals, infinities, NaN), complex
// numbers, mixtures and blanks.
#pragma once

#include <limits>
#include <random>

#include "tests/support/builders.h"

namespace random_elements {

using Rng = std::mt19937_64;

inline int Uniform(Rng& rng, int nLow, int nHigh)
{
    return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
}

inline bool Chance(Rng& rng, int nPercent)
{
    return Uniform(rng, 0, 99) < nPercent;
}

inline double AwkwardDouble(Rng& rng)
{
    static const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 0.1, -0.3, 1.0 / 3.0, 2.0, 1e-16, -1e-16, 1e-300, -1e-300,
        4.9e-324, -4.9e-324, 2.2250738585072014e-308, 1e154, -1e154, 1e308, -1e308,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    constexpr int nCount = sizeof values / sizeof values[0];
    // The last three only now and then, so most results stay finite.
    const int i = Chance(rng, 95) ? Uniform(rng, 0, nCount - 4) : Uniform(rng, nCount - 3, nCount - 1);
    return values[i];
}

inline double SmallDouble(Rng& rng)
{
    return std::uniform_real_distribution<double>(-4.0, 4.0)(rng);
}

inline CElement SmallInteger(Rng& rng)
{
    return Fraction(Uniform(rng, -9, 9));
}

// Integers of every size up to the limit: products and sums near 2^31 - 1.
inline CElement LargeInteger(Rng& rng)
{
    switch (Uniform(rng, 0, 3)) {
    case 0:
        return SmallInteger(rng);
    case 1:
        return Fraction(Uniform(rng, -46341, 46341));
    case 2:
        return Fraction(Uniform(rng, -2147483647, 2147483647));
    default:
        return Fraction(Chance(rng, 50) ? 2147483647 - Uniform(rng, 0, 3) : -2147483647 + Uniform(rng, 0, 3));
    }
}

inline CElement SmallFraction(Rng& rng)
{
    return Fraction(Uniform(rng, -6, 6), Uniform(rng, -4, 4));
}

inline CElement LargeFraction(Rng& rng)
{
    return Fraction(Uniform(rng, -300000, 300000), Uniform(rng, 1, 40));
}

// Mostly zeros and ones: many singular matrices, many products with zero.
inline CElement Sparse(Rng& rng)
{
    return Fraction(Chance(rng, 60) ? 0 : Uniform(rng, -2, 2));
}

inline CElement AwkwardFloat(Rng& rng)
{
    const double re = Chance(rng, 60) ? AwkwardDouble(rng) : SmallDouble(rng);
    const double im = Chance(rng, 80) ? (Chance(rng, 50) ? 0.0 : -0.0) : AwkwardDouble(rng);
    return Float(re, im);
}

inline CElement Complex(Rng& rng)
{
    if (Chance(rng, 30))
        return Float(Uniform(rng, -5, 5), Uniform(rng, -5, 5));
    return Float(SmallDouble(rng), SmallDouble(rng));
}

inline CElement MixedFractionFloat(Rng& rng)
{
    if (Chance(rng, 50))
        return SmallFraction(rng);
    return Chance(rng, 50) ? Float(SmallDouble(rng)) : Complex(rng);
}

// Blank entries inside the used region: never made by the editor, but defined.
inline CElement WithBlanks(Rng& rng)
{
    if (Chance(rng, 15))
        return Blank();
    return Chance(rng, 70) ? SmallInteger(rng) : AwkwardFloat(rng);
}

} // namespace random_elements
