// Many calls of tessarin-cli in one process: a script (-f SCRIPT) or an
// interactive session (cli/interactive.h). Each line is split into words as a
// shell would (cli/script_line.h) and run as the single call with those arguments
// would run; main.cpp gives the function that parses and runs them.
//
// The session holds the workbook given with -w and saves it after every line that
// changes it, all or nothing, so a run killed between lines leaves the workbook of
// its last complete line. No lock is held while a line is awaited: a script read
// from a regular file has all its lines at hand and locks the workbook (exclusive)
// and reads it once for its whole run; a script from a pipe, a terminal or a
// device, and the interactive mode, take the lock and reread the workbook for each
// line, so the window program and other runs can use the workbook meanwhile. A
// line that reads standard input lets the lock go while it reads (cli_app.cpp).
//
// A line (with the lines a quote joins to it) holds at most kMaxScriptLine bytes;
// a longer one ends the run, as what follows it cannot be told apart.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/open_book.h"

// Room for two literals (cli/matrix_literal.h) and the longest description.
constexpr std::size_t kMaxScriptLine = 1 << 20;

class CLineReader;

class CSession
{
public:
    // Parses the words of one line and runs them as one call at site; returns the
    // exit status.
    using FRunLine = std::function<int(const std::vector<std::string>& vecWords, const CCallSite& site)>;

    // strBook is empty when no workbook was given.
    CSession(FRunLine fnRunLine, std::string strBook);

    // Runs a script, line by line: stops at the first failing line with its exit
    // status, or, with bKeepGoing, runs every line and returns the first failure's.
    int RunScript(CLineReader& reader, bool bStdinIsScript, bool bKeepGoing);

    // For the interactive mode: checks that the workbook can be read (0, or the
    // exit status after the message), then runs one line's words at a time.
    int Start();
    int RunInteractiveLine(const std::vector<std::string>& vecWords);

    // The workbook's path ("" without one) and its slots as last read or saved.
    const std::string& Book() const { return m_strBook; }
    const COpenBook& OpenBook() const { return m_book; }

private:
    int Open(bool bHold);

    FRunLine m_fnRunLine;
    std::string m_strBook;
    COpenBook m_book;
};
