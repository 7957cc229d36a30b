#include "cli/matrix_literal.h"

#include <string_view>
#include <vector>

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
CElement Read(const std::string& strText, FWhere where)
{
    if (strText.size() > kMaxEntryBytes)
        throw CBadInput(where() + QuotedExcerpt(strText) + " is longer than a grid cell holds (" +
                        std::to_string(kMaxEntryBytes) + " bytes)");
    CElement e;
    const char* pszWhy = nullptr;
    if (ReadPlainEntry(strText, &e, &pszWhy)) {
        if (pszWhy)
            throw CBadInput(where() + QuotedExcerpt(strText) + " " + pszWhy);
        return e;
    }
    const std::string strWhy = EntryRefusal(strText);
    if (!strWhy.empty())
        throw CBadInput(where() + QuotedExcerpt(strText) + " " + strWhy);
    e.Parse(strText.c_str());
    return e;
}

} // namespace

CMatrix ParseMatrixLiteral(const std::string& strText, const std::string& strWhat)
{
    if (strText.find('\0') != std::string::npos)
        throw CBadInput(strWhat + " is not text: it holds a NUL byte");
    if (strText.size() > kMaxLiteralBytes)
        throw CBadInput(strWhat + " is longer than a matrix can be written (at most " +
                        std::to_string(kMaxLiteralBytes) + " bytes)");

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
        throw CBadInput(strWhat + " " + QuotedExcerpt(strText) + " is not text: it holds a NUL byte");
    return Read(strText, [&] { return strWhat + " "; });
}
