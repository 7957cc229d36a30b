#include "cli/interactive.h"

#include <dlfcn.h>
#include <histedit.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/line_reader.h"
#include "cli/script_line.h"
#include "matrix/document.h"

namespace {

constexpr const char* kPrompt = "tessarin> ";
constexpr const char* kMorePrompt = "> "; // a quote goes on

// libedit's functions, looked up when the session starts.
struct CEditLib
{
    decltype(&el_init) m_pfnInit = nullptr;
    decltype(&el_end) m_pfnEnd = nullptr;
    decltype(&el_gets) m_pfnGets = nullptr;
    decltype(&el_set) m_pfnSet = nullptr;
    decltype(&el_wset) m_pfnWSet = nullptr;
    decltype(&el_line) m_pfnLine = nullptr;
    decltype(&el_insertstr) m_pfnInsertStr = nullptr;
    decltype(&el_source) m_pfnSource = nullptr;
    decltype(&history_init) m_pfnHistoryInit = nullptr;
    decltype(&history_end) m_pfnHistoryEnd = nullptr;
    decltype(&history) m_pfnHistory = nullptr;

    bool Load()
    {
        void* pLib = ::dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!pLib)
            return false;
        bool bAll = true;
        auto find = [&](auto& pfn, const char* pszName) {
            pfn = reinterpret_cast<std::remove_reference_t<decltype(pfn)>>(::dlsym(pLib, pszName));
            bAll = bAll && pfn;
        };
        find(m_pfnInit, "el_init");
        find(m_pfnEnd, "el_end");
        find(m_pfnGets, "el_gets");
        find(m_pfnSet, "el_set");
        find(m_pfnWSet, "el_wset");
        find(m_pfnLine, "el_line");
        find(m_pfnInsertStr, "el_insertstr");
        find(m_pfnSource, "el_source");
        find(m_pfnHistoryInit, "history_init");
        find(m_pfnHistoryEnd, "history_end");
        find(m_pfnHistory, "history");
        return bAll; // the library stays loaded for the process
    }
};

std::string HelpText()
{
    return "Type one operation a line, as its arguments follow 'tessarin-cli -w BOOK' in a shell:\n"
           "  inverse A --into B      det '1 2; 3 4'      export B --as latex      list\n"
           "Reduce A by hand, a row operation a line, each result kept in A (with --steps,\n"
           "the line also says when A reaches row echelon form):\n"
           "  rowop A 'R2 <- R2 - 3 R1' --into A\n"
           "Quote a literal that holds blanks. Tab completes operations, options and slot\n"
           "letters; the arrow keys recall earlier lines; Ctrl+C drops the line being typed;\n"
           "quit, Ctrl+D or Ctrl+C twice at an empty prompt ends. Each line that\n"
           "changes the workbook saves it. --help lists the options.\n\nOperations:\n" +
           DescribeOperationsBriefly();
}

// The session at the terminal: reads lines, runs them, completes words.
class CInteractive
{
public:
    CInteractive(const std::string& strBook, CSession::FRunLine fnRunLine)
        : m_session(std::move(fnRunLine), strBook)
    {
    }

    int Run()
    {
        const int nCode = m_session.Start();
        if (nCode != kExitOk)
            return nCode;
        std::cout << "Tessarin " << m_session.Book() << ": type help for the operations, quit to end.\n"
                  << std::flush;
        if (m_lib.Load())
            RunEdited();
        else
            RunPlain();
        return kExitOk;
    }

private:
    // Ctrl+C drops the line being typed (and the lines of a quote that goes on); a
    // second Ctrl+C at an empty prompt ends the session. False when it ends.
    bool OnInterrupt(bool bEmpty)
    {
        bEmpty = bEmpty && m_strPending.empty();
        m_strPending.clear();
        if (bEmpty && m_bInterruptedEmpty)
            return false;
        m_bInterruptedEmpty = bEmpty;
        if (bEmpty)
            std::cout << "(Ctrl+C again, Ctrl+D or quit ends the session)\n" << std::flush;
        return true;
    }

    // Runs one line (or several, while a quote goes on); false at quit.
    bool Take(const std::string& strText)
    {
        m_bInterruptedEmpty = false;
        std::vector<std::string> vecWords;
        if (SplitScriptLine(strText, &vecWords) == ESplit::Continued) {
            m_strPending = strText + '\n';
            return true;
        }
        m_strPending.clear();
        if (vecWords.size() == 1 && (vecWords[0] == "quit" || vecWords[0] == "exit"))
            return false;
        if (!vecWords.empty() && vecWords[0] == "help")
            std::cout << HelpText() << std::flush;
        else if (!vecWords.empty())
            m_session.RunInteractiveLine(vecWords);
        return true;
    }

