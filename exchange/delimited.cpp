// CSV and TSV, and the blank-separated columns NumPy's savetxt writes.
#include "exchange/exchange_internal.h"

namespace exchange {

namespace {

struct CField
{
    std::string m_strText; // unquoted and trimmed
    bool m_bQuoted = false;
};

// The character between fields: a tab, a semicolon or a comma seen outside quotes,
// in that order of preference; none of them means runs of blanks.
char DetectSeparator(const std::vector<CLine>& vecLines)
{
    bool bSemicolon = false, bComma = false;
    for (const CLine& line : vecLines) {
        bool bQuoted = false; // a quote is never read across lines
        for (char ch : line.m_sv) {
            if (ch == '"')
                bQuoted = !bQuoted;
            else if (!bQuoted && ch == '\t')
                return '\t';
            else if (!bQuoted && ch == ';')
                bSemicolon = true;
            else if (!bQuoted && ch == ',')
                bComma = true;
        }
    }
    return bSemicolon ? ';' : bComma ? ',' : ' ';
}

// 1.234 or 12.500.000: a whole number with thousands points, as a German
// spreadsheet writes it, which reads as a small decimal just as well.
bool LooksGrouped(const std::string& str)
{
    std::size_t k = str.empty() || (str[0] != '-' && str[0] != '+') ? 0 : 1;
    const std::size_t nLead = str.find('.', k);
    if (nLead == std::string::npos || nLead == k || nLead - k > 3 || str[k] == '0')
        return false;
    for (std::size_t n = nLead; n < str.size(); n += 4) {
        if (str[n] != '.' || n + 4 > str.size())
            return false;
        for (std::size_t m = n + 1; m < n + 4; ++m)
            if (!IsDigit(str[m]))
                return false;
    }
    for (std::size_t m = k; m < nLead; ++m)
        if (!IsDigit(str[m]))
            return false;
    return true;
}

std::vector<CField> SplitFields(std::string_view sv, char chSeparator, const std::string& strWhat, int nLine)
{
    std::vector<CField> vecFields;
    if (chSeparator == ' ') {
        for (std::string_view token : SplitTokens(sv))
            vecFields.push_back({ std::string(token), false });
        return vecFields;
    }
    for (bool bMore = true; bMore;) {
        const int nField = static_cast<int>(vecFields.size()) + 1;
        std::size_t k = 0;
        while (k < sv.size() && sv[k] != chSeparator && IsBlank(sv[k]))
            ++k;
        CField field;
        if (k < sv.size() && sv[k] == '"') {
            // Quoted as spreadsheets quote: "" stands for one quote.
            field.m_bQuoted = true;
            for (++k;; ++k) {
                if (k == sv.size())
                    throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: the quote is not closed on its line"),
                                               { Where(strWhat, nLine, nField) }),
                                         nLine, nField);
                if (sv[k] == '"') {
                    if (k + 1 < sv.size() && sv[k + 1] == '"')
                        ++k;
                    else
                        break;
                }
                field.m_strText += sv[k];
            }
            for (++k; k < sv.size() && sv[k] != chSeparator; ++k)
                if (!IsBlank(sv[k]))
                    throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: text follows the closing quote"),
                                               { Where(strWhat, nLine, nField) }),
                                         nLine, nField);
        } else {
            const std::size_t nStart = k;
            while (k < sv.size() && sv[k] != chSeparator)
                ++k;
            field.m_strText.assign(sv.substr(nStart, k - nStart));
        }
        field.m_strText = std::string(Trim(field.m_strText));
        bMore = k < sv.size();
        sv.remove_prefix(bMore ? k + 1 : sv.size());
        vecFields.push_back(std::move(field));
    }
    return vecFields;
}

struct CRow
{
    int m_nLine;
    std::vector<CField> m_vecFields;
};

// The refusal of one field, with the reason in words.
[[noreturn]] void Refuse(const std::string& strWhat, int nLine, int nField, const std::string& strText,
                         const CTextTemplate& reason)
{
    const CText where = Where(strWhat, nLine, nField);
    if (strText.empty())
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 is empty"), { where }), nLine, nField);
    CExchangeError error(CText(TS_TEXT("ExchangeError", "%1: %2 %3"), { where, Quote(strText), CText(reason) }), nLine,
                         nField, strText);
    error.m_bTooWide = &reason == &kTooWide;
    throw error;
}

