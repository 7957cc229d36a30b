/*
 * Builds the help window: a text browser showing qrc:/help pages under a fixed toolbar with
 * Contents, Back and Forward. ShowContext turns a context number into a page name through the
 * topic function given at construction and loads that page. It then matches the window's modality
 * to whether some other modal window is showing, and brings the window up.
 */
#include "framework/help_window.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "framework/dialog_frame.h"
#include "framework/help_engine.h"
#include "framework/string_text.h"
#include "framework/tab_order.h"
#include "matrix/string_table.h"

namespace {

// Topic names are relative to the help resources, so inverse.html becomes qrc:/help/inverse.html.
QUrl TopicUrl(const QString& strTopic)
{
    return QUrl(QStringLiteral("qrc:/help/") + strTopic);
}

} // namespace

CHelpWindow::CHelpWindow(std::function<QString(unsigned)> fnTopic, QWidget* pParent)
    : QMainWindow(pParent, Qt::Window), m_fnTopic(std::move(fnTopic)), m_pBrowser(new QTextBrowser(this))
{
    setWindowTitle(LoadQString(IDS_HELP_TITLE));
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setAccessibleName(tr("Help topic"));

    auto* pToolBar = new QToolBar(tr("Help"), this);
    pToolBar->setObjectName(QStringLiteral("helpToolBar"));
    pToolBar->setMovable(false);
    pToolBar->setFloatable(false);
    // Nothing to hide or show on a right click.
    pToolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    pToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* pContents = pToolBar->addAction(tr("&Contents"));
    QAction* pBack = pToolBar->addAction(tr("&Back"));
    QAction* pForward = pToolBar->addAction(tr("&Forward"));
    // Close sits on the window itself rather than the toolbar, so Escape closes the window
    // wherever focus is inside it.
    QAction* pClose = new QAction(this);
    pBack->setShortcut(QKeySequence::Back);
    pForward->setShortcut(QKeySequence::Forward);
    pClose->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(pClose);
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them once there is history to move through.
    pBack->setEnabled(false);
    pForward->setEnabled(false);
    connect(pContents, &QAction::triggered, this, [this] { ShowContext(HELP_CONTEXT_INDEX); });
    connect(pBack, &QAction::triggered, m_pBrowser, &QTextBrowser::backward);
    connect(pForward, &QAction::triggered, m_pBrowser, &QTextBrowser::forward);
    connect(pClose, &QAction::triggered, this, &QWidget::close);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, pBack, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, pForward, &QAction::setEnabled);

    addToolBar(Qt::TopToolBarArea, pToolBar);
    setCentralWidget(m_pBrowser);
    // The toolbar's buttons are tab stops too, before the page, as they read.
    QList<QWidget*> order;
    for (QAction* pAction : { pContents, pBack, pForward }) {
        QWidget* pButton = pToolBar->widgetForAction(pAction);
        // A tool button must accept Tab focus before it can join the chain that SetTabOrder
        // builds.
        pButton->setFocusPolicy(Qt::TabFocus);
        order.append(pButton);
    }
    order.append(m_pBrowser);
    SetTabOrder(order);
    resize(560, 520);
}

void CHelpWindow::ShowContext(unsigned nContext)
{
    m_pBrowser->setSource(TopicUrl(m_fnTopic(nContext)));

    // A dialog running modally would block this window; then it becomes modal
    // over the dialog until it is closed. Modality can change only while hidden.
    bool bOtherModal = false;
    // Any other visible modal top-level window counts, such as a dialog whose Help button made
    // this request.
    for (const QWidget* pWindow : QApplication::topLevelWidgets())
        bOtherModal = bOtherModal || (pWindow != this && pWindow->isVisible() && pWindow->isModal());
    const Qt::WindowModality modality = bOtherModal ? Qt::ApplicationModal : Qt::NonModal;
    // When that dialog has closed, the next request finds no modal window and turns this back into
    // a plain window.
    if (windowModality() != modality) {
        hide();
        // Modal, it is framed as a dialog: nothing to minimize it out of reach.
        setWindowFlags(bOtherModal ? ModalDialogFlags() : Qt::WindowFlags(Qt::Window));
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
}

QString CHelpWindow::CurrentTopic() const
{
    // Only the file name of the loaded URL is returned, so the qrc:/help/ prefix added by TopicUrl
    // is dropped.
    return m_pBrowser->source().fileName();
}
