// The numbers of exchange files, read strictly and written in full.
#include <charconv>
#include <cmath>
#include <limits>

#include "exchange/exchange_internal.h"

namespace exchange {

namespace {

// d and D are accepted as well as e and E, so 1.5D3 reads as 1.5e3. The complex splitter also
// skips a sign that follows any of these letters.
bool IsExponentLetter(char ch)
{
    return ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D';
}


// True when the text has only zeros and signs, so "0", "-0" and "000" count as zero. It is applied
// to a denominator that has already been checked to be integer text.
bool IsZeroText(std::string_view sv)
{
    for (char ch : sv)
        if (ch != '0' && ch != '+' && ch != '-')
            return false;
    return true;
}

} // namespace

// Reads strictly: an optional sign, then digits with an optional chPoint and more digits, at least
// one digit in all, then an optional exponent with at least one digit, and nothing else. ".5" and
// "5." pass, while "." and "1e" fail. m_strText is rebuilt with '.', 'e' and no '+', so "+1,5D-2"
// read with a comma point gives "1.5e-2". m_bInteger turns false once a point or an exponent
// appears.
bool ReadReal(std::string_view sv, char chPoint, CReal* pReal)
{
    bool bNegative = false;
    std::string_view body = sv;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        bNegative = body.front() == '-';
        body.remove_prefix(1);
    }
    const std::string strLower = Lower(body);
    // inf, infinity and nan match in any case after the sign, and none of them counts as an
    // integer.
    if (strLower == "inf" || strLower == "infinity" || strLower == "nan") {
        const double v = strLower == "nan" ? std::numeric_limits<double>::quiet_NaN()
                                           : std::numeric_limits<double>::infinity();
        pReal->m_v = bNegative ? -v : v;
        pReal->m_bInteger = false;
        pReal->m_strText = std::string(bNegative ? "-" : "") + strLower;
        return true;
    }
    std::string str = bNegative ? "-" : "";
    std::size_t k = 0;
    int nDigits = 0;
    for (; k < body.size() && IsDigit(body[k]); ++k, ++nDigits)
        str += body[k];
    bool bInteger = true;
    if (k < body.size() && body[k] == chPoint) {
        bInteger = false;
        str += '.';
        for (++k; k < body.size() && IsDigit(body[k]); ++k, ++nDigits)
            str += body[k];
    }
    if (nDigits == 0)
        return false;
    if (k < body.size() && IsExponentLetter(body[k])) {
        bInteger = false;
        str += 'e';
        ++k;
        if (k < body.size() && (body[k] == '+' || body[k] == '-'))
            str += body[k++];
        if (k == body.size() || !IsDigit(body[k]))
            return false;
        while (k < body.size() && IsDigit(body[k]))
            str += body[k++];
    }
    // Any character left over, such as a second point or a trailing letter, refuses the whole
    // text.
    if (k != body.size())
        return false;
    pReal->m_bInteger = bInteger;
    pReal->m_strText = str;
    // The element parser's floating reader rounds correctly from any number of
    // digits; its comma rule reads the text before the comma as a float.
    CElement e;
    e.Parse((str + ",").c_str());
    pReal->m_v = e.m_re;
    return true;
}

const CTextTemplate kTooWide = TS_TEXT("ExchangeError", "does not fit a fraction of 32-bit integers");

namespace {

constexpr CTextTemplate kEmpty = TS_TEXT("ExchangeError", "is empty");
constexpr CTextTemplate kNotNumber = TS_TEXT("ExchangeError", "is not a number");
constexpr CTextTemplate kZeroDenominator = TS_TEXT("ExchangeError", "has a zero denominator");

} // namespace

