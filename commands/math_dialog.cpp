#include "commands/math_dialog.h"

#include <cstdio>

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/help_engine.h"
#include "framework/tab_order.h"
#include "matrix/document.h"

namespace {

const unsigned kHelpContextMath = HID_BASE_RESOURCE + IDD_MATH;

QLabel* AddStatic(QWidget* pParent, const CDialogUnits& du, const QString& strText, int x, int y, int cx, int cy)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(du.Rect(x, y, cx, cy));
    return pLabel;
}

QPushButton* AddButton(QWidget* pParent, const CDialogUnits& du, const QString& strText, int x, int y)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setGeometry(du.Rect(x, y, 50, 14));
    return pButton;
}

// Inserts keeping the list in alphabetical order, as a sorted combo box of the
// old platform did, and returns the index. Inserting must not select anything.
int AddSortedString(QComboBox* pCombo, const QString& strText)
{
    int nIndex = 0;
    while (nIndex < pCombo->count() && QString::compare(pCombo->itemText(nIndex), strText, Qt::CaseInsensitive) <= 0)
        ++nIndex;
    const bool bNoSelection = pCombo->currentIndex() < 0;
    pCombo->insertItem(nIndex, strText);
    if (bNoSelection)
        pCombo->setCurrentIndex(-1);
    return nIndex;
}

} // namespace

CMathDlg::CMathDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("Math"));
    setObjectName(QStringLiteral("IDD_MATH"));
    setProperty("helpContext", kHelpContextMath);

    // The tab order is the reading order: Source 1, the operator, Source 2,
    // then the buttons from the top, Help, Cancel, OK. The first focus stays
    // Source 2's, as the template's first tab stop had it.
    const CDialogUnits du(font());
    QLabel* pSource1Label = AddStatic(this, du, tr("Source 1:"), 24, 32, 49, 11);
    auto* pGroup = new QGroupBox(tr("Operator"), this);
    pGroup->setGeometry(du.Rect(120, 16, 65, 65));
    static const char* const s_rgszOperators[3] = {QT_TR_NOOP("&Plus"), QT_TR_NOOP("M&inus"), QT_TR_NOOP("&Multiply")};
    static const char* const s_rgszNames[3] = {"IDC_PLUS", "IDC_MINUS", "IDC_MULTIPLY"};
    for (int n = 0; n < 3; ++n) {
        auto* pButton = new QRadioButton(tr(s_rgszOperators[n]), this);
        pButton->setObjectName(QString::fromLatin1(s_rgszNames[n]));
        pButton->setGeometry(du.Rect(133, 30 + 16 * n, 44, 12));
        connect(pButton, &QAbstractButton::clicked, this, [this] { OnClickedOperator(); });
        m_pOperatorButtons[n] = pButton;
    }
    QLabel* pSource2Label = AddStatic(this, du, tr("Source 2:"), 204, 28, 49, 11);
    m_comboSource2 = new QComboBox(this);
    m_comboSource2->setObjectName(QStringLiteral("IDC_SOURCE2"));
    PlaceDropDownList(m_comboSource2, du, 204, 44, 80, 68);
    QPushButton* pOk = AddButton(this, du, tr("OK"), 252, 108);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setDefault(true);
    QPushButton* pCancel = AddButton(this, du, tr("Cancel"), 252, 88);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    m_comboSource1 = new QComboBox(this);
    m_comboSource1->setObjectName(QStringLiteral("IDC_SOURCE1"));
    PlaceDropDownList(m_comboSource1, du, 24, 44, 80, 68);
    QPushButton* pHelp = AddButton(this, du, tr("&Help"), 252, 68);
    pHelp->setObjectName(QStringLiteral("IDC_HELP_MATH"));
    setFixedSize(du.Size(311, 130));
    WidenToFitTexts(this);

    // Named as the labels over them say; the labels are their buddies too, the
    // relation a screen reader reads for a drop-down list that shows a choice.
    m_comboSource1->setAccessibleName(tr("Source 1"));
    m_comboSource2->setAccessibleName(tr("Source 2"));
    pSource1Label->setBuddy(m_comboSource1);
    pSource2Label->setBuddy(m_comboSource2);
    SetTabOrder({ m_comboSource1, m_pOperatorButtons[0], m_pOperatorButtons[1], m_pOperatorButtons[2],
                  m_comboSource2, pHelp, pCancel, pOk });

    connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pHelp, &QPushButton::clicked, this, [this] { OnHelpButton(); });
    m_comboSource2->installEventFilter(this);
    m_comboSource1->installEventFilter(this);
}

void CMathDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    if (OnInitDialog())
        m_comboSource2->setFocus(Qt::TabFocusReason);
}

bool CMathDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // The combo box gets its focus back when its own drop-down list closes; that
    // is not a new visit, and rebuilding then would drop the choice just made.
    if (pEvent->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason) {
        if (pObject == m_comboSource2)
            OnSetFocusSource2();
        else if (pObject == m_comboSource1)
            OnSetFocusSource1();
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CMathDlg::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        m_nOperator = -1;
        for (int n = 0; n < 3; ++n) {
            if (m_pOperatorButtons[n]->isChecked())
                m_nOperator = static_cast<short>(n);
        }
        return;
    }
    for (int n = 0; n < 3; ++n) {
        QRadioButton* pButton = m_pOperatorButtons[n];
        // An exclusive button refuses to be unchecked on its own.
        pButton->setAutoExclusive(false);
        pButton->setChecked(n == m_nOperator);
        pButton->setAutoExclusive(true);
        // The group is one tab stop, as Qt keeps it when a button is clicked:
        // the checked button, or each while none is; the arrows move within it.
        const bool bStop = n == m_nOperator || m_nOperator < 0 || m_nOperator > 2;
        pButton->setFocusPolicy(bStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void CMathDlg::AddSlot(QComboBox* pCombo, int nSlot)
{
    const CMatrix& m = m_pDoc->m_matrix[nSlot];
    char szEntry[256];
    std::snprintf(szEntry, sizeof szEntry, "%c [%dx%d]", 'A' + nSlot, m.m_nRows, m.m_nCols);
    const int nIndex = AddSortedString(pCombo, QString::fromLatin1(szEntry));
    pCombo->setItemData(nIndex, nSlot);
}

bool CMathDlg::OnInitDialog()
{
    UpdateData(false);
    if (m_pDoc) {
        for (int k = 0; k < 16; ++k) {
            if (m_pDoc->m_matrix[k].IsDefined())
                AddSlot(m_comboSource1, k);
        }
    }
    switch (m_chOperator) {
    case '+': m_nOperator = 0; break;
    case '-': m_nOperator = 1; break;
    case '*': m_nOperator = 2; break;
    default: break;
    }
    UpdateData(false);
    return true;
}

void CMathDlg::OnSetFocusSource2()
{
    const int nSel = m_comboSource1->currentIndex();
    m_comboSource2->clear();
    if (nSel < 0 || !m_pDoc)
        return;
    const CMatrix& a = m_pDoc->m_matrix[m_comboSource1->itemData(nSel).toInt()];
    UpdateData(true);
    for (int k = 0; k < 16; ++k) {
        const CMatrix& m = m_pDoc->m_matrix[k];
        const bool bSum = (m_nOperator == 0 || m_nOperator == 1) && a.HasShapeOf(m);
        const bool bProduct = m_nOperator == 2 && a.CanMultiplyBy(m);
        if (bSum || bProduct)
            AddSlot(m_comboSource2, k);
    }
}

void CMathDlg::OnSetFocusSource1()
{
    m_comboSource2->clear();
}

void CMathDlg::OnClickedOperator()
{
    m_comboSource2->clear();
}

void CMathDlg::OnOK()
{
    UpdateData(true);
    switch (m_nOperator) {
    case 0: m_chOperator = '+'; break;
    case 1: m_chOperator = '-'; break;
    case 2: m_chOperator = '*'; break;
    default: break;
    }
    const int s1 = m_comboSource1->currentIndex();
    const int s2 = m_comboSource2->currentIndex();
    if (s1 == -1 || s2 == -1) {
        m_bIncomplete = 1;
    } else {
        m_bIncomplete = 0;
        m_nSource1 = static_cast<short>(m_comboSource1->itemData(s1).toInt());
        m_nSource2 = static_cast<short>(m_comboSource2->itemData(s2).toInt());
    }
    QDialog::accept();
}

void CMathDlg::OnHelpButton()
{
    WinHelp(kHelpContextMath);
}
