// CAugmentedMatrix: the matrix the analysis reduces, an exact A or an augmented
// [A|B] of the workbook's largest (8 rows, 8 + 8 columns).
//
// The project's own row reductions (algorithms/row_reduction.h) run on it, so
// every analysis result comes with the very steps Row Canonical Reduce shows.
// m_nSplit is where B starts: the number of A's columns, or m_nCols when there is
// no B. Entries are CBigElement fractions; a blank entry is read as 0.
#pragma once

#include "algorithms/arithmetic.h"
#include "algorithms/step_record.h"
#include "algorithms/unbounded.h"

class CAugmentedMatrix
{
public:
    using Element = CBigElement;
    static constexpr int kMaxRows = CMatrix::kMaxSize, kMaxCols = 2 * CMatrix::kMaxSize;

    CAugmentedMatrix() = default;
    // [a|b]; b may be an empty matrix (0 columns). Both have a's rows.
    CAugmentedMatrix(const CBigMatrix& a, const CBigMatrix& b);

    // Columns nFirst..nFirst + nCount - 1 (0-based) as a matrix of the workbook's size.
    CBigMatrix Columns(int nFirst, int nCount) const;

    int m_nRows = 0;
    int m_nCols = 0;
    int m_nSplit = 0;
    CBigElement m_elem[kMaxRows][kMaxCols];
};

template <>
struct CArithmetic<CAugmentedMatrix>
{
    using Element = CBigElement;
    static bool IsZero(const Element& e) { return e.IsZero(); }
    static bool Identical(const Element& a, const Element& b) { return SameValue(a, b); }
};

using CAugmentedStep = CStepOf<CAugmentedMatrix>;
using CAugmentedRecord = CStepRecordOf<CAugmentedMatrix>;
