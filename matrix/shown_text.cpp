#include "matrix/shown_text.h"

namespace {

// The index of the part a placeholder at psz names (%1 -> 0), or -1 when psz
// holds none: '%' and one digit 1 to 9.
int PlaceholderIndex(const char* psz)
{
    return psz[0] == '%' && psz[1] >= '1' && psz[1] <= '9' ? psz[1] - '1' : -1;
}

} // namespace

std::string FillParts(const char* pszSentence, const std::vector<std::string>& vecParts)
{
    // One pass: a part that holds "%1" (a user's text) is not read again.
    std::string str;
    for (const char* p = pszSentence; *p; ++p) {
        const int n = PlaceholderIndex(p);
        if (n >= 0 && static_cast<std::size_t>(n) < vecParts.size()) {
            str += vecParts[n];
            ++p;
        } else {
            str += *p;
        }
    }
    return str;
}

std::string CText::English() const
{
    if (!m_pszTemplate)
        return m_strPlain;
    std::vector<std::string> vecParts;
    for (const CText& arg : m_vecArgs)
        vecParts.push_back(arg.English());
    return FillParts(m_pszTemplate, vecParts);
}