// Returns null on success with *pe set, and otherwise the reason to show. The checks run in order:
// parentheses are stripped, then a trailing i or j makes a complex number, a '/' makes a fraction,
// and anything else is read as a real.
const CTextTemplate* ReadNumberText(std::string_view sv, char chPoint, CElement* pe, bool bWideAsFloat)
{
    sv = Trim(sv);
    if (sv.size() >= 2 && sv.front() == '(' && sv.back() == ')')
        sv = sv.substr(1, sv.size() - 2); // Python's (1+2j)
    if (sv.empty())
        return &kEmpty;
    if (sv.back() == 'i' || sv.back() == 'j') {
        const std::string_view body = sv.substr(0, sv.size() - 1);
        // The sign between the parts: not the first character, not an exponent's.
        std::size_t nSplit = std::string_view::npos;
        // In "1.5e-3+2j" the '-' follows 'e' and is skipped, so the split falls at '+', giving
        // 1.5e-3 and +2. When there is no split, as in "-3j", the whole body is the imaginary
        // part.
        for (std::size_t k = 1; k < body.size(); ++k)
            if ((body[k] == '+' || body[k] == '-') && !IsExponentLetter(body[k - 1]) && body[k - 1] != '+' &&
                body[k - 1] != '-') {
                nSplit = k;
                break;
            }
        CReal re, im;
        std::string_view svIm = nSplit == std::string_view::npos ? body : body.substr(nSplit);
        if (svIm.size() > 1 && svIm[0] == '+' && svIm[1] == '-')
            svIm.remove_prefix(1); // NumPy writes 1+-2j
        if (nSplit != std::string_view::npos && !ReadReal(body.substr(0, nSplit), chPoint, &re))
            return &kNotNumber;
        if (!ReadReal(svIm, chPoint, &im))
            return &kNotNumber;
        // A complex text always gives a float pair, even when both parts are integers.
        pe->SetComplex(re.m_v, im.m_v);
        return nullptr;
    }
    const std::size_t nSlash = sv.find('/');
    if (nSlash != std::string_view::npos) {
        const std::string_view num = sv.substr(0, nSlash), den = sv.substr(nSlash + 1);
        if (!IsExactIntegerText(num) || !IsExactIntegerText(den))
            return &kNotNumber;
        if (IsZeroText(den))
            return &kZeroDenominator;
        // The parser makes the float of a fraction that does not fit: a silent change of kind.
        pe->Parse(std::string(sv).c_str());
        return pe->m_kind == kindFloat && !bWideAsFloat ? &kTooWide : nullptr;
    }
    CReal re;
    if (!ReadReal(sv, chPoint, &re))
        return &kNotNumber;
    if (!re.m_bInteger) {
        pe->SetComplex(re.m_v, 0.0);
        return nullptr;
    }
    // The normalised text, without a '+', goes to the parser, which makes a fraction when the
    // integer fits 32 bits.
    pe->Parse(re.m_strText.c_str());
    if (pe->m_kind == kindFloat) { // beyond 32 bits
        if (!bWideAsFloat)
            return &kTooWide;
        pe->SetComplex(re.m_v, 0.0); // rounded from every digit, where the parser saturates
    }
    return nullptr;
}

// The decimal is exact when the positive denominator has no prime factors but 2 and 5: 3/8 gives
// integer part 0, then the remainders 3, 6 and 4 produce the digits 3, 7 and 5, so "0.375". For
// 1/3 the leftover factor 3 makes it inexact, so the count is raised and the shortest float text
// is returned.
std::string DecimalText(const CElement& e, int* pnInexact)
{
    long long n = e.m_num, d = e.m_den;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    long long r = d;
    while (r % 2 == 0)
        r /= 2;
    while (r % 5 == 0)
        r /= 5;
    if (r != 1 || d == 0) {
        if (pnInexact)
            ++*pnInexact;
        return ShortestText(e.FractionValue());
    }
    // The sign is written separately because -1/2 has integer part 0 and would otherwise print as
    // 0.5.
    std::string str = n < 0 ? "-" : "";
    const unsigned long long a = static_cast<unsigned long long>(n < 0 ? -n : n), b = static_cast<unsigned long long>(d);
    str += std::to_string(a / b);
    unsigned long long rest = a % b;
    if (rest != 0)
        str += '.';
    // Ends: the denominator divides a power of ten. Remainders stay below 2^31.
    while (rest != 0) {
        rest *= 10;
        str += static_cast<char>('0' + rest / b);
        rest %= b;
    }
    return str;
}

// to_chars without a format gives the shortest text that reads back to the same double. ".0" is
// added only when the text has neither a point nor an exponent, so 3 becomes "3.0" while 1e+05
// stays as it is.
std::string ShortestText(double v)
{
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    char sz[64];
    const auto res = std::to_chars(sz, sz + sizeof sz, v);
    std::string str(sz, res.ptr);
    if (str.find_first_of(".e") == std::string::npos)
        str += ".0";
    return str;
}

} // namespace exchange

// Digits, with at most 18 significant ones: the element parser's integer reader
// saturates beyond 64 bits, and a p/q text would then change its value.
bool IsExactIntegerText(std::string_view sv)
{
    if (!sv.empty() && (sv.front() == '+' || sv.front() == '-'))
        sv.remove_prefix(1);
    if (sv.empty())
        return false;
    for (char ch : sv)
        if (!exchange::IsDigit(ch))
            return false;
    // Leading zeros are dropped before counting, so "-000123" counts three digits; a lone "0"
    // stays.
    while (sv.size() > 1 && sv.front() == '0')
        sv.remove_prefix(1);
    return sv.size() <= 18;
}
