// CMathDlg: the operands of Add, Subtract and Multiply.
//
// Picks two workbook slots and the operator. Source 1 lists the defined slots;
// Source 2 is rebuilt every time it takes the focus and offers only the slots
// whose counts fit Source 1 under the operator button then selected, and it is
// emptied whenever Source 1 or the operator may have changed, so a stale second
// operand can never be confirmed. The dialog never changes the workbook: the Math
// commands (DoMath) set m_pDoc and m_chOperator, run it with exec() and read
// m_bIncomplete, m_nSource1, m_nSource2 and m_chOperator back.
#pragma once

#include <QDialog>

class CTessarinDoc;
class QComboBox;
class QRadioButton;

enum : int {
    IDC_SOURCE2 = 113,
    IDC_SOURCE1 = 114,
    IDC_MINUS = 115,
    IDC_MULTIPLY = 116,
    IDC_PLUS = 117,
    IDC_HELP_MATH = 3330,
};

class CMathDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMathDlg(QWidget* pParent = nullptr);

    QComboBox* m_comboSource2 = nullptr;
    QComboBox* m_comboSource1 = nullptr;
    short m_nOperator = -1;          // 0 Plus, 1 Minus, 2 Multiply, -1 none
    CTessarinDoc* m_pDoc = nullptr;  // set by the command before exec()
    short m_nSource1 = -1;           // slot indexes, set on OK
    short m_nSource2 = -1;
    short m_bIncomplete = 1;         // set on OK: 1 when either source is unchosen
    char m_chOperator = 0;           // '+', '-' or '*'; in from the command, out from OK

    // Runs once, as the dialog is first shown. True lets the first tab stop take the focus.
    bool OnInitDialog();
    void OnSetFocusSource2();
    void OnSetFocusSource1();
    void OnClickedOperator();
    void OnOK();
    void OnHelpButton();

    // Every way of confirming (OK, Enter, a test) goes through OnOK.
    void accept() override { OnOK(); }

    QRadioButton* OperatorButton(int n) const { return m_pOperatorButtons[n]; }

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // m_nOperator to the buttons (bSaveAndValidate false) or back.
    void UpdateData(bool bSaveAndValidate);
    void AddSlot(QComboBox* pCombo, int nSlot);

    QRadioButton* m_pOperatorButtons[3] = {};
    bool m_bInitialized = false;
};
