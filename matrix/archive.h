// CArchive: the byte stream the workbook file is written to and read from.
//
// A storing archive appends to a byte buffer that the caller owns and later writes
// out in one piece; a loading archive reads from a block of bytes that the caller
// keeps alive. Integers and doubles are little-endian whatever the host, so a file
// moves between machines unchanged. A get that runs past the end of the data throws
// CArchiveException (endOfFile); the workbook loader turns that into its "damaged"
// outcome. Used by the Serialize routines of the workbook (workbook_file.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class CArchiveException : public std::exception
{
public:
    enum ECause {
        endOfFile,      // the data ended before the record did
        badCount,       // a row or column count the 8 x 8 record cannot hold
        stringTooLong,  // a string longer than the 16-bit length can describe
    };

    explicit CArchiveException(ECause cause) : m_cause(cause) {}
    const char* what() const noexcept override;

    ECause m_cause;
};

class CArchive
{
public:
    // Longest string the length prefix can describe.
    static constexpr std::size_t kMaxString = 0xFFFF;

    // Storing: appends to buffer.
    explicit CArchive(std::vector<unsigned char>& buffer);
    // Loading: reads cbData bytes from pData.
    CArchive(const unsigned char* pData, std::size_t cbData);

    bool IsStoring() const { return m_pOut != nullptr; }
    bool IsLoading() const { return m_pOut == nullptr; }

    void PutByte(std::uint8_t b);
    void PutUInt16(std::uint16_t n);
    void PutUInt32(std::uint32_t n);
    void PutInt32(std::int32_t n);
    void PutDouble(double d);
    // One length byte below 255, else 0xFF and a 16-bit length; then the bytes.
    // Throws stringTooLong for more than kMaxString bytes, writing nothing.
    void WriteString(const std::string& str);

    std::uint8_t GetByte();
    std::uint16_t GetUInt16();
    std::uint32_t GetUInt32();
    std::int32_t GetInt32();
    double GetDouble();
    std::string ReadString();

    // Bytes read so far (loading) or written by this archive (storing).
    std::size_t GetPosition() const { return m_nPos; }

private:
    const unsigned char* Take(std::size_t cb);
    void Append(const unsigned char* p, std::size_t cb);

    std::vector<unsigned char>* m_pOut = nullptr;
    const unsigned char* m_pData = nullptr;
    std::size_t m_cbData = 0;
    std::size_t m_nPos = 0;
};
