/*
 * Composes one slot's list line, sizing the size text first so the description only gets the room
 * left after letter, tabs and size.
 */
#include "matrix/list_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "matrix/matrix.h"
#include "matrix/string_table.h"

const char* const kUndefinedSize = TABLE_TEXT("StringTable", "(Undefined)");

void ComposeListLine(int nSlot, const CMatrix& m, char* pszBuf, std::size_t cbBuf)
{
    if (cbBuf == 0)
        return;
    char szSize[32];
    if (m.m_nRows == 0 || m.m_nCols == 0)
        std::snprintf(szSize, sizeof szSize, "%s", kUndefinedSize);
    else
        std::snprintf(szSize, sizeof szSize, "[%dx%d]", m.m_nRows, m.m_nCols);
    const std::size_t cchFixed = 3 + std::strlen(szSize);
    // Example: cbBuf 16 and size "[3x2]" give cchFixed 8, so at most 7 description bytes fit.
    std::size_t cchDescription = cbBuf > cchFixed + 1 ? std::min(m.m_strDescription.size(), cbBuf - 1 - cchFixed) : 0;
    // When cut, back off UTF-8 continuation bytes (10xxxxxx) so no character is split.
    if (cchDescription < m.m_strDescription.size())
        while (cchDescription > 0 && (static_cast<unsigned char>(m.m_strDescription[cchDescription]) & 0xC0) == 0x80)
            --cchDescription;
    std::snprintf(pszBuf, cbBuf, "%c\t%.*s\t%s", 'A' + nSlot, static_cast<int>(cchDescription),
                  m.m_strDescription.c_str(), szSize);
}
