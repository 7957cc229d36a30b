// CCopyDlg: the target slot of Clone.
//
// Offers all sixteen letters, defined or not, the selected slot included, and
// starts with none chosen. The Clone command runs it with exec() and reads
// m_nTarget: 0 for A to 15 for P, -1 when OK was pressed without a choice.
#pragma once

#include <QDialog>

class QComboBox;

enum : int {
    IDC_TARGET = 121,
    IDC_HELP_COPY = 3329,
};

class CCopyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCopyDlg(QWidget* pParent = nullptr);

    short m_nTarget = -1;

    void OnOK();
    void OnHelpButton();

    // Every way of confirming (OK, Enter, a test) goes through OnOK.
    void accept() override { OnOK(); }

    QComboBox* TargetBox() const { return m_comboTarget; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QComboBox* m_comboTarget = nullptr;
    bool m_bInitialized = false;
};
