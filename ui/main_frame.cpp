#include "ui/main_frame.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "framework/document_manager.h"
#include "framework/help_engine.h"
#include "framework/recent_files.h"
#include "framework/string_text.h"
#include "framework/svg_icon.h"
#include "matrix/string_table.h"
#include "ui/command_table.h"
#include "ui/contrast.h"
#include "ui/main_view.h"
#include "ui/tessarin_app.h"

namespace {

// A command's name as a menu text gives it: no mnemonic, no "...", nothing
// from a tab on. The toolbar button's accessible name.
QString CommandName(const QString& strMenuText)
{
    QString strName = strMenuText.section(QLatin1Char('\t'), 0, 0);
    strName.remove(QStringLiteral("..."));
    strName.remove(QLatin1Char('&'));
    return strName.trimmed();
}

// "Fill Identity (Ctrl+Y)" from "Fill Identit&y" and its keys.
QString ToolTipFromMenuText(const QString& strMenuText, const QList<QKeySequence>& keys)
{
    QString strTip = CommandName(strMenuText);
    if (!keys.isEmpty())
        strTip += QStringLiteral(" (%1)").arg(keys.constFirst().toString(QKeySequence::NativeText));
    return strTip;
}

// What a dialog's F1 asks for: its own context, else its Help button's.
bool AskDialogHelp(QWidget* pWindow)
{
    const QVariant context = pWindow->property("helpContext");
    if (context.isValid()) {
        WinHelp(context.toUInt());
        return true;
    }
    for (QPushButton* pButton : pWindow->findChildren<QPushButton*>()) {
        // Found by name: its text is translated.
        if (pButton->objectName().startsWith(QLatin1String("IDC_HELP")) && pButton->isEnabled()) {
            pButton->click();
            return true;
        }
    }
    WinHelp(HELP_CONTEXT_INDEX);
    return true;
}

// The X11 modifier bits of the lock keys, as the key events carry them.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10; // Mod2, where Num Lock lives on common keymaps

} // namespace

CMainFrame::CMainFrame(CTessarinApp& app, QWidget* pParent) : QMainWindow(pParent), m_app(app)
{
    m_pView = new CMainView(app.GetDocument(), this);
    setCentralWidget(m_pView);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    OnUpdateFrameTitle();
    // Room for the form and for the whole toolbar, without its overflow button.
    const QSize size = sizeHint();
    resize(std::max(size.width(), m_wndToolBar->sizeHint().width()), size.height());

    qApp->installEventFilter(this);
    // The idle update: whenever the event loop runs dry.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateCmdUI);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    if (m_bHelpMode)
        QApplication::restoreOverrideCursor();
}

