// What the readers and writers of exchange_formats.h share; not for other callers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_formats.h"

namespace exchange {

inline bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
inline bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string Lower(std::string_view sv);
std::string_view Trim(std::string_view sv);
// The text between single quotes, escaped and cut after 40 bytes (text_excerpt.h).
std::string Quote(std::string_view sv);

struct CLine
{
    int m_nNumber; // 1-based, for messages
    std::string_view m_sv;
};
// The lines without their CR LF or LF ends; blank lines are left out.
std::vector<CLine> SplitLines(std::string_view text);
// Tokens separated by runs of blanks.
std::vector<std::string_view> SplitTokens(std::string_view sv);

// Throws when a slot cannot hold the size.
void CheckSize(std::size_t nRows, std::size_t nCols, const std::string& strWhat);
// "PATH line 3" or "PATH line 3 field 2".
CText Where(const std::string& strWhat, int nLine, int nField = 0);

// One real number of a file: sign, digits with an optional decimal point (chPoint),
// an optional exponent (e, E, d, D); or inf, infinity, nan in any case.
struct CReal
{
    double m_v = 0.0;
    bool m_bInteger = false; // digits only: read as the element parser reads an integer
    std::string m_strText;   // the plain form: '.' for the point, no '+' in front
};
bool ReadReal(std::string_view sv, char chPoint, CReal* pReal);

// Why an integer or p/q text is refused when its value does not fit a fraction.
extern const CTextTemplate kTooWide;

// One cell: an integer, p/q, a real, or a complex a+bi, a-bi, a+bj, (a+bj), bj.
// Integers and p/q become what the element parser makes of them; one that does
// not fit a fraction is refused with kTooWide unless bWideAsFloat. Returns
// nullptr, or why the text is refused ("is not a number", ...).
const CTextTemplate* ReadNumberText(std::string_view sv, char chPoint, CElement* pe, bool bWideAsFloat = false);

// The shortest text that reads back to v; a float keeps a point or an exponent.
std::string ShortestText(double v);
// A fraction as other programs read it: its exact decimal ("-0.3125", "3") when
// the denominator has no prime factor but 2 and 5, else the shortest text of the
// nearest double, counted in *pnInexact.
std::string DecimalText(const CElement& fraction, int* pnInexact);

CExchangeRead ReadDelimited(std::string_view text, const std::string& strWhat, bool bWideAsFloat);
CMatrix ReadMatrixMarket(std::string_view text, const std::string& strWhat, bool bWideAsFloat);
std::string WriteDelimited(const CMatrix& m, char chSeparator, EPrecision precision, EFractions fractions,
                           int* pnInexact);
std::string WriteMatrixMarket(const CMatrix& m, int* pnInexact);
std::string WriteLatex(const CMatrix& m, bool bDocument, EPrecision precision);
// One entry as a bmatrix cell holds it: 3, -\frac{1}{2}, 1.5 - 2.0\,i.
std::string LatexEntry(const CElement& e, EPrecision precision);

} // namespace exchange
