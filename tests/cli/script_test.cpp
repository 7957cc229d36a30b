// tessarin-cli -f SCRIPT: lines split as a shell splits them, each printing what
// its single call prints; the stop and keep-going rules; messages that name the
// line; the workbook of a script killed between lines.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/workbook_file.h"

extern char** environ;

namespace {

class CliScript : public CCliBookTest
{
protected:

    // Runs strScript with -w BOOK, from a file or (bStdin) from standard input.
    CRun RunScript(const std::string& strScript, std::vector<std::string> vecOptions = {}, bool bStdin = false) const
    {
        WriteBytes(Path("script.txt"), strScript);
        vecOptions.insert(vecOptions.begin(), { "-w", Book() });
        vecOptions.insert(vecOptions.end(), { "-f", bStdin ? "-" : Path("script.txt") });
        return RunCli(vecOptions, bStdin ? strScript : "");
    }

    CTessarinDoc Load() const
    {
        CTessarinDoc doc;
        EXPECT_EQ(LoadWorkbookFile(doc, Book()), ELoadResult::Ok);
        return doc;
    }
};

TEST_F(CliScript, LinesAreSplitAsAShellSplitsThemAndPrintWhatTheirCallsPrint)
{
    const std::string strScript = "# an exercise sheet\n"
                                  "\n"
                                  "set A '2 1 1; 4 -6 0; -2 7 2' --desc \"Bob's \\\"3\\\"\"   # a comment\n"
                                  "   inverse A --into B\n"
                                  "det \"1/2 1/3;\n"
                                  "     1/4 1/5\"\n"
                                  "set E 1\\ 2\\;3\\ 4 --desc a#b\n"
                                  "set C '' --desc 'the literal is empty'\n"
                                  "scale '1 2' -1/2 \\\n"
                                  "  --into D\n"
                                  "export B --as csv\n";
    // What the single calls print, one after another, an empty line between two
    // outputs that are not both single values.
    std::string strExpected;
    for (const std::vector<std::string>& vecCall : std::vector<std::vector<std::string>>{
             { "inverse", "A", "--into", "B" }, { "det", "1/2 1/3;\n     1/4 1/5" } }) {
        std::vector<std::string> vecArgs = { "-w", Path("single.mtx") };
        vecArgs.insert(vecArgs.end(), vecCall.begin(), vecCall.end());
        if (vecCall[0] == "inverse") {
            ASSERT_EQ(RunCli({ "-w", Path("single.mtx"), "set", "A", "2 1 1; 4 -6 0; -2 7 2" }).m_nExit, 0);
        }
        strExpected += (strExpected.empty() ? "" : "\n") + RunCli(vecArgs).m_strOut;
    }
    ASSERT_EQ(strExpected, "3/4\t-5/16\t-3/8\n1/2\t-3/8\t-1/4\n-1\t1\t1\n\n1/60\n");

    const CRun run = RunScript(strScript, { "--keep-going" });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strOut,
              strExpected + "\n-1/2\t-1\n" + "\n0.75,-0.3125,-0.375\n0.5,-0.375,-0.25\n-1,1,1\n");
    EXPECT_EQ(run.m_strErr, "tessarin-cli: line 8: the matrix '' is empty: a matrix needs at least one entry\n");

    const CTessarinDoc doc = Load();
    EXPECT_EQ(doc.m_matrix[0].m_strDescription, "Bob's \"3\"");
    EXPECT_TRUE(doc.m_matrix[1].IsDefined());
    EXPECT_FALSE(doc.m_matrix[2].IsDefined());
    EXPECT_EQ(doc.m_matrix[3].m_nCols, 2);
    // Backslashes joined '1 2;3 4' into one word; a # inside a word is no comment.
    EXPECT_EQ(doc.m_matrix[4].m_nRows, 2);
    EXPECT_EQ(doc.m_matrix[4].m_strDescription, "a#b");
}

