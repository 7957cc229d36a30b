// tessarin-cli rowop: a student's own row operations on X, applied in order.
//
// Every operation is read (exchange/row_operation_text.h) before any is applied,
// so one that is refused leaves nothing printed or stored. They are applied with
// the workbook's checked 32-bit arithmetic, one at a time, and beside it exactly,
// which gives the steps, --unbounded's result and the operation where the 32-bit
// fractions first overflow. The steps name each operation in the ASCII form
// scripts read back ("# R2 <- R2 + (-3) R1"), say when the matrix reaches (or
// leaves) row echelon and reduced row echelon form, and for a square X what the
// operations multiplied the determinant by.
#pragma once

#include <string>
#include <vector>

#include "matrix/matrix.h"

struct CRowOpCall
{
    CMatrix m_start;                     // X as stored, every digit of a float
    std::vector<std::string> m_vecTexts; // the operations as typed
    bool m_bFull = false;
    bool m_bSteps = false;
    bool m_bLatex = false;               // with m_bSteps
    bool m_bUnbounded = false;
    bool m_bWhole = false;               // with m_bUnbounded
    bool m_bInto = false;
    std::string m_strInto;               // the slot's letter, for messages
};

struct CRowOpResult
{
    int m_nExit = 0;                     // 0, or 1: an overflow, or an unbounded result --into cannot store
    bool m_bOverflow = false;            // the 32-bit fractions overflowed: the caller gives the warning
    std::string m_strOut;                // standard output; printed whatever the exit status
    std::vector<std::string> m_vecNotes; // standard error, a line each, without the prefix
    CMatrix m_result;                    // with exit 0: the result, for --into
};

// Throws CBadInput naming the first operation refused, by its place and text, and why.
CRowOpResult RunRowOperations(const CRowOpCall& call);
