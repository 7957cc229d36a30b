// Texts of the unbounded exact results (algorithms/unbounded.h).
//
// A fraction is written as the element texts write one, with every digit it has
// ("-123456789012345678901/7"); a float exactly as ElementText or FullElementText
// writes it, and in LaTeX as WriteExchange writes it.
//
// Used by tessarin-cli --unbounded, the steps and the window's exact result. No Qt.
#pragma once

#include <string>

#include "algorithms/unbounded.h"
#include "exchange/exchange_formats.h"

std::string ExactElementText(const CBigElement& e, EPrecision precision = EPrecision::Grid);
std::string ExactElementLatex(const CBigElement& e, EPrecision precision = EPrecision::Grid);

// The used region, rows ended by '\n': entries joined by a TAB (Tsv), or a
// bmatrix for amsmath (Latex). Other formats are written as Tsv.
std::string WriteExactMatrix(const CBigMatrix& m, EExchangeFormat format, EPrecision precision = EPrecision::Grid);

// The matrix as (1/d) times an integer matrix, the way a long exact inverse reads
// best: true when every entry of the used region is a fraction, their least common
// denominator d is above 1, and that form's text is shorter than the entries
// written whole. *pIntegers is then m times d, every entry an integer.
bool FactorsOutDenominator(const CBigMatrix& m, mpz_class* pd, CBigMatrix* pIntegers);

// An exact result as people read it: where FactorsOutDenominator holds (and not
// bWhole), a line "(1/d) *" before the integer rows (Tsv), or \frac{1}{d}
// before the bmatrix (Latex); otherwise as WriteExactMatrix writes it.
std::string WriteExactResult(const CBigMatrix& m, EExchangeFormat format, EPrecision precision, bool bWhole);
