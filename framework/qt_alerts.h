// The window program's alerts: a message box with the application title as
// caption, the exclamation icon and an OK button; the beep is the desktop's.
#pragma once

#include "matrix/alerts.h"

class QWidget;

class CQtAlerts : public CAlerts
{
public:
    void Beep() override;
    void Message(unsigned nStringId) override;
    void MessageText(const std::string& strText) override;
};
