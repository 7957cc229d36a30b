/*
 * Builds the modal dialog that picks B for Solve A X = B from the document's stored matrices. On
 * the first show it lists every defined slot whose row count equals A's, tags each item with its
 * slot index, and states in a label whether any slot fits. OK records whether a slot was chosen
 * and which one. m_pDoc and A's counts must be set before exec(), since the list is built from
 * them only once.
 */
#include "commands/solve_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/help_engine.h"
#include "matrix/document.h"

namespace {
const unsigned kHelpContextSolve = HID_BASE_RESOURCE + IDD_SOLVE;
}

CSolveDlg::CSolveDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("Solve A X = B"));
    setObjectName(QStringLiteral("IDD_SOLVE"));
    setProperty("helpContext", kHelpContextSolve);

    // Creation order is the tab order: B, OK, Cancel, Help.
    const CDialogUnits du(font());
    m_labelA = new QLabel(this);
    m_labelA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelA->setGeometry(du.Rect(8, 10, 150, 10));
    auto* pLabelB = new QLabel(tr("&B:"), this);
    pLabelB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabelB->setGeometry(du.Rect(8, 32, 16, 10));
    m_comboB = new QComboBox(this);
    m_comboB->setObjectName(QStringLiteral("IDC_SOLVE_B"));
    PlaceDropDownList(m_comboB, du, 28, 30, 80, 68);
    pLabelB->setBuddy(m_comboB);
    // Said instead of an empty list that gives no reason.
    m_labelNone = new QLabel(this);
    m_labelNone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelNone->setWordWrap(true);
    m_labelNone->setGeometry(du.Rect(8, 48, 150, 20));
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setGeometry(du.Rect(166, 8, 50, 14));
    pOk->setDefault(true);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    pCancel->setGeometry(du.Rect(166, 26, 50, 14));
    auto* pHelp = new QPushButton(tr("&Help"), this);
    pHelp->setObjectName(QStringLiteral("IDC_HELP_SOLVE"));
    pHelp->setGeometry(du.Rect(166, 44, 50, 14));
    setFixedSize(du.Size(224, 72));
    WidenToFitTexts(this);

    connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pHelp, &QPushButton::clicked, this, [this] { OnHelpButton(); });
}

void CSolveDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    OnInitDialog();
    // Focus goes to the list rather than OK because nothing is selected yet.
    m_comboB->setFocus(Qt::TabFocusReason);
}

void CSolveDlg::OnInitDialog()
{
    m_labelA->setText(tr("A: the matrix in the grid [%1x%2]").arg(m_nRowsA).arg(m_nColsA));
    m_comboB->clear();
    // Slot order is the letters' order, as Math's sorted list has it.
    for (int k = 0; m_pDoc && k < 16; ++k) {
        const CMatrix& m = m_pDoc->m_matrix[k];
        // Only the row count must match A's; B's column count is free. For a 3x3 A, slot C holding
        // a 3x1 matrix appears as "C [3x1]" with item data 2.
        if (m.IsDefined() && m.m_nRows == m_nRowsA)
            m_comboB->addItem(QStringLiteral("%1 [%2x%3]").arg(QChar('A' + k)).arg(m.m_nRows).arg(m.m_nCols), k);
    }
    // No item is preselected, so pressing OK without choosing gives m_bIncomplete 1.
    m_comboB->setCurrentIndex(-1);
    if (m_comboB->count() == 0)
        m_labelNone->setText(tr("No stored matrix has as many rows as A (%1): store B with Update first.")
                                 .arg(m_nRowsA));
    else
        m_labelNone->setText(tr("B: a stored matrix with as many rows as A (%1).").arg(m_nRowsA));
}

void CSolveDlg::OnOK()
{
    const int nSel = m_comboB->currentIndex();
    // When nothing is picked, m_nSource keeps the value it had before, -1 unless the caller
    // changed it.
    m_bIncomplete = nSel < 0 ? 1 : 0;
    if (nSel >= 0)
        m_nSource = static_cast<short>(m_comboB->itemData(nSel).toInt());
    QDialog::accept();
}

void CSolveDlg::OnHelpButton()
{
    WinHelp(kHelpContextSolve);
}
