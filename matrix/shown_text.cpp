#include "matrix/shown_text.h"

std::string CText::English() const
{
    if (!m_pszTemplate)
        return m_strPlain;
    // One pass: a part that holds "%1" (a user's text) is not read again.
    std::string str;
    for (const char* p = m_pszTemplate; *p; ++p) {
        const int n = PlaceholderIndex(p);
        if (n >= 0 && static_cast<std::size_t>(n) < m_vecArgs.size()) {
            str += m_vecArgs[n].English();
            ++p;
        } else {
            str += *p;
        }
    }
    return str;
}
