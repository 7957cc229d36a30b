// Texts of the unbounded exact results (algorithms/unbounded.h).
//
// A fraction is written as the element texts write one, with every digit it has
// ("-123456789012345678901/7"); a float exactly as ElementText or FullElementText
// writes it, and in LaTeX as WriteExchange writes it.
//
// Used by tessarin-cli --unbounded and the window's exact result. No Qt.
#pragma once

#include <string>

#include "algorithms/unbounded.h"
#include "exchange/exchange_formats.h"

std::string ExactElementText(const CBigElement& e, EPrecision precision = EPrecision::Grid);
std::string ExactElementLatex(const CBigElement& e, EPrecision precision = EPrecision::Grid);

// The used region, rows ended by '\n': entries joined by a TAB (Tsv), or a
// bmatrix for amsmath (Latex). Other formats are written as Tsv.
std::string WriteExactMatrix(const CBigMatrix& m, EExchangeFormat format, EPrecision precision = EPrecision::Grid);