    static void OnSigInt(int) {}

    void RunPlain()
    {
        // Ctrl+C interrupts the wait for a line; while a line runs it ends the program.
        struct sigaction action = {}, old = {};
        action.sa_handler = &CInteractive::OnSigInt;
        sigemptyset(&action.sa_mask);
        CLineReader reader(STDIN_FILENO, kMaxScriptLine, true);
        std::string strLine;
        for (;;) {
            std::cout << (m_strPending.empty() ? kPrompt : kMorePrompt) << std::flush;
            ::sigaction(SIGINT, &action, &old);
            const ELineRead read = reader.Read(&strLine);
            ::sigaction(SIGINT, &old, nullptr);
            if (read == ELineRead::Interrupted) {
                std::cout << '\n';
                if (!OnInterrupt(true))
                    break;
                continue;
            }
            if (read == ELineRead::TooLong) {
                std::cerr << "tessarin-cli: the line is longer than " << kMaxScriptLine << " bytes\n";
                break;
            }
            if (read != ELineRead::Line || !Take(m_strPending + strLine))
                break;
        }
        std::cout << '\n';
    }

    void RunEdited()
    {
        s_pThis = this;
        EditLine* pEdit = m_lib.m_pfnInit("tessarin-cli", stdin, stdout, stderr);
        History* pHistory = m_lib.m_pfnHistoryInit();
        HistEvent event;
        m_lib.m_pfnHistory(pHistory, &event, H_SETSIZE, 1000);
        m_lib.m_pfnHistory(pHistory, &event, H_SETUNIQUE, 1);
        m_lib.m_pfnSet(pEdit, EL_EDITOR, "emacs");
        m_lib.m_pfnSet(pEdit, EL_SIGNAL, 1);
        m_lib.m_pfnSet(pEdit, EL_PROMPT, &CInteractive::Prompt);
        m_lib.m_pfnSet(pEdit, EL_HIST, m_lib.m_pfnHistory, pHistory);
        // Wide texts: el_set would copy them into memory that is never freed.
        m_lib.m_pfnWSet(pEdit, EL_ADDFN, L"tessarin-complete", L"Complete an operation, option or slot",
                        &CInteractive::Complete);
        m_lib.m_pfnSet(pEdit, EL_BIND, "^I", "tessarin-complete", nullptr);
        // Ctrl+C comes as a key while a line is edited, so that it drops the line
        // rather than end the program; the terminal's own settings come back for
        // the runs between.
        m_lib.m_pfnSet(pEdit, EL_SETTY, "-d", "-isig", nullptr);
        m_lib.m_pfnWSet(pEdit, EL_ADDFN, L"tessarin-cancel", L"Drop the line being typed", &CInteractive::Cancel);
        m_lib.m_pfnSet(pEdit, EL_BIND, "^C", "tessarin-cancel", nullptr);
        m_lib.m_pfnSource(pEdit, nullptr); // the person's ~/.editrc
        for (;;) {
            int nCount = 0;
            const char* pszLine = m_lib.m_pfnGets(pEdit, &nCount);
            // Checked first: an empty line that Ctrl+C ends comes back as no line.
            if (m_bCancelled) {
                m_bCancelled = false;
                std::cout << "^C\n" << std::flush; // as a shell shows it
                if (!OnInterrupt(m_bCancelledEmpty))
                    break;
                continue;
            }
            if (!pszLine || nCount <= 0)
                break;
            std::string strLine(pszLine, static_cast<std::size_t>(nCount));
            if (!strLine.empty() && strLine.back() == '\n')
                strLine.pop_back();
            const std::string strText = m_strPending + strLine;
            if (strText.find_first_not_of(" \t\n") != std::string::npos)
                m_lib.m_pfnHistory(pHistory, &event, H_ENTER, strText.c_str());
            if (!Take(strText))
                break;
        }
        m_lib.m_pfnEnd(pEdit);
        m_lib.m_pfnHistoryEnd(pHistory);
        std::cout << '\n' << std::flush;
        s_pThis = nullptr;
    }

    // Ends the line being edited; the loop drops it.
    static unsigned char Cancel(EditLine* pEdit, int)
    {
        const LineInfo* pInfo = s_pThis->m_lib.m_pfnLine(pEdit);
        s_pThis->m_bCancelled = true;
        s_pThis->m_bCancelledEmpty = pInfo->lastchar == pInfo->buffer;
        return CC_NEWLINE;
    }

    static char* Prompt(EditLine*)
    {
        return const_cast<char*>(s_pThis->m_strPending.empty() ? kPrompt : kMorePrompt);
    }

