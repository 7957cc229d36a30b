// Trace and integer powers of a square matrix.
//
// Exact for fractions (unbounded); floats as the workbook's complex doubles
// multiply (the same element operations as Multiply).
#pragma once

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

// The sum of the diagonal; a square a.
CBigElement Trace(const CMatrix& a, CAnalysisSteps* pSteps = nullptr);

enum class EPower { Ok, Singular, TooLarge };

// A^k by repeated squaring: k = 0 the identity, k < 0 the power of the
// inverse. Singular: k < 0 and A has no inverse (reported through the alerts, as
// the inverse reports it). TooLarge: an exact entry would pass kMaxPowerBits
// bits, more than memory or patience allows; nothing else is refused.
constexpr long kMaxPowerBits = 1L << 20;
EPower Power(const CMatrix& a, long long k, CBigMatrix* pResult, CAnalysisSteps* pSteps = nullptr);
