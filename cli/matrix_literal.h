// Matrix literals of the command line: "1 2; 3 4", rows separated by ';' or line
// breaks, entries by runs of spaces or tabs, each entry read by the element parser
// exactly as a grid cell is. Used by tessarin-cli for its operands and standard input.
#pragma once

#include <string>

#include "matrix/matrix.h"

// The matrix the text denotes, with an empty description and blank entries outside
// its used region. Throws CBadInput for an empty, ragged or oversized literal;
// strWhat names the operand in the message.
CMatrix ParseMatrixLiteral(const std::string& strText, const std::string& strWhat);
