// Input of any size or kind costs bounded memory and time: a 100 MB script line,
// /dev/zero as a script, a quote over a million lines; messages quote a long or
// binary text as a short escaped excerpt.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "cli_runner.h"

namespace {

class CliBoundedInput : public CCliTest
{
protected:
    // Runs tessarin-cli with fdIn as standard input; standard error is kept.
    CEnded RunWithInput(const std::vector<std::string>& vecArgs, int fdIn, std::string* pstrErr)
    {
        const int fdNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const int fdErr = ::open(Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t pid = SpawnCli(vecArgs, fdIn, fdNull, fdErr);
        ::close(fdNull);
        ::close(fdErr);
        if (pid < 0)
            return {};
        const CEnded ended = WaitCli(pid, std::chrono::seconds(60));
        *pstrErr = ReadBytes(Path("err"));
        return ended;
    }

    // The peak memory of a run that reads next to nothing, for comparison.
    long SmallRunRssKb()
    {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        std::string strErr;
        const CEnded ended = RunWithInput({ "det", "1" }, fd, &strErr);
        ::close(fd);
        return ended.m_nMaxRssKb;
    }
};

TEST_F(CliBoundedInput, AHundredMegabyteScriptLineIsRefusedWithBoundedMemoryAndAShortMessage)
{
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // The writer sends the line until the run stops reading it; a closed pipe is
    // an error here, not a signal.
    std::thread writer([fd = fds[1]] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        std::string strChunk;
        for (int n = 0; n < (1 << 19); ++n)
            strChunk += "1 ";
        bool bOk = ::write(fd, "det '", 5) == 5;
        for (int n = 0; bOk && n < 100; ++n)
            bOk = ::write(fd, strChunk.data(), strChunk.size()) == static_cast<ssize_t>(strChunk.size());
        if (bOk)
            bOk = ::write(fd, "'\n", 2) == 2;
        ::close(fd);
    });
    std::string strErr;
    const CEnded ended = RunWithInput({ "-f", "-" }, fds[0], &strErr);
    ::close(fds[0]);
    writer.join();
    const long nSmallKb = SmallRunRssKb();
    EXPECT_EQ(ended.m_nExit, 2);
    EXPECT_EQ(strErr, "tessarin-cli: line 1: the line is longer than 1048576 bytes; a line holds one operation "
                      "(the run ends here)\n");
    // A 100 MB line costs no more than a few megabytes over a run that reads nothing.
    EXPECT_LT(ended.m_nMaxRssKb, nSmallKb + 16 * 1024);
    std::cout << "[          ] peak memory " << ended.m_nMaxRssKb / 1024 << " MB reading a 100 MB line, "
              << nSmallKb / 1024 << " MB for det 1\n";
}

TEST_F(CliBoundedInput, DevZeroAsAScriptEndsAtOnceWithAMessage)
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::string strErr;
    const CEnded ended = RunWithInput({ "-w", Path("book.mtx"), "-f", "/dev/zero" }, fd, &strErr);
    ::close(fd);
    EXPECT_EQ(ended.m_nExit, 2);
    EXPECT_LT(ended.m_dSeconds, 10);
    EXPECT_EQ(strErr.rfind("tessarin-cli: line 1: the line is longer than 1048576 bytes", 0), 0u) << strErr;
    EXPECT_LT(ended.m_nMaxRssKb, SmallRunRssKb() + 16 * 1024);
    EXPECT_FALSE(std::filesystem::exists(Path("book.mtx")));
}

TEST_F(CliBoundedInput, AQuoteOverAMillionLinesIsReadInLinearTime)
{
    // Read again from its start for each line, it took 23 s.
    std::string strScript = "det '1";
    strScript.append(1000000, '\n');
    strScript += "'\ndet 2\n";
    WriteBytes(Path("script.txt"), strScript);
    const auto start = std::chrono::steady_clock::now();
    const CRun run = RunCli({ "-f", Path("script.txt"), "--keep-going" });
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(dSeconds, 5);
    EXPECT_EQ(run.m_nExit, 2);
    // The literal is quoted as a short excerpt; the line after it runs.
    std::string strExcerpt = "'1";
    for (int n = 0; n < 39; ++n)
        strExcerpt += "\\n";
    EXPECT_EQ(run.m_strErr, "tessarin-cli: line 1: the matrix " + strExcerpt +
                                "...' (1000001 bytes) is longer than a matrix can be written (at most 131072 bytes)\n");
    EXPECT_EQ(run.m_strOut, "2\n");
}