    // The words that may stand where the cursor is, given the words before it.
    std::vector<std::string> Candidates(const std::vector<std::string>& vecBefore, const std::string& strWord) const
    {
        static const std::vector<std::string> s_slots = { "A", "B", "C", "D", "E", "F", "G", "H",
                                                          "I", "J", "K", "L", "M", "N", "O", "P" };
        if (vecBefore.empty()) {
            std::vector<std::string> vec = OperationNames();
            vec.insert(vec.end(), { "help", "quit" });
            return vec;
        }
        const std::string& strPrev = vecBefore.back();
        if (strPrev == "--into")
            return s_slots;
        if (strPrev == "--as")
            return { "csv", "tsv", "latex", "latex-doc", "mm" };
        if (strPrev == "--by")
            return { "rows", "line" };
        if (!strWord.empty() && strWord[0] == '-')
            return { "--into", "--desc", "--as", "--exact", "--overflow-to-float", "--full", "--unbounded", "--whole",
                     "--steps", "--by", "--latex", "--json", "--help" };
        if (vecBefore[0] == "help")
            return {};
        // The operand's place: the words after the operation that are not options or their values.
        std::size_t k = 0;
        for (std::size_t i = 1; i < vecBefore.size(); ++i) {
            const std::string& str = vecBefore[i];
            if (str == "--into" || str == "--desc" || str == "--as" || str == "--by")
                ++i;
            else if (str.size() < 2 || str[0] != '-' || (str[1] >= '0' && str[1] <= '9') || str[1] == '.')
                ++k;
        }
        switch (OperandKind(vecBefore[0], k)) {
        case EOperandKind::Slot:
            return s_slots;
        case EOperandKind::Matrix: {
            std::vector<std::string> vec;
            for (int n = 0; n < 16; ++n)
                if (m_session.OpenBook().Doc().m_matrix[n].IsDefined())
                    vec.push_back(s_slots[static_cast<std::size_t>(n)]);
            return vec;
        }
        default:
            return {};
        }
    }

    static unsigned char Complete(EditLine* pEdit, int)
    {
        CInteractive& self = *s_pThis;
        const LineInfo* pInfo = self.m_lib.m_pfnLine(pEdit);
        const std::string strBefore(pInfo->buffer, pInfo->cursor);
        const std::size_t nStart = strBefore.find_last_of(" \t") + 1; // npos + 1 is 0
        const std::string strWord = strBefore.substr(nStart);
        std::vector<std::string> vecBefore;
        if (SplitScriptLine(self.m_strPending + strBefore.substr(0, nStart), &vecBefore) == ESplit::Continued)
            return CC_ERROR;
        std::vector<std::string> vecMatch;
        for (const std::string& str : self.Candidates(vecBefore, strWord))
            if (str.compare(0, strWord.size(), strWord) == 0)
                vecMatch.push_back(str);
        if (vecMatch.empty())
            return CC_REFRESH_BEEP;
        if (vecMatch.size() == 1)
            return self.m_lib.m_pfnInsertStr(pEdit, (vecMatch[0].substr(strWord.size()) + " ").c_str()) == 0
                       ? CC_REFRESH
                       : CC_ERROR;
        // Several: as far as they agree, then the list of them.
        std::size_t nCommon = vecMatch[0].size();
        for (const std::string& str : vecMatch)
            nCommon = std::min(nCommon, static_cast<std::size_t>(
                                            std::mismatch(str.begin(), str.begin() + std::min(str.size(), nCommon),
                                                          vecMatch[0].begin())
                                                .first -
                                            str.begin()));
        if (nCommon > strWord.size()) {
            self.m_lib.m_pfnInsertStr(pEdit, vecMatch[0].substr(strWord.size(), nCommon - strWord.size()).c_str());
            return CC_REFRESH;
        }
        std::string strList = "\n";
        for (const std::string& str : vecMatch)
            strList += str + "  ";
        std::fputs((strList + "\n").c_str(), stdout);
        std::fflush(stdout);
        return CC_REDISPLAY;
    }

    static CInteractive* s_pThis; // libedit's callbacks carry no pointer of ours

    CSession m_session;
    CEditLib m_lib;
    std::string m_strPending; // the lines so far of an operation whose quote goes on
    bool m_bCancelled = false;        // Ctrl+C ended the line being edited
    bool m_bCancelledEmpty = false;   // ... and it was empty
    bool m_bInterruptedEmpty = false; // the last thing typed was Ctrl+C at an empty prompt
};

CInteractive* CInteractive::s_pThis = nullptr;

} // namespace

int RunInteractive(const std::string& strBook, CSession::FRunLine fnRunLine)
{
    return CInteractive(strBook, std::move(fnRunLine)).Run();
}
