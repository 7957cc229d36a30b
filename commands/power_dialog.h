// CPowerDlg: the exponent K of Power.
//
// An integer of at most 18 digits with an optional minus sign (so any K the
// exponent's 64 bits hold); OK is available only while the text is one. The
// Power command sets m_nPower (the last K used), runs it with exec() and reads
// m_nPower back.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

enum : int {
    IDC_POWER = 123,
    IDC_HELP_POWER = 3333,
};

class CPowerDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPowerDlg(QWidget* pParent = nullptr);

    long long m_nPower = 2;

    void OnOK();
    void OnHelpButton();

    // Every way of confirming (OK, Enter, a test) goes through OnOK.
    void accept() override { OnOK(); }

    QLineEdit* PowerEdit() const { return m_editPower; }
    QPushButton* OkButton() const { return m_buttonOk; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QLineEdit* m_editPower = nullptr;
    QPushButton* m_buttonOk = nullptr;
    bool m_bInitialized = false;
};
