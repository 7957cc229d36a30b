// CTessarinApp: the application, made once after the QApplication.
//
// It owns the one document, the recent-file list, the document manager, the
// main frame (which holds the one view) and the help window, and handles the
// commands no window takes: File New and Open, Save and Save As, the recent
// files, About and the help commands. InitInstance starts the program in the
// order of the old start-up: grey windows and dialogs, the recent-file list
// from the profile, the frame and view, then a new workbook or the one named on
// the command line. The same document, frame and view serve every New and Open.
//
// With bInstallServices the message boxes (CQtAlerts) and the help window are
// installed as the program's alerts and help handler; tests leave it off and
// keep their recorders.
#pragma once

#include <memory>

#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "framework/document_manager.h"
#include "framework/help_engine.h"
#include "framework/qt_alerts.h"
#include "framework/recent_files.h"
#include "matrix/document.h"

class CHelpWindow;
class CMainFrame;
class QWidget;

class CTessarinApp : public QObject
{
    Q_OBJECT

public:
    explicit CTessarinApp(bool bInstallServices = true,
                          const QString& strProfilePath = CRecentFileList::DefaultProfilePath());
    ~CTessarinApp() override;

    // The whole text after the program name, one argument after another with
    // single spaces between: one workbook path, or empty.
    static QString CommandLineFromArguments(const QStringList& arguments);

    // Always true: a file that cannot be opened leaves a new workbook instead.
    bool InitInstance(const QString& strCommandLine);

    CTessarinDoc& GetDocument() { return m_doc; }
    CRecentFileList& GetRecentFiles() { return m_recentFiles; }
    CDocumentManager& GetDocManager() { return m_docManager; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    // Made on the first help request.
    CHelpWindow* GetHelpWindow() const { return m_pHelpWindow.get(); }

    // The application's commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenRecentFile(unsigned nId); // ID_FILE_MRU_FILE1..4
    // Open was given a Matrix Market file: asks whether to import it into the
    // selected slot, and does; false when declined.
    bool OfferImport(const QString& strPath);
    // The frame is closing: the save question; false keeps it open.
    bool OnFrameClose();

    void OnAppAbout();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    void OnContextHelp();
    // The help handler: opens the help window at nContext's topic.
    void ShowHelp(unsigned nContext);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // Every window and dialog of the program on this face colour with this
    // text, as long as the desktop's palette is a light one; followed when it changes.
    void SetDialogBkColor(const QColor& crBackground, const QColor& crText);
    void ApplyDialogBkColor(QWidget* pWnd) const;
    // The palette a window of the program takes under the desktop's palette:
    // the face colour and its text over a light desktop palette, the desktop's
    // own over a dark one.
    static QPalette DialogPalette(const QPalette& palDesktop, const QColor& crBackground, const QColor& crText);
    static QPalette DesktopPalette();
    void OnDocumentChanged();

    CTessarinDoc m_doc;
    CRecentFileList m_recentFiles;
    CDocumentManager m_docManager;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CHelpWindow> m_pHelpWindow;
    CQtAlerts m_alerts;
    bool m_bInstallServices;
    CAlerts* m_pOldAlerts = nullptr;
    HelpHandler m_oldHelpHandler;
    QColor m_crDialogBk;
    QColor m_crDialogText;
    bool m_bFaceSet = false;
};
