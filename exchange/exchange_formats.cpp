/*
 * Holds what the format readers and writers share, the element texts, the format table and the two
 * entry points. WriteExchange hands a matrix to the writer of the chosen format. ReadExchange
 * works in a fixed order: it refuses the s_workbook bytes, converts UTF-16, drops a UTF-8
 * byte-order mark, makes minus signs ASCII and refuses control bytes. The first line then picks
 * Matrix Market or the delimited reader, and every refusal throws a CExchangeError naming strWhat.
 */
#include "exchange/exchange_formats.h"

#include <cmath>
#include <cstring>

#include "exchange/exchange_internal.h"
#include "exchange/text_excerpt.h"

namespace exchange {

std::string Lower(std::string_view sv)
{
    // Only ASCII letters are lowered; other bytes, UTF-8 included, pass unchanged.
    std::string str(sv);
    for (char& ch : str)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return str;
}

std::string_view Trim(std::string_view sv)
{
    // Only spaces and tabs are trimmed; a CR is taken off by SplitLines, not here.
    while (!sv.empty() && IsBlank(sv.front()))
        sv.remove_prefix(1);
    while (!sv.empty() && IsBlank(sv.back()))
        sv.remove_suffix(1);
    return sv;
}

std::string Quote(std::string_view sv)
{
    return QuotedExcerpt(sv);
}

std::vector<CLine> SplitLines(std::string_view text)
{
    std::vector<CLine> vecLines;
    // Blank lines are numbered too, so a number names the line of the file. A kept line is
    // untrimmed and views into text, which must outlive the result. Example: "a\r\n\n b\n" gives
    // {1, "a"} and {3, " b"}.
    int nNumber = 0;
    while (!text.empty()) {
        ++nNumber;
        const std::size_t n = text.find('\n');
        std::string_view sv = text.substr(0, n);
        text.remove_prefix(n == std::string_view::npos ? text.size() : n + 1);
        if (!sv.empty() && sv.back() == '\r')
            sv.remove_suffix(1);
        if (!Trim(sv).empty())
            vecLines.push_back({ nNumber, sv });
    }
    return vecLines;
}

std::vector<std::string_view> SplitTokens(std::string_view sv)
{
    std::vector<std::string_view> vec;
    // The tokens are views into sv: " 1\t 2 " gives "1" and "2", and a text of blanks only gives
    // none.
    while (true) {
        while (!sv.empty() && IsBlank(sv.front()))
            sv.remove_prefix(1);
        if (sv.empty())
            return vec;
        std::size_t n = 0;
        while (n < sv.size() && !IsBlank(sv[n]))
            ++n;
        vec.push_back(sv.substr(0, n));
        sv.remove_prefix(n);
    }
}

void CheckSize(std::size_t nRows, std::size_t nCols, const std::string& strWhat)
{
    if (nRows > CMatrix::kMaxSize || nCols > CMatrix::kMaxSize)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 holds a %2 x %3 matrix; a slot holds at most 8 x 8"),
                                   { strWhat, std::to_string(nRows), std::to_string(nCols) }));
}

CText Where(const std::string& strWhat, int nLine, int nField)
{
    if (nField > 0)
        return CText(TS_TEXT("ExchangeError", "%1 line %2 field %3"),
                     { strWhat, std::to_string(nLine), std::to_string(nField) });
    return CText(TS_TEXT("ExchangeError", "%1 line %2"), { strWhat, std::to_string(nLine) });
}

} // namespace exchange

using namespace exchange;

std::string ElementText(const CElement& e)
{
    char sz[CElement::kMaxText];
    e.Format(sz, sizeof sz);
    return sz;
}

std::string FullElementText(const CElement& e)
{
    if (e.m_kind == kindFraction)
        return ElementText(e);
    if (e.m_kind != kindFloat)
        return "0"; // a blank, which only a damaged workbook brings in, reads as 0 in the grid
    // Each part is its shortest round-trip text. A negative imaginary part brings its own minus
    // and a positive one gets '+', so 1.5 and -2.5 give "1.5-2.5i".
    std::string str = ShortestText(e.m_re);
    // A zero imaginary part, of either sign, is left out: complex arithmetic on
    // real entries leaves -0.0 there, and a real result must read as real.
    if (!(e.m_im == 0.0)) {
        const std::string strIm = ShortestText(e.m_im);
        str += (strIm[0] == '-' ? "" : "+") + strIm + "i";
    }
    return str;
}

bool LookUpExchangeFormat(const std::string& strName, EExchangeFormat* pFormat)
{
    static const struct
    {
        const char* pszName;
        EExchangeFormat format;
    } s_formats[] = {
        { "csv", EExchangeFormat::Csv },
        { "tsv", EExchangeFormat::Tsv },
        { "latex", EExchangeFormat::Latex },
        { "latex-doc", EExchangeFormat::LatexDocument },
        { "mm", EExchangeFormat::MatrixMarket },
    };
    // Names match exactly and with case, so "CSV" is not found, and *pFormat is left as it was.
    for (const auto& f : s_formats)
        if (strName == f.pszName) {
            *pFormat = f.format;
            return true;
        }
    return false;
}

