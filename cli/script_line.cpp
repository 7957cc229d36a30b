#include "cli/script_line.h"

ESplit SplitScriptLine(const std::string& strText, std::vector<std::string>* pvecWords)
{
    std::vector<std::string>& vecWords = *pvecWords;
    vecWords.clear();
    std::string strWord;
    bool bInWord = false; // an empty quoted word '' is a word too
    const std::size_t n = strText.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char ch = strText[i];
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            if (bInWord)
                vecWords.push_back(std::move(strWord));
            strWord.clear();
            bInWord = false;
        } else if (ch == '#' && !bInWord) {
            break;
        } else if (ch == '\\') {
            if (i + 1 == n)
                return ESplit::Continued;
            if (strText[++i] != '\n') {
                strWord += strText[i];
                bInWord = true;
            }
        } else if (ch == '\'') {
            const std::size_t nEnd = strText.find('\'', i + 1);
            if (nEnd == std::string::npos)
                return ESplit::Continued;
            strWord.append(strText, i + 1, nEnd - i - 1);
            bInWord = true;
            i = nEnd;
        } else if (ch == '"') {
            bInWord = true;
            for (++i;; ++i) {
                if (i == n)
                    return ESplit::Continued;
                const char c = strText[i];
                if (c == '"')
                    break;
                if (c == '\\' && i + 1 < n &&
                    (strText[i + 1] == '\\' || strText[i + 1] == '"' || strText[i + 1] == '$' ||
                     strText[i + 1] == '`' || strText[i + 1] == '\n')) {
                    if (strText[++i] != '\n')
                        strWord += strText[i];
                } else {
                    strWord += c;
                }
            }
        } else {
            strWord += ch;
            bInWord = true;
        }
    }
    if (bInWord)
        vecWords.push_back(std::move(strWord));
    return ESplit::Words;
}
