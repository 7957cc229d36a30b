// The one fixture of the window program's tests.
//
// The application runs on the offscreen platform with its settings in a
// temporary folder (see gui_main.cpp). Beeps, messages and help requests are
// recorded in order instead of shown. A modal dialog that a test did not ask for
// fails the test and is closed; a test that expects one queues a handler with
// ExpectModal, which gets the dialog when it opens, or with ExpectActiveModal,
// which gets it once it is the active window; a dialog that waits for
// something else (the workbook lock) is met with ExpectWaitingModal and may
// stay open. ShowActive brings up a window the
// way a user's click does, so that focus changes reach its controls.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "framework/help_engine.h"
#include "framework/wait_cursor.h"
#include "matrix/alerts.h"
#include "matrix/document.h"
#include "matrix/string_table.h"
#include "tests/support/recording_alerts.h"
#include "ui/main_view.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The form's private state, for the tests to read and set.
class CMainViewTestAccess
{
public:
    explicit CMainViewTestAccess(CMainView& view)
        : m_work(view.m_work), m_editDescription(view.m_editDescription), m_comboRows(view.m_comboRows),
          m_comboColumns(view.m_comboColumns), m_listMatrices(view.m_listMatrices),
          m_buttonUpdate(view.m_buttonUpdate), m_buttonRestore(view.m_buttonRestore), m_crFace(view.FaceColour()),
          m_crWindow(view.WindowColour()), m_crFrame(view.FrameColour()), m_crFocus(view.FocusColour()),
          m_strNote(view.m_strNote)
    {
    }

    CMatrix& m_work;
    QLineEdit* const m_editDescription;
    QComboBox* const m_comboRows;
    QComboBox* const m_comboColumns;
    QListWidget* const m_listMatrices;
    QPushButton* const m_buttonUpdate;
    QPushButton* const m_buttonRestore;
    const QColor m_crFace;
    const QColor m_crWindow;
    const QColor m_crFrame;
    const QColor m_crFocus;
    QString& m_strNote; // the last status bar note
};

template <class TPointer>
CMainViewTestAccess Access(const TPointer& pView)
{
    return CMainViewTestAccess(*pView);
}

class CGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldHelp = SetHelpHandler([this](unsigned nContext) { m_helpRequests.push_back(nContext); });
        m_pModalWatch = new QTimer;
        m_pModalWatch->setInterval(20);
        QObject::connect(m_pModalWatch, &QTimer::timeout, [this] { CheckModal(); });
        m_pModalWatch->start();
    }

    void TearDown() override
    {
        delete m_pModalWatch;
        SetHelpHandler(m_oldHelp);
        EXPECT_TRUE(m_expectedModals.empty()) << "a dialog the test waited for never opened";
    }

    // The next modal dialog is handed to fn, which must close it (accept/reject).
    void ExpectModal(std::function<void(QDialog*)> fn) { m_expectedModals.push_back({ std::move(fn), false }); }

    // As ExpectModal, but fn may leave the dialog open, for it to close itself
    // later; until then it is not taken for an unexpected dialog.
    void ExpectWaitingModal(std::function<void(QDialog*)> fn)
    {
        m_expectedModals.push_back({ std::move(fn), true });
    }

    // Dialogs of this object name come and go on their own during the test
    // (the workbook lock's wait); they are counted, never handled.
    void TolerateModal(const char* pszObjectName) { m_strTolerated = QString::fromLatin1(pszObjectName); }
    int ToleratedModalsSeen() const { return m_nToleratedSeen; }

    // As ExpectModal, once the dialog is the active window; one that never
    // becomes active fails the test and is closed.
    void ExpectActiveModal(std::function<void(QDialog*)> fn)
    {
        ExpectModal([fn = std::move(fn)](QDialog* pDialog) {
            if (!WaitUntilActive(pDialog)) {
                ADD_FAILURE() << "the dialog never became the active window: " << pDialog->windowTitle().toStdString();
                pDialog->reject();
                return;
            }
            fn(pDialog);
        });
    }

    // Lets events run until pWnd is the active window, two seconds at most.
    static bool WaitUntilActive(QWidget* pWnd)
    {
        QElapsedTimer timer;
        timer.start();
        while (!pWnd->isActiveWindow() && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return pWnd->isActiveWindow();
    }

    // Shows a top-level window and makes it the active window.
    static bool ShowActive(QWidget* pWnd)
    {
        pWnd->show();
        pWnd->activateWindow();
        return WaitUntilActive(pWnd);
    }

    // A modal dialog's frame: caption, system menu and close button only. A
    // window that names none of these gets every button from the window manager.
    static void ExpectModalFrame(const QWidget* pWnd, bool bFixedSize)
    {
        const std::string strName = pWnd->windowTitle().toStdString();
        const Qt::WindowFlags flags = pWnd->windowFlags();
        EXPECT_EQ(pWnd->windowType(), Qt::Dialog) << strName;
        EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint))
            << strName;
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << strName;
        if (bFixedSize) {
            EXPECT_EQ(pWnd->minimumSize(), pWnd->maximumSize()) << strName;
        }
    }

    CRecordingAlerts m_alerts;
    std::vector<unsigned> m_helpRequests;

private:
    void CheckModal()
    {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDialog || !pDialog->isVisible() || pDialog == m_pWaiting)
            return;
        if (!m_strTolerated.isEmpty() && pDialog->objectName() == m_strTolerated) {
            if (pDialog != m_pTolerated)
                ++m_nToleratedSeen;
            m_pTolerated = pDialog;
            return;
        }
        if (m_expectedModals.empty()) {
            ADD_FAILURE() << "unexpected modal dialog: " << pDialog->windowTitle().toStdString();
            pDialog->reject();
            return;
        }
        auto expected = std::move(m_expectedModals.front());
        m_expectedModals.pop_front();
        if (expected.second)
            m_pWaiting = pDialog;
        expected.first(pDialog);
    }

    HelpHandler m_oldHelp;
    QTimer* m_pModalWatch = nullptr;
    // Each handler, and whether its dialog may stay open.
    std::deque<std::pair<std::function<void(QDialog*)>, bool>> m_expectedModals;
    QPointer<QDialog> m_pWaiting;
    QString m_strTolerated;
    QPointer<QDialog> m_pTolerated;
    int m_nToleratedSeen = 0;
};

// The form over a new workbook, shown and active, as the program starts it.
class CViewTest : public CGuiTest
{
protected:
    void SetUp() override
    {
        CGuiTest::SetUp();
        m_doc.OnNewDocument();
        m_pView = std::make_unique<CMainView>(m_doc);
        m_pView->resize(m_pView->sizeHint());
        ASSERT_TRUE(ShowActive(m_pView.get()));
        m_pView->OnInitialUpdate();
    }

    void TearDown() override
    {
        // Hidden first, so the focus leaves its field while the whole view still exists.
        if (m_pView)
            m_pView->hide();
        m_pView.reset();
        EXPECT_EQ(WaitCursorCount(), 0);
        CGuiTest::TearDown();
    }

    CTessarinDoc m_doc;
    std::unique_ptr<CMainView> m_pView;
};
