// tessarin-cli's analysis: rank, trace, power, nullspace, colspace, rowspace,
// solve and lu (analysis/).
//
// They are always exact for a matrix of fractions, with integers of any size, so
// none of them overflows and --unbounded has nothing to add; a matrix with a
// float entry is worked in floating point. cli_app.cpp resolves the operands as
// for any call and hands them here; this builds what is printed (the result, or
// its steps before it, or one JSON object) and what --into may store.
//
// A basis of {0} has no vector: nothing is printed, and a note says why. --into
// stores a matrix only where there is one that fits the workbook; otherwise the
// result is printed all the same, nothing is stored and the call exits 1.
#pragma once

#include <string>
#include <vector>

#include "matrix/matrix.h"

bool IsAnalysisOperation(const std::string& strOp);
// Whether --whole means anything to strOp without --unbounded: power and solve
// print a common denominator once, as --unbounded's results do.
bool AnalysisFactorsResult(const std::string& strOp);

struct CAnalysisCall
{
    std::string m_strOp;
    std::vector<CMatrix> m_vecOperands; // as stored, every digit of a float
    std::string m_strPower;             // power's K as given
    bool m_bFull = false;               // floats in full precision
    bool m_bWhole = false;              // no common denominator factored out
    bool m_bSteps = false;
    bool m_bLatex = false;              // with m_bSteps
    bool m_bJson = false;
    bool m_bInto = false;
    std::string m_strInto;              // the slot's letter, for messages
};

struct CAnalysisResult
{
    int m_nExit = 0;                     // 0, 1 (--into stored nothing) or 3 (singular, no solution)
    std::string m_strOut;                // standard output; printed whatever the exit status
    std::vector<std::string> m_vecNotes; // standard error, a line each, without the prefix
    bool m_bValue = false;               // one line (a number or a JSON object), for a script's empty lines
    CMatrix m_result;                    // with --into and exit 0: what to store
};

// Throws CBadInput for operands of the wrong shape and a bad K; a singular power
// is reported through the core's alerts, as the inverse is.
CAnalysisResult RunAnalysis(const CAnalysisCall& call);
