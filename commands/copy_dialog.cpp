/*
 * Builds the Clone target dialog from dialog-unit coordinates and offers the letters A to P at
 * combo indexes 0 to 15, so an index is a slot number. On the first show, showEvent copies
 * m_nTarget into the list. Every confirmation goes through OnOK, which writes the index back and
 * then closes. Cancel leaves m_nTarget as it was.
 */
#include "commands/copy_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/help_engine.h"
#include "framework/tab_order.h"

namespace {
// This one context serves both the helpContext property and the Help button; HelpTopicForContext
// maps it to "copy_dialog.html".
const unsigned kHelpContextCopy = HID_BASE_RESOURCE + IDD_COPY;
}

CCopyDlg::CCopyDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("Copy a matrix"));
    setObjectName(QStringLiteral("IDD_COPY"));
    setProperty("helpContext", kHelpContextCopy);

    // The tab order is the reading order: the letters, then Help, Cancel and OK
    // from the left. The first focus stays OK's, as the template had it.
    const CDialogUnits du(font());
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setGeometry(du.Rect(184, 56, 50, 14));
    pOk->setDefault(true);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    pCancel->setGeometry(du.Rect(98, 56, 50, 14));
    m_comboTarget = new QComboBox(this);
    m_comboTarget->setObjectName(QStringLiteral("IDC_TARGET"));
    for (char ch = 'A'; ch <= 'P'; ++ch)
        m_comboTarget->addItem(QString(QChar::fromLatin1(ch)));
    // Adding the first item to an empty QComboBox selects it, so the selection is reset here to
    // make the dialog start with no letter chosen.
    m_comboTarget->setCurrentIndex(-1);
    PlaceDropDownList(m_comboTarget, du, 132, 16, 28, 120);
    auto* pLabel = new QLabel(tr("Copy the currently selected matrix to:"), this);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(du.Rect(4, 16, 124, 8));
    auto* pHelp = new QPushButton(tr("&Help"), this);
    pHelp->setObjectName(QStringLiteral("IDC_HELP_COPY"));
    pHelp->setGeometry(du.Rect(16, 56, 50, 14));
    // The template size is set before WidenToFitTexts, because widening scales this width along
    // with every child's horizontal position.
    setFixedSize(du.Size(247, 78));
    WidenToFitTexts(this);
    m_comboTarget->setAccessibleName(tr("Copy to"));
    pLabel->setBuddy(m_comboTarget);
    SetTabOrder({ m_comboTarget, pHelp, pCancel, pOk });

    connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pHelp, &QPushButton::clicked, this, [this] { OnHelpButton(); });
}

void CCopyDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // showEvent runs on every show, and this guard keeps a later show from resetting a choice
    // already made. A value of m_nTarget outside 0 to 15 shows as no choice.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    // The member into the list, then the focus to the first tab stop, OK.
    m_comboTarget->setCurrentIndex(m_nTarget >= 0 && m_nTarget < m_comboTarget->count() ? m_nTarget : -1);
    findChild<QPushButton*>(QStringLiteral("IDOK"))->setFocus(Qt::TabFocusReason);
}

void CCopyDlg::OnOK()
{
    // An unchosen list gives -1, so OK without a choice reports -1 as the header says.
    m_nTarget = static_cast<short>(m_comboTarget->currentIndex());
    // QDialog::accept is called directly because this->accept is overridden to call OnOK, which
    // would recurse.
    QDialog::accept();
}

void CCopyDlg::OnHelpButton()
{
    WinHelp(kHelpContextCopy);
}
