/*
 * Splits text into words with a small state machine whose finished words, word in progress and
 * state all persist between Feed calls, so an operation spanning lines is fed a piece at a time
 * and is done once Feed returns Words. A Feed that ends inside a quote or after a backslash
 * returns Continued and keeps everything; any other ends by flushing the last word and going back
 * to Plain. SplitScriptLine runs one fresh splitter over a single text.
 */
#include "cli/script_line.h"

#include <algorithm>

void CScriptLineSplitter::Clear()
{
    m_vecWords.clear();
    m_strWord.clear();
    m_bInWord = false;
    m_state = EState::Plain;
}

ESplit CScriptLineSplitter::Feed(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        switch (m_state) {
        case EState::Plain:
            if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
                if (m_bInWord)
                    m_vecWords.push_back(std::move(m_strWord));
                m_strWord.clear();
                m_bInWord = false;
            } else if (ch == '#' && !m_bInWord) {
                m_state = EState::Comment;
            } else if (ch == '\\') {
                m_state = EState::Escape;
            } else if (ch == '\'') {
                m_state = EState::Single;
                m_bInWord = true;
            } else if (ch == '"') {
                m_state = EState::Double;
                m_bInWord = true;
            } else {
                m_strWord += ch;
                m_bInWord = true;
            }
            break;
        case EState::Escape:
            // A backslash before a line break drops both, which joins the lines; a backslash at
            // the very end of a Feed leaves Escape, so Feed returns Continued.
            if (ch != '\n') {
                m_strWord += ch;
                m_bInWord = true;
            }
            m_state = EState::Plain;
            break;
        case EState::Single: {
            // The quoted run goes in at once: a matrix literal is most of a line.
            const std::size_t nEnd = std::min(text.find('\'', i), text.size());
            m_strWord.append(text.data() + i, nEnd - i);
            // i now sits on the closing quote, and the loop's ++i steps past it.
            i = nEnd;
            if (i < text.size())
                m_state = EState::Plain;
            break;
        }
        case EState::DoubleEscape:
            m_state = EState::Double;
            if (ch == '\\' || ch == '"' || ch == '$' || ch == '`') {
                m_strWord += ch;
                break;
            }
            if (ch == '\n')
                break;
            // "a\b" gives a\b: the backslash is kept, then b is handled by the Double case below.
            m_strWord += '\\'; // a backslash before anything else is itself
            [[fallthrough]];
        case EState::Double:
            if (ch == '"')
                m_state = EState::Plain;
            else if (ch == '\\')
                m_state = EState::DoubleEscape;
            else
                m_strWord += ch;
            break;
        case EState::Comment:
            break;
        }
    }
    // A comment runs to the end of whatever was fed, then the state resets like any complete line.
    if (m_state != EState::Plain && m_state != EState::Comment)
        return ESplit::Continued;
    // m_bInWord rather than a non-empty word decides, so '' adds an empty word.
    if (m_bInWord)
        m_vecWords.push_back(std::move(m_strWord));
    m_strWord.clear();
    m_bInWord = false;
    m_state = EState::Plain;
    return ESplit::Words;
}

ESplit SplitScriptLine(const std::string& strText, std::vector<std::string>* pvecWords)
{
    CScriptLineSplitter splitter;
    const ESplit split = splitter.Feed(strText);
    *pvecWords = std::move(splitter.Words());
    // No partial words are handed back for an operation that goes on.
    if (split == ESplit::Continued)
        pvecWords->clear();
    return split;
}
