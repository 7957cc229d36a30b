#include "ui/tessarin_app.h"

#include <QApplication>
#include <QPalette>

#include "commands/command_table.h"
#include "framework/help_window.h"
#include "framework/svg_icon.h"
#include "matrix/string_table.h"
#include "ui/about_dialog.h"
#include "ui/main_frame.h"
#include "ui/main_view.h"

CTessarinApp::CTessarinApp(bool bInstallServices, const QString& strProfilePath)
    : m_recentFiles(strProfilePath), m_docManager(m_doc, m_recentFiles), m_bInstallServices(bInstallServices)
{
}

CTessarinApp::~CTessarinApp()
{
    // The frame and the help window go before the document they show.
    m_pMainFrame.reset();
    m_pHelpWindow.reset();
    if (m_bInstallServices) {
        SetAlerts(m_pOldAlerts);
        SetHelpHandler(m_oldHelpHandler);
    }
}

QString CTessarinApp::CommandLineFromArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool CTessarinApp::InitInstance(const QString& strCommandLine)
{
    if (m_bInstallServices) {
        m_pOldAlerts = SetAlerts(&m_alerts);
        m_oldHelpHandler = SetHelpHandler([this](unsigned nContext) { ShowHelp(nContext); });
    }
    QApplication::setWindowIcon(LoadSvgIcon(QStringLiteral(":/icons/tessarin.svg")));

    // Every dialog on light grey with black text.
    QPalette dialogPalette = QApplication::palette();
    dialogPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    dialogPalette.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(dialogPalette, "QDialog");

    m_recentFiles.ReadList();

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    m_docManager.SetDialogParent(m_pMainFrame.get());
    m_docManager.SetOnDocumentChanged([this] { OnDocumentChanged(); });
    m_docManager.SetOnTitleChanged([this] { m_pMainFrame->OnUpdateFrameTitle(); });
    m_pMainFrame->show();

    if (!strCommandLine.isEmpty())
        m_docManager.OpenDocumentFile(strCommandLine);
    // Also when the named file could not be read at all.
    if (!m_docManager.HasDocument())
        m_docManager.NewDocument();
    return true;
}

void CTessarinApp::OnDocumentChanged()
{
    if (!m_pMainFrame)
        return;
    m_pMainFrame->GetActiveView()->OnInitialUpdate();
    m_pMainFrame->OnUpdateFrameTitle();
    m_pMainFrame->UpdateCmdUI();
}

bool CTessarinApp::OnCmdMsg(unsigned nId)
{
    switch (nId) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_FILE_NEW:
        m_docManager.OnFileNew();
        return true;
    case ID_FILE_OPEN:
        m_docManager.OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        m_docManager.OnFileSave();
        return true;
    case ID_FILE_SAVE_AS:
        m_docManager.OnFileSaveAs();
        return true;
    case ID_FILE_MRU_FILE1:
    case ID_FILE_MRU_FILE2:
    case ID_FILE_MRU_FILE3:
    case ID_FILE_MRU_FILE4:
        m_docManager.OnOpenRecentFile(static_cast<int>(nId - ID_FILE_MRU_FILE1));
        return true;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
        OnHelpIndex();
        return true;
    case ID_HELP_USING:
        OnHelpUsing();
        return true;
    case ID_HELP:
        OnHelp();
        return true;
    case ID_CONTEXT_HELP:
        OnContextHelp();
        return true;
    default:
        return false;
    }
}

bool CTessarinApp::OnFrameClose()
{
    if (!m_docManager.SaveModified())
        return false;
    m_recentFiles.WriteList();
    if (m_pHelpWindow)
        m_pHelpWindow->close();
    return true;
}

void CTessarinApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.exec();
}

void CTessarinApp::OnHelpIndex()
{
    WinHelp(HELP_CONTEXT_INDEX);
}

void CTessarinApp::OnHelpUsing()
{
    WinHelp(HELP_CONTEXT_USING);
}

void CTessarinApp::OnHelp()
{
    WinHelp(m_pMainFrame ? m_pMainFrame->GetHelpContext() : HELP_CONTEXT_INDEX);
}

void CTessarinApp::OnContextHelp()
{
    if (m_pMainFrame)
        m_pMainFrame->EnterHelpMode();
}

void CTessarinApp::ShowHelp(unsigned nContext)
{
    if (!m_pHelpWindow) {
        m_pHelpWindow = std::make_unique<CHelpWindow>(
            [](unsigned n) { return QString::fromLatin1(HelpTopicForContext(n)); });
        m_pHelpWindow->setProperty("helpContext", static_cast<unsigned>(HELP_CONTEXT_USING));
    }
    m_pHelpWindow->ShowContext(nContext);
}
