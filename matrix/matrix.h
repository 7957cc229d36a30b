// CMatrix: the one matrix record of the program.
//
// The sixteen workbook slots, the editor's working copy and every algorithm result
// are CMatrix values: counts 0..8, a fixed 8 x 8 block of entries and a description.
// Only the used region (rows 1..m_nRows, columns 1..m_nCols) is read by the
// algorithms; entries outside it stay as they are, so a region that grows again
// shows what was there before. Copies take the whole record.
//
// The algorithm members are implemented in algorithms/: each algorithm is
// written once, over the element arithmetic, in elementwise.h, row_reduction.h,
// determinant.h and inverse.h, and the .cpp of the same name makes CMatrix's
// members of it (the unbounded CBigMatrix of algorithms/unbounded.h is the other
// instance); the step records are in step_record.h. The file record is in
// matrix/workbook_file.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/element.h"

class CArchive;
class CMatrix;
template <class M>
class CStepRecordOf;
using CStepRecord = CStepRecordOf<CMatrix>;

class CMatrix
{
public:
    using Element = CElement;
    static constexpr int kMaxSize = 8;
    static constexpr int kMaxRows = kMaxSize, kMaxCols = kMaxSize;

    CMatrix() = default;
    CMatrix(int nRows, int nCols) : m_nRows(static_cast<std::int16_t>(nRows)), m_nCols(static_cast<std::int16_t>(nCols)) {}

    bool IsDefined() const { return m_nRows != 0 && m_nCols != 0; }
    bool IsSquare() const { return m_nRows == m_nCols; }
    // The shape rules of the Math operations: a sum or difference needs one
    // shape, a product as many columns here as rows in b.
    bool HasShapeOf(const CMatrix& b) const { return m_nRows == b.m_nRows && m_nCols == b.m_nCols; }
    bool CanMultiplyBy(const CMatrix& b) const { return m_nCols == b.m_nRows; }
    // Counts 0 x 0 and no description; the entries stay for a region that grows again.
    void SetUndefined()
    {
        m_nRows = 0;
        m_nCols = 0;
        m_strDescription.clear();
    }

    // New matrices: 64 blank entries and an empty description besides the result.
    CMatrix Zero() const;
    CMatrix Identity() const;
    CMatrix Transpose() const;
    CMatrix ScalarMultiply(CElement s) const;
    CMatrix Add(const CMatrix& b) const;
    CMatrix Subtract(const CMatrix& b) const;
    CMatrix Multiply(const CMatrix& b) const;

    // In place: only the used region changes; counts and description stay.
    void Negate();
    void Conjugate();
    void ToFloat();
    void ToFraction();

    // Row reduction, in place; rows are 1-based in the steps.
    void RowReduce();
    void RowEchelonReduce();
    void RowCanonicalReduce();
    void SwapRows(int a, int b);
    void AddRowMultiple(int k, int r, CElement f);
    void EliminateFrom(int r);
    void SortRowsByLead();
    // The same reductions with every step noted in *pSteps (algorithms/step_record.h);
    // nullptr runs the plain member.
    void RowReduce(CStepRecord* pSteps);
    void RowEchelonReduce(CStepRecord* pSteps);
    void RowCanonicalReduce(CStepRecord* pSteps);

    // Inverse by the adjugate; a singular matrix is reported through the alerts
    // and comes back unchanged, with *pbSingular set when asked for.
    CMatrix Inverse(bool* pbSingular = nullptr) const;
    CMatrix Adjugate() const;
    CElement Cofactor(int i, int j) const;
    CElement Determinant() const;
    // The same with the steps noted in *pSteps; nullptr runs the plain member.
    CMatrix Inverse(bool* pbSingular, CStepRecord* pSteps) const;
    CElement Determinant(CStepRecord* pSteps) const;

    void Serialize(CArchive& ar);

    std::int16_t m_nRows = 0;
    std::int16_t m_nCols = 0;
    CElement m_elem[kMaxSize][kMaxSize];
    std::string m_strDescription;
};

// The exact zero test of the reductions and the inverse: a fraction with
// numerator 0, or a float whose two parts compare equal to 0.0. A blank is nonzero.
bool IsZero(const CElement& e);
