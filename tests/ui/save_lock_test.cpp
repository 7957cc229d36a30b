// The window's Save beside other runs on the same workbook: it takes the lock
// first and waits for it without stopping the window, looks for a change on
// disk under that lock, and never writes over another run's save unasked.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

#include "tests/ui/shell_fixture.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The workbook's lock held by this process, as another run would hold it. A
// watchdog thread lets it go after a while, so a window that waited for it on
// its own thread would stall the test, not hang it.
class CHeldLock
{
public:
    explicit CHeldLock(const QString& strPath)
    {
        m_bHeld = m_lock.Acquire(QFile::encodeName(strPath).toStdString(), true);
        m_watchdog = std::thread([this] {
            std::unique_lock<std::mutex> guard(m_mutex);
            if (!m_cv.wait_for(guard, 5s, [this] { return !m_bHeld; })) {
                m_bTimedOut = true;
                m_lock.Release();
                m_bHeld = false;
            }
        });
    }
    ~CHeldLock()
    {
        Release();
        m_watchdog.join();
    }
    bool IsHeld()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_bHeld;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_lock.Release();
            m_bHeld = false;
        }
        m_cv.notify_all();
    }
    bool TimedOut() const { return m_bTimedOut; }

private:
    CWorkbookLock m_lock;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bHeld = false;
    std::atomic<bool> m_bTimedOut{ false };
    std::thread m_watchdog;
};

