/*
 * Encodes fixed-width little-endian values, either appended to a caller's vector or taken from a
 * caller's read-only block. Every read passes through Take, which checks the remaining length and
 * advances m_nPos. Every write passes through Append, which advances m_nPos by the bytes added.
 * Strings carry a one- or three-byte length prefix.
 */
#include "matrix/archive.h"

#include <cstring>

const char* CArchiveException::what() const noexcept
{
    // A cause outside the enum falls through to the generic text.
    switch (m_cause) {
    case endOfFile:
        return "unexpected end of data";
    case badCount:
        return "row or column count above 8";
    case stringTooLong:
        return "string longer than 65535 bytes";
    }
    return "archive error";
}

CArchive::CArchive(std::vector<unsigned char>& buffer) : m_pOut(&buffer)
{
}

CArchive::CArchive(const unsigned char* pData, std::size_t cbData) : m_pData(pData), m_cbData(cbData)
{
}

void CArchive::Append(const unsigned char* p, std::size_t cb)
{
    m_pOut->insert(m_pOut->end(), p, p + cb);
    // m_nPos counts only this archive's bytes, since the buffer may already hold data.
    m_nPos += cb;
}

const unsigned char* CArchive::Take(std::size_t cb)
{
    // Comparing with the bytes remaining, not m_nPos + cb, means a huge cb cannot wrap around.
    // m_nPos never passes m_cbData.
    if (cb > m_cbData - m_nPos)
        throw CArchiveException(CArchiveException::endOfFile);
    const unsigned char* p = m_pData + m_nPos;
    m_nPos += cb;
    return p;
}

void CArchive::PutByte(std::uint8_t b)
{
    Append(&b, 1);
}

void CArchive::PutUInt16(std::uint16_t n)
{
    // 0x1234 is stored as 0x34 then 0x12.
    const unsigned char bytes[2] = { static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8) };
    Append(bytes, sizeof bytes);
}

void CArchive::PutUInt32(std::uint32_t n)
{
    const unsigned char bytes[4] = { static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                     static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24) };
    Append(bytes, sizeof bytes);
}

void CArchive::PutInt32(std::int32_t n)
{
    PutUInt32(static_cast<std::uint32_t>(n));
}

void CArchive::PutDouble(double d)
{
    std::uint64_t bits;
    // memcpy takes the bit pattern without aliasing the double, and byte i holds bits 8i to 8i+7.
    std::memcpy(&bits, &d, sizeof bits);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    Append(bytes, sizeof bytes);
}

void CArchive::WriteString(const std::string& str)
{
    const std::size_t n = str.size();
    // The check comes before any byte is written.
    if (n > kMaxString)
        throw CArchiveException(CArchiveException::stringTooLong);
    // Length 10 gives 0x0A. Length 255 needs the escape because 0xFF is the marker: 0xFF 0xFF
    // 0x00. Length 300 gives 0xFF 0x2C 0x01.
    if (n < 0xFF) {
        PutByte(static_cast<std::uint8_t>(n));
    } else {
        PutByte(0xFF);
        PutUInt16(static_cast<std::uint16_t>(n));
    }
    Append(reinterpret_cast<const unsigned char*>(str.data()), n);
}

std::uint8_t CArchive::GetByte()
{
    return *Take(1);
}

std::uint16_t CArchive::GetUInt16()
{
    const unsigned char* p = Take(2);
    // p[1] is promoted to int before the shift, so nothing is lost.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t CArchive::GetUInt32()
{
    const unsigned char* p = Take(4);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t CArchive::GetInt32()
{
    // Two's complement reinterpretation, well defined since C++20 and on every
    // compiler we build with before it.
    return static_cast<std::int32_t>(GetUInt32());
}

double CArchive::GetDouble()
{
    const unsigned char* p = Take(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string CArchive::ReadString()
{
    // A 0xFF prefix followed by a length below 255 is also accepted. A length past the data makes
    // Take throw endOfFile before any string is built.
    std::size_t n = GetByte();
    if (n == 0xFF)
        n = GetUInt16();
    // The pointer points into the caller's block; the std::string constructor copies n bytes from
    // it.
    const unsigned char* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}