TEST_F(CliScript, AnEmptyLineStandsBetweenTwoOutputsUnlessBothAreSingleValues)
{
    // A one-column result followed by a determinant would read as one more row.
    const struct
    {
        std::string strScript;
        std::string strOut;
    } cases[] = {
        { "det 2\ndet 3\n", "2\n3\n" },
        { "add 1 2\nadd '1 2' '3 4'\n", "3\n\n4\t6\n" },
        { "mul '1;2' 3\ndet 4\ndet 5\nshow '6 7'\n", "3\n6\n\n4\n5\n\n6\t7\n" },
        // A line that prints nothing, or fails, leaves no empty line.
        { "det 1\nset A 1\ndet 2\ndet '1 2'\ndet 3\n", "1\n2\n3\n" },
        { "set A 1\nshow A\n", "1\n" },
        { "det 2\ndet 1 --steps\ndet 3\n",
          "2\n\n" + RunCli({ "det", "1", "--steps" }).m_strOut + "\n3\n" },
        { "det 2\nexport '1 2' --as csv\n", "2\n\n1,2\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strScript);
        std::filesystem::remove(Book());
        EXPECT_EQ(RunScript("set P 0\n" + c.strScript, { "--keep-going" }).m_strOut, c.strOut);
    }
}

TEST_F(CliScript, AScriptStopsAtTheFirstFailingLineOrWithKeepGoingRunsOnAndExitsWithTheFirstFailure)
{
    const std::string strScript = "det '1 2; 3 4'\n"
                                  "inverse '1 2; 2 4'\n"     // singular: 3
                                  "det 5\n"
                                  "det '1 2'\n"              // not square: 2
                                  "det '65536 0; 0 32768'\n" // overflow: 1
                                  "det 6\n";
    ASSERT_EQ(RunCli({ "-w", Book(), "set", "P", "0" }).m_nExit, 0);
    const struct
    {
        std::vector<std::string> vecOptions;
        bool bStdin;
        int nExit;
        const char* pszOut;
        std::vector<int> vecFailedLines;
    } cases[] = {
        { {}, false, 3, "-2\n", { 2 } },
        { {}, true, 3, "-2\n", { 2 } },
        { { "--keep-going" }, false, 3, "-2\n5\n6\n", { 2, 4, 5 } },
        { { "--keep-going" }, true, 3, "-2\n5\n6\n", { 2, 4, 5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vecOptions.empty() ? "" : "--keep-going ")
                                        << (c.bStdin ? "-f -" : "-f FILE"));
        const CRun run = RunScript(strScript, c.vecOptions, c.bStdin);
        EXPECT_EQ(run.m_nExit, c.nExit);
        EXPECT_EQ(run.m_strOut, c.pszOut);
        // Every message names its line, and only failing lines have one.
        std::string strLines;
        for (std::size_t nAt = 0; (nAt = run.m_strErr.find("tessarin-cli: line ", nAt)) != std::string::npos; ++nAt)
            strLines += run.m_strErr.substr(nAt + 19, 1);
        std::string strWant;
        for (int n : c.vecFailedLines)
            strWant += std::to_string(n);
        EXPECT_EQ(strLines, strWant) << run.m_strErr;
    }
    // A script of good lines exits 0; the first failure's status, not the last's.
    EXPECT_CLI_OK(RunScript("det 1\n# only a comment\n\ndet 2\n"), "1\n2\n");
    EXPECT_EQ(RunScript("det '1 2'\ninverse 0\n", { "--keep-going" }).m_nExit, 2);
}

TEST_F(CliScript, MessagesNameTheLineWhereTheOperationBegins)
{
    const struct
    {
        const char* pszScript;
        const char* pszMessage;
    } cases[] = {
        { "det 1\n\ndet '1 x'\n", "tessarin-cli: line 3: the matrix '1 x': row 1, column 2: 'x' is not a number" },
        { "det 1\nset A '1 2\n3 4' --bogus\n",
          "tessarin-cli: line 2: The following argument was not expected: --bogus" },
        { "det 1\n# two\ndet 'unended\n", "tessarin-cli: line 3: the script ends inside a quote or after a backslash" },
        { "-w other.mtx det 1\n", "tessarin-cli: line 1: a line cannot name a workbook" },
        { "det 1\n-f x\n", "tessarin-cli: line 2: -f and --keep-going go on the command line, not on a line" },
        { "det 1\nfrobnicate A\n", "tessarin-cli: line 2: unknown operation 'frobnicate'" },
    };
    ASSERT_EQ(RunCli({ "-w", Book(), "set", "P", "0" }).m_nExit, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszScript);
        for (bool bStdin : { false, true }) {
            const CRun run = RunScript(c.pszScript, {}, bStdin);
            EXPECT_EQ(run.m_nExit, 2);
            EXPECT_EQ(run.m_strErr.rfind(c.pszMessage, 0), 0u) << run.m_strErr;
        }
    }
    // The script on standard input cannot also give a matrix there; a file's script can.
    CRun run = RunScript("det -\n", {}, true);
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strErr.rfind("tessarin-cli: line 1: standard input ('-') is the script here", 0), 0u)
        << run.m_strErr;
    WriteBytes(Path("script.txt"), "det -\n");
    EXPECT_CLI_OK(RunCli({ "-f", Path("script.txt") }, "1 2; 3 4"), "-2\n");
    // Options of a call belong on the lines.
    run = RunCli({ "--full", "-f", Path("script.txt") });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strErr, "tessarin-cli: --full goes on the lines of the script, not with -f\n");
}

