// The window program's alerts: a message box with the application title as
// caption, the exclamation icon and an OK button; the beep is the desktop's.
#pragma once

#include "matrix/alerts.h"

class QMessageBox;

class CQtAlerts : public CAlerts
{
public:
    void Beep() override;
    void Message(unsigned nStringId) override;
    void MessageText(const std::string& strText) override;
};

// Widens a message box, once its caption is set, so that a window manager's
// title bar shows the whole caption beside its icon and buttons.
void FitCaptionWidth(QMessageBox& box);
