#include "cli/session.h"

#include "cli/bad_input.h"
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
    if (m_strBook.empty())
        return kExitOk;
    CStderrAlerts alerts(kPrefix);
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
    if (!bHold || nCode != kExitOk)
        m_book.Close();
    return nCode;
}

int CSession::RunScript(std::istream& in, bool bStdinIsScript, bool bKeepGoing)
{
    int nFirstFailure = Open(true);
    if (nFirstFailure != kExitOk)
        return nFirstFailure;
    CCallSite site;
    site.m_pBook = m_strBook.empty() ? nullptr : &m_book;
    site.m_pszStdin = bStdinIsScript ? "the script" : nullptr;
    std::string strLine, strText;
    std::vector<std::string> vecWords;
    for (int nLine = 1; std::getline(in, strLine); ++nLine) {
        // A quote that goes on takes in the next lines; the operation is named by its first.
        const int nFirst = nLine;
        strText = strLine;
        ESplit split;
        while ((split = SplitScriptLine(strText, &vecWords)) == ESplit::Continued && std::getline(in, strLine)) {
            strText += '\n' + strLine;
            ++nLine;
        }
        site.m_strPrefix = kPrefix + std::string("line ") + std::to_string(nFirst) + ": ";
        int nCode;
        if (split == ESplit::Continued) {
            std::cerr << site.m_strPrefix << "the script ends inside a quote or after a backslash\n";
            nCode = kExitBadInput;
        } else if (vecWords.empty()) {
            continue;
        } else {
            nCode = m_fnRunLine(vecWords, site);
        }
        if (nCode != kExitOk && nFirstFailure == kExitOk)
            nFirstFailure = nCode;
        if (nCode != kExitOk && !bKeepGoing)
            break;
    }
    if (in.bad() && nFirstFailure == kExitOk) {
        std::cerr << kPrefix << "cannot read the script\n";
        nFirstFailure = kExitBadInput;
    }
    m_book.Close();
    return nFirstFailure;
}

int CSession::Start()
{
    return Open(false);
}

int CSession::RunInteractiveLine(const std::vector<std::string>& vecWords)
{
    CCallSite site;
    site.m_pszStdin = "the terminal";
    if (!m_strBook.empty()) {
        const int nCode = Open(true);
        if (nCode != kExitOk)
            return nCode;
        site.m_pBook = &m_book;
    }
    const int nCode = m_fnRunLine(vecWords, site);
    m_book.Close();
    return nCode;
}
