// Matrix literals of the command line: "1 2; 3 4", rows separated by ';' or line
// breaks, entries by runs of spaces or tabs. Each entry must be a complete number
// in one of the forms the grid documents (3, -7, 2/4, 2.5, 1e-3, 1+2i, 1,2);
// what passes is then read by the element parser exactly as a grid cell is, so an
// accepted literal gives the window's value. Texts the parser would read other
// than they plainly say ('3i' is 3.0 there) are refused with the form that works
// (exchange/entry_refusal.h, the rules the window warns by).
// Used by tessarin-cli for its operands, standard input and the scalar of scale.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "matrix/matrix.h"

// The window reads at most 1023 bytes of a cell; a literal holds 64 such entries
// and their separators, and is no longer than the system lets one argument be
// (128 KiB). Longer texts are refused before any of them is read.
constexpr std::size_t kMaxEntryBytes = 1023;
constexpr std::size_t kMaxLiteralBytes = 1 << 17;

// The matrix the text denotes, with an empty description and blank entries outside
// its used region. Throws CBadInput for an empty, ragged, oversized or overlong literal and
// for an entry that is not a number, naming its row, column and text; strWhat
// names the operand in the message.
CMatrix ParseMatrixLiteral(const std::string& strText, const std::string& strWhat);
// The same with the name made only when a message needs it.
CMatrix ParseMatrixLiteral(const std::string& strText, const std::function<std::string()>& what);

// One element (the scalar of scale); throws CBadInput as above.
CElement ParseElementLiteral(const std::string& strText, const std::string& strWhat);
