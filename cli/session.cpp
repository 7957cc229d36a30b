/*
 * Runs script and interactive lines through the function given at construction, with the workbook
 * locked around each line or, for a script from a regular file, once for the whole run. Open reads
 * the workbook with standard-error alerts installed, turns CExit and CBadInput into exit statuses,
 * and lets the lock go again unless told to hold it. RunScript gathers the lines of one operation
 * in a CScriptLineSplitter, checks length and read errors, and runs the words with a CCallSite
 * whose prefix names the operation's first line.
 */
#include "cli/session.h"

#include "cli/bad_input.h"
#include "cli/line_reader.h"
#include "cli/script_line.h"
#include "cli/stderr_alerts.h"

namespace {

constexpr const char* kPrefix = "tessarin-cli: ";

} // namespace

CSession::CSession(FRunLine fnRunLine, std::string strBook)
    : m_fnRunLine(std::move(fnRunLine)), m_strBook(std::move(strBook))
{
}

// Takes the exclusive lock and reads the workbook; a script holds both to its end.
int CSession::Open(bool bHold)
{
    // With no workbook there is nothing to lock or read.
    if (m_strBook.empty())
        return kExitOk;
    CStderrAlerts alerts(kPrefix);
    // Workbook load messages go to standard error with the prefix; the earlier alerts are restored
    // whichever way the open ended.
    CAlerts* pOld = SetAlerts(&alerts);
    int nCode = kExitOk;
    try {
        m_book.Open(m_strBook, true, alerts);
    } catch (const CExit& e) {
        nCode = e.m_nCode;
    } catch (const CBadInput& e) {
        std::cerr << kPrefix << e.what() << '\n';
        nCode = kExitBadInput;
    }
    SetAlerts(pOld);
    // Without bHold the open only proves the workbook can be read; after a failure the lock is let
    // go too.
    if (!bHold || nCode != kExitOk)
        m_book.Close();
    return nCode;
}

int CSession::RunScript(CLineReader& reader, bool bStdinIsScript, bool bKeepGoing)
{
    // A regular file's lines are all there: its run may hold the workbook throughout.
    const bool bHold = reader.IsRegularFile();
    // A script that is not a regular file opens here only as a check, and locks again for each
    // line below.
    int nFirstFailure = Open(bHold);
    if (nFirstFailure != kExitOk)
        return nFirstFailure;
    CCallSite site;
    site.m_pszStdin = bStdinIsScript ? "the script" : nullptr;
    EPrinted printed = EPrinted::Nothing;
    site.m_pPrinted = &printed;
    CScriptLineSplitter splitter;
    std::string strLine;
    int nLine = 0;
    for (;;) {
        // A quote that goes on takes in the next lines; the operation is named by its first.
        const int nFirst = nLine + 1;
        site.m_strPrefix = kPrefix + std::string("line ") + std::to_string(nFirst) + ": ";
        splitter.Clear();
        std::size_t nLength = 0;
        ESplit split = ESplit::Continued;
        ELineRead read = ELineRead::Line;
        // The length is tested before the next read, so an operation over the limit stops taking
        // lines at once.
        while (split == ESplit::Continued && nLength <= kMaxScriptLine &&
               (read = reader.Read(&strLine)) == ELineRead::Line) {
            // Lines after the first of one operation are joined by "\n", as the splitter expects.
            if (nLine + 1 != nFirst)
                splitter.Feed("\n");
            split = splitter.Feed(strLine);
            // The + 1 counts the joining line break: lines of 10 and 5 bytes count 17.
            nLength += strLine.size() + 1;
            ++nLine;
        }
        // End with no line taken since the last operation is the normal end; End inside a quote
        // leaves split Continued and is reported below.
        if (read == ELineRead::End && nLine + 1 == nFirst)
            break;
        int nCode = kExitOk;
        bool bEnd = false;
        // A loop stopped by the length limit ends with read still Line, so the length is checked
        // here as well.
        if (read == ELineRead::TooLong || nLength > kMaxScriptLine) {
            std::cerr << site.m_strPrefix << "the line is longer than " << kMaxScriptLine
                      << " bytes; a line holds one operation (the run ends here)\n";
            nCode = kExitBadInput;
            bEnd = true;
        } else if (read == ELineRead::Failed || read == ELineRead::Interrupted) {
            std::cerr << kPrefix << "cannot read the script\n";
            nCode = kExitBadInput;
            bEnd = true;
        } else if (split == ESplit::Continued) {
            std::cerr << site.m_strPrefix << "the script ends inside a quote or after a backslash\n";
            nCode = kExitBadInput;
            bEnd = true;
        } else if (splitter.Words().empty()) {
            continue;
        } else {
            // Held runs are already open; otherwise the lock is taken and the workbook reread for
            // this one line.
            nCode = bHold ? kExitOk : Open(true);
            site.m_pBook = m_strBook.empty() ? nullptr : &m_book;
            if (nCode == kExitOk)
                nCode = m_fnRunLine(splitter.Words(), site);
            if (!bHold)
                m_book.Close();
        }
        // Only the first failure's status is kept, so with bKeepGoing later failures do not
        // replace it.
        if (nCode != kExitOk && nFirstFailure == kExitOk)
            nFirstFailure = nCode;
        if (bEnd || (nCode != kExitOk && !bKeepGoing))
            break;
    }
    m_book.Close();
    return nFirstFailure;
}

int CSession::Start()
{
    // Opens without holding: the lock is let go as soon as the workbook has been read.
    return Open(false);
}

int CSession::RunInteractiveLine(const std::vector<std::string>& vecWords)
{
    CCallSite site;
    site.m_pszStdin = "the terminal";
    if (!m_strBook.empty()) {
        // The lock is held only while this line runs, and let go after it.
        const int nCode = Open(true);
        if (nCode != kExitOk)
            return nCode;
        site.m_pBook = &m_book;
    }
    const int nCode = m_fnRunLine(vecWords, site);
    m_book.Close();
    return nCode;
}