QAction* CMainFrame::GetAction(unsigned nId) const
{
    const auto it = m_actions.find(nId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions()
{
    for (const CCommandInfo& info : g_commands) {
        const unsigned nId = info.nId;
        auto* pAction = new QAction(QCoreApplication::translate("Command", info.pszMenuText), this);
        pAction->setData(nId);
        pAction->setStatusTip(QCoreApplication::translate("Command", info.pszPrompt));
        QList<QKeySequence> keys;
        for (const std::string& strKey : KeysForCommand(nId)) {
            const QKeySequence key = QKeySequence::fromString(QString::fromStdString(strKey), QKeySequence::PortableText);
            keys.append(key);
            m_acceleratorKeys.insert(key[0].toCombined());
        }
        pAction->setShortcuts(keys);
        pAction->setShortcutContext(Qt::WindowShortcut);
        pAction->setToolTip(ToolTipFromMenuText(pAction->text(), keys));
        // A toolbar button is named by its action's icon text: the command's name alone.
        pAction->setIconText(CommandName(pAction->text()));
        if (nId == ID_VIEW_TOOLBAR || nId == ID_VIEW_STATUS_BAR) {
            pAction->setCheckable(true);
            pAction->setChecked(true);
        }
        connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
        // On the frame itself, so the keys of commands without a menu item work too.
        addAction(pAction);
        m_actions[nId] = pAction;
    }
    LoadToolbarPictures();
}

void CMainFrame::LoadToolbarPictures()
{
    // Black on white reads on a light desktop; on a dark one the pictures take its text and window colours.
    const QPalette& pal = palette();
    const bool bDark = IsDarkPalette(pal);
    const QColor crInk = bDark ? pal.color(QPalette::Active, QPalette::ButtonText) : QColor(Qt::black);
    const QColor crPaper = bDark ? pal.color(QPalette::Active, QPalette::Button) : QColor(Qt::white);
    if (crInk == m_crPictureInk && crPaper == m_crPicturePaper)
        return;
    m_crPictureInk = crInk;
    m_crPicturePaper = crPaper;
    for (const CCommandInfo& info : g_commands)
        if (info.pszPicture)
            GetAction(info.nId)->setIcon(LoadSvgIcon(
                QStringLiteral(":/toolbar/%1.svg").arg(QString::fromLatin1(info.pszPicture)), crInk, crPaper));
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange)
        LoadToolbarPictures();
}

void CMainFrame::CreateMenus()
{
    for (const CMenuInfo& info : g_menus) {
        QMenu* pMenu = menuBar()->addMenu(QCoreApplication::translate("Command", info.pszTitle));
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCmdUI);
        connect(pMenu, &QMenu::aboutToHide, this, [this] {
            m_wndStatusBar->clearMessage();
            // Esc leaves a menu opened by its key with the menu bar holding the
            // focus, and the next keys would go nowhere: back to the field.
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget() && menuBar()->hasFocus() && m_pView)
                    m_pView->ReturnFocusFromMenu();
            });
        });
        for (unsigned nId : info.items) {
            if (nId == ID_SEPARATOR) {
                pMenu->addSeparator();
                continue;
            }
            pMenu->addAction(GetAction(nId));
            // The recent files follow the first one, which stands for the list.
            if (nId == ID_FILE_MRU_FILE1)
                for (unsigned nMru = ID_FILE_MRU_FILE2; nMru <= ID_FILE_MRU_FILE4; ++nMru)
                    pMenu->addAction(GetAction(nMru));
        }
    }
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(tr("Toolbar"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar"));
    m_wndToolBar->setMovable(false);
    m_wndToolBar->setFloatable(false);
    m_wndToolBar->setIconSize(QSize(24, 24));
    for (unsigned nId : g_toolbarButtons) {
        if (nId == ID_SEPARATOR)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(GetAction(nId));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = statusBar();
    m_pMessagePane = new QLabel(LoadQString(AFX_IDS_IDLEMESSAGE));
    m_pMessagePane->setObjectName(QStringLiteral("messagePane"));
    m_wndStatusBar->addWidget(m_pMessagePane, 1);
    int nPane = 0;
    for (unsigned nId : g_statusIndicators) {
        if (nId == ID_SEPARATOR)
            continue;
        auto* pLabel = new QLabel;
        // Named by the English text, shown in the user's language.
        pLabel->setObjectName(QString::fromLatin1(LoadString(nId)));
        pLabel->setProperty("indicatorText", LoadQString(nId));
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setMinimumWidth(pLabel->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        m_wndStatusBar->addPermanentWidget(pLabel);
        m_pIndicators[nPane++] = pLabel;
    }
}

CCommandTargets CMainFrame::GetCommandTargets() const
{
    return CCommandTargets{ &m_app, const_cast<CMainFrame*>(this), m_pView };
}

void CMainFrame::OnCommand(unsigned nId)
{
    if (m_bHelpMode) {
        ExitHelpMode();
        WinHelp(HID_BASE_COMMAND + nId);
        return;
    }
    RunCommand(GetCommandTargets(), nId);
    UpdateCmdUI();
}

void CMainFrame::UpdateCmdUI()
{
    const CCommandTargets targets = GetCommandTargets();
    for (const auto& [nId, pAction] : m_actions) {
        const bool bEnable = IsCommandEnabled(targets, nId, pAction);
        // In help mode everything can be picked, to ask about it. Set once, so an
        // unchanged state makes no repaint and the idle loop comes to rest.
        pAction->setEnabled(bEnable || m_bHelpMode);
    }
}

void CMainFrame::OnViewToolbar()
{
    m_wndToolBar->setVisible(m_wndToolBar->isHidden());
}

void CMainFrame::OnViewStatusBar()
{
    m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
}

bool CMainFrame::OnUpdateViewToolbar(QAction* pAction)
{
    if (pAction)
        pAction->setChecked(!m_wndToolBar->isHidden());
    return true;
}

bool CMainFrame::OnUpdateViewStatusBar(QAction* pAction)
{
    if (pAction)
        pAction->setChecked(!m_wndStatusBar->isHidden());
    return true;
}

void CMainFrame::OnFileReload()
{
    m_app.GetDocManager().OnFileReload();
}

bool CMainFrame::OnUpdateFileReload() const
{
    // Only a workbook that has a file can be read again.
    return !m_app.GetDocManager().GetPathName().isEmpty();
}

void CMainFrame::OnAppExit()
{
    close();
}

void CMainFrame::OnNextPane()
{
    // One pane only: nothing to move to.
}

bool CMainFrame::OnUpdateRecentFile(QAction* pAction)
{
    if (!pAction)
        return true;
    const unsigned nId = pAction->data().toUInt();
    const CRecentFileList& recent = m_app.GetRecentFiles();
    const int nIndex = static_cast<int>(nId - ID_FILE_MRU_FILE1);
    const bool bEntry = nIndex < recent.GetSize();
    // With an empty list the first item stays, grayed, under its own name.
    const QString strText = bEntry ? recent.GetMenuText(nIndex)
                                  : QCoreApplication::translate("Command", FindCommand(nId)->pszMenuText);
    if (pAction->text() != strText)
        pAction->setText(strText);
    pAction->setVisible(bEntry || nIndex == 0);
    return bEntry;
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(LoadQString(IDS_WINDOW_TITLE) + QStringLiteral(" - ") + m_app.GetDocManager().GetTitle());
}

void CMainFrame::EnterHelpMode()
{
    if (m_bHelpMode)
        return;
    m_bHelpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    m_pMessagePane->setText(LoadQString(AFX_IDS_HELPMODEMESSAGE));
    UpdateCmdUI();
}

void CMainFrame::ExitHelpMode()
{
    if (!m_bHelpMode)
        return;
    m_bHelpMode = false;
    QApplication::restoreOverrideCursor();
    m_pMessagePane->setText(LoadQString(AFX_IDS_IDLEMESSAGE));
    UpdateCmdUI();
}

unsigned CMainFrame::GetHelpContext() const
{
    const QWidget* pFocus = QApplication::focusWidget();
    if (pFocus && m_pView) {
        if (pFocus == m_pView->GetDlgItem(IDC_UPDATE))
            return HID_BASE_COMMAND + IDC_UPDATE;
        if (pFocus == m_pView->GetDlgItem(IDC_RESTORE))
            return HID_BASE_COMMAND + IDC_RESTORE;
    }
    return HID_BASE_RESOURCE + IDR_MAINFRAME;
}

void CMainFrame::UpdateIndicators(const QKeyEvent* pEvent)
{
    const bool bX11 = QGuiApplication::platformName() == QStringLiteral("xcb");
    const bool bPress = pEvent->type() == QEvent::KeyPress && !pEvent->isAutoRepeat();
    const int nKey = pEvent->key();
    if (bPress && nKey == Qt::Key_ScrollLock)
        m_bScrollLock = !m_bScrollLock;
    if (bX11) {
        // An X key event carries the modifier state from before the key, so the
        // lock key's own press is read at its release.
        if (!(bPress && (nKey == Qt::Key_CapsLock || nKey == Qt::Key_NumLock))) {
            m_bCapsLock = (pEvent->nativeModifiers() & kX11LockMask) != 0;
            m_bNumLock = (pEvent->nativeModifiers() & kX11NumLockMask) != 0;
        }
    } else if (bPress) {
        if (nKey == Qt::Key_CapsLock)
            m_bCapsLock = !m_bCapsLock;
        if (nKey == Qt::Key_NumLock)
            m_bNumLock = !m_bNumLock;
    }
    const bool bStates[3] = { m_bCapsLock, m_bNumLock, m_bScrollLock };
    for (int n = 0; n < 3; ++n) {
        const QString strText = bStates[n] ? m_pIndicators[n]->property("indicatorText").toString() : QString();
        if (m_pIndicators[n]->text() != strText)
            m_pIndicators[n]->setText(strText);
    }
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    ExitHelpMode();
    if (m_app.OnFrameClose())
        pEvent->accept();
    else
        pEvent->ignore();
}

bool CMainFrame::IsInFrame(const QObject* pObject) const
{
    if (!pObject || !pObject->isWidgetType())
        return false;
    const auto* pWidget = static_cast<const QWidget*>(pObject);
    return pWidget->window() == this;
}

bool CMainFrame::eventFilter(QObject* pObject, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::ShortcutOverride: {
        // A field would keep Ctrl+C, Ctrl+Z, Ctrl+A ... for itself; in this window
        // the accelerator table comes first, and the Edit commands reach the
        // focused field through the view.
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const QKeyCombination key(pKey->modifiers() & ~Qt::KeypadModifier, Qt::Key(pKey->key()));
        const bool bOurWindow = pObject == windowHandle() || IsInFrame(pObject);
        if (bOurWindow && m_acceleratorKeys.count(key.toCombined())) {
            // The shortcut is matched next, against the actions' enable states;
            // a key right behind typing must not meet the state of before it.
            UpdateCmdUI();
            pKey->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Every key event reaches its window first, and only once.
        if (!pObject->isWindowType())
            break;
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        UpdateIndicators(pKey);
        if (pEvent->type() != QEvent::KeyPress)
            break;
        if (m_bHelpMode && pKey->key() == Qt::Key_Escape) {
            ExitHelpMode();
            return true;
        }
        if (pKey->key() != Qt::Key_F1 || pKey->modifiers() != Qt::NoModifier)
            break;
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // F1 on a highlighted menu item: help on its command.
            const QAction* pAction = pMenu->activeAction();
            const unsigned nId = pAction ? pAction->data().toUInt() : 0;
            if (nId == 0 || GetAction(nId) != pAction)
                break;
            while (QWidget* pPopup = QApplication::activePopupWidget())
                pPopup->close();
            WinHelp(HID_BASE_COMMAND + nId);
            return true;
        }
        if (pObject == windowHandle())
            break; // the frame's own F1 is the Help command
        for (QWidget* pTop : QApplication::topLevelWidgets())
            if (pTop->windowHandle() == pObject && pTop->isModal())
                return AskDialogHelp(pTop);
        break;
    }
    case QEvent::MouseMove:
        // A grayed menu item cannot be highlighted, but pointing at it still
        // tells what it would do.
        if (auto* pMenu = qobject_cast<QMenu*>(pObject)) {
            const QAction* pAction = pMenu->actionAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
            // After the menu's own handling, which clears the message.
            if (pAction && !pAction->isEnabled() && GetAction(pAction->data().toUInt()) == pAction)
                QTimer::singleShot(0, this, [this, strTip = pAction->statusTip()] { m_wndStatusBar->showMessage(strTip); });
        }
        break;
    case QEvent::MouseButtonPress:
        if (m_bHelpMode && pObject->isWidgetType())
            return OnHelpModeClick(static_cast<QWidget*>(pObject));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(pObject, pEvent);
}

bool CMainFrame::OnHelpModeClick(QWidget* pWidget)
{
    // Menus and toolbar buttons run their command, which asks for help in this mode.
    if (qobject_cast<QMenu*>(pWidget) || qobject_cast<QMenuBar*>(pWidget))
        return false;
    if (auto* pButton = qobject_cast<QToolButton*>(pWidget); pButton && pButton->defaultAction()
                                                             && m_wndToolBar->isAncestorOf(pButton))
        return false;
    if (!IsInFrame(pWidget)) {
        ExitHelpMode();
        return false;
    }
    unsigned nContext = HID_BASE_RESOURCE + IDR_MAINFRAME;
    if (pWidget == m_wndToolBar || m_wndToolBar->isAncestorOf(pWidget))
        nContext = HID_BASE_COMMAND + ID_VIEW_TOOLBAR;
    else if (pWidget == m_wndStatusBar || m_wndStatusBar->isAncestorOf(pWidget))
        nContext = HID_BASE_COMMAND + ID_VIEW_STATUS_BAR;
    ExitHelpMode();
    WinHelp(nContext);
    return true;
}