TEST_F(CliBoundedInput, AScriptsMemoryDoesNotGrowWithItsNumberOfLines)
{
    // The argument parser kept every line's parsed options: some 5 MB more for the
    // long script than for the short one. The peak is read from the running tool
    // (VmHWM) while its last line waits for standard input: a forked child's
    // ru_maxrss would count the test's own memory.
    const auto peakKb = [&](int nLines) -> long {
        std::string strScript;
        for (int n = 0; n < nLines; ++n)
            strScript += "add 1 2\n";
        // The last lines print a mark, then wait for standard input.
        WriteBytes(Path("script.txt"), strScript + "show 4242\ndet -\n");
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return -1;
        const int fdOut = ::open(Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // AddressSanitizer holds freed memory back for a while; here none.
        const char* pszOld = std::getenv("ASAN_OPTIONS");
        const std::string strOld = pszOld ? pszOld : "";
        ::setenv("ASAN_OPTIONS", (strOld + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0").c_str(), 1);
        const pid_t pid = SpawnCli({ "-f", Path("script.txt") }, fds[0], fdOut, STDERR_FILENO);
        if (pszOld)
            ::setenv("ASAN_OPTIONS", strOld.c_str(), 1);
        else
            ::unsetenv("ASAN_OPTIONS");
        ::close(fds[0]);
        ::close(fdOut);
        long nKb = -1;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (pid >= 0 && std::chrono::steady_clock::now() < limit) {
            std::ifstream out(Path("out"), std::ios::binary);
            char szEnd[6] = {};
            if (out.seekg(-5, std::ios::end) && out.read(szEnd, 5) && std::string(szEnd) == "4242\n") {
                std::ifstream status("/proc/" + std::to_string(pid) + "/status");
                for (std::string strLine; std::getline(status, strLine);)
                    if (strLine.rfind("VmHWM:", 0) == 0)
                        nKb = std::stol(strLine.substr(6));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(::write(fds[1], "1\n", 2), 2);
        ::close(fds[1]);
        if (pid >= 0) {
            EXPECT_EQ(WaitCli(pid, std::chrono::seconds(60)).m_nExit, 0);
        }
        const std::string strOut = ReadBytes(Path("out"));
        EXPECT_NE(strOut.find("4242\n"), std::string::npos);
        EXPECT_EQ(strOut.substr(strOut.size() - 2), "1\n");
        return nKb;
    };
    const long nShortKb = peakKb(10000), nLongKb = peakKb(100000);
    EXPECT_GT(nShortKb, 0);
    EXPECT_LT(nLongKb, nShortKb + 1024);
    std::cout << "[          ] peak memory " << nLongKb << " kB for 100,000 lines, " << nShortKb
              << " kB for 10,000\n";
}

TEST_F(CliBoundedInput, MessagesQuoteALongOrBinaryTextAsAShortEscapedExcerpt)
{
    const std::string strLong(100000, '7');
    WriteBytes(Path("m.csv"), "1,2\n");
    const struct
    {
        std::vector<std::string> vecArgs;
        std::string strStdin;
        std::string strMessage;
    } cases[] = {
        { { "show", strLong }, "",
          "tessarin-cli: the matrix '7777777777777777777777777777777777777777...' (100000 bytes): row 1, column 1: "
          "'7777777777777777777777777777777777777777...' (100000 bytes) is longer than a grid cell holds (1023 "
          "bytes)\n" },
        { { strLong + "x", "1" }, "",
          "tessarin-cli: unknown operation '7777777777777777777777777777777777777777...' (100001 bytes); "
          "tessarin-cli --help lists them\n" },
        { { "-f", "-" }, std::string("det '1 2\0 3'\n", 13),
          "tessarin-cli: line 1: the matrix '1 2\\0 3' is not text: it holds a NUL byte\n" },
        { { "-f", "-" }, std::string("scale 1 'x\0\x01y'\n", 16),
          "tessarin-cli: line 1: the scalar 'x\\0\\x01y' is not text: it holds a NUL byte\n" },
        { { "-f", "-" }, std::string("import A 'nul.csv\0.txt' -w b\n", 29),
          "tessarin-cli: line 1: a line cannot name a workbook: the run's workbook is the one -w gives on the "
          "command line\n" },
        // The system would read the name only up to the NUL: m.csv.
        { { "-w", Path("b.mtx"), "-f", "-" }, "import A '" + Path("m.csv") + std::string("\0.txt'\n", 7),
          "' holds a NUL byte\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0]);
        const CRun run = RunCli(c.vecArgs, c.strStdin);
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_NE(run.m_strErr.find(c.strMessage), std::string::npos) << run.m_strErr;
        EXPECT_LT(run.m_strErr.size(), 400u) << run.m_strErr;
        EXPECT_EQ(run.m_strErr.find('\0'), std::string::npos);
    }
}

} // namespace
