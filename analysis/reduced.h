// The reduced row echelon form the exact analysis reads its results off.
#pragma once

#include <memory>
#include <vector>

#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"

// An operand exactly, its used region with a blank read as 0.
CBigMatrix ExactOperand(const CMatrix& m);

class CFastRows;

struct CReduced
{
    CReduced();
    ~CReduced();
    CReduced(CReduced&&) noexcept;
    CReduced& operator=(CReduced&&) noexcept;

    // Entry (i, j) of the reduced [A|B], 0-based.
    CBigElement Entry(int i, int j) const;

    int m_nRows = 0;
    int m_nCols = 0;              // of [A|B]
    int m_nSplit = 0;             // A's columns
    std::vector<int> m_vecPivots; // 1-based columns of A holding a pivot, row by row
    std::vector<int> m_vecFree;   // A's other columns
    int m_nNonzeroRows = 0;       // the rank of [A|B]
    int m_nInconsistentRow = 0;   // 1-based: the first row whose lead lies in B (it reads 0 = c)
    int m_nInconsistentCol = 0;   // 1-based column of B where it does

    // One of the two holds the form: the reduction's own matrix, or the fast rows.
    std::unique_ptr<CAugmentedMatrix> m_pRref;
    std::unique_ptr<CFastRows> m_pFast;
};

// [a|b] (b may have no column; pb null) by Row Canonical Reduce, each step noted
// in *pSteps as an EAnalysisStep::Row, the start first; without pSteps the same
// form by the fast path when every entry is a fraction.
CReduced ReduceExactly(const CMatrix& a, const CMatrix* pb, CAnalysisSteps* pSteps);

// The same reduced form without steps, many times faster (fast_reduce.cpp);
// false, with nothing read off, when an entry is a float.
bool FastReduce(const CMatrix& a, const CMatrix* pb, CReduced* pReduced);

// The null space basis read off a reduced matrix: one column per free column f,
// x_f = 1, each pivot variable minus its row's entry in column f.
CBigMatrix NullBasisOf(const CReduced& reduced, CAnalysisSteps* pSteps);