TEST_F(CliScript, AScriptKilledBetweenLinesLeavesTheWorkbookOfItsLastCompleteLine)
{
    // The script comes through a pipe, a line at a time; the run is killed while it
    // waits for the next, with half a line already sent.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* pszProgram = std::getenv("TESSARIN_CLI");
    std::string strProgram = pszProgram && *pszProgram ? pszProgram : TESSARIN_CLI_PATH;
    std::string strBook = Book(), strW = "-w", strF = "-f", strDash = "-";
    char* argv[] = { strProgram.data(), strW.data(), strBook.data(), strF.data(), strDash.data(), nullptr };
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, strProgram.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);

    auto send = [&](const std::string& str) {
        ASSERT_EQ(::write(fds[1], str.data(), str.size()), static_cast<ssize_t>(str.size()));
    };
    // A saved workbook is whole at every moment: it is read without the run's lock.
    auto waitFor = [&](int nA, bool bB) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            CTessarinDoc doc;
            if (LoadWorkbookFile(doc, Book()) == ELoadResult::Ok && doc.m_matrix[0].IsDefined() &&
                doc.m_matrix[0].m_elem[0][0].m_num == nA && doc.m_matrix[1].IsDefined() == bB)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    send("set A 1\nset B '1 2'\n");
    EXPECT_TRUE(waitFor(1, true));
    send("add A 1 --into A\nundefine B\nset A 3");
    EXPECT_TRUE(waitFor(2, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the line after is read, not run
    ::kill(pid, SIGKILL);
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    ::close(fds[1]);
    EXPECT_TRUE(WIFSIGNALED(nStatus));

    const CTessarinDoc doc = Load();
    EXPECT_EQ(doc.m_matrix[0].m_elem[0][0].m_num, 2);
    EXPECT_FALSE(doc.m_matrix[1].IsDefined());
    // Nothing but the workbook is left in its folder, and the next run goes on at once.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_TRUE(entry.path().filename() == "book.mtx" || entry.path().filename() == "script.txt")
            << entry.path();
    EXPECT_CLI_OK(RunCli({ "-w", Book(), "show", "A" }), "2\n");
}

} // namespace

namespace {

// A line of an operation and its operands only skips the option parser; it must
// print, fail and exit exactly as the same words given as a single call.
TEST_F(CliScript, PlainLinesRunAsTheSameWordsOfASingleCall)
{
    const std::vector<std::vector<std::string>> calls = {
        { "det", "-1 2; 3 4" }, { "negate", "-1/2" },  { "frobnicate", "A" },    { "det", "1 2", "extra" },
        { "det" },              { "show", "1/0" },     { "inverse", "1 2; 2 4" }, { "det", "-.5" },
        { "det", "A" },         { "DET", "1" },
    };
    ASSERT_EQ(RunCli({ "-w", Book(), "set", "A", "1 2; 3 4" }).m_nExit, 0);
    for (const auto& call : calls) {
        std::string strLine;
        for (const std::string& str : call)
            strLine += (strLine.empty() ? "'" : " '") + str + "'";
        SCOPED_TRACE(strLine);
        std::vector<std::string> vecArgs = { "-w", Book() };
        vecArgs.insert(vecArgs.end(), call.begin(), call.end());
        const CRun single = RunCli(vecArgs);
        const CRun script = RunScript(strLine + "\n", {}, false);
        EXPECT_EQ(script.m_nExit, single.m_nExit);
        EXPECT_EQ(script.m_strOut, single.m_strOut);
        std::string strErr = single.m_strErr;
        if (strErr.rfind("tessarin-cli: ", 0) == 0)
            strErr.insert(14, "line 1: ");
        EXPECT_EQ(script.m_strErr, strErr);
    }
}

} // namespace
