// Requests for help by context number. The application installs the help
// window as the handler; tests install a recorder. Context 0 asks for the index.
#pragma once

#include <functional>

enum : unsigned {
    HELP_CONTEXT_INDEX = 0,
    HELP_CONTEXT_USING = 1,
};

using HelpHandler = std::function<void(unsigned nContext)>;

void WinHelp(unsigned nContext);
// Returns the previous handler.
HelpHandler SetHelpHandler(HelpHandler handler);
