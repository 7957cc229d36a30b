// The interactive mode of tessarin-cli: with -w BOOK and no operation at a
// terminal, a prompt reads lines as a script holds them (cli/session.h) and runs
// each at once, with line editing and history by libedit, help, and completion of
// operations, options and slot letters.
//
// libedit is loaded when the session starts, not linked: a program linked to it
// loads libedit, libbsd, libmd and libtinfo at every start, and their relocations
// would cost a single call as much again as all the rest of its start-up. Without
// libedit the prompt still works, without editing.
#pragma once

#include <string>

#include "cli/session.h"

// Runs the session on strBook until quit or the end of input; returns 0, or the
// exit status when the workbook cannot be read.
int RunInteractive(const std::string& strBook, CSession::FRunLine fnRunLine);
