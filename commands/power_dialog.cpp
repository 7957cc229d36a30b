/*
 * Builds the modal dialog that asks for the whole exponent K and hands it back through m_nPower.
 * The field is filled from m_nPower only on the first show, so the caller sets m_nPower before
 * exec() and reads it afterwards. While the text fails the validator, OK stays grayed. Every
 * confirmation ends in OnOK, which checks the text again and stores it only when it is acceptable.
 */
#include "commands/power_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/help_engine.h"

namespace {
// The dialog's helpContext property and the Help button share this one id, so both open the same
// topic.
const unsigned kHelpContextPower = HID_BASE_RESOURCE + IDD_POWER;
}

CPowerDlg::CPowerDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("Power"));
    setObjectName(QStringLiteral("IDD_POWER"));
    setProperty("helpContext", kHelpContextPower);

    // Creation order is the tab order: K, OK, Cancel, Help.
    const CDialogUnits du(font());
    auto* pLabel = new QLabel(tr("A to the power &K:"), this);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(du.Rect(8, 12, 70, 10));
    m_editPower = new QLineEdit(this);
    m_editPower->setObjectName(QStringLiteral("IDC_POWER"));
    m_editPower->setGeometry(du.Rect(80, 10, 76, 12));
    // 18 digits always fit the 64-bit exponent.
    m_editPower->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{1,18}")), m_editPower));
    pLabel->setBuddy(m_editPower);
    auto* pNote = new QLabel(tr("A whole number. K = 0 gives the identity; K < 0 a power of the inverse."), this);
    pNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pNote->setWordWrap(true);
    pNote->setGeometry(du.Rect(8, 30, 150, 20));
    m_buttonOk = new QPushButton(tr("OK"), this);
    m_buttonOk->setObjectName(QStringLiteral("IDOK"));
    m_buttonOk->setGeometry(du.Rect(166, 8, 50, 14));
    m_buttonOk->setDefault(true);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    pCancel->setGeometry(du.Rect(166, 26, 50, 14));
    auto* pHelp = new QPushButton(tr("&Help"), this);
    pHelp->setObjectName(QStringLiteral("IDC_HELP_POWER"));
    pHelp->setGeometry(du.Rect(166, 44, 50, 14));
    setFixedSize(du.Size(224, 64));
    WidenToFitTexts(this);

    // Partial texts such as "-" or an empty field are not acceptable, so OK stays grayed until at
    // least one digit follows the optional sign.
    connect(m_editPower, &QLineEdit::textChanged, this,
            [this] { m_buttonOk->setEnabled(m_editPower->hasAcceptableInput()); });
    connect(m_buttonOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pHelp, &QPushButton::clicked, this, [this] { OnHelpButton(); });
}

void CPowerDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // showEvent runs on every show; the flag limits the filling to the first one, so a reshow
    // keeps what was typed.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    // With the default m_nPower of 2 the field opens as "2", selected, so the first keystroke
    // replaces it.
    m_editPower->setText(QString::number(m_nPower));
    m_editPower->selectAll();
    m_editPower->setFocus(Qt::TabFocusReason);
}

void CPowerDlg::OnOK()
{
    // Enter reaches here even while OK is grayed.
    if (!m_editPower->hasAcceptableInput())
        return;
    // Acceptable text is an optional minus and 1 to 18 digits, so the conversion always yields the
    // typed value; "-0" gives 0.
    m_nPower = m_editPower->text().toLongLong();
    QDialog::accept();
}

void CPowerDlg::OnHelpButton()
{
    WinHelp(kHelpContextPower);
}
