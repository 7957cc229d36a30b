#include "cli/matrix_literal.h"

#include <string_view>
#include <vector>

#include "cli/bad_input.h"
#include "exchange/exchange_formats.h"

namespace {

std::string Entries(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The length of the real number at the start of sv (sign, digits with an optional
// point, an optional exponent of e, E, d or D), or 0. *pbSignedExponent tells
// whether the exponent has a sign.
std::size_t ScanReal(std::string_view sv, bool* pbSignedExponent = nullptr)
{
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
    if (pbSignedExponent)
        *pbSignedExponent = bSigned;
    return k;
}

bool IsReal(std::string_view sv)
{
    return !sv.empty() && ScanReal(sv) == sv.size();
}

// Why the text is not an element the parser reads as it plainly reads; empty when it
// is. (A script reads thousands of entries: nothing is allocated for a good one.)
std::string Refusal(std::string_view sv)
{
    const char* const strForms = "is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)";
    if (sv.find_first_of(" \t") != std::string_view::npos) {
        std::string strJoined;
        for (char ch : sv)
            if (ch != ' ' && ch != '\t')
                strJoined += ch;
        return Refusal(strJoined).empty() ? "holds blanks, which the grid does not read; write " + strJoined
                                          : std::string(strForms);
    }
    const std::size_t nComma = sv.find(',');
    if (nComma != std::string_view::npos)
        return IsReal(sv.substr(0, nComma)) && IsReal(sv.substr(nComma + 1)) ? std::string() : std::string(strForms);
    const std::size_t nSlash = sv.find('/');
    if (nSlash != std::string_view::npos) {
        const std::string_view num = sv.substr(0, nSlash), den = sv.substr(nSlash + 1);
        if (!IsExactIntegerText(num) || !IsExactIntegerText(den))
            return strForms;
        return den.find_first_of("123456789") == std::string_view::npos ? "has a zero denominator" : std::string();
    }
    if (!sv.empty() && sv.back() == 'i') {
        const std::string_view body = sv.substr(0, sv.size() - 1);
        const std::size_t nRe = ScanReal(body);
        if (nRe == body.size()) // a real and an i: the parser reads the real alone
            return nRe == 0 ? std::string(strForms)
                            : "is read as a real number by the grid; for an imaginary number write 0" +
                                  std::string(body[0] == '-' ? "" : "+") + std::string(body) + "i";
        if (nRe == 0 || (body[nRe] != '+' && body[nRe] != '-'))
            return strForms;
        const std::string_view re = body.substr(0, nRe), im = body.substr(nRe);
        if (im.size() == 1)
            return "has no digits before the i; write " + std::string(re) + std::string(im) + "1i";
        bool bSignedExponent = false;
        if (ScanReal(im, &bSignedExponent) != im.size())
            return strForms;
        // The parser takes the sign nearest the i, here the exponent's.
        if (bSignedExponent)
            return "has a signed exponent in its imaginary part, which the grid reads as the part's sign; write " +
                   std::string(re) + "," + std::string(im[0] == '+' ? im.substr(1) : im);
        return std::string();
    }
    return IsReal(sv) ? std::string() : std::string(strForms);
}

// where() names the entry in a message; it is called only for one.
template <class FWhere>
CElement Read(const std::string& strText, FWhere where)
{
    const std::string strWhy = Refusal(strText);
    if (!strWhy.empty())
        throw CBadInput(where() + "'" + strText + "' " + strWhy);
    CElement e;
    e.Parse(strText.c_str());
    return e;
}

} // namespace

CMatrix ParseMatrixLiteral(const std::string& strText, const std::string& strWhat)
{
    if (strText.find('\0') != std::string::npos)
        throw CBadInput(strWhat + " is not text: it holds a NUL byte");

    // A lone CR counts as a line break, so CR LF gives an empty row, which is skipped.
    std::vector<std::vector<std::string>> vecRows;
    std::vector<std::string> vecRow;
    std::string strEntry;
    auto endEntry = [&] {
        if (strEntry.empty())
            return;
        if (vecRow.size() == CMatrix::kMaxSize)
            throw CBadInput(strWhat + ": row " + std::to_string(vecRows.size() + 1) + " has more than 8 entries; "
                            "a matrix has at most 8 rows and 8 columns");
        vecRow.push_back(std::move(strEntry));
        strEntry.clear();
    };
    auto endRow = [&] {
        endEntry();
        if (vecRow.empty())
            return;
        if (vecRows.size() == CMatrix::kMaxSize)
            throw CBadInput(strWhat + " has more than 8 rows; a matrix has at most 8 rows and 8 columns");
        if (!vecRows.empty() && vecRow.size() != vecRows.front().size())
            throw CBadInput(strWhat + " is ragged: row " + std::to_string(vecRows.size() + 1) + " has " +
                            Entries(vecRow.size()) + ", row 1 has " + Entries(vecRows.front().size()));
        vecRows.push_back(std::move(vecRow));
        vecRow.clear();
    };
    for (char ch : strText) {
        if (ch == ';' || ch == '\n' || ch == '\r')
            endRow();
        else if (ch == ' ' || ch == '\t')
            endEntry();
        else
            strEntry += ch;
    }
    endRow();
    if (vecRows.empty())
        throw CBadInput(strWhat + " is empty: a matrix needs at least one entry");

    CMatrix m(static_cast<int>(vecRows.size()), static_cast<int>(vecRows.front().size()));
    for (std::size_t i = 0; i < vecRows.size(); ++i)
        for (std::size_t j = 0; j < vecRows[i].size(); ++j)
            m.m_elem[i][j] = Read(vecRows[i][j], [&] {
                return strWhat + ": row " + std::to_string(i + 1) + ", column " + std::to_string(j + 1) + ": ";
            });
    return m;
}

CElement ParseElementLiteral(const std::string& strText, const std::string& strWhat)
{
    if (strText.find('\0') != std::string::npos)
        throw CBadInput(strWhat + " is not text: it holds a NUL byte");
    return Read(strText, [&] { return strWhat + " "; });
}
