// The words of one line of a tessarin-cli script or interactive session, split as
// a POSIX shell splits a simple command, without any expansion: blanks separate
// words; 'single quotes' keep everything; "double quotes" keep everything but a
// backslash before \ " $ or ` (which stands for that character) or before a line
// break (which joins the lines); outside quotes a backslash keeps the next
// character, and one before a line break joins the lines. An unquoted word that
// begins with # begins a comment, which runs to the end of the line.
//
// CScriptLineSplitter takes the lines of one operation as they come and keeps its
// place, so a quote that spans many lines is read once, in linear time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ESplit {
    Words,      // the words are complete (none at all for a blank or comment line)
    Continued,  // a quote or a final backslash goes on: feed the next line
};

class CScriptLineSplitter
{
public:
    // Forgets what was fed: the next Feed begins an operation.
    void Clear();
    // Reads text on from where the last Feed stopped; the lines of an operation
    // are fed as the first, then "\n" and the next, and so on.
    ESplit Feed(std::string_view text);
    // Once Feed said Words: the words of the operation.
    std::vector<std::string>& Words() { return m_vecWords; }

private:
    enum class EState { Plain, Escape, Single, Double, DoubleEscape, Comment };

    std::vector<std::string> m_vecWords;
    std::string m_strWord;
    bool m_bInWord = false; // an empty quoted word '' is a word too
    EState m_state = EState::Plain;
};

// Splits strText (one line, or lines joined by '\n' while a quote went on).
ESplit SplitScriptLine(const std::string& strText, std::vector<std::string>* pvecWords);
