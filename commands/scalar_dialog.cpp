/*
 * Builds the modal dialog that takes the scalar for Multiply by a scalar as free text. On the
 * first show the field is filled from m_strScalar, and on confirmation the field is copied back
 * into it. Widgets are created in layout order and the tab order is then set explicitly. OK, Enter
 * and a programmatic accept all end in OnOK.
 */
#include "commands/scalar_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/help_engine.h"
#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/tab_order.h"

namespace {
const unsigned kHelpContextScalar = HID_BASE_RESOURCE + IDD_SCALAR;
}

CScalarDlg::CScalarDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("Scalar Multiply"));
    setObjectName(QStringLiteral("IDD_SCALAR"));
    setProperty("helpContext", kHelpContextScalar);

    // The tab order is the reading order: the number, then Help, Cancel and OK
    // from the left. The number has the first focus.
    const CDialogUnits du(font());
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setGeometry(du.Rect(143, 52, 50, 14));
    pOk->setDefault(true);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    pCancel->setGeometry(du.Rect(83, 52, 50, 14));
    m_editScalar = new QLineEdit(this);
    m_editScalar->setObjectName(QStringLiteral("IDC_SCALAR"));
    m_editScalar->setGeometry(du.Rect(48, 16, 120, 12));
    auto* pLabel = new QLabel(tr("Multiply by:"), this);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(du.Rect(4, 20, 40, 8));
    auto* pHelp = new QPushButton(tr("&Help"), this);
    pHelp->setObjectName(QStringLiteral("IDC_HELP_SCALAR"));
    pHelp->setGeometry(du.Rect(25, 52, 50, 14));
    setFixedSize(du.Size(219, 78));
    WidenToFitTexts(this);
    m_editScalar->setAccessibleName(tr("Multiply by"));
    pLabel->setBuddy(m_editScalar);
    // OK was created first, so without this call tabbing would begin at OK rather than at the
    // number.
    SetTabOrder({ m_editScalar, pHelp, pCancel, pOk });

    connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pHelp, &QPushButton::clicked, this, [this] { OnHelpButton(); });
}

void CScalarDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // Only the first show fills the field, so a reshow keeps what was typed.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    // OK takes the focus only when OnInitDialog returns true; it returns false, so the focus stays
    // in the number field it set.
    if (OnInitDialog())
        findChild<QPushButton*>(QStringLiteral("IDOK"))->setFocus(Qt::TabFocusReason);
}

bool CScalarDlg::OnInitDialog()
{
    // fromStdString reads the bytes as UTF-8, and toStdString in OnOK writes UTF-8 back, so text
    // round-trips in the same encoding.
    m_editScalar->setText(QString::fromStdString(m_strScalar));
    m_editScalar->setFocus(Qt::OtherFocusReason);
    return false;
}

void CScalarDlg::OnOK()
{
    // The text is stored untrimmed and unchecked; an empty field gives an empty string.
    m_strScalar = m_editScalar->text().toStdString();
    QDialog::accept();
}

void CScalarDlg::OnHelpButton()
{
    WinHelp(kHelpContextScalar);
}
