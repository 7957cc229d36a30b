// tessarin-cli --unbounded: the exact result of any size.
//
// cli_app.cpp resolves the operands as for any call and hands them here; the
// operation runs in the unbounded exact arithmetic (algorithms/unbounded.h), so a
// fraction never overflows. The result is printed with every digit. With --into,
// a result whose every entry fits the workbook's 32-bit fractions is stored; one
// that does not is still printed, not stored, and the call exits 1 naming the
// first entry (row, column) that does not fit.
#pragma once

#include <string>
#include <vector>

#include "matrix/matrix.h"

// Whether OP has an unbounded variant: reduce, echelon, canonical, inverse, det,
// add, sub, mul, scale; and rowop, which cli/rowop_call.h runs.
bool HasUnboundedVariant(const std::string& strOp);
// "reduce, echelon, ... and scale", for messages and --help.
std::string UnboundedOperationList();

struct CUnboundedCall
{
    std::string m_strOp;
    std::vector<CMatrix> m_vecWorking; // the operands as the window's command reads them from the grid
    std::vector<CMatrix> m_vecStored;  // the operands as stored, for the Math operations
    std::string m_strScalar;           // the scalar of scale
    bool m_bFull = false;              // floats in full precision
    bool m_bWhole = false;             // no common denominator factored out
    bool m_bInto = false;              // the result is to be stored
    std::string m_strInto;             // the slot's letter, for the message
};

struct CUnboundedResult
{
    int m_nExit = 0;      // 0, 1 (does not fit --into) or 3 (singular)
    std::string m_strOut; // what to print on standard output
    CMatrix m_result;     // with --into and exit 0: what to store
};

// Throws CBadInput for operands of the wrong shape; the singular message goes
// through the core's alerts, the does-not-fit message to standard error.
CUnboundedResult RunUnbounded(const CUnboundedCall& call);
