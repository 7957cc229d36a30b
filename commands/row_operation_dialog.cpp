/*
 * Builds a modal dialog where one row operation is either typed or assembled from pickers for
 * kind, row, other row and factor; any picker change rewrites the text. Apply passes the text to
 * the callback supplied by the caller. An empty reply closes the dialog; any other reply is shown
 * in the reason label and the dialog stays open for correction. The Help button reads
 * m_nHelpContext when pressed, so it may be set after construction.
 */
#include "commands/row_operation_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/dialog_frame.h"
#include "framework/help_engine.h"

namespace {
// These values follow the kind combo's item order, so currentIndex is compared with them directly.
enum { kSwap, kScale, kAdd };
}

CRowOperationDlg::CRowOperationDlg(int nRows, std::function<QString(const QString&)> fnApply, QWidget* pParent)
    : QDialog(pParent, ModalDialogFlags()), m_fnApply(std::move(fnApply))
{
    setWindowTitle(tr("Row Operation"));
    setObjectName(QStringLiteral("IDD_ROWOPERATION"));

    m_editOperation = new QLineEdit(this);
    m_editOperation->setObjectName(QStringLiteral("operation"));
    m_editOperation->setPlaceholderText(tr("R3 <- R3 - 3 R1"));
    // The operation field is wide enough for about 32 digits, which holds a typical operation
    // text.
    m_editOperation->setMinimumWidth(m_editOperation->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32);
    auto* pHint = new QLabel(tr("Swap: R1 <-> R3   Scale: R2 <- (1/2) R2 or R2 <- R2 / 2   "
                                "Add a multiple: R3 <- R3 - 3 R1"),
                             this);
    pHint->setWordWrap(true);

    m_comboKind = new QComboBox(this);
    m_comboKind->addItems({ tr("Swap two rows"), tr("Scale a row"), tr("Add a multiple of a row") });
    m_comboRow = new QComboBox(this);
    m_comboOther = new QComboBox(this);
    // Items are labelled R1 to RnRows, so a picker's index plus one is the row number that
    // ComposeFromPickers writes.
    for (int r = 1; r <= nRows; ++r) {
        m_comboRow->addItem(tr("R%1").arg(r));
        m_comboOther->addItem(tr("R%1").arg(r));
    }
    // The second picker starts on R2 so the first composed text does not name the same row twice;
    // with a single row, both pickers use R1.
    m_comboOther->setCurrentIndex(nRows > 1 ? 1 : 0);
    m_editFactor = new QLineEdit(QStringLiteral("1"), this);
    m_labelOther = new QLabel(tr("&With row:"), this);
    m_labelOther->setBuddy(m_comboOther);

    // Wrong or refused texts are said here, in the dialog, so they can be corrected.
    m_labelReason = new QLabel(this);
    m_labelReason->setObjectName(QStringLiteral("reason"));
    m_labelReason->setWordWrap(true);
    m_labelReason->setTextFormat(Qt::PlainText);
    m_labelReason->hide();

    auto* pForm = new QFormLayout;
    pForm->addRow(tr("&Operation:"), m_editOperation);
    pForm->addRow(QString(), pHint);
    pForm->addRow(tr("&Kind:"), m_comboKind);
    pForm->addRow(tr("&Row:"), m_comboRow);
    pForm->addRow(m_labelOther, m_comboOther);
    pForm->addRow(tr("&Factor:"), m_editFactor);

    auto* pButtons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    pButtons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));
    // accepted goes to the override rather than QDialog::accept, so Apply always runs the
    // callback's check first.
    connect(pButtons, &QDialogButtonBox::accepted, this, &CRowOperationDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pButtons, &QDialogButtonBox::helpRequested, this, [this] { WinHelp(m_nHelpContext); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_labelReason);
    pLayout->addWidget(pButtons);

    auto compose = [this] { ComposeFromPickers(); };
    // The factor is tied to textEdited only, so programmatic setText does not recompose. Typing in
    // the operation field triggers nothing; its text is replaced only when a picker or the factor
    // is edited.
    connect(m_comboKind, &QComboBox::currentIndexChanged, this, compose);
    connect(m_comboRow, &QComboBox::currentIndexChanged, this, compose);
    connect(m_comboOther, &QComboBox::currentIndexChanged, this, compose);
    connect(m_editFactor, &QLineEdit::textEdited, this, compose);
    // The dialog opens on "Add a multiple"; with three rows and factor "1" the text reads "R1 <-
    // R1 + (1) R2".
    m_comboKind->setCurrentIndex(kAdd);
    ComposeFromPickers();
    m_editOperation->setFocus(Qt::OtherFocusReason);
    m_editOperation->selectAll();
}

void CRowOperationDlg::ComposeFromPickers()
{
    const int nKind = m_comboKind->currentIndex();
    // Scale needs no second row and Swap needs no factor, so those controls are grayed for those
    // kinds.
    m_labelOther->setEnabled(nKind != kScale);
    m_comboOther->setEnabled(nKind != kScale);
    m_editFactor->setEnabled(nKind != kSwap);
    const QString strRow = QStringLiteral("R%1").arg(m_comboRow->currentIndex() + 1);
    const QString strOther = QStringLiteral("R%1").arg(m_comboOther->currentIndex() + 1);
    const QString strFactor = m_editFactor->text().trimmed();
    QString str;
    switch (nKind) {
    case kSwap:
        str = strRow + QStringLiteral(" <-> ") + strOther;
        break;
    case kScale:
        // For row 2 and factor "1/2" this gives "R2 <- (1/2) R2".
        str = strRow + QStringLiteral(" <- (") + strFactor + QStringLiteral(") ") + strRow;
        break;
    // This branch covers kAdd. The factor is kept in parentheses so a negative one reads "R3 <- R3
    // + (-3) R1".
    default:
        str = strRow + QStringLiteral(" <- ") + strRow + QStringLiteral(" + (") + strFactor + QStringLiteral(") ") +
              strOther;
        break;
    }
    m_editOperation->setText(str);
}

void CRowOperationDlg::accept()
{
    // Without a callback the reply is empty, so Apply simply closes the dialog.
    const QString strWhy = m_fnApply ? m_fnApply(m_editOperation->text()) : QString();
    if (strWhy.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The label was set to plain text, so a reason containing markup characters is shown
    // literally; focus then returns to the operation text for correction.
    m_labelReason->setText(strWhy);
    m_labelReason->show();
    m_editOperation->setFocus(Qt::OtherFocusReason);
}
