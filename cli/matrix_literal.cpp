/*
 * Splits a literal into rows and entries in one scan that keeps views into the text and checks its
 * shape. Only then is each entry read, by the grid's element parser, after the forms it would
 * misread are refused. Messages name the operand through a callback that is called only when
 * something is thrown.
 */
#include "cli/matrix_literal.h"

#include <string_view>

#include "cli/bad_input.h"
#include "exchange/entry_refusal.h"
#include "exchange/text_excerpt.h"

namespace {

std::string Entries(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

// where() names the entry in a message; it is called only for one.
template <class FWhere>
CElement Read(std::string_view strText, FWhere where)
{
    // Checked before parsing, so neither the parsers nor the excerpt see more than a grid cell's
    // bytes.
    if (strText.size() > kMaxEntryBytes)
        throw CBadInput(where() + QuotedExcerpt(strText) + " is longer than a grid cell holds (" +
                        std::to_string(kMaxEntryBytes) + " bytes)");
    CElement e;
    const char* pszWhy = nullptr;
    // A true return settles the entry: e holds the value, or pszWhy the reason to refuse it. False
    // leaves the text to the refusal rules and the element parser below.
    if (ReadPlainEntry(strText, &e, &pszWhy)) {
        if (pszWhy)
            throw CBadInput(where() + QuotedExcerpt(strText) + " " + pszWhy);
        return e;
    }
    const std::string strWhy = EntryRefusal(strText);
    if (!strWhy.empty())
        throw CBadInput(where() + QuotedExcerpt(strText) + " " + strWhy);
    // Parse takes a NUL-terminated string, so the view is copied; both public callers have already
    // refused a NUL inside.
    e.Parse(std::string(strText).c_str());
    return e;
}

} // namespace

CMatrix ParseMatrixLiteral(const std::string& strText, const std::string& strWhat)
{
    return ParseMatrixLiteral(strText, [&] { return strWhat; });
}

CMatrix ParseMatrixLiteral(const std::string& strText, const std::function<std::string()>& what)
{
    // The operand's name is made only for a message: most literals need none.
    if (strText.find('\0') != std::string::npos)
        throw CBadInput(what() + " is not text: it holds a NUL byte");
    if (strText.size() > kMaxLiteralBytes)
        throw CBadInput(what() + " is longer than a matrix can be written (at most " +
                        std::to_string(kMaxLiteralBytes) + " bytes)");

    // A lone CR counts as a line break, so CR LF gives an empty row, which is skipped.
    // The entries are views into the text, read once its shape has passed.
    std::string_view aEntries[CMatrix::kMaxSize][CMatrix::kMaxSize];
    std::size_t nRows = 0, nCols = 0, nInRow = 0;
    std::size_t nStart = 0, nLength = 0; // the entry being scanned
    auto endEntry = [&] {
        if (nLength == 0)
            return;
        if (nInRow == CMatrix::kMaxSize)
            throw CBadInput(what() + ": row " + std::to_string(nRows + 1) + " has more than 8 entries; "
                            "a matrix has at most 8 rows and 8 columns");
        // A ninth row is refused at its end, before anything is read.
        aEntries[nRows < CMatrix::kMaxSize ? nRows : 0][nInRow++] = std::string_view(strText).substr(nStart, nLength);
        nLength = 0;
    };
    auto endRow = [&] {
        endEntry();
        // A row with no entries, as between ';;' or after a final ';', is skipped and not counted.
        if (nInRow == 0)
            return;
        if (nRows == CMatrix::kMaxSize)
            throw CBadInput(what() + " has more than 8 rows; a matrix has at most 8 rows and 8 columns");
        // '1 2; 3' ends row 2 with 1 entry against row 1's 2, so it is refused as ragged.
        if (nRows > 0 && nInRow != nCols)
            throw CBadInput(what() + " is ragged: row " + std::to_string(nRows + 1) + " has " + Entries(nInRow) +
                            ", row 1 has " + Entries(nCols));
        if (nRows == 0)
            nCols = nInRow;
        ++nRows;
        nInRow = 0;
    };
    // Any byte but these separators extends the current entry, so '1/2' or '1+2i' stays one entry
    // for Read to judge.
    for (std::size_t k = 0; k < strText.size(); ++k) {
        const char ch = strText[k];
        if (ch == ';' || ch == '\n' || ch == '\r') {
            endRow();
        } else if (ch == ' ' || ch == '\t') {
            endEntry();
        } else {
            if (nLength == 0)
                nStart = k;
            ++nLength;
        }
    }
    // The last row needs no closing ';' or line break, so it is ended here.
    endRow();
    if (nRows == 0)
        throw CBadInput(what() + " is empty: a matrix needs at least one entry");

    CMatrix m(static_cast<int>(nRows), static_cast<int>(nCols));
    for (std::size_t i = 0; i < nRows; ++i)
        for (std::size_t j = 0; j < nCols; ++j)
            m.m_elem[i][j] = Read(aEntries[i][j], [&] {
                return what() + ": row " + std::to_string(i + 1) + ", column " + std::to_string(j + 1) + ": ";
            });
    return m;
}

CElement ParseElementLiteral(const std::string& strText, const std::string& strWhat)
{
    if (strText.find('\0') != std::string::npos)
        throw CBadInput(strWhat + " " + QuotedExcerpt(strText) + " is not text: it holds a NUL byte");
    return Read(strText, [&] { return strWhat + " "; });
}