// `tessarin-cli -w BOOK -f SCRIPT`: a script from a file holds the workbook's
// lock for its whole run; this one shows a long list of literals, then sets
// strSlot and saves. The test stops the run while it holds the lock and lets it go
// on when it chooses.
class CCliRun
{
public:
    CCliRun(const QString& strBook, const std::string& strSlot, int nValue)
    {
        const std::string strBook8 = QFile::encodeName(strBook).toStdString();
        const std::string strScript = strBook8 + ".script";
        {
            std::ofstream script(strScript);
            for (int n = 0; n < 200000; ++n)
                script << "show 1\n";
            script << "set " << strSlot << " '" << nValue << " 1'\n";
        }
        const char* argv[] = { TESSARIN_CLI_PATH, "-w", strBook8.c_str(), "-f", strScript.c_str(), nullptr };
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (::posix_spawn(&m_nProcess, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            m_nProcess = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CCliRun()
    {
        Resume();
        if (m_nProcess > 0 && m_nExit == kRunning) {
            ::kill(m_nProcess, SIGKILL);
            ::waitpid(m_nProcess, nullptr, 0);
        }
    }

    // Whether the run holds the workbook's lock, within five seconds.
    bool WaitUntilItHoldsTheLock(const QString& strBook)
    {
        const std::string strPath = QFile::encodeName(strBook).toStdString();
        for (int n = 0; n < 1000 && m_nProcess > 0; ++n) {
            if (CWorkbookLock::FindHolder(strPath).m_nProcess == m_nProcess)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    // Stops the run where it is (holding the lock), and lets it go on; safe from any thread.
    void Pause()
    {
        if (m_nProcess > 0)
            ::kill(m_nProcess, SIGSTOP);
    }
    void Resume()
    {
        if (m_nProcess > 0)
            ::kill(m_nProcess, SIGCONT);
    }
    // The run's exit status, waiting five seconds at most (-1: still running).
    int Wait()
    {
        for (int n = 0; n < 1000 && m_nExit == kRunning; ++n) {
            int nStatus = 0;
            if (::waitpid(m_nProcess, &nStatus, WNOHANG) == m_nProcess)
                m_nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128;
            else
                std::this_thread::sleep_for(5ms);
        }
        return m_nExit == kRunning ? -1 : m_nExit;
    }
    pid_t Process() const { return m_nProcess; }

private:
    static constexpr int kRunning = -1000;

    pid_t m_nProcess = -1;
    int m_nExit = kRunning;
};

std::string OwnProgramName()
{
    std::ifstream comm("/proc/self/comm");
    std::string str;
    std::getline(comm, str);
    return str;
}

// Counts the paint events a widget gets.
class CPaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(pObject, pEvent);
    }
};

class CSaveLockTest : public CShellTest
{
protected:
    // The program over book.mtx, with a change not saved yet.
    void StartOnBook()
    {
        WriteWorkbook(Book());
        StartApp(Book());
        ChangeWorkbook();
    }
    QString Book() const { return Path("book.mtx"); }
    CTessarinDoc OnDisk() const
    {
        CTessarinDoc doc;
        EXPECT_EQ(LoadWorkbookFile(doc, QFile::encodeName(Book()).toStdString()), ELoadResult::Ok);
        return doc;
    }
    CDocumentManager& Manager() { return m_pApp->GetDocManager(); }
    // The stale-file question answered with answer, and counted.
    void AnswerStaleQuestions(CDocumentManager::EStaleAnswer answer)
    {
        Manager().SetStaleQuestion([this, answer](const QString&) {
            ++m_nStaleQuestions;
            return answer;
        });
    }

    int m_nStaleQuestions = 0;
};

} // namespace

// While another run holds the lock the window waits in a dialog that names the
// holder, and goes on painting and running timers; once the lock is free the
// save goes through.
TEST_F(CSaveLockTest, SaveWaitsForTheLockAndTheWindowGoesOn)
{
    StartOnBook();
    CHeldLock held(Book());
    ASSERT_TRUE(held.IsHeld());
    AnswerStaleQuestions(CDocumentManager::EStaleAnswer::Cancel);

    // Counted only while the lock is still held by the other side.
    int nTicksWhileBusy = 0;
    QTimer ticker;
    CPaintCounter paints;
    View()->installEventFilter(&paints);
    int nPaintsWhileBusy = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!held.IsHeld())
            return;
        ++nTicksWhileBusy;
        nPaintsWhileBusy = paints.m_nPaints;
        View()->update();
    });
    ticker.start(10);

    QString strText;
    ExpectWaitingModal([&](QDialog* pDialog) {
        auto* pWait = qobject_cast<QProgressDialog*>(pDialog);
        ASSERT_NE(pWait, nullptr);
        EXPECT_EQ(pWait->windowTitle(), QStringLiteral("Tessarin Version 1.0 "));
        ExpectModalFrame(pWait, false);
        strText = pWait->labelText();
        EXPECT_NE(pWait->findChild<QPushButton*>(), nullptr) << "no Cancel button";
        // The lock goes a while later, as a run ends.
        QTimer::singleShot(400, [&] { held.Release(); });
    });
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    ticker.stop();

    EXPECT_FALSE(held.TimedOut()) << "Save waited on the window's own thread";
    EXPECT_EQ(strText.toStdString(),
              "book.mtx is in use by another program (" + OwnProgramName() + ", process " +
                  std::to_string(::getpid()) +
                  ").\n\nTessarin saves it as soon as that program is done.\nCancel stops waiting; the changes stay "
                  "unsaved.");
    EXPECT_GE(nTicksWhileBusy, 10);
    EXPECT_GE(nPaintsWhileBusy, 3);
    EXPECT_EQ(m_nStaleQuestions, 0) << "nobody changed the file";
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(OnDisk().m_matrix[1].m_nRows, 2);
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Every way of giving up the wait (closing the window while it waits too)
// leaves the file and the modified mark as they were, says nothing more, and
// leaves nothing behind: the next Save, with the lock free, just saves.
TEST_F(CSaveLockTest, GivingUpTheWaitLeavesTheFileAndTheMark)
{
    StartOnBook();
    const QByteArray before = ReadBytes(Book());
    AnswerStaleQuestions(CDocumentManager::EStaleAnswer::Cancel);
    const struct { const char* pszHow; std::function<void(QDialog*)> fnStop; } ways[] = {
        { "Cancel", [](QDialog* p) { p->findChild<QPushButton*>()->click(); } },
        { "Esc", [](QDialog* p) { QTest::keyClick(p, Qt::Key_Escape); } },
        { "its close button", [](QDialog* p) { p->close(); } },
        // Past the dialog's modality, as the session's end closes windows.
        { "closing the window", [this](QDialog*) { EXPECT_FALSE(Frame()->close()); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.pszHow);
        CHeldLock held(Book());
        bool bOpened = false;
        ExpectWaitingModal([&](QDialog* pDialog) {
            bOpened = true;
            QTimer::singleShot(150, pDialog, [pDialog, &way] { way.fnStop(pDialog); });
        });
        Action(ID_FILE_SAVE)->trigger();
        EXPECT_TRUE(bOpened);
        EXPECT_TRUE(held.IsHeld()) << "given up before the lock was free";
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(ReadBytes(Book()), before);
        EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - book.mtx"));
        EXPECT_FALSE(Manager().IsWaitingForLock());
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
    Action(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_nStaleQuestions, 0);
}

// Closing the window with changes, its save waiting for the lock: the close
// happens once the save has; giving up the wait, or the application quitting,
// keeps the changes unwritten and nothing waiting.
TEST_F(CSaveLockTest, ClosingWhileTheSaveWaits)
{
    enum class EThen { LockFreed, Cancelled, Quit };
    const struct { const char* pszName; EThen then; bool bClosed; } cases[] = {
        { "the lock is freed", EThen::LockFreed, true, },
        { "the wait is cancelled", EThen::Cancelled, false },
        { "the application quits", EThen::Quit, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        StartOnBook();
        const QByteArray before = ReadBytes(Book());
        CHeldLock held(Book());
        AnswerSaveQuestion(QMessageBox::Yes, "Save changes to book.mtx?");
        int nWaits = 0;
        ExpectWaitingModal([&](QDialog* pDialog) {
            ++nWaits;
            QTimer::singleShot(150, pDialog, [&, pDialog] {
                switch (c.then) {
                case EThen::LockFreed:
                    held.Release();
                    break;
                case EThen::Cancelled:
                    pDialog->findChild<QPushButton*>()->click();
                    break;
                case EThen::Quit:
                    QCoreApplication::quit();
                    break;
                }
            });
        });
        bool bClosed = false;
        if (c.then == EThen::Quit) {
            // A quit ends every event loop: run under the application's own,
            // which also clears the quit for the tests that follow.
            QTimer::singleShot(0, [&] { bClosed = Frame()->close(); });
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            guard.start(5000);
            EXPECT_EQ(QCoreApplication::exec(), 0);
        } else {
            bClosed = Frame()->close();
        }
        EXPECT_EQ(nWaits, 1);
        EXPECT_FALSE(held.TimedOut());
        EXPECT_EQ(bClosed, c.bClosed);
        EXPECT_EQ(Frame()->isVisible(), !c.bClosed);
        EXPECT_EQ(Doc().IsModified(), !c.bClosed);
        EXPECT_EQ(ReadBytes(Book()) == before, !c.bClosed);
        EXPECT_FALSE(Manager().IsWaitingForLock());
        EXPECT_TRUE(m_alerts.m_events.empty());
        // Nothing is left pending: with the lock free the window closes after a save.
        held.Release();
        if (!c.bClosed) {
            AnswerSaveQuestion(QMessageBox::Yes, "Save changes to book.mtx?");
            EXPECT_TRUE(Frame()->close());
            EXPECT_EQ(OnDisk().m_matrix[1].m_nRows, 2);
        }
    }
}

// The race of the issue, for real: a tessarin-cli run holds the lock (stopped in
// the middle of its script) when the window's Save starts. The run goes on a
// moment later (from another thread, so a window that stopped on the lock would
// still be raced), saves slot C and exits 0. The window must then ask, every
// time, and its Cancel and Reload must keep the run's C.
TEST_F(CSaveLockTest, SaveRacingATessarinCliRunNeverDropsItsChange)
{
    StartOnBook();
    TolerateModal("lockWait");
    const int nDelaysMs[] = { 0, 40, 150, 400 };
    const CDocumentManager::EStaleAnswer answers[] = { CDocumentManager::EStaleAnswer::Cancel,
                                                       CDocumentManager::EStaleAnswer::Reload,
                                                       CDocumentManager::EStaleAnswer::SaveAnyway };
    int nRounds = 0, nLost = 0, nAsked = 0;
    for (const auto answer : answers) {
        for (const int nDelayMs : nDelaysMs) {
            SCOPED_TRACE("round " + std::to_string(nRounds) + ", input after " + std::to_string(nDelayMs) + " ms");
            // In step with the file, with a change of our own.
            Manager().SetReloadQuestion([](const QString&) { return true; });
            ASSERT_TRUE(Manager().OnFileReload());
            ChangeWorkbook();
            int nQuestions = 0;
            Manager().SetStaleQuestion([&](const QString& strText) {
                ++nQuestions;
                EXPECT_EQ(strText.toStdString().rfind("book.mtx has been changed by another program", 0), 0u);
                return answer;
            });

            const int nValue = 100 + nRounds;
            CCliRun run(Book(), "C", nValue);
            ASSERT_TRUE(run.WaitUntilItHoldsTheLock(Book()));
            run.Pause();
            std::thread feeder([&run, nDelayMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(nDelayMs));
                run.Resume();
            });
            Action(ID_FILE_SAVE)->trigger();
            feeder.join();
            EXPECT_EQ(run.Wait(), 0) << "the run reported no success";
            ++nRounds;

            nAsked += nQuestions;
            EXPECT_EQ(nQuestions, 1);
            const CTessarinDoc disk = OnDisk();
            const bool bRunsC = disk.m_matrix[2].m_nRows == 1 && disk.m_matrix[2].m_elem[0][0].m_num == nValue;
            if (answer == CDocumentManager::EStaleAnswer::SaveAnyway) {
                // Written over with the user's consent: the workbook here, whole.
                EXPECT_FALSE(Doc().IsModified());
                EXPECT_EQ(disk.m_matrix[1].m_nRows, 2);
                EXPECT_EQ(disk.m_matrix[2].m_nRows, Doc().m_matrix[2].m_nRows);
                EXPECT_FALSE(bRunsC);
                continue;
            }
            if (!bRunsC)
                ++nLost;
            EXPECT_TRUE(bRunsC) << "the run's C was written over without a question";
            if (answer == CDocumentManager::EStaleAnswer::Reload) {
                EXPECT_EQ(Doc().m_matrix[2].m_elem[0][0].m_num, nValue);
                EXPECT_FALSE(Doc().IsModified());
            } else {
                EXPECT_TRUE(Doc().IsModified());
            }
        }
    }
    Manager().SetStaleQuestion(nullptr);
    std::printf("[ race     ] %d rounds, the window waited for the run %d times, asked %d times, %d changes lost\n",
                nRounds, ToleratedModalsSeen(), nAsked, nLost);
    EXPECT_EQ(nAsked, nRounds);
    EXPECT_EQ(nLost, 0);
    EXPECT_GT(ToleratedModalsSeen(), 0) << "the window never had to wait: no race was run";
}

// Save As takes the lock of the folder it writes to, waiting as Save does;
// saved as the open workbook itself it is a Save and asks about a change on
// disk, saved as another file it does not.
TEST_F(CSaveLockTest, SaveAsLocksAndAsksAsSaveDoesOntoTheOpenWorkbook)
{
    const struct { const char* pszTarget; int nQuestions; } cases[] = {
        { "book.mtx", 1 },
        { "other.mtx", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTarget);
        StartOnBook();
        // Another program saves slot F into the open workbook.
        CTessarinDoc other = OnDisk();
        other.m_matrix[5] = CMatrix(1, 1);
        std::string strError;
        ASSERT_TRUE(SaveWorkbookFile(other, QFile::encodeName(Book()).toStdString(), &strError)) << strError;
        m_nStaleQuestions = 0;
        AnswerStaleQuestions(CDocumentManager::EStaleAnswer::Cancel);
        m_strNextFile = Path(c.pszTarget);

        CHeldLock held(Book());
        int nWaits = 0;
        ExpectWaitingModal([&](QDialog* pDialog) {
            ++nWaits;
            QTimer::singleShot(100, pDialog, [&] { held.Release(); });
        });
        Action(ID_FILE_SAVE_AS)->trigger();
        EXPECT_EQ(nWaits, 1);
        EXPECT_FALSE(held.TimedOut());
        EXPECT_EQ(m_nStaleQuestions, c.nQuestions);
        EXPECT_EQ(Doc().IsModified(), c.nQuestions == 1) << "cancelled, or saved";
        EXPECT_EQ(OnDisk().m_matrix[5].m_nRows, 1) << "the other program's F in book.mtx";
        if (c.nQuestions == 0) {
            CTessarinDoc saved;
            ASSERT_EQ(LoadWorkbookFile(saved, QFile::encodeName(m_strNextFile).toStdString()), ELoadResult::Ok);
            EXPECT_EQ(saved.m_matrix[1].m_nRows, 2);
            EXPECT_EQ(m_pApp->GetDocManager().GetPathName(), m_strNextFile);
        }
    }
}
