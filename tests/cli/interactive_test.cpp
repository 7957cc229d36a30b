// The interactive mode, driven through a pseudo-terminal as a person at a
// terminal drives it: typed lines, Tab completion, the history, help and quit.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <termios.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/workbook_file.h"

namespace {

// tessarin-cli on the far side of a pseudo-terminal.
class CTerminal
{
public:
    explicit CTerminal(std::vector<std::string> vecArgs)
    {
        const char* pszProgram = std::getenv("TESSARIN_CLI");
        std::string strProgram = pszProgram && *pszProgram ? pszProgram : TESSARIN_CLI_PATH;
        vecArgs.insert(vecArgs.begin(), strProgram);
        std::vector<char*> vecArgv;
        for (std::string& str : vecArgs)
            vecArgv.push_back(str.data());
        vecArgv.push_back(nullptr);
        m_pid = ::forkpty(&m_fd, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            ::setenv("TERM", "xterm", 1);
            ::execv(vecArgv[0], vecArgv.data());
            ::_exit(127);
        }
    }
    ~CTerminal()
    {
        if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool Started() const { return m_pid > 0; }

    // Types the keys, then reads the screen until strScreen appears after what was
    // there (lines end in LF alone here, the terminal's CR taken out); after 30 s
    // without it, fails with what did appear.
    testing::AssertionResult Type(const std::string& strKeys, const std::string& strScreen)
    {
        const std::size_t nFrom = m_strScreen.size();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Keys typed before the editor takes the terminal would meet the kernel's own
        // line editing (Backspace, for one, would act there): wait for raw mode.
        termios tio;
        while (::tcgetattr(m_fd, &tio) == 0 && (tio.c_lflag & ICANON)) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << "the terminal never left line mode";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (::write(m_fd, strKeys.data(), strKeys.size()) != static_cast<ssize_t>(strKeys.size()))
            return testing::AssertionFailure() << "cannot type";
        while (m_strScreen.find(strScreen, nFrom) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << "the screen shows\n" << m_strScreen.substr(nFrom);
            pollfd pfd = { m_fd, POLLIN, 0 };
            if (::poll(&pfd, 1, 100) <= 0)
                continue;
            char buf[4096];
            const ssize_t cb = ::read(m_fd, buf, sizeof buf);
            if (cb <= 0) // the program ended
                return testing::AssertionFailure() << "the program ended; the screen shows\n"
                                                   << m_strScreen.substr(nFrom);
            for (ssize_t k = 0; k < cb; ++k)
                if (buf[k] != '\r')
                    m_strScreen += buf[k];
        }
        return testing::AssertionSuccess();
    }
    // The exit status, or -1 when it has not ended after 30 s (then it is killed).
    int WaitBounded()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int nStatus = 0;
        while (::waitpid(m_pid, &nStatus, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return -1; // the destructor kills it
            char buf[4096];
            pollfd pfd = { m_fd, POLLIN, 0 };
            if (::poll(&pfd, 1, 10) > 0 && ::read(m_fd, buf, sizeof buf) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = -1;
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    }
    int Wait()
    {
        int nStatus = 0;
        ::waitpid(m_pid, &nStatus, 0);
        m_pid = -1;
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_strScreen;
};

// Keys to type, and what they must bring to the screen.
struct CKeystrokes
{
    const char* pszKeys;
    const char* pszScreen;
};

template <std::size_t N>
::testing::AssertionResult TypeAll(CTerminal& term, const CKeystrokes (&steps)[N])
{
    for (const CKeystrokes& step : steps)
        if (!term.Type(step.pszKeys, step.pszScreen))
            return ::testing::AssertionFailure() << "typing '" << step.pszKeys << "'";
    return ::testing::AssertionSuccess();
}

TEST_F(CCliTest, AtATerminalTheWorkbookBecomesAWorkbenchWithEditingHistoryAndCompletion)
{
    const std::string strBook = Path("hw.mtx");
    CTerminal term({ "-w", strBook });
    ASSERT_TRUE(term.Started());
    // Each step types keys and waits for what they must bring to the screen.
    const CKeystrokes steps[] = {
        { "", "type help for the operations, quit to end.\ntessarin> " },
        { "set A '2 1 1; 4 -6 0; -2 7 2' --desc 'Exercise 3'\r", "'Exercise 3'\ntessarin> " },
        // Tab completes the operation (the only one that begins so), then the only
        // defined slot; the line runs as completed.
        { "inv\t", "erse " },
        { "\t", "A " },
        { "--into B\r", "3/4\t-5/16\t-3/8\n1/2\t-3/8\t-1/4\n-1\t1\t1\ntessarin> " },
        // With two defined slots, Tab lists them.
        { "mul A \t", "A  B  \n" },
        { "B\r", "1\t0\t0\n0\t1\t0\n0\t0\t1\ntessarin> " },
        // Up recalls that line; Backspace and A make it A times A.
        { "\x1b[A\x7f" "A\r", "6\t3\t4\n-16\t40\t4\n20\t-30\t2\ntessarin> " },
        // A failing line says why, and the session goes on.
        { "det '1 2'\r", "tessarin-cli: det needs a square matrix; this one is 1 x 2\ntessarin> " },
        { "help\r", "Operations:\n  show X" },
        { "list\r", "A\tExercise 3\t[3x3]\nB\t\t[3x3]\nC\t\t(Undefined)\n" },
        { "quit\r", "quit\n\n" },
    };
    ASSERT_TRUE(TypeAll(term, steps));
    EXPECT_EQ(term.Wait(), 0);

    CTessarinDoc doc;
    ASSERT_EQ(LoadWorkbookFile(doc, strBook), ELoadResult::Ok);
    EXPECT_EQ(doc.m_matrix[1].m_elem[0][1].m_num, -5);
    EXPECT_EQ(doc.m_matrix[1].m_elem[0][1].m_den, 16);
}

// A reduction by hand at the prompt: Tab offers the defined slots for rowop's
// matrix and nothing for its row operations, however many are typed; --by
// offers its two ways.
TEST_F(CCliTest, RowOperationsAtThePromptKeepEachStepAndCompleteTheirOperands)
{
    const std::string strBook = Path("hw.mtx");
    ASSERT_EQ(RunCli({ "-w", strBook, "set", "A", "1 2; 3 4" }).m_nExit, 0);
    CTerminal term({ "-w", strBook });
    ASSERT_TRUE(term.Started());
    const CKeystrokes steps[] = {
        { "", "quit to end.\ntessarin> " },
        { "rowop \t", "A " },
        // Were a row operation taken for a matrix, Tab would add the slot A here.
        { "'R2 <- R2 - 3 R1' \t--into A\r", "1\t2\n0\t-2\ntessarin> " },
        { "rowop A 'R2 <- -R2/2' 'R1 <- R1 - 2 R2' \t--into A\r", "1\t0\n0\t1\ntessarin> " },
        { "det '1 2; 3 4' --steps --by \t", "rows  line  \n" },
        { "rows\r", "# result\n-2\ntessarin> " },
        { "quit\r", "quit\n\n" },
    };
    ASSERT_TRUE(TypeAll(term, steps));
    EXPECT_EQ(term.Wait(), 0);
    CTessarinDoc doc;
    ASSERT_EQ(LoadWorkbookFile(doc, strBook), ELoadResult::Ok);
    EXPECT_EQ(doc.m_matrix[0].m_elem[0][1].m_num, 0);
    EXPECT_EQ(doc.m_matrix[0].m_elem[1][1].m_num, 1);
}

TEST_F(CCliTest, CtrlCDropsTheLineAndTwiceAtAnEmptyPromptOrCtrlDEnds)
{
    const std::string strBook = Path("hw.mtx");
    ASSERT_EQ(RunCli({ "-w", strBook, "set", "P", "0" }).m_nExit, 0);
    {
        CTerminal term({ "-w", strBook });
        ASSERT_TRUE(term.Started());
        const CKeystrokes steps[] = {
            { "", "quit to end.\ntessarin> " },
            // The line typed so far is dropped, not run, and the session goes on.
            { "set A '1 2'", "'1 2'" },
            { "\x03", "\ntessarin> " },
            // So are the lines of a quote that goes on.
            { "set B '1\r", "\n> " },
            { "\x03", "\ntessarin> " },
            { "det 5\r", "5\ntessarin> " },
            // At an empty prompt Ctrl+C says how to end; a line in between starts again.
            { "\x03", "(Ctrl+C again, Ctrl+D or quit ends the session)\ntessarin> " },
            { "det 6\r", "6\ntessarin> " },
            { "\x03", "(Ctrl+C again, Ctrl+D or quit ends the session)\ntessarin> " },
            { "\x03", "" },
        };
        ASSERT_TRUE(TypeAll(term, steps));
        EXPECT_EQ(term.WaitBounded(), 0);
    }
    CTessarinDoc doc;
    ASSERT_EQ(LoadWorkbookFile(doc, strBook), ELoadResult::Ok);
    EXPECT_FALSE(doc.m_matrix[0].IsDefined());
    EXPECT_FALSE(doc.m_matrix[1].IsDefined());
    CTerminal term({ "-w", strBook });
    ASSERT_TRUE(term.Started());
    ASSERT_TRUE(term.Type("", "tessarin> "));
    ASSERT_TRUE(term.Type("\x04", ""));
    EXPECT_EQ(term.WaitBounded(), 0);
}

} // namespace
