// Workbooks that several runs share: concurrent writers, saves killed midway,
// links, pipes and devices given as files, and a result that cannot be printed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/workbook_file.h"

extern char** environ;

namespace {

// Starts tessarin-cli without waiting for it; standard output goes to strStdout.
pid_t Spawn(const std::vector<std::string>& vecArgs, const std::string& strStdout = "/dev/null",
            const std::string& strStderr = "/dev/null")
{
    const int fdIn = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int fdOut = ::open(strStdout.c_str(), O_WRONLY | O_CLOEXEC);
    const int fdErr = ::open(strStderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = fdIn >= 0 && fdOut >= 0 && fdErr >= 0 ? SpawnCli(vecArgs, fdIn, fdOut, fdErr) : -1;
    for (int fd : { fdIn, fdOut, fdErr })
        if (fd >= 0)
            ::close(fd);
    return pid;
}

// The exit status, or -1 when the run had to be killed after the time allowed.
int WaitWithin(pid_t pid, std::chrono::seconds limit)
{
    return WaitCli(pid, limit).m_nExit;
}

class SharedWorkbook : public CCliBookTest
{
protected:

    // The folder's entries other than the workbook.
    std::vector<std::string> Others() const
    {
        std::vector<std::string> vec;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            if (entry.path().filename() != "book.mtx")
                vec.push_back(entry.path().filename().string());
        return vec;
    }
};

TEST_F(SharedWorkbook, ConcurrentWritersLoseNoUpdate)
{
    // Each run reads A, adds one and saves: a lost update shows as a smaller sum.
    constexpr int kWriters = 4, kUpdates = 25;
    ASSERT_EQ(RunCli({ "-w", Book(), "set", "A", "0" }).m_nExit, 0);
    std::vector<pid_t> vecWriters;
    for (int n = 0; n < kWriters; ++n) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int nFailed = 0;
            for (int k = 0; k < kUpdates; ++k)
                nFailed += WaitWithin(Spawn({ "-w", Book(), "add", "A", "1", "--into", "A" }),
                                      std::chrono::seconds(60)) != 0;
            // Readers meanwhile always find a whole workbook.
            nFailed += RunCli({ "-w", Book(), "list" }).m_nExit != 0;
            ::_exit(nFailed > 0 ? 1 : 0);
        }
        vecWriters.push_back(pid);
    }
    for (pid_t pid : vecWriters) {
        int nStatus = 0;
        ::waitpid(pid, &nStatus, 0);
        EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    }
    EXPECT_CLI_OK(RunCli({ "-w", Book(), "show", "A" }), std::to_string(kWriters * kUpdates) + "\n");
    EXPECT_TRUE(Others().empty());
}

TEST_F(SharedWorkbook, ASaveKilledAnywhereLeavesTheOldOrTheNewBookAndNoDebris)
{
    // A long description makes the save long enough to be caught in the middle.
    const std::string strDesc(60000, 'd');
    ASSERT_EQ(RunCli({ "-w", Book(), "set", "A", "0", "--desc", strDesc }).m_nExit, 0);
    std::mt19937 rng(7);
    int nHeld = 0, nLeft = 0;
    for (int k = 1; k <= 40; ++k) {
        const pid_t pid = Spawn({ "-w", Book(), "set", "A", std::to_string(k), "--desc", strDesc });
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 6000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        CTessarinDoc doc;
        ASSERT_EQ(LoadWorkbookFile(doc, Book()), ELoadResult::Ok) << "after kill " << k;
        const CMatrix& a = doc.m_matrix[0];
        ASSERT_EQ(a.m_nRows, 1);
        ASSERT_EQ(a.m_strDescription, strDesc);
        ASSERT_EQ(a.m_elem[0][0].m_kind, kindFraction);
        // The old value is the one the last save that got through wrote.
        ASSERT_TRUE(a.m_elem[0][0].m_num == k || a.m_elem[0][0].m_num == nHeld)
            << a.m_elem[0][0].m_num << " after kill " << k;
        nHeld = a.m_elem[0][0].m_num;
        const std::vector<std::string> vecOthers = Others();
        ASSERT_LE(vecOthers.size(), 1u);
        nLeft += vecOthers.size();
    }
    // Whatever a killed save left, the next save takes away.
    EXPECT_CLI_OK(RunCli({ "-w", Book(), "set", "B", "1" }), "");
    EXPECT_TRUE(Others().empty());
    std::cout << "[          ] " << nLeft << " of 40 kills left a temporary file\n";
}

TEST_F(SharedWorkbook, ALinkToABookNotYetThereStaysALink)
{
    std::filesystem::create_directory(Path("books"));
    std::filesystem::create_symlink("books/real.mtx", Path("link.mtx"));
    EXPECT_CLI_OK(RunCli({ "-w", Path("link.mtx"), "set", "A", "1 2" }), "");
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.mtx")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("books/real.mtx")));
    EXPECT_CLI_OK(RunCli({ "-w", Path("link.mtx"), "negate", "A", "--into", "B" }), "-1\t-2\n");
    EXPECT_CLI_OK(RunCli({ "-w", Path("books/real.mtx"), "show", "B" }), "-1\t-2\n");
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.mtx")));
}

// Whether process pid has the file open.
bool HoldsOpen(pid_t pid, const std::string& strPath)
{
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(strPath, ec);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
        if (std::filesystem::read_symlink(entry.path(), ec) == target)
            return true;
    return false;
}

