// What the module tessarin-eigen offers the program that loads it.
#pragma once

#include "analysis/eigen.h"

// Changes whenever CEigenModule or the types it passes change: a module of
// another build is refused, not called.
constexpr int kEigenModuleVersion = 1;

struct CEigenModule
{
    int nVersion;
    CEigenAnalysis (*pfnAnalyseEigen)(const CMatrix&, CEigenSteps*);
    CEigenAnalysis (*pfnAnalysePolynomials)(const CMatrix&, CEigenSteps*);
    void (*pfnReleaseAnalysisCaches)();
};

extern "C" const CEigenModule* TessarinEigenModule();
