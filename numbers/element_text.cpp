// Text forms of an element: Format writes what a grid cell shows, Parse reads
// what the user types. Both are locale-free: the window program's locale must
// never turn the decimal point into a comma.
#include "numbers/element.h"

#include <charconv>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// Room for "%f" of any double: sign, 309 integer digits, point, six decimals.
constexpr std::size_t kPartMax = 330;

// Appends to a bounded buffer, counting the full length even when cut.
class CTextSink
{
public:
    CTextSink(char* pszBuf, std::size_t cbBuf) : m_pszBuf(pszBuf), m_cbBuf(cbBuf) {}
    ~CTextSink()
    {
        if (m_cbBuf > 0)
            m_pszBuf[m_nLength < m_cbBuf ? m_nLength : m_cbBuf - 1] = '\0';
    }
    void Put(const char* psz, std::size_t cch)
    {
        for (std::size_t i = 0; i < cch; ++i, ++m_nLength)
            if (m_nLength + 1 < m_cbBuf)
                m_pszBuf[m_nLength] = psz[i];
    }
    void Put(const char* psz) { Put(psz, std::strlen(psz)); }
    void PutInt(std::int64_t v)
    {
        char sz[24];
        auto res = std::to_chars(sz, sz + sizeof sz, v);
        Put(sz, static_cast<std::size_t>(res.ptr - sz));
    }
    std::size_t Length() const { return m_nLength; }

private:
    char* m_pszBuf;
    std::size_t m_cbBuf;
    std::size_t m_nLength = 0;
};

// "%f" of one part, then trimmed: trailing zeros go, one digit stays after the point.
std::size_t FormatPart(double v, char* psz)
{
    if (v == 0.0)
        v = 0.0; // -0.0 is written without its sign
    std::size_t n;
    if (std::isnan(v)) {
        std::strcpy(psz, std::signbit(v) ? "-nan" : "nan");
        n = std::strlen(psz);
    } else if (std::isinf(v)) {
        std::strcpy(psz, v < 0 ? "-inf" : "inf");
        n = std::strlen(psz);
    } else {
        auto res = std::to_chars(psz, psz + kPartMax - 1, v, std::chars_format::fixed, 6);
        n = static_cast<std::size_t>(res.ptr - psz);
    }
    psz[n] = '\0';
    if (!std::memchr(psz, '.', n))
        return n;
    for (std::size_t i = n; i-- > 0;) {
        const char ch = psz[i];
        if (ch >= '1' && ch <= '9') {
            n = i + 1;
            break;
        }
        if (ch == '.') {
            n = i + 2;
            break;
        }
    }
    psz[n] = '\0';
    return n;
}

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The floating reader: optional sign, digits with an optional point, an optional
// exponent introduced by e, E, d or D. No hexadecimal, infinity or NaN forms.
double ReadFloat(const char* p)
{
    while (IsSpace(*p))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';

    // The significant digits go to from_chars as an integer with a decimal
    // exponent. Past 800 digits only the place value of further digits is kept,
    // and whether any of them is nonzero, which can still decide a rounding tie.
    constexpr std::size_t kMaxDigits = 800;
    bool bDroppedNonzero = false;
    char szNum[kMaxDigits + 16];
    std::size_t n = 0;
    bool bAnyDigit = false;
    bool bPoint = false;
    long nScale = 0; // value = digits x 10^nScale, before the exponent
    for (;; ++p) {
        if (IsDigit(*p)) {
            bAnyDigit = true;
            if (n == 0 && *p == '0') {
                if (bPoint)
                    --nScale; // a zero ahead of the first significant digit
                continue;
            }
            if (n < kMaxDigits) {
                szNum[n++] = *p;
                if (bPoint)
                    --nScale;
            } else {
                bDroppedNonzero = bDroppedNonzero || *p != '0';
                if (!bPoint)
                    ++nScale;
            }
        } else if (*p == '.' && !bPoint) {
            bPoint = true;
        } else {
            break;
        }
    }
    if (!bAnyDigit)
        return 0.0;
    long nExponent = 0;
    if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
        const char* q = p + 1;
        bool bExpNegative = false;
        if (*q == '+' || *q == '-')
            bExpNegative = *q++ == '-';
        if (IsDigit(*q)) {
            for (; IsDigit(*q); ++q)
                if (nExponent < 100000)
                    nExponent = nExponent * 10 + (*q - '0');
            if (bExpNegative)
                nExponent = -nExponent;
        }
    }
    if (n == 0)
        return bNegative ? -0.0 : 0.0;
    if (bDroppedNonzero) { // a last digit 1 stands for all that was dropped
        szNum[n++] = '1';
        --nScale;
    }
    const long nTotal = nScale + nExponent;
    const long nKept = static_cast<long>(n);
    szNum[n++] = 'e';
    n = static_cast<std::size_t>(std::to_chars(szNum + n, szNum + sizeof szNum, nTotal).ptr - szNum);

    double v = 0.0;
    auto res = std::from_chars(szNum, szNum + n, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        v = nKept + nTotal > 0 ? HUGE_VAL : 0.0;
    return bNegative ? -v : v;
}

