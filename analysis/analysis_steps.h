// The work behind an analysis result, step by step, for people to read:
// tessarin-cli --steps and the window's Show Steps (written out by
// exchange/analysis_text.h).
//
// An exact result's steps start with the reduction it is read off (each row
// operation with the matrix after it, exactly as Row Canonical Reduce records
// it), followed by what is read off the reduced matrix. A floating-point
// result's steps say what the numerical method found (singular values and the
// tolerance). Steps hold values, never sentences: the writers word them.
#pragma once

#include <vector>

#include "analysis/augmented.h"

enum class EAnalysisStep {
    Row,          // m_row: a step of the reduction (Start, SwapRows, AddMultiple, ScaleRow), matrix after it
    Pivots,       // the reduced matrix's pivot columns m_vecPivots and free columns m_vecFree (1-based,
                  // columns of A); rank = pivots, nullity = free
    NoSolution,   // row m_nRow of the reduced [A|B] reads 0 = m_value, in B's column m_nCol (1-based);
                  // floats: m_nRow 0 and m_nOther the rank of [A|B], above A's
    Particular,   // m_matrix: X0, every free variable 0, each pivot variable read off its row
    NullVector,   // m_nCol: the free variable set to 1 (the others 0); m_matrix: the basis vector it gives;
                  // floats: m_nCol 0 and m_matrix the whole orthonormal basis
    PivotColumns, // column space: the pivot columns m_vecPivots of the matrix itself; m_matrix: them
    NonzeroRows,  // row space: the nonzero rows of the reduced form; m_matrix: them
    Trace,        // m_vecValues: the diagonal; m_value: its sum
    Inverse,      // power K < 0: the inverse of A (m_matrix), whose power is taken
    Product,      // power: A^m_llPower = A^m_llLeft * A^m_llRight; m_matrix the product
    Eliminate,    // LU: row m_nRow <- row m_nRow - m_value row m_nOther, m_value goes to L(m_nRow, column m_nCol);
                  // m_matrix: U so far, m_second: L so far
    Swap,         // LU: rows m_nRow and m_nOther swapped in U, P and L's finished columns;
                  // m_matrix: U, m_second: L, m_third: P
    Numeric,      // floats: m_vecValues the singular values, m_value the tolerance (m_nRow the rank)
};

struct CAnalysisStep
{
    EAnalysisStep m_kind = EAnalysisStep::Row;
    CAugmentedStep m_row;
    std::vector<int> m_vecPivots;
    std::vector<int> m_vecFree;
    int m_nRow = 0;
    int m_nOther = 0;
    int m_nCol = 0;
    long long m_llPower = 0;
    long long m_llLeft = 0;
    long long m_llRight = 0;
    CBigElement m_value;
    std::vector<CBigElement> m_vecValues;
    CBigMatrix m_matrix;
    CBigMatrix m_second;
    CBigMatrix m_third;
};

struct CAnalysisSteps
{
    std::vector<CAnalysisStep> m_vecSteps;
    bool m_bExact = true; // fractions throughout; else the floating-point method's account

    CAnalysisStep& Add(EAnalysisStep kind)
    {
        m_vecSteps.emplace_back();
        m_vecSteps.back().m_kind = kind;
        return m_vecSteps.back();
    }
};
