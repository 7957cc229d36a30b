// The core's one way of talking to the user.
//
// The inverse reports a singular matrix and the workbook loader a foreign file
// from inside the core. They do it through this interface, which the window
// program (message boxes), the command-line tool (standard error) and the tests
// (a recorder) each install, so no modal box can block a test and the core stays
// free of any toolkit.
#pragma once

#include <string>

class CAlerts
{
public:
    virtual ~CAlerts() = default;
    // The exclamation sound.
    virtual void Beep() = 0;
    // A message box with an OK button; nStringId names the text in the string table.
    virtual void Message(unsigned nStringId) = 0;
    // A message box with a text made by the caller (the window program's
    // determinant and file messages); the core never calls it.
    virtual void MessageText(const std::string& strText) { (void)strText; }
};

// The installed implementation; until one is installed, alerts go nowhere.
CAlerts& GetAlerts();
// Installs pAlerts (not owned) and returns the previous one; nullptr restores the silent default.
CAlerts* SetAlerts(CAlerts* pAlerts);

// After a checked exact operation: when it overflowed, clears the flag, beeps and
// shows the overflow message, and returns true. The caller then throws the
// result away (the window restores the slot, the command-line tool exits 1).
bool ReportOverflow();
