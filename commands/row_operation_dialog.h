// CRowOperationDlg: one row operation on the matrix in the grid, typed
// ("R3 <- R3 - 3 R1") or put together from the kind, the rows and the factor.
//
// The dialog only gathers the text: the view reads and applies it through the
// check it hands in, and the dialog stays open with the reason when that check
// refuses it, so the student can correct the text.
#pragma once

#include <functional>

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

class CRowOperationDlg : public QDialog
{
    Q_OBJECT

public:
    // nRows: the rows offered by the pickers. fnApply applies the text and
    // returns why it could not, or an empty text when it was applied.
    CRowOperationDlg(int nRows, std::function<QString(const QString&)> fnApply, QWidget* pParent = nullptr);

    unsigned m_nHelpContext = 0;

    QLineEdit* OperationEdit() const { return m_editOperation; }
    QLabel* ReasonLabel() const { return m_labelReason; }
    QComboBox* KindCombo() const { return m_comboKind; }
    QComboBox* RowCombo() const { return m_comboRow; }
    QComboBox* OtherCombo() const { return m_comboOther; }
    QLineEdit* FactorEdit() const { return m_editFactor; }

    void accept() override;

private:
    // The pickers written as the text a student would type.
    void ComposeFromPickers();

    std::function<QString(const QString&)> m_fnApply;
    QLineEdit* m_editOperation = nullptr;
    QComboBox* m_comboKind = nullptr;
    QComboBox* m_comboRow = nullptr;
    QComboBox* m_comboOther = nullptr;
    QLineEdit* m_editFactor = nullptr;
    QLabel* m_labelOther = nullptr;
    QLabel* m_labelReason = nullptr;
};
