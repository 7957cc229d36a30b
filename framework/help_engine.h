// Requests for help by context number. The application installs the help
// window as the handler; tests install a recorder. Context 0 asks for the index.
#pragma once

#include <functional>

enum : unsigned {
    HELP_CONTEXT_INDEX = 0,
    HELP_CONTEXT_USING = 1,

    // A command asks for HID_BASE_COMMAND + its number, a window or dialog for
    // HID_BASE_RESOURCE + its template number.
    HID_BASE_COMMAND = 0x10000,
    HID_BASE_RESOURCE = 0x20000,
    IDR_MAINFRAME = 2,             // the main window and its form
    IDD_ABOUTBOX = 200,
    IDD_MATH = 202,
    IDD_COPY = 203,
    IDD_SCALAR = 205,
    IDD_SOLVE = 206,
    IDD_POWER = 207,
};

using HelpHandler = std::function<void(unsigned nContext)>;

void WinHelp(unsigned nContext);
// Returns the previous handler.
HelpHandler SetHelpHandler(HelpHandler handler);
