// CSolveDlg: the right-hand side B of Solve A X = B.
//
// A is the matrix in the grid; B is one of the workbook's slots, picked as Math
// picks its second operand: a list of the defined slots that fit, here those
// with as many rows as A, each with its size ("C [3x1]"), none chosen at first.
// The Solve command sets m_pDoc and A's counts, runs it with exec() and reads
// m_bIncomplete and m_nSource back; the dialog changes nothing.
#pragma once

#include <QDialog>

class CTessarinDoc;
class QComboBox;
class QLabel;

enum : int {
    IDC_SOLVE_B = 122,
    IDC_HELP_SOLVE = 3332,
};

class CSolveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSolveDlg(QWidget* pParent = nullptr);

    const CTessarinDoc* m_pDoc = nullptr; // set by the command before exec()
    int m_nRowsA = 0;                     // A's counts, set by the command
    int m_nColsA = 0;
    short m_nSource = -1;                 // B's slot, set on OK
    short m_bIncomplete = 1;              // set on OK: 1 when no B is chosen

    // Runs once, as the dialog is first shown: fills the list.
    void OnInitDialog();
    void OnOK();
    void OnHelpButton();

    // Every way of confirming (OK, Enter, a test) goes through OnOK.
    void accept() override { OnOK(); }

    QComboBox* SourceBox() const { return m_comboB; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QComboBox* m_comboB = nullptr;
    QLabel* m_labelA = nullptr;
    QLabel* m_labelNone = nullptr;
    bool m_bInitialized = false;
};
