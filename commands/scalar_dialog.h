// CScalarDlg: the scalar of Multiply by a scalar, as free text.
//
// The text is neither limited nor checked here: the command hands m_strScalar,
// exactly as typed (empty included), to the element parser.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

enum : int {
    IDC_SCALAR = 120,
    IDC_HELP_SCALAR = 3331,
};

class CScalarDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CScalarDlg(QWidget* pParent = nullptr);

    std::string m_strScalar;

    // Runs once, as the dialog is first shown; puts the focus into the text.
    bool OnInitDialog();
    void OnOK();
    void OnHelpButton();

    // Every way of confirming (OK, Enter, a test) goes through OnOK.
    void accept() override { OnOK(); }

    QLineEdit* ScalarEdit() const { return m_editScalar; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QLineEdit* m_editScalar = nullptr;
    bool m_bInitialized = false;
};
