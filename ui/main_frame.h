// CMainFrame: the main window: menu bar, toolbar and status bar around the form.
//
// It owns the editor view (the central widget) and one QAction per row of the
// command table, from which the menus, the keys and the toolbar are built. A
// command goes where its row says: the view, the frame's own commands (the bars,
// Exit, the panes) or the application (files, help, About). Every action's enable
// rule is evaluated in one place, UpdateCmdUI: before a menu shows, whenever the
// application goes idle, after each command and before an accelerator key is
// matched.
//
// The status bar shows the prompt of the highlighted menu item or toolbar
// button, "For Help, press F1" otherwise, and the CAP, NUM and SCRL panes. Help
// mode (Shift+F1) turns the next click into a request for help on what was
// clicked. Owned by CTessarinApp.
#pragma once

#include <map>
#include <set>

#include <QColor>
#include <QMainWindow>

struct CCommandTargets;
class CMainView;
class CTessarinApp;
class QAction;
class QKeyEvent;
class QLabel;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CTessarinApp& app, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    CMainView* GetActiveView() const { return m_pView; }
    QAction* GetAction(unsigned nId) const;
    QToolBar* GetToolBar() const { return m_wndToolBar; }
    QLabel* GetMessagePane() const { return m_pMessagePane; }
    // Pane 1..3 of the status bar: CAP, NUM, SCRL.
    QLabel* GetIndicator(int nPane) const { return m_pIndicators[nPane - 1]; }

    // Runs a command as a menu item, key or toolbar button would.
    void OnCommand(unsigned nId);
    // The application, this frame and its view, for the command table.
    CCommandTargets GetCommandTargets() const;
    // Enables, grays and checks every action by its rule.
    void UpdateCmdUI();
    // "Tessarin 1.0 - <title>".
    void OnUpdateFrameTitle();

    void EnterHelpMode();
    void ExitHelpMode();
    bool IsInHelpMode() const { return m_bHelpMode; }
    // The help context for F1: the active dialog's, else the focused button's
    // command, else the main window's.
    unsigned GetHelpContext() const;

    // The lock-key panes follow what the platform reports with each key event.
    void UpdateIndicators(const QKeyEvent* pEvent);

    // The frame's commands and their rules (which also set check marks and the
    // recent files' texts).
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnFileReload();
    bool OnUpdateFileReload() const;
    void OnAppExit();
    void OnNextPane();
    bool OnUpdateViewToolbar(QAction* pAction);
    bool OnUpdateViewStatusBar(QAction* pAction);
    bool OnUpdateRecentFile(QAction* pAction);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void CreateActions();
    // The toolbar's pictures in colours that read on the frame's palette.
    void LoadToolbarPictures();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    bool OnHelpModeClick(QWidget* pWidget);
    bool IsInFrame(const QObject* pObject) const;

    CTessarinApp& m_app;
    CMainView* m_pView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    QLabel* m_pMessagePane = nullptr;
    QLabel* m_pIndicators[3] = {};
    std::map<unsigned, QAction*> m_actions;
    // Keys of the accelerator table; a field of the form must not keep them.
    std::set<int> m_acceleratorKeys; // QKeyCombination::toCombined()
    QColor m_crPictureInk, m_crPicturePaper; // the pictures' colours now
    bool m_bHelpMode = false;
    bool m_bCapsLock = false;
    bool m_bNumLock = false;
    bool m_bScrollLock = false;
};