TEST_F(SharedWorkbook, PipesDevicesAndFoldersGivenToImportNeverHang)
{
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder"));
    const struct
    {
        std::string strFile;
        const char* pszMessagePart;
    } cases[] = {
        { Path("fifo"), "holds no matrix" }, // nobody writes it: it ends at once
        { "/dev/null", "device" },
        { "/dev/zero", "device" },
        { Path("folder"), "folder" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strFile);
        const CRun run = RunCli({ "-w", Book(), "import", "A", c.strFile });
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_NE(run.m_strErr.find(c.pszMessagePart), std::string::npos) << run.m_strErr;
        EXPECT_FALSE(std::filesystem::exists(Book()));
    }
    // A pipe with a writer is read like standard input. The writer is there before
    // the import opens the pipe (a read-write open does not wait for a reader), so
    // the import never meets a pipe without one.
    const int fd = ::open(Path("fifo").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const pid_t pid = Spawn({ "-w", Book(), "import", "A", Path("fifo") });
    const std::string strData = "1;2,5\n";
    ASSERT_EQ(::write(fd, strData.data(), strData.size()), static_cast<ssize_t>(strData.size()));
    // Closed only once the import holds the pipe open too: a pipe that every
    // process has closed loses what it held.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!HoldsOpen(pid, Path("fifo")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(fd);
    EXPECT_EQ(WaitWithin(pid, std::chrono::seconds(30)), 0);
    EXPECT_CLI_OK(RunCli({ "-w", Book(), "show", "A" }), "1\t2.5\n");
}

// Waits until the run sits reading its standard input (when the system shows it).
void WaitUntilReadingStdin(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
        std::string strCall;
        if (!std::getline(in, strCall)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
#if defined(__x86_64__)
        if (strCall.rfind("0 0x0 ", 0) == 0) // read(0, ...)
            return;
#else
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return;
#endif
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(SharedWorkbook, ARunWaitingForStandardInputHoldsUpNoOtherWriter)
{
    WriteBytes(Path("script.txt"), "set A '1 2'\nset G -\n");
    const struct
    {
        std::vector<std::string> vecArgs;
        std::string strFirstInput; // sent before the other writer goes
        std::string strLastInput;
        int nSlot;                 // the slot the waiting run stores
    } cases[] = {
        { { "set", "C", "-" }, "", "5 6\n", 2 },
        { { "import", "E", "-" }, "", "5,6\n", 4 },
        { { "add", "-", "1 1", "--into", "F" }, "", "4 5\n", 5 },
        // A script on a pipe: locked while a line runs, not while the next is awaited.
        { { "-f", "-" }, "set H 1\n", "set H '5 6'\n", 7 },
        // A script from a file holds the workbook, but not while a line reads standard input.
        { { "-f", Path("script.txt") }, "", "5 6\n", 6 },
    };
    int nOther = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0] + " " + c.vecArgs[1]);
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        std::vector<std::string> vecArgs = { "-w", Book() };
        vecArgs.insert(vecArgs.end(), c.vecArgs.begin(), c.vecArgs.end());
        const int fdNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const pid_t pid = SpawnCli(vecArgs, fds[0], fdNull, fdNull);
        ::close(fds[0]);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::write(fds[1], c.strFirstInput.data(), c.strFirstInput.size()),
                  static_cast<ssize_t>(c.strFirstInput.size()));
        if (!c.strFirstInput.empty()) {
            // The first line is done once its slot shows in the workbook.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            CTessarinDoc doc;
            while ((LoadWorkbookFile(doc, Book()) != ELoadResult::Ok || !doc.m_matrix[c.nSlot].IsDefined()) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        WaitUntilReadingStdin(pid);

        // Another writer goes through while the first waits.
        ++nOther;
        const pid_t other = SpawnCli({ "-w", Book(), "set", "D", std::to_string(nOther) }, fdNull, fdNull, fdNull);
        EXPECT_EQ(WaitCli(other, std::chrono::seconds(10)).m_nExit, 0);

        ASSERT_EQ(::write(fds[1], c.strLastInput.data(), c.strLastInput.size()),
                  static_cast<ssize_t>(c.strLastInput.size()));
        ::close(fds[1]);
        EXPECT_EQ(WaitCli(pid, std::chrono::seconds(30)).m_nExit, 0);
        ::close(fdNull);
        const CTessarinDoc doc = Load();
        EXPECT_EQ(doc.m_matrix[3].m_elem[0][0].m_num, nOther);
        ASSERT_EQ(doc.m_matrix[c.nSlot].m_nCols, 2);
        EXPECT_EQ(doc.m_matrix[c.nSlot].m_elem[0][1].m_num, 6);
    }
}

TEST_F(SharedWorkbook, AResultThatCannotBePrintedSaysTheBookWasSaved)
{
    const std::string strErr = (m_dir.parent_path() / (m_dir.filename().string() + ".err")).string();
    const pid_t pid = Spawn({ "-w", Book(), "negate", "1 2", "--into", "A" }, "/dev/full", strErr);
    EXPECT_EQ(WaitWithin(pid, std::chrono::seconds(30)), 2);
    const std::string strMessage = ReadBytes(strErr);
    std::filesystem::remove(strErr);
    EXPECT_NE(strMessage.find("cannot write standard output; " + Book() + " was saved"), std::string::npos)
        << strMessage;
    EXPECT_CLI_OK(RunCli({ "-w", Book(), "show", "A" }), "-1\t-2\n");
}

} // namespace
