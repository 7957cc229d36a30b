// The workbook lock's attempt that never waits, and the holder it names: what
// the window needs to wait for another run without stopping.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "matrix/workbook_file.h"

namespace fs = std::filesystem;

namespace {

using EAttempt = CWorkbookLock::EAttempt;

class WorkbookLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string strTemplate = (fs::temp_directory_path() / "tessarin-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(strTemplate.data()), nullptr);
        m_dir = strTemplate;
        m_strBook = (m_dir / "book.mtx").string();
    }
    void TearDown() override
    {
        if (m_nChild > 0) {
            ::kill(m_nChild, SIGKILL);
            ::waitpid(m_nChild, nullptr, 0);
        }
        fs::remove_all(m_dir);
    }

    // Starts a process that, once told to go, waits for the exclusive lock
    // (blocking), writes one byte back once it holds it and keeps it until
    // killed. Forked before this process locks, so it inherits no lock.
    void StartChild()
    {
        ASSERT_EQ(::pipe(m_fdGo), 0);
        ASSERT_EQ(::pipe(m_fdPipe), 0);
        m_nChild = ::fork();
        ASSERT_GE(m_nChild, 0);
        if (m_nChild == 0) {
            char c;
            if (::read(m_fdGo[0], &c, 1) == 1) {
                CWorkbookLock lock;
                if (lock.Acquire(m_strBook, true))
                    (void)!::write(m_fdPipe[1], "x", 1);
                ::pause();
            }
            ::_exit(0);
        }
        ::close(m_fdPipe[1]);
        ::close(m_fdGo[0]);
    }
    void TellChildToLock() { ASSERT_EQ(::write(m_fdGo[1], "g", 1), 1); }

    // Whether the child said it holds the lock within nMs.
    bool ChildHolds(int nMs)
    {
        pollfd p{ m_fdPipe[0], POLLIN, 0 };
        return ::poll(&p, 1, nMs) == 1;
    }

    fs::path m_dir;
    std::string m_strBook;
    pid_t m_nChild = -1;
    int m_fdPipe[2] = { -1, -1 };
    int m_fdGo[2] = { -1, -1 };
};

std::string OwnProgramName()
{
    std::ifstream comm("/proc/self/comm");
    std::string str;
    std::getline(comm, str);
    return str;
}

} // namespace

// Exclusive excludes everything, shared excludes only exclusive; the attempt
// says so at once and holds nothing when it is refused.
TEST_F(WorkbookLock, AnAttemptNeverWaits)
{
    const struct { bool bHeldExclusive; bool bWantExclusive; EAttempt expected; } cases[] = {
        { true, true, EAttempt::Busy },
        { true, false, EAttempt::Busy },
        { false, true, EAttempt::Busy },
        { false, false, EAttempt::Granted },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bHeldExclusive ? "held exclusive" : "held shared") +
                     (c.bWantExclusive ? ", wanted exclusive" : ", wanted shared"));
        CWorkbookLock held;
        ASSERT_TRUE(held.Acquire(m_strBook, c.bHeldExclusive));
        CWorkbookLock attempt;
        const auto tStart = std::chrono::steady_clock::now();
        EXPECT_EQ(attempt.TryAcquire(m_strBook, c.bWantExclusive), c.expected);
        EXPECT_LT(std::chrono::steady_clock::now() - tStart, std::chrono::seconds(1));
        EXPECT_EQ(attempt.IsHeld(), c.expected == EAttempt::Granted);
        EXPECT_EQ(attempt.CoversSaveTo(m_strBook), c.expected == EAttempt::Granted && c.bWantExclusive);
        held.Release();
        // Free again: granted, and a save may go through it.
        EXPECT_EQ(attempt.TryAcquire(m_strBook, true), EAttempt::Granted);
        EXPECT_TRUE(attempt.CoversSaveTo(m_strBook));
    }
}

// Every path to one workbook meets one lock; a folder that cannot be opened is
// a failure with its reason, not "busy".
TEST_F(WorkbookLock, AttemptsThroughALinkAndOnAMissingFolder)
{
    fs::create_directory(m_dir / "real");
    fs::create_directory_symlink(m_dir / "real", m_dir / "link");
    CWorkbookLock held;
    ASSERT_TRUE(held.Acquire((m_dir / "real" / "book.mtx").string(), true));
    CWorkbookLock attempt;
    EXPECT_EQ(attempt.TryAcquire((m_dir / "link" / "book.mtx").string(), true), EAttempt::Busy);

    std::string strError;
    EXPECT_EQ(attempt.TryAcquire((m_dir / "missing" / "book.mtx").string(), true, &strError), EAttempt::Failed);
    EXPECT_NE(strError.find("Cannot lock the folder"), std::string::npos) << strError;
    EXPECT_FALSE(attempt.IsHeld());
}

// The holder is the process that has the lock, named by its program; a
// process still waiting for it is not the holder.
TEST_F(WorkbookLock, FindHolderNamesTheHolderAndNotAWaiter)
{
    EXPECT_EQ(CWorkbookLock::FindHolder(m_strBook).m_nProcess, 0) << "nobody holds it yet";

    StartChild();
    auto held = std::make_unique<CWorkbookLock>();
    ASSERT_TRUE(held->Acquire(m_strBook, true));
    TellChildToLock();
    // The child is blocked behind this process's lock.
    EXPECT_FALSE(ChildHolds(100));
    CWorkbookLock::CHolder holder = CWorkbookLock::FindHolder(m_strBook);
    EXPECT_EQ(holder.m_nProcess, ::getpid());
    EXPECT_EQ(holder.m_strProgram, OwnProgramName());

    held.reset();
    ASSERT_TRUE(ChildHolds(5000));
    holder = CWorkbookLock::FindHolder(m_strBook);
    EXPECT_EQ(holder.m_nProcess, m_nChild);
    EXPECT_FALSE(holder.m_strProgram.empty());

    // Another workbook's folder is not this one's.
    fs::create_directory(m_dir / "other");
    EXPECT_EQ(CWorkbookLock::FindHolder((m_dir / "other" / "book.mtx").string()).m_nProcess, 0);
}
