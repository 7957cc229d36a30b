/*
 * WinHelp passes each context number to the one installed handler; with none installed, the
 * request is dropped.
 */
#include "framework/help_engine.h"

#include <utility>

namespace {
HelpHandler g_helpHandler;
}

void WinHelp(unsigned nContext)
{
    if (g_helpHandler)
        g_helpHandler(nContext);
}

HelpHandler SetHelpHandler(HelpHandler handler)
{
    return std::exchange(g_helpHandler, std::move(handler));
}
