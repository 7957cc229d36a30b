// CStepRecord: the work of a reduction, inverse or determinant, step by step.
//
// Passed to the recording overloads of CMatrix (RowReduce(&record), ...), which
// run the very same element operations in the same order as the plain members
// and note each step with the matrix after it; the plain members record nothing
// and cost nothing more. A row operation that changes no entry is left out.
// Replaying the row operations with the element arithmetic gives every recorded
// matrix bit for bit (tests/algorithms/step_record_test.cpp). Written out as text
// or LaTeX by exchange/step_text.h; shown by the window's steps window.
//
// The record is one template over the matrix type: CStepRecord holds 32-bit
// matrices, CBigStepRecord (algorithms/unbounded.h) the unbounded ones, noted
// by the same algorithms.
#pragma once

#include <vector>

#include "matrix/matrix.h"

enum class EStep {
    Start,       // the operand as the algorithm received it
    SwapRows,    // rows m_nRow and m_nOther exchanged
    AddMultiple, // row m_nRow += row m_nOther times m_value (m_bFactorLeft: the factor is the
                 // left operand of each product, else the pivot-row entry is)
    ScaleRow,    // row m_nRow times m_value; m_nLead: its leading column, set to 1/1 after.
                 // m_bWholeRow: every column multiplied first; else only those after m_nLead
    Determinant, // the operand's determinant m_value (1 x 1 matrix)
    Singular,    // the determinant is zero: the inverse stops here (matrix: the operand)
    Reciprocal,  // a 1 x 1 inverse: the reciprocal of the one entry
    Cofactors,   // the matrix of cofactors
    Adjugate,    // its transpose
    ScaleMatrix, // the adjugate times m_value, the reciprocal of the determinant: the inverse
    Minor,       // minor of row 1, column m_nOther, and its determinant m_value
    Expansion,   // m_value = sum of m_vecLeft[j] * m_vecRight[j], signs alternating from +
                 // (order 2: the two products (a11 a22) - (a21 a12)); 1 x 1 matrix
    ChooseLine,  // expand along row m_nRow (or column m_nOther when m_nRow is 0), which has m_nLead zeros
    LineMinor,   // the minor without row m_nRow and column m_nOther, and its determinant m_value
    LineSum,     // m_value = sum of m_vecSigns[j] * m_vecLeft[j] * m_vecRight[j] over the line's nonzero
                 // entries (the entry, the minor's determinant); 1 x 1 matrix
    Diagonal,    // the reduced matrix is triangular: m_value = (-1)^m_nOther (m_nOther row swaps) times
                 // the product of its diagonal m_vecLeft; 1 x 1 matrix
};

template <class M>
struct CStepOf
{
    using Element = typename M::Element;

    EStep m_kind = EStep::Start;
    int m_nRow = 0;   // 1-based
    int m_nOther = 0; // 1-based
    int m_nLead = 0;  // 1-based
    bool m_bFactorLeft = false;
    bool m_bWholeRow = false;
    Element m_value;
    std::vector<Element> m_vecLeft;
    std::vector<Element> m_vecRight;
    std::vector<int> m_vecSigns;
    M m_matrix; // after the step
};

template <class M>
class CStepRecordOf
{
public:
    std::vector<CStepOf<M>> m_vecSteps;

    CStepOf<M>& Add(EStep kind, const M& after)
    {
        m_vecSteps.emplace_back();
        m_vecSteps.back().m_kind = kind;
        m_vecSteps.back().m_matrix = after;
        return m_vecSteps.back();
    }
    bool IsEmpty() const { return m_vecSteps.empty(); }
};

using CStep = CStepOf<CMatrix>;
