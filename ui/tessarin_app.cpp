#include "ui/tessarin_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include "framework/dialog_frame.h"
#include "framework/help_window.h"
#include "framework/string_text.h"
#include "framework/svg_icon.h"
#include "matrix/string_table.h"
#include "ui/about_dialog.h"
#include "ui/contrast.h"
#include "ui/command_table.h"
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
    // Windows that outlive this object (the QApplication's) go back to the desktop's colours.
    if (m_bFaceSet) {
        qApp->removeEventFilter(this);
        for (QWidget* pWnd : QApplication::topLevelWidgets())
            pWnd->setPalette(DesktopPalette());
    }
}

void CTessarinApp::SetDialogBkColor(const QColor& crBackground, const QColor& crText)
{
    m_crDialogBk = crBackground;
    m_crDialogText = crText;
    if (!m_bFaceSet) {
        m_bFaceSet = true;
        // Every window as it is made, and all of them again when the desktop's palette changes.
        qApp->installEventFilter(this);
    }
    for (QWidget* pWnd : QApplication::topLevelWidgets())
        ApplyDialogBkColor(pWnd);
}

QPalette CTessarinApp::DesktopPalette()
{
    // No role set: the window takes the application's palette, which is the desktop's.
    QPalette pal = QApplication::palette();
    pal.setResolveMask(0);
    return pal;
}

QPalette CTessarinApp::DialogPalette(const QPalette& palDesktop, const QColor& crBackground, const QColor& crText)
{
    // A dark or high-contrast dark desktop is followed as it is: its own text on
    // the program's grey would be unreadable, and half a grey window jars.
    if (IsDarkPalette(palDesktop))
        return DesktopPalette();
    // Window and Button are the face of every window, dialog and button; the 3D
    // shades follow the face. Entry fields, lists and menus keep their base.
    const QPalette face(crBackground);
    // Grayed text must stand out from the face as well as from the base.
    const QColor crGray(128, 128, 128);
    QPalette pal = DesktopPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Light,
                                               QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            pal.setColor(group, role, face.color(group, role));
        const bool bDisabled = group == QPalette::Disabled;
        pal.setColor(group, QPalette::WindowText, bDisabled ? crGray : crText);
        pal.setColor(group, QPalette::ButtonText, bDisabled ? crGray : crText);
        if (bDisabled)
            pal.setColor(group, QPalette::Text, crGray);
    }
    return pal;
}

void CTessarinApp::ApplyDialogBkColor(QWidget* pWnd) const
{
    pWnd->setPalette(DialogPalette(QApplication::palette(), m_crDialogBk, m_crDialogText));
}

bool CTessarinApp::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Polish) {
        auto* pWnd = qobject_cast<QWidget*>(pObject);
        if (pWnd && pWnd->isWindow())
            ApplyDialogBkColor(pWnd);
    } else if (pEvent->type() == QEvent::ApplicationPaletteChange && pObject == qApp) {
        for (QWidget* pWnd : QApplication::topLevelWidgets())
            ApplyDialogBkColor(pWnd);
    }
    return QObject::eventFilter(pObject, pEvent);
}

QString CTessarinApp::CommandLineFromArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool CTessarinApp::InitInstance(const QString& strCommandLine)
{
    // First, before the view reads its face colour from the palette.
    SetDialogBkColor(QColor(192, 192, 192), Qt::black);
    if (m_bInstallServices) {
        m_pOldAlerts = SetAlerts(&m_alerts);
        m_oldHelpHandler = SetHelpHandler([this](unsigned nContext) { ShowHelp(nContext); });
    }
    QApplication::setWindowIcon(LoadSvgIcon(QStringLiteral(":/icons/tessarin.svg")));

    m_recentFiles.ReadList();

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    m_docManager.SetDialogParent(m_pMainFrame.get());
    m_docManager.SetOnDocumentChanged([this] { OnDocumentChanged(); });
    m_docManager.SetOnTitleChanged([this] { m_pMainFrame->OnUpdateFrameTitle(); });
    m_docManager.SetForeignFile([this](const QString& strPath) { return OfferImport(strPath); });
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

void CTessarinApp::OnFileNew()
{
    m_docManager.OnFileNew();
}

void CTessarinApp::OnFileOpen()
{
    m_docManager.OnFileOpen();
}

void CTessarinApp::OnFileSave()
{
    m_docManager.OnFileSave();
}

void CTessarinApp::OnFileSaveAs()
{
    m_docManager.OnFileSaveAs();
}

void CTessarinApp::OnOpenRecentFile(unsigned nId)
{
    m_docManager.OnOpenRecentFile(static_cast<int>(nId - ID_FILE_MRU_FILE1));
}

bool CTessarinApp::OfferImport(const QString& strPath)
{
    CMainView* pView = m_pMainFrame ? m_pMainFrame->GetActiveView() : nullptr;
    const int nSlot = pView ? pView->GetSelectedSlot() : -1;
    if (nSlot < 0)
        return false;
    QString strText = LoadQString(IDS_IMPORT_FOREIGN);
    strText.replace(QStringLiteral("%s"), QFileInfo(strPath).fileName());
    strText.replace(QStringLiteral("%c"), QChar(QLatin1Char(static_cast<char>('A' + nSlot))));
    QMessageBox box(QMessageBox::Question, LoadQString(AFX_IDS_APP_TITLE), strText,
                    QMessageBox::Yes | QMessageBox::No, m_pMainFrame.get(),
                    ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Yes);
    FitCaptionWidth(box);
    // Declined, the file is opened as any other, and refused as no workbook.
    if (box.exec() != QMessageBox::Yes)
        return false;
    pView->ImportIntoSelectedSlot(strPath);
    return true;
}

bool CTessarinApp::OnFrameClose()
{
    // Closed while a save waits for another run (the session ending, say): the
    // wait ends as its Cancel would, nothing is written, and the window stays
    // with its changes rather than closing on an unfinished save.
    if (m_docManager.IsWaitingForLock()) {
        m_docManager.CancelLockWait();
        return false;
    }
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
