/*
 * Tells, for one cell's text, whether the grid's parser reads it as it plainly reads, trying the
 * forms in a fixed order: blanks, a comma pair, a slash fraction, a trailing i, then a plain real.
 * Each branch returns an empty CText or a refusal that names the working form where there is one.
 * ReadPlainEntry runs the element's plain parser and reports a zero denominator with the same
 * template.
 */
#include "exchange/entry_refusal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "exchange/exchange_formats.h"

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The length of the real number at the start of sv (sign, digits with an optional
// point, an optional exponent of e, E, d or D), or 0. *pbSignedExponent tells
// whether the exponent has a sign.
std::size_t ScanReal(std::string_view sv, bool* pbSignedExponent = nullptr)
{
    // Digits before and after the point count together, so ".5" is a number and "." is not. An
    // exponent letter with no digit after it gives 0 for the whole text. Example: "-1.5e+3x" gives
    // 7, with a signed exponent.
    std::size_t k = 0;
    if (k < sv.size() && (sv[k] == '+' || sv[k] == '-'))
        ++k;
    int nDigits = 0;
    for (; k < sv.size() && IsDigit(sv[k]); ++k)
        ++nDigits;
    if (k < sv.size() && sv[k] == '.')
        for (++k; k < sv.size() && IsDigit(sv[k]); ++k)
            ++nDigits;
    if (nDigits == 0)
        return 0;
    bool bSigned = false;
    if (k < sv.size() && (sv[k] == 'e' || sv[k] == 'E' || sv[k] == 'd' || sv[k] == 'D')) {
        std::size_t n = k + 1;
        if (n < sv.size() && (sv[n] == '+' || sv[n] == '-')) {
            bSigned = true;
            ++n;
        }
        if (n == sv.size() || !IsDigit(sv[n]))
            return 0; // '1e' is not a number
        while (n < sv.size() && IsDigit(sv[n]))
            ++n;
        k = n;
    }
    // Set only when a length is returned; on 0 the caller's value stays.
    if (pbSignedExponent)
        *pbSignedExponent = bSigned;
    return k;
}

bool IsReal(std::string_view sv)
{
    return !sv.empty() && ScanReal(sv) == sv.size();
}

// Whether a real number's text (as ScanReal takes it) is beyond the range of a
// double: the grid would read it as infinity, which as text it refuses.
bool IsBeyondDouble(std::string_view sv)
{
    char szShort[128];
    std::string strLong;
    char* psz = szShort;
    if (sv.size() >= sizeof szShort) {
        strLong.assign(sv);
        psz = strLong.data();
    } else {
        std::memcpy(szShort, sv.data(), sv.size());
        szShort[sv.size()] = '\0';
    }
    // strtod takes no d exponent, so "1d400" becomes 1e400, which is infinite. An underflowing
    // 1e-400 reads as zero and is not refused.
    for (char* p = psz; *p; ++p)
        if (*p == 'd' || *p == 'D')
            *p = 'e';
    return std::isinf(std::strtod(psz, nullptr));
}

constexpr CTextTemplate kZeroDenominator = TS_TEXT("EntryRefusal", "has a zero denominator");

constexpr CTextTemplate kBeyondDouble = TS_TEXT(
    "EntryRefusal",
    "is beyond the range of floating point numbers (about 1.8e308 at most), which the grid reads as infinity");

constexpr CTextTemplate kForms =
    TS_TEXT("EntryRefusal", "is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)");

} // namespace

