// CMatrix's row reductions: the 32-bit instance of row_reduction.h.
#include "algorithms/row_reduction.h"

#include "matrix/matrix.h"

bool IsZero(const CElement& e)
{
    // A fraction is zero by its numerator alone; a float needs both its real and imaginary parts
    // zero; any other kind never counts as zero.
    if (e.m_kind == kindFraction)
        return e.m_num == 0;
    if (e.m_kind == kindFloat)
        return e.m_re == 0.0 && e.m_im == 0.0;
    return false;
}

void CMatrix::SwapRows(int a, int b)
{
    // Each plain member runs its template with CNoSteps, so no step is noted.
    CNoSteps none;
    SwapRowsOf(*this, a, b, none);
}

void CMatrix::AddRowMultiple(int k, int r, CElement f)
{
    CNoSteps none;
    AddRowMultipleOf(*this, k, r, f, none);
}

void CMatrix::EliminateFrom(int r)
{
    CNoSteps none;
    EliminateFromRow(*this, r, none);
}

void CMatrix::SortRowsByLead()
{
    CNoSteps none;
    SortRowsByLeadOf(*this, none);
}

void CMatrix::RowReduce()
{
    CNoSteps none;
    RowReduceOf(*this, none);
}

void CMatrix::RowEchelonReduce()
{
    CNoSteps none;
    RowEchelonReduceOf(*this, none);
}

void CMatrix::RowCanonicalReduce()
{
    CNoSteps none;
    RowCanonicalReduceOf(*this, none);
}

// With a null record, ReduceRecorded runs the same reduction plainly; otherwise it notes the
// operand and then each row operation that changed the matrix.
void CMatrix::RowReduce(CStepRecord* pSteps)
{
    ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowReduceOf(m, steps); });
}

void CMatrix::RowEchelonReduce(CStepRecord* pSteps)
{
    ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowEchelonReduceOf(m, steps); });
}

void CMatrix::RowCanonicalReduce(CStepRecord* pSteps)
{
    ReduceRecorded(*this, pSteps, [](auto& m, auto& steps) { RowCanonicalReduceOf(m, steps); });
}
