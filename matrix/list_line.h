// The line that lists one slot: its letter, description and size, separated by
// tabs ("A\tx\t[3x2]", or "(Undefined)" for the size). The window's matrix list
// and the command-line tool's `list` show the same lines.
#pragma once

#include <cstddef>

class CMatrix;

// The size of an undefined slot; the window shows it in the user's language.
extern const char* const kUndefinedSize;

// Buffer the window keeps for one line, terminating zero included.
constexpr std::size_t kListLineMax = 1024;

// Writes the line of slot nSlot (0..15) into pszBuf. A description too long for
// the buffer is cut, never a character of a multi-byte text in half, so the
// size always ends the line.
void ComposeListLine(int nSlot, const CMatrix& m, char* pszBuf, std::size_t cbBuf);
