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
char DetectSeparator(std::string_view text)
{
    bool bQuoted = false, bSemicolon = false, bComma = false;
    for (char ch : text) {
        if (ch == '"')
            bQuoted = !bQuoted;
        else if (ch == '\n')
            bQuoted = false; // a quote is never read across lines
        else if (!bQuoted && ch == '\t')
            return '\t';
        else if (!bQuoted && ch == ';')
            bSemicolon = true;
        else if (!bQuoted && ch == ',')
            bComma = true;
    }
    return bSemicolon ? ';' : bComma ? ',' : ' ';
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
                    throw CExchangeError(Where(strWhat, nLine, nField) + ": the quote is not closed on its line",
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
                    throw CExchangeError(Where(strWhat, nLine, nField) + ": text follows the closing quote",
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
                         const std::string& strReason)
{
    const std::string strWhere = Where(strWhat, nLine, nField);
    if (strText.empty())
        throw CExchangeError(strWhere + " is empty", nLine, nField);
    throw CExchangeError(strWhere + ": " + Quote(strText) + " " + strReason, nLine, nField, strText);
}

} // namespace

CExchangeRead ReadDelimited(std::string_view text, const std::string& strWhat)
{
    const char chSeparator = DetectSeparator(text);
    std::vector<CRow> vecRows;
    for (const CLine& line : SplitLines(text))
        vecRows.push_back({ line.m_nNumber, SplitFields(line.m_sv, chSeparator, strWhat, line.m_nNumber) });
    if (vecRows.empty())
        throw CExchangeError(strWhat + " holds no matrix");

    // Only with semicolons between fields can a comma be a decimal comma, and
    // then a point in a number could be a thousands separator: a file may use one
    // or the other, not both.
    bool bDecimalComma = false;
    if (chSeparator == ';')
        for (const CRow& row : vecRows)
            for (const CField& field : row.m_vecFields)
                bDecimalComma = bDecimalComma || field.m_strText.find(',') != std::string::npos;
    const char chPoint = bDecimalComma ? ',' : '.';

    auto read = [&](const CRow& row, std::size_t k, CElement* pe) -> std::string {
        const std::string& str = row.m_vecFields[k].m_strText;
        const char* pszWhy = ReadNumberText(str, chPoint, pe);
        if (!pszWhy)
            return std::string();
        if (bDecimalComma && str.find('.') != std::string::npos)
            return "has a point, but this file writes decimal commas: is it a thousands separator? Refused";
        if (!bDecimalComma && str.find(',') != std::string::npos)
            return "has a comma inside the number: a thousands separator, a decimal comma or a complex pair? "
                   "Refused rather than guessed";
        return pszWhy;
    };

    CExchangeRead result;
    std::size_t nFirst = 0;
    // A first row in which no cell is a number is a header.
    {
        const CRow& row = vecRows.front();
        bool bAnyNumber = false;
        CElement e;
        for (std::size_t k = 0; k < row.m_vecFields.size() && !bAnyNumber; ++k)
            bAnyNumber = read(row, k, &e).empty();
        if (!bAnyNumber) {
            std::string strCells;
            for (const CField& field : row.m_vecFields)
                strCells += (strCells.empty() ? "" : ", ") + field.m_strText;
            result.m_vecNotes.push_back(Where(strWhat, row.m_nLine) + " is a header (" + Quote(strCells) +
                                        "), not numbers: skipped");
            nFirst = 1;
        }
    }
    if (nFirst == vecRows.size()) { // one line and no number in it: not a header of anything
        const CRow& row = vecRows.front();
        CElement e;
        Refuse(strWhat, row.m_nLine, 1, row.m_vecFields[0].m_strText, read(row, 0, &e));
    }

    const std::size_t nRows = vecRows.size() - nFirst;
    const std::size_t nCols = vecRows[nFirst].m_vecFields.size();
    for (std::size_t i = nFirst; i < vecRows.size(); ++i) {
        const CRow& row = vecRows[i];
        if (row.m_vecFields.size() > CMatrix::kMaxSize)
            throw CExchangeError(Where(strWhat, row.m_nLine) + " has more than 8 fields; a slot holds at most 8 x 8",
                                 row.m_nLine);
        if (i - nFirst == CMatrix::kMaxSize)
            throw CExchangeError(strWhat + " has more than 8 rows; a slot holds at most 8 x 8", row.m_nLine);
        if (row.m_vecFields.size() != nCols)
            throw CExchangeError(Where(strWhat, row.m_nLine) + " has " + std::to_string(row.m_vecFields.size()) +
                                     " fields, line " + std::to_string(vecRows[nFirst].m_nLine) + " has " +
                                     std::to_string(nCols),
                                 row.m_nLine);
    }
    CheckSize(nRows, nCols, strWhat);
    CMatrix m(static_cast<int>(nRows), static_cast<int>(nCols));
    for (std::size_t i = 0; i < nRows; ++i) {
        const CRow& row = vecRows[nFirst + i];
        for (std::size_t j = 0; j < nCols; ++j) {
            const std::string strWhy = read(row, j, &m.m_elem[i][j]);
            if (!strWhy.empty())
                Refuse(strWhat, row.m_nLine, static_cast<int>(j) + 1, row.m_vecFields[j].m_strText, strWhy);
        }
    }
    result.m_matrix = m;
    return result;
}

std::string WriteDelimited(const CMatrix& m, char chSeparator, EPrecision precision)
{
    std::string str;
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j) {
            if (j > 0)
                str += chSeparator;
            // No text written here holds a comma, a quote or a line break.
            str += precision == EPrecision::Full ? FullElementText(m.m_elem[i][j]) : ElementText(m.m_elem[i][j]);
        }
        str += '\n';
    }
    return str;
}

} // namespace exchange