constexpr CTextTemplate kMaybeGrouped =
    TS_TEXT("ExchangeError", "could be a whole number with thousands points or a decimal, and this file has nothing "
                             "that tells: refused rather than guessed (write it without grouping, or with a decimal "
                             "comma)");
constexpr CTextTemplate kPointAmongCommas =
    TS_TEXT("ExchangeError", "has a point, but this file writes decimal commas: is it a thousands separator? Refused");
constexpr CTextTemplate kCommaInside =
    TS_TEXT("ExchangeError", "has a comma inside the number: a thousands separator, a decimal comma or a complex "
                             "pair? Refused rather than guessed");

} // namespace

CExchangeRead ReadDelimited(std::string_view text, const std::string& strWhat, bool bWideAsFloat)
{
    // '#' begins a comment line, as NumPy's savetxt writes its header and footer.
    std::vector<CLine> vecLines;
    for (const CLine& line : SplitLines(text))
        if (Trim(line.m_sv).front() != '#')
            vecLines.push_back(line);
    const char chSeparator = DetectSeparator(vecLines);
    std::vector<CRow> vecRows;
    for (const CLine& line : vecLines)
        vecRows.push_back({ line.m_nNumber, SplitFields(line.m_sv, chSeparator, strWhat, line.m_nNumber) });
    if (vecRows.empty())
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 holds no matrix"), { strWhat }));
    CExchangeRead result;

    // pandas' to_csv writes the row labels 0, 1, 2, ... as a first column whose
    // header is empty; they are not data.
    bool bIndexColumn = vecRows.size() >= 2 && vecRows.front().m_vecFields.size() >= 2 &&
                        vecRows.front().m_vecFields[0].m_strText.empty();
    for (std::size_t i = 1; i < vecRows.size() && bIndexColumn; ++i)
        bIndexColumn = vecRows[i].m_vecFields.size() >= 2 &&
                       vecRows[i].m_vecFields[0].m_strText == std::to_string(i - 1);
    if (bIndexColumn) {
        for (CRow& row : vecRows)
            row.m_vecFields.erase(row.m_vecFields.begin());
        result.m_vecNotes.push_back(Where(strWhat, vecRows.front().m_nLine).English() +
                                    " is a header and column 1 an index (0, 1, 2, ...) as pandas writes them: "
                                    "skipped");
    }

    // Only with semicolons between fields can a comma be a decimal comma, and
    // then a point in a number could be a thousands separator: a file may use one
    // or the other, not both.
    bool bDecimalComma = false;
    if (chSeparator == ';')
        for (const CRow& row : vecRows)
            for (const CField& field : row.m_vecFields)
                bDecimalComma = bDecimalComma || field.m_strText.find(',') != std::string::npos;
    const char chPoint = bDecimalComma ? ',' : '.';
    // Without decimal commas a semicolon file may still group thousands with
    // points (1.234;2.500); only a point that cannot group (1.5, 0.125, 1e3)
    // shows that its points are decimal points.
    bool bPointsGroup = false;
    if (chSeparator == ';' && !bDecimalComma) {
        bool bDecimalPoint = false;
        for (std::size_t i = bIndexColumn ? 1 : 0; i < vecRows.size(); ++i)
            for (const CField& field : vecRows[i].m_vecFields) {
                CElement e;
                if (field.m_strText.find('.') == std::string::npos || ReadNumberText(field.m_strText, '.', &e, true))
                    continue;
                if (LooksGrouped(field.m_strText))
                    bPointsGroup = true;
                else
                    bDecimalPoint = true;
            }
        bPointsGroup = bPointsGroup && !bDecimalPoint;
    }

    // bNumber: any number, even one that does not fit (a header test).
    auto read = [&](const CRow& row, std::size_t k, CElement* pe, bool bNumber = false) -> const CTextTemplate* {
        const std::string& str = row.m_vecFields[k].m_strText;
        const CTextTemplate* pWhy = ReadNumberText(str, chPoint, pe, bWideAsFloat || bNumber);
        if (!pWhy && bPointsGroup && !bNumber && LooksGrouped(str))
            return &kMaybeGrouped;
        if (!pWhy || pWhy == &kTooWide)
            return pWhy;
        if (bDecimalComma && str.find('.') != std::string::npos)
            return &kPointAmongCommas;
        if (!bDecimalComma && str.find(',') != std::string::npos)
            return &kCommaInside;
        return pWhy;
    };

    std::size_t nFirst = bIndexColumn ? 1 : 0;
    // A first row in which no cell is a number is a header.
    if (!bIndexColumn) {
        const CRow& row = vecRows.front();
        bool bAnyNumber = false;
        CElement e;
        for (std::size_t k = 0; k < row.m_vecFields.size() && !bAnyNumber; ++k)
            bAnyNumber = !read(row, k, &e, true);
        if (!bAnyNumber) {
            std::string strCells;
            for (const CField& field : row.m_vecFields)
                strCells += (strCells.empty() ? "" : ", ") + field.m_strText;
            result.m_vecNotes.push_back(Where(strWhat, row.m_nLine).English() + " is a header (" + Quote(strCells) +
                                        "), not numbers: skipped");
            nFirst = 1;
        }
    }
    if (nFirst == vecRows.size()) { // one line and no number in it: not a header of anything
        const CRow& row = vecRows.front();
        CElement e;
        Refuse(strWhat, row.m_nLine, 1, row.m_vecFields[0].m_strText, *read(row, 0, &e));
    }

    const std::size_t nRows = vecRows.size() - nFirst;
    const std::size_t nCols = vecRows[nFirst].m_vecFields.size();
    for (std::size_t i = nFirst; i < vecRows.size(); ++i) {
        const CRow& row = vecRows[i];
        if (row.m_vecFields.size() > CMatrix::kMaxSize)
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 has more than 8 fields; a slot holds at most 8 x 8"),
                                       { Where(strWhat, row.m_nLine) }),
                                 row.m_nLine);
        if (i - nFirst == CMatrix::kMaxSize)
            throw CExchangeError(
                CText(TS_TEXT("ExchangeError", "%1 has more than 8 rows; a slot holds at most 8 x 8"), { strWhat }),
                row.m_nLine);
        if (row.m_vecFields.size() != nCols)
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 has %2 fields, line %3 has %4"),
                                       { Where(strWhat, row.m_nLine), std::to_string(row.m_vecFields.size()),
                                         std::to_string(vecRows[nFirst].m_nLine), std::to_string(nCols) }),
                                 row.m_nLine);
    }
    CheckSize(nRows, nCols, strWhat);
    CMatrix m(static_cast<int>(nRows), static_cast<int>(nCols));
    for (std::size_t i = 0; i < nRows; ++i) {
        const CRow& row = vecRows[nFirst + i];
        for (std::size_t j = 0; j < nCols; ++j) {
            const CTextTemplate* pWhy = read(row, j, &m.m_elem[i][j]);
            if (!pWhy)
                continue;
            // Fields count in the file, where the index column is the first.
            const int nField = static_cast<int>(j) + (bIndexColumn ? 2 : 1);
            Refuse(strWhat, row.m_nLine, nField, row.m_vecFields[j].m_strText, *pWhy);
        }
    }
    result.m_matrix = m;
    return result;
}

namespace {

// An entry as NumPy, pandas, Octave and spreadsheets read it: decimals, and
// complex as 1.5-2.0j, the one form both NumPy (dtype=complex) and Octave read.
std::string PeerText(const CElement& e, int* pnInexact)
{
    if (e.m_kind == kindFraction)
        return DecimalText(e, pnInexact);
    if (e.m_kind != kindFloat)
        return "0";
    std::string str = ShortestText(e.m_re);
    if (!(e.m_im == 0.0)) {
        const std::string strIm = ShortestText(e.m_im);
        str += (strIm[0] == '-' ? "" : "+") + strIm + "j";
    }
    return str;
}

} // namespace

std::string WriteDelimited(const CMatrix& m, char chSeparator, EPrecision precision, EFractions fractions,
                           int* pnInexact)
{
    std::string str;
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j) {
            if (j > 0)
                str += chSeparator;
            // No text written here holds a comma, a quote or a line break.
            const CElement& e = m.m_elem[i][j];
            str += precision == EPrecision::Grid        ? ElementText(e)
                   : fractions == EFractions::Decimal ? PeerText(e, pnInexact)
                                                      : FullElementText(e);
        }
        str += '\n';
    }
    return str;
}

} // namespace exchange
