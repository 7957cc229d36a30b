// Inside the eigen-analysis: the floating-point part (Eigen) beside the exact one.
#pragma once

#include "analysis/eigen.h"

CEigenAnalysis NumericEigen(const CMatrix& a);
