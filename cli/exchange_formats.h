// Exchange formats of tessarin-cli: how a matrix travels to and from the tools
// people already use. CSV and TSV carry the element texts the grid shows, so
// exact fractions survive a round trip; LaTeX writes a bmatrix; Matrix Market
// (array or coordinate, real, integer or complex, general) is what Octave, SciPy
// and Julia read and write. Every text read back goes through the element parser.
#pragma once

#include <string>

#include "matrix/matrix.h"

enum class EExchangeFormat { Csv, Tsv, Latex, MatrixMarket };

// The element's text exactly as a grid cell shows it.
std::string ElementText(const CElement& e);

// "csv", "tsv", "latex" or "mm"; false for any other name.
bool LookUpExchangeFormat(const std::string& strName, EExchangeFormat* pFormat);

// The used region of m, every line ended by '\n'.
std::string WriteExchange(const CMatrix& m, EExchangeFormat format);

// The matrix held by the bytes of a CSV, TSV or Matrix Market file, told apart by
// their content; empty description, blank entries outside the used region.
// Throws CBadInput naming strWhat and the fault for anything else, a matrix over
// 8 x 8 included.
CMatrix ReadExchange(const std::string& strBytes, const std::string& strWhat);
