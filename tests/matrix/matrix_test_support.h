// Helpers shared by the matrix store tests: a recording alert sink, hex byte
// literals and a deterministic workbook that uses every field of the file.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/alerts.h"
#include "tests/support/builders.h"
#include "matrix/document.h"
#include "matrix/string_table.h"
#include "tests/support/recording_alerts.h"

// "66 03 05 D0" -> the four bytes.
inline std::vector<unsigned char> Hex(const std::string& strHex)
{
    std::vector<unsigned char> bytes;
    std::istringstream in(strHex);
    std::string strByte;
    // Tokens are split on whitespace, so the double spaces that group bytes in the tests are
    // harmless. Each token is read as base 16, and an empty string gives no bytes.
    while (in >> strByte)
        bytes.push_back(static_cast<unsigned char>(std::strtoul(strByte.c_str(), nullptr, 16)));
    return bytes;
}

// a is taken by value, so the caller's vector is left as it was.
inline std::vector<unsigned char> Concat(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counts, description and used region equal; entries bit for bit.
inline ::testing::AssertionResult SameSlot(const CMatrix& a, const CMatrix& b)
{
    if (a.m_nRows != b.m_nRows || a.m_nCols != b.m_nCols)
        return ::testing::AssertionFailure() << "counts " << a.m_nRows << "x" << a.m_nCols << " vs " << b.m_nRows
                                             << "x" << b.m_nCols;
    if (a.m_strDescription != b.m_strDescription)
        return ::testing::AssertionFailure() << "descriptions differ";
    // A slot that is not defined has no entries to compare. Entries outside the used region are
    // never compared, so stale values there do not count.
    if (!a.IsDefined())
        return ::testing::AssertionSuccess();
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            if (!IdenticalElements(a.m_elem[i][j], b.m_elem[i][j]))
                return ::testing::AssertionFailure() << "entry " << i + 1 << "," << j + 1 << " differs";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameSlots(const CTessarinDoc& a, const CTessarinDoc& b)
{
    for (int k = 0; k < 16; ++k) {
        ::testing::AssertionResult r = SameSlot(a.m_matrix[k], b.m_matrix[k]);
        if (!r)
            return ::testing::AssertionFailure() << "slot " << static_cast<char>('A' + k) << ": " << r.message();
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult IsEmptyWorkbook(const CTessarinDoc& doc)
{
    for (int k = 0; k < 16; ++k) {
        const CMatrix& m = doc.m_matrix[k];
        // Only counts and descriptions are checked; entries may hold anything, as the resets keep
        // them.
        if (m.m_nRows != 0 || m.m_nCols != 0 || !m.m_strDescription.empty())
            return ::testing::AssertionFailure() << "slot " << static_cast<char>('A' + k) << " is not empty";
    }
    return ::testing::AssertionSuccess();
}

// Every shape 0..8 (3 x 0 included), fractions with either sign and the extreme
// fields, floats with -0.0, infinities, NaN payloads and subnormals, blanks inside
// the used region, descriptions with zero bytes, high bytes and both length forms.
inline CTessarinDoc MakeRichWorkbook(unsigned nSeed)
{
    // A fixed seed makes the same workbook on every run, so a save and load can be compared
    // against a second call.
    std::mt19937 rng(nSeed);
    auto any32 = [&] { return static_cast<std::int32_t>(rng()); };
    auto anyDouble = [&] {
        // Two 32-bit draws make one 64-bit pattern, so any double can come up, NaN payloads
        // included.
        const std::uint64_t bits = (static_cast<std::uint64_t>(rng()) << 32) | rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    };
    const double special[] = { -0.0, 0.5, 1e308, -1e-310, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN() };
    const std::int32_t specialNum[] = { 1, -1, -2, 0, 2147483647, -2147483647, INT32_MIN };
    const std::int32_t specialDen[] = { 1, -1, -2, 3, 2147483647, -2147483647, INT32_MIN };

    CTessarinDoc doc;
    for (int k = 0; k < 16; ++k) {
        CMatrix& m = doc.m_matrix[k];
        // Slot 2 is 3 by 0, and slots 0 and 1 are forced to 8 by 8 after their draws, which still
        // use up random numbers.
        m.m_nRows = static_cast<std::int16_t>(k == 2 ? 3 : rng() % 9);
        m.m_nCols = static_cast<std::int16_t>(k == 2 ? 0 : rng() % 9);
        if (k < 2)
            m.m_nRows = m.m_nCols = 8;
        // An undefined slot's description is not stored: only defined ones get one.
        const std::size_t cchDesc = k == 1 ? 300 : k == 3 ? 254 : k == 4 ? 255 : rng() % 40;
        // Slot 1 gets 300 bytes for the long length form. Slots 3 and 4 ask for 254 and 255 bytes,
        // the edges of the two forms, but get them only when their drawn shape is defined. Every
        // byte value, zero included, can appear.
        for (std::size_t c = 0; m.IsDefined() && c < cchDesc; ++c)
            m.m_strDescription.push_back(static_cast<char>(rng() & 0xFF));
        // Every entry of the array is filled, outside the used region too, so stored and stale
        // entries both get tested.
        for (auto& row : m.m_elem) {
            for (CElement& e : row) {
                switch (rng() % 6) {
                // Setting the low bit keeps the denominator odd and so never zero.
                case 0: e = RawFraction(any32(), any32() | 1); break;
                // The special fields pair extremes such as INT32_MIN and -1 in either place. None
                // of the denominators is zero.
                case 1: e = RawFraction(specialNum[rng() % 7], specialDen[rng() % 7]); break;
                case 2: e = Float(anyDouble(), anyDouble()); break;
                case 3: e = Float(special[rng() % 6], special[rng() % 6]); break;
                // The numerator is -999 to 999 and the denominator 2 to 1999.
                case 4: e.SetFraction(any32() % 1000, any32() % 1000 + 1001); break;
                default: e = CElement(); break;
                }
            }
        }
    }
    return doc;
}
