// CBigMatrix: the unbounded exact variants of the operations that overflow.
//
// Beside the workbook's CMatrix, never instead of it: a CBigMatrix is made from a
// CMatrix (its used region), computed on with CBigElement arithmetic, and put back
// into a CMatrix only when every entry fits the 32-bit fractions (FitInto). The
// algorithms are CMatrix's own: the templates of elementwise.h, row_reduction.h,
// determinant.h and inverse.h, run on CBigElement (unbounded.cpp instantiates
// them), so the same element operations on the same operands in the same order,
// the same pivots and row swaps, and the same step records. So a float result is
// the very double the 32-bit path gives, and where that path does not overflow
// its fractions are the same rationals (tests/algorithms/unbounded_test.cpp holds
// the two together). The memoised first-row expansion (expansion.h) runs a block
// of integers in 64-bit, then 128-bit integers and, only when a value leaves
// them, in GMP integers. The plain Determinant and Inverse of a square of
// fractions are the exception: fraction-free elimination gives the same
// rationals many times faster (fraction_free.cpp); the step records keep the
// expansion.
//
// Used by tessarin-cli --unbounded and the window's Exact Result.
#pragma once

#include "algorithms/elementwise.h"
#include "algorithms/inverse.h"
#include "algorithms/row_reduction.h"
#include "algorithms/step_record.h"
#include "matrix/matrix.h"
#include "numbers/big_element.h"

class CBigMatrix;
using CBigStepRecord = CStepRecordOf<CBigMatrix>;

// The plain determinant and inverse (algorithms/fraction_free.cpp): a square of
// fractions by fraction-free elimination (in 64-bit integers while a square of
// integers fits them, else in GMP integers), the same rationals as the
// expansion's; any other matrix by DeterminantOf and InverseOf.
CBigElement FastExactDeterminant(const CBigMatrix& m);
CBigMatrix FastExactInverse(const CBigMatrix& m, bool* pbSingular);

class CBigMatrix
{
public:
    using Element = CBigElement;
    static constexpr int kMaxSize = CMatrix::kMaxSize;
    static constexpr int kMaxRows = kMaxSize, kMaxCols = kMaxSize;

    CBigMatrix() = default;
    CBigMatrix(int nRows, int nCols) : m_nRows(nRows), m_nCols(nCols) {}
    // The used region of m, each entry exactly (counts clamped to 0..8).
    explicit CBigMatrix(const CMatrix& m);

    CBigMatrix Transpose() const { return TransposeOf(*this); }
    CBigMatrix ScalarMultiply(const CBigElement& s) const { return ScalarMultiplyOf(*this, s); }
    CBigMatrix Add(const CBigMatrix& b) const { return SumOf<false>(*this, b); }
    CBigMatrix Subtract(const CBigMatrix& b) const { return SumOf<true>(*this, b); }
    CBigMatrix Multiply(const CBigMatrix& b) const { return ProductOf(*this, b); }

    // With pSteps, every step is noted there (algorithms/step_record.h).
    void RowReduce(CBigStepRecord* pSteps = nullptr)
    {
        ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowReduceOf(m, steps); });
    }
    void RowEchelonReduce(CBigStepRecord* pSteps = nullptr)
    {
        ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowEchelonReduceOf(m, steps); });
    }
    void RowCanonicalReduce(CBigStepRecord* pSteps = nullptr)
    {
        ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowCanonicalReduceOf(m, steps); });
    }

    // As CMatrix::Inverse: a singular matrix is reported through the alerts
    // (beep, IDS_SINGULAR) and comes back unchanged, with *pbSingular set.
    CBigMatrix Inverse(bool* pbSingular = nullptr, CBigStepRecord* pSteps = nullptr) const
    {
        return pSteps ? InverseOf(*this, pbSingular, *pSteps) : FastExactInverse(*this, pbSingular);
    }
    CBigElement Determinant(CBigStepRecord* pSteps = nullptr) const
    {
        return pSteps ? DeterminantOf(*this, *pSteps) : FastExactDeterminant(*this);
    }

    // Writes the used region into *pBase (counts too; other entries and the
    // description stay) when every entry fits; otherwise leaves *pBase alone and
    // gives the 1-based row and column of the first entry, row by row, that does not.
    bool FitInto(CMatrix* pBase, int* pnRow = nullptr, int* pnCol = nullptr) const;

    int m_nRows = 0;
    int m_nCols = 0;
    CBigElement m_elem[kMaxSize][kMaxSize];
};

// Equal counts and, in the used region, equal values of equal kinds (SameValue).
bool SameValues(const CBigMatrix& a, const CBigMatrix& b);

// The nine operations with an unbounded variant, as the commands apply them.
enum class EExactOp { RowReduce, RowEchelon, RowCanonical, Inverse, Determinant, Add, Subtract, Multiply, ScalarMultiply };

// The exact result of op: the reductions, Inverse and Determinant on a (as the
// grid reads it), the Math operations on a and b (as stored), ScalarMultiply on
// a and s. Determinant gives a 1 x 1 matrix. A singular matrix is reported
// through the alerts and sets *pbSingular. Shapes are the caller's to check.
CBigMatrix ExactResult(EExactOp op, const CMatrix& a, const CMatrix& b, const CElement& s, bool* pbSingular = nullptr);
// The matrix the 32-bit command's result is built on, for FitInto: a itself for
// the reductions in place (its description and entries beyond the used region
// stay), a new matrix otherwise.
CMatrix ExactResultBase(EExactOp op, const CMatrix& a);