CText EntryRefusalText(std::string_view sv)
{
    // The text without blanks is checked again: "1 + 2i" gives "write 1+2i", while a text still
    // refused when joined gets the general forms.
    if (sv.find_first_of(" \t") != std::string_view::npos) {
        std::string strJoined;
        for (char ch : sv)
            if (ch != ' ' && ch != '\t')
                strJoined += ch;
        if (!EntryRefusalText(strJoined).IsEmpty())
            return CText(kForms);
        return CText(TS_TEXT("EntryRefusal", "holds blanks, which the grid does not read; write %1"), { strJoined });
    }
    // Commas are tried before slashes, so "1/2,3" is refused. Only the first comma splits, so
    // "1,2,3" fails on "2,3".
    const std::size_t nComma = sv.find(',');
    if (nComma != std::string_view::npos) {
        const std::string_view re = sv.substr(0, nComma), im = sv.substr(nComma + 1);
        if (!IsReal(re) || !IsReal(im))
            return CText(kForms);
        return IsBeyondDouble(re) || IsBeyondDouble(im) ? CText(kBeyondDouble) : CText();
    }
    const std::size_t nSlash = sv.find('/');
    if (nSlash != std::string_view::npos) {
        const std::string_view num = sv.substr(0, nSlash), den = sv.substr(nSlash + 1);
        // A denominator with no digit 1 to 9, as in "2/0" or "2/-00", is zero.
        if (!IsExactIntegerText(num) || !IsExactIntegerText(den))
            return CText(kForms);
        return den.find_first_of("123456789") == std::string_view::npos ? CText(kZeroDenominator) : CText();
    }
    // With a real body, "3i" is offered as "0+3i" and "-3i" as "0-3i"; a lone "i" has an empty
    // body and is refused.
    if (!sv.empty() && sv.back() == 'i') {
        const std::string_view body = sv.substr(0, sv.size() - 1);
        const std::size_t nRe = ScanReal(body);
        if (nRe == body.size()) { // a real and an i: the parser reads the real alone
            if (nRe == 0)
                return CText(kForms);
            return CText(TS_TEXT("EntryRefusal", "is read as a real number by the grid; for an imaginary number write %1"),
                         { "0" + std::string(body[0] == '-' ? "" : "+") + std::string(body) + "i" });
        }
        // The real part must be followed by the sign of the imaginary part: "1+2i" splits into "1"
        // and "+2", and "1+i" is offered as "1+1i".
        if (nRe == 0 || (body[nRe] != '+' && body[nRe] != '-'))
            return CText(kForms);
        const std::string_view re = body.substr(0, nRe), im = body.substr(nRe);
        if (im.size() == 1)
            return CText(TS_TEXT("EntryRefusal", "has no digits before the i; write %1"),
                         { std::string(re) + std::string(im) + "1i" });
        // "1+2e-3i" has the imaginary part "+2e-3", so "1,2e-3" is offered; "-2e-3" keeps its
        // minus in the offer.
        bool bSignedExponent = false;
        if (ScanReal(im, &bSignedExponent) != im.size())
            return CText(kForms);
        // The parser takes the sign nearest the i, here the exponent's.
        if (bSignedExponent)
            return CText(TS_TEXT("EntryRefusal", "has a signed exponent in its imaginary part, which the grid reads as "
                                                 "the part's sign; write %1"),
                         { std::string(re) + "," + std::string(im[0] == '+' ? im.substr(1) : im) });
        return IsBeyondDouble(re) || IsBeyondDouble(im) ? CText(kBeyondDouble) : CText();
    }
    if (!IsReal(sv))
        return CText(kForms);
    return IsBeyondDouble(sv) ? CText(kBeyondDouble) : CText();
}

std::string EntryRefusal(std::string_view sv)
{
    return EntryRefusalText(sv).English();
}

bool ReadPlainEntry(std::string_view sv, CElement* pe, const char** ppszWhy)
{
    // A local copy is parsed, so *pe keeps its value on a zero denominator. *ppszWhy is written
    // only on a true return.
    CElement e;
    bool bZeroDenominator = false;
    if (!e.ParsePlain(sv, &bZeroDenominator))
        return false;
    *ppszWhy = bZeroDenominator ? kZeroDenominator.pszTemplate : nullptr;
    if (!bZeroDenominator)
        *pe = e;
    return true;
}