std::string WriteExchange(const CMatrix& m, EExchangeFormat format, EPrecision precision, EFractions fractions,
                          int* pnInexact)
{
    switch (format) {
    case EExchangeFormat::Csv:
        return WriteDelimited(m, ',', precision, fractions, pnInexact);
    case EExchangeFormat::Tsv:
        return WriteDelimited(m, '\t', precision, fractions, pnInexact);
    case EExchangeFormat::Latex:
        return WriteLatex(m, false, precision);
    case EExchangeFormat::LatexDocument:
        return WriteLatex(m, true, precision);
    case EExchangeFormat::MatrixMarket:
        // Matrix Market leaves the switch so every path ends in a return. LaTeX takes neither
        // fractions nor pnInexact.
        break;
    }
    return WriteMatrixMarket(m, pnInexact);
}

namespace {

void AppendUtf8(std::string* pstr, unsigned long ch)
{
    // UTF-8 by range: one byte below 0x80, two below 0x800, three below 0x10000 and four above. An
    // unpaired surrogate is written as its own three bytes.
    if (ch < 0x80) {
        *pstr += static_cast<char>(ch);
    } else if (ch < 0x800) {
        *pstr += static_cast<char>(0xC0 | (ch >> 6));
        *pstr += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        *pstr += static_cast<char>(0xE0 | (ch >> 12));
        *pstr += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        *pstr += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        *pstr += static_cast<char>(0xF0 | (ch >> 18));
        *pstr += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        *pstr += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        *pstr += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// UTF-16 after its byte-order mark (Excel's and Windows tools' "Unicode text"), as UTF-8.
std::string FromUtf16(std::string_view bytes, bool bBigEndian, const std::string& strWhat)
{
    if (bytes.size() % 2 != 0)
        throw CExchangeError(
            CText(TS_TEXT("ExchangeError", "%1 begins with a UTF-16 byte-order mark but ends in half a character"),
                  { strWhat }));
    std::string str;
    // unit joins bytes k and k + 1 into one 16-bit unit in the file's byte order.
    auto unit = [&](std::size_t k) {
        const auto b0 = static_cast<unsigned char>(bytes[k]), b1 = static_cast<unsigned char>(bytes[k + 1]);
        return bBigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
        unsigned long ch = static_cast<unsigned long>(unit(k));
        // A high surrogate followed by a low one makes one character: D83D then DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600. The k + 3 test makes sure the second unit is there.
        if (ch >= 0xD800 && ch < 0xDC00 && k + 3 < bytes.size()) {
            const unsigned long low = static_cast<unsigned long>(unit(k + 2));
            if (low >= 0xDC00 && low < 0xE000) {
                ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
                k += 2;
            }
        }
        AppendUtf8(&str, ch);
    }
    return str;
}

} // namespace

CExchangeRead ReadExchange(std::string_view text, const std::string& strWhat, bool bWideAsFloat)
{
    static const unsigned char s_workbook[] = { 0x66, 0x03, 0x05, 0xD0 };
    if (text.size() >= sizeof s_workbook && std::memcmp(text.data(), s_workbook, sizeof s_workbook) == 0)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 is a Tessarin workbook, not a CSV, TSV or Matrix "
                                                            "Market file; use it with -w"),
                                   { strWhat }));
    std::string strConverted;
    // FF FE is little-endian and FE FF big-endian. strConverted owns the converted bytes so that
    // text can keep viewing them.
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
        strConverted = FromUtf16(text.substr(2), text[0] == '\xFE', strWhat);
        text = strConverted;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") // the byte-order mark spreadsheets write
        text.remove_prefix(3);
    // Some locales write a negative number with U+2212 MINUS SIGN.
    static const std::string_view s_minus = "\xE2\x88\x92";
    // Each U+2212 becomes one '-', and strConverted takes over the result. The scan is skipped
    // when the sign does not occur.
    if (text.find(s_minus) != std::string_view::npos) {
        std::string str;
        for (std::size_t k = 0; k < text.size();) {
            if (text.substr(k, s_minus.size()) == s_minus) {
                str += '-';
                k += s_minus.size();
            } else {
                str += text[k++];
            }
        }
        strConverted = std::move(str);
        text = strConverted;
    }
    // This is checked after conversion: any byte below 0x20 other than tab, LF and CR refuses the
    // whole file, as the NUL bytes of UTF-16 text without a byte-order mark would.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
            throw CExchangeError(
                CText(TS_TEXT("ExchangeError", "%1 is not a text file (CSV, TSV or Matrix Market)"), { strWhat }));
    const std::string_view first = Trim(text.substr(0, text.find('\n')));
    if (Lower(first.substr(0, 14)) == "%%matrixmarket") {
        CExchangeRead read;
        read.m_matrix = ReadMatrixMarket(text, strWhat, bWideAsFloat);
        return read;
    }
    if (!first.empty() && first.front() == '%')
        throw CExchangeError(
            CText(TS_TEXT("ExchangeError", "%1 begins with '%' but not with a %%MatrixMarket line"), { strWhat }), 1, 0,
            std::string(first));
    return ReadDelimited(text, strWhat, bWideAsFloat);
}
