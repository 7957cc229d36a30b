// The eigen-analysis as a module the window loads on first use
// (eigen_loader.cpp): one C entry point, a table of the functions.
#include "analysis/eigen_module.h"

extern "C" const CEigenModule* TessarinEigenModule()
{
    static const CEigenModule s_module = { kEigenModuleVersion, &AnalyseEigen, &AnalysePolynomials,
                                           &ReleaseAnalysisCaches };
    return &s_module;
}
