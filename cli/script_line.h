// The words of one line of a tessarin-cli script or interactive session, split as
// a POSIX shell splits a simple command, without any expansion: blanks separate
// words; 'single quotes' keep everything; "double quotes" keep everything but a
// backslash before \ " $ or ` (which stands for that character) or before a line
// break (which joins the lines); outside quotes a backslash keeps the next
// character, and one before a line break joins the lines. An unquoted word that
// begins with # begins a comment, which runs to the end of the line.
#pragma once

#include <string>
#include <vector>

enum class ESplit {
    Words,      // the words are complete (none at all for a blank or comment line)
    Continued,  // a quote or a final backslash goes on: append the next line and split again
};

// Splits strText (one line, or lines joined by '\n' while a quote went on).
ESplit SplitScriptLine(const std::string& strText, std::vector<std::string>* pvecWords);
