/*
 * These tests cover the archive's binary encoding. Fixed-width integers and doubles are stored low
 * byte first and read back in the same order. Doubles keep every bit, NaN payloads included.
 * Strings get a length prefix: one byte below 255, or FF followed by a 16-bit length. A string
 * longer than that prefix can hold is refused without writing. Any read past the end raises the
 * end-of-file cause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "matrix/archive.h"
#include "matrix_test_support.h"

namespace {

// Runs the given puts against a fresh archive over an empty vector and returns the bytes the
// archive produced.
std::vector<unsigned char> Stored(const std::function<void(CArchive&)>& put)
{
    std::vector<unsigned char> bytes;
    CArchive ar(bytes);
    put(ar);
    return bytes;
}

// Copies out the bit pattern, so NaNs and the sign of zero can be compared with ==, which the
// doubles themselves would not allow.
std::uint64_t Bits(double d)
{
    std::uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    return n;
}

} // namespace

TEST(Archive, PutsLittleEndianAndGetsBack)
{
    std::vector<unsigned char> bytes;
    CArchive out(bytes);
    out.PutByte(0xAB);
    out.PutUInt16(0x1234);
    out.PutUInt32(0xD0050366);
    out.PutInt32(-2);
    out.PutInt32(INT32_MIN);
    out.PutDouble(0.5);
    EXPECT_EQ(out.GetPosition(), bytes.size());
    // Low byte first: 0x1234 is stored as 34 12 and -2 as FE FF FF FF. INT32_MIN is stored as 00
    // 00 00 80, and 0.5 as its eight IEEE bytes, lowest first.
    EXPECT_EQ(bytes, Hex("AB  34 12  66 03 05 D0  FE FF FF FF  00 00 00 80  00 00 00 00 00 00 E0 3F"));

    // Reading uses the constructor that takes a pointer and a size, and the gets run in the same
    // order as the puts.
    CArchive in(bytes.data(), bytes.size());
    EXPECT_EQ(in.GetByte(), 0xAB);
    EXPECT_EQ(in.GetUInt16(), 0x1234);
    EXPECT_EQ(in.GetUInt32(), 0xD0050366u);
    EXPECT_EQ(in.GetInt32(), -2);
    EXPECT_EQ(in.GetInt32(), INT32_MIN);
    EXPECT_EQ(in.GetDouble(), 0.5);
    EXPECT_EQ(in.GetPosition(), bytes.size());
}

TEST(Archive, DoublesKeepEveryBit)
{
    const double values[] = { -0.0, std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::max() };
    std::vector<double> all(std::begin(values), std::end(values));
    std::uint64_t nanBits = 0x7FF4000000ABCDEFull;  // a signalling NaN with a payload
    double nan;
    std::memcpy(&nan, &nanBits, sizeof nan);
    all.push_back(nan);
    for (double d : all) {
        const auto bytes = Stored([&](CArchive& ar) { ar.PutDouble(d); });
        CArchive in(bytes.data(), bytes.size());
        EXPECT_EQ(Bits(in.GetDouble()), Bits(d));
    }
}

TEST(Archive, StringLengthPrefix)
{
    const struct {
        std::size_t cch;
        const char* pszPrefix;
    } cases[] = {
        { 0, "00" }, { 1, "01" }, { 254, "FE" }, { 255, "FF FF 00" }, { 300, "FF 2C 01" }, { 65535, "FF FF FF" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cch);
        std::string str(c.cch, 'x');
        if (c.cch > 0)
            str[0] = '\0';  // a zero byte is text like any other
        const auto bytes = Stored([&](CArchive& ar) { ar.WriteString(str); });
        // The text follows the prefix byte for byte, with no terminator.
        EXPECT_EQ(bytes, Concat(Hex(c.pszPrefix), std::vector<unsigned char>(str.begin(), str.end())));
        CArchive in(bytes.data(), bytes.size());
        EXPECT_EQ(in.ReadString(), str);
        EXPECT_EQ(in.GetPosition(), bytes.size());
    }
}

TEST(Archive, RefusesAStringTheLengthCannotHold)
{
    std::vector<unsigned char> bytes = Hex("01");
    CArchive ar(bytes);
    try {
        // 65536 is one more than the 16-bit length can hold.
        ar.WriteString(std::string(65536, 'x'));
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::stringTooLong);
    }
    // The vector still holds only its first byte, so a refused write leaves nothing partly
    // written.
    EXPECT_EQ(bytes, Hex("01"));
}

// Every get, one byte short of what it needs, raises the end-of-file error.
TEST(Archive, GetPastTheEndThrowsEndOfFile)
{
    const struct {
        const char* pszName;
        const char* pszData;
        // Each case's data is one byte short. The string cases fail on text shorter than its
        // length, on a long form cut inside its length bytes, and on a long text cut short.
        std::function<void(CArchive&)> get;
    } cases[] = {
        { "byte", "", [](CArchive& ar) { ar.GetByte(); } },
        { "uint16", "01", [](CArchive& ar) { ar.GetUInt16(); } },
        { "int32", "01 02 03", [](CArchive& ar) { ar.GetInt32(); } },
        { "double", "01 02 03 04 05 06 07", [](CArchive& ar) { ar.GetDouble(); } },
        { "string text", "05 61 62 63 64", [](CArchive& ar) { ar.ReadString(); } },
        { "string long length", "FF 2C", [](CArchive& ar) { ar.ReadString(); } },
        { "string long text", "FF 2C 01 61", [](CArchive& ar) { ar.ReadString(); } },
        { "second get", "01", [](CArchive& ar) { ar.GetByte(); ar.GetByte(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const auto bytes = Hex(c.pszData);
        CArchive in(bytes.data(), bytes.size());
        try {
            c.get(in);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    // An archive over no memory at all throws on its first get.
    CArchive none(nullptr, 0);
    EXPECT_THROW(none.GetByte(), CArchiveException);
}