// The integer reader: spaces and tabs, an optional sign, decimal digits. Values
// beyond 64 bits saturate; the callers treat anything past 32 bits as out of range.
std::int64_t ReadInteger(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    std::int64_t v = 0;
    for (; IsDigit(*p); ++p)
        if (v < std::numeric_limits<std::int64_t>::max() / 10 - 10)
            v = v * 10 + (*p - '0');
    return bNegative ? -v : v;
}

// One part of a plain text: an optional sign and digits, at most 18 of them
// significant, so that its magnitude fits 64 bits exactly, as ReadInteger keeps it.
bool ReadPlainPart(std::string_view sv, std::int64_t* pnMagnitude, bool* pbNegative)
{
    std::size_t k = 0;
    *pbNegative = false;
    if (!sv.empty() && (sv[0] == '+' || sv[0] == '-')) {
        *pbNegative = sv[0] == '-';
        ++k;
    }
    if (k == sv.size())
        return false;
    std::int64_t v = 0;
    int nSignificant = 0;
    for (; k < sv.size(); ++k) {
        if (!IsDigit(sv[k]))
            return false;
        if (v != 0 || sv[k] != '0') {
            if (++nSignificant > 18)
                return false;
            v = v * 10 + (sv[k] - '0');
        }
    }
    *pnMagnitude = v;
    return true;
}

} // namespace

std::size_t CElement::Format(char* pszBuf, std::size_t cbBuf) const
{
    CTextSink out(pszBuf, cbBuf);
    if (m_kind == kindFraction) {
        const std::int64_t n = m_num, d = m_den;
        if (d == 1) {
            out.PutInt(n);
        } else if (d < 0 && n >= 0) {
            out.Put("-");
            out.PutInt(n);
            out.Put("/");
            out.PutInt(-d);
        } else {
            out.PutInt(n);
            out.Put("/");
            out.PutInt(d);
        }
    } else if (m_kind == kindFloat) {
        char szRe[kPartMax], szIm[kPartMax];
        FormatPart(m_re, szRe);
        out.Put(szRe);
        if (!(m_im == 0.0)) {
            FormatPart(m_im, szIm);
            if (m_im >= 0.0 || std::isnan(m_im))
                if (szIm[0] != '-')
                    out.Put("+");
            out.Put(szIm);
            out.Put("i");
        }
    }
    return out.Length();
}

void CElement::Parse(const char* pszText)
{
    const char* pComma = std::strchr(pszText, ',');
    if (pComma) {
        SetComplex(ReadFloat(pszText), ReadFloat(pComma + 1));
        return;
    }
    const char* pI = std::strchr(pszText, 'i');
    if (pI) {
        double im = 0.0;
        // The sign of the imaginary part; the text's first character never counts.
        for (std::ptrdiff_t k = pI - pszText - 1; k >= 1; --k)
            if (pszText[k] == '+' || pszText[k] == '-') {
                im = ReadFloat(pszText + k);
                break;
            }
        SetComplex(ReadFloat(pszText), im);
        return;
    }
    const char* pSlash = std::strchr(pszText, '/');
    if (pSlash) {
        SetFraction64(ReadInteger(pszText), ReadInteger(pSlash + 1));
        return;
    }
    if (std::strpbrk(pszText, ".eEdD")) {
        SetComplex(ReadFloat(pszText), 0.0);
        return;
    }
    const double v = ReadFloat(pszText);
    if (v > 2147483647.0 || v < -2147483647.0)
        SetComplex(v, 0.0);
    else
        SetFraction64(ReadInteger(pszText), 1);
}

bool CElement::ParsePlain(std::string_view sv, bool* pbZeroDenominator)
{
    std::int64_t num = 0, den = 0;
    bool bNumNegative = false, bDenNegative = false;
    const std::size_t nSlash = sv.find('/');
    if (nSlash == std::string_view::npos) {
        if (!ReadPlainPart(sv, &num, &bNumNegative))
            return false;
        // As Parse: beyond the exact range, the double the floating reader gives,
        // which for 18 digits is the integer's nearest double.
        if (num > 2147483647) {
            const double v = static_cast<double>(num);
            SetComplex(bNumNegative ? -v : v, 0.0);
        } else {
            SetFraction64(bNumNegative ? -num : num, 1);
        }
        if (pbZeroDenominator)
            *pbZeroDenominator = false;
        return true;
    }
    if (!ReadPlainPart(sv.substr(0, nSlash), &num, &bNumNegative) ||
        !ReadPlainPart(sv.substr(nSlash + 1), &den, &bDenNegative))
        return false;
    SetFraction64(bNumNegative ? -num : num, bDenNegative ? -den : den);
    if (pbZeroDenominator)
        *pbZeroDenominator = den == 0;
    return true;
}
