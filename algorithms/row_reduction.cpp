#include "algorithms/step_record.h"
#include "algorithms/used_region.h"
#include "matrix/matrix.h"

#include <utility>

namespace {

// Leading column of an all-zero row: beyond every real column, so such rows sort last.
constexpr int kNoLead = 32767;

// 1-based leading column of 1-based row i.
int LeadingColumn(const CMatrix& m, int i)
{
    const int nCols = UsedCount(m.m_nCols);
    for (int j = 1; j <= nCols; ++j)
        if (!IsZero(m.m_elem[i - 1][j - 1]))
            return j;
    return kNoLead;
}

// The reductions are written once, over a recorder: CNoSteps compiles to nothing,
// so the plain members are the code they always were; CSteps notes each row
// operation that changed the matrix, with the matrix after it.
struct CNoSteps
{
    void Before(const CMatrix&, int) {}
    void Swapped(const CMatrix&, int, int) {}
    void Added(const CMatrix&, int, int, const CElement&, bool) {}
    void Scaled(const CMatrix&, int, const CElement&, int, bool) {}
};

class CSteps
{
public:
    explicit CSteps(CStepRecord& record) : m_record(record) {}

    // The row an operation is about to change, to tell afterwards whether it did.
    void Before(const CMatrix& m, int nRow)
    {
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            m_row[j] = m.m_elem[nRow - 1][j];
    }
    void Swapped(const CMatrix& m, int a, int b)
    {
        if (a == b || SameRows(m, a, b))
            return;
        CStep& step = m_record.Add(EStep::SwapRows, m);
        step.m_nRow = a;
        step.m_nOther = b;
    }
    void Added(const CMatrix& m, int k, int r, const CElement& f, bool bFactorLeft)
    {
        if (Unchanged(m, k))
            return;
        CStep& step = m_record.Add(EStep::AddMultiple, m);
        step.m_nRow = k;
        step.m_nOther = r;
        step.m_value = f;
        step.m_bFactorLeft = bFactorLeft;
    }
    void Scaled(const CMatrix& m, int i, const CElement& q, int nLead, bool bWholeRow)
    {
        if (Unchanged(m, i))
            return;
        CStep& step = m_record.Add(EStep::ScaleRow, m);
        step.m_nRow = i;
        step.m_nLead = nLead;
        step.m_value = q;
        step.m_bWholeRow = bWholeRow;
    }

private:
    static bool SameRows(const CMatrix& m, int a, int b)
    {
        const int nCols = UsedCount(m.m_nCols);
        for (int j = 0; j < nCols; ++j)
            if (!IdenticalElements(m.m_elem[a - 1][j], m.m_elem[b - 1][j]))
                return false;
        return true;
    }
    bool Unchanged(const CMatrix& m, int nRow) const
    {
        const int nCols = UsedCount(m.m_nCols);
        for (int j = 0; j < nCols; ++j)
            if (!IdenticalElements(m_row[j], m.m_elem[nRow - 1][j]))
                return false;
        return true;
    }

    CStepRecord& m_record;
    CElement m_row[CMatrix::kMaxSize];
};

template <class R>
void SwapRowsOf(CMatrix& m, int a, int b, R& steps)
{
    if (a == b)
        return;
    const int nCols = UsedCount(m.m_nCols);
    for (int j = 0; j < nCols; ++j)
        std::swap(m.m_elem[a - 1][j], m.m_elem[b - 1][j]);
    steps.Swapped(m, a, b);
}

template <class R>
void AddRowMultipleOf(CMatrix& m, int k, int r, CElement f, R& steps)
{
    steps.Before(m, k);
    const int nCols = UsedCount(m.m_nCols);
    for (int j = 0; j < nCols; ++j)
        m.m_elem[k - 1][j] = m.m_elem[k - 1][j] + m.m_elem[r - 1][j] * f;
    steps.Added(m, k, r, f, false);
}

template <class R>
void EliminateFromRow(CMatrix& m, int r, R& steps)
{
    const int nRows = UsedCount(m.m_nRows), nCols = UsedCount(m.m_nCols);
    if (r > nRows)
        return;

    // Leftmost column with a nonzero entry at or below row r, topmost such row;
    // magnitudes are never compared.
    int nPivotRow = 0, nPivotCol = 0;
    for (int c = 1; c <= nCols && nPivotRow == 0; ++c)
        for (int k = r; k <= nRows; ++k)
            if (!IsZero(m.m_elem[k - 1][c - 1])) {
                nPivotRow = k;
                nPivotCol = c;
                break;
            }
    if (nPivotRow == 0)
        return;

    SwapRowsOf(m, r, nPivotRow, steps);
    const CElement p = m.m_elem[r - 1][nPivotCol - 1];
    for (int k = r + 1; k <= nRows; ++k) {
        const CElement e = m.m_elem[k - 1][nPivotCol - 1];
        if (IsZero(e))
            continue;
        AddRowMultipleOf(m, k, r, -(e / p), steps);
    }
    EliminateFromRow(m, r + 1, steps);
}

template <class R>
void SortRowsByLeadOf(CMatrix& m, R& steps)
{
    const int nRows = UsedCount(m.m_nRows);
    if (nRows <= 1)
        return;
    bool bSwapped = true;
    while (bSwapped) {
        bSwapped = false;
        for (int i = 1; i < nRows; ++i)
            if (LeadingColumn(m, i + 1) < LeadingColumn(m, i)) {
                SwapRowsOf(m, i, i + 1, steps);
                bSwapped = true;
            }
    }
}

template <class R>
void RowReduceOf(CMatrix& m, R& steps)
{
    EliminateFromRow(m, 1, steps);
    SortRowsByLeadOf(m, steps);
}

template <class R>
void RowEchelonReduceOf(CMatrix& m, R& steps)
{
    RowReduceOf(m, steps);

    const CElement one = CElement::MakeFraction(1);
    const int nRows = UsedCount(m.m_nRows), nCols = UsedCount(m.m_nCols);
    for (int i = 1; i <= nRows; ++i) {
        const int j = LeadingColumn(m, i);
        if (j == kNoLead)
            continue;
        steps.Before(m, i);
        // Multiplying by the reciprocal, not dividing, is what the results are made of.
        const CElement q = m.m_elem[i - 1][j - 1].Reciprocal();
        m.m_elem[i - 1][j - 1] = one;
        for (int k = j + 1; k <= nCols; ++k)
            m.m_elem[i - 1][k - 1] = m.m_elem[i - 1][k - 1] * q;
        steps.Scaled(m, i, q, j, false);
    }
}

template <class R>
void RowCanonicalReduceOf(CMatrix& m, R& steps)
{
    RowEchelonReduceOf(m, steps);

    const CElement one = CElement::MakeFraction(1);
    const int nRows = UsedCount(m.m_nRows), nCols = UsedCount(m.m_nCols);
    for (int r = nRows; r >= 2; --r) {
        const int j = LeadingColumn(m, r);
        if (j == kNoLead)
            continue;
        // The leading entry is 1/1 already; the scaling still gives floats the
        // kinds of a product with 1/1.
        steps.Before(m, r);
        const CElement q = m.m_elem[r - 1][j - 1].Reciprocal();
        for (int c = 1; c <= nCols; ++c)
            m.m_elem[r - 1][c - 1] = m.m_elem[r - 1][c - 1] * q;
        m.m_elem[r - 1][j - 1] = one;
        steps.Scaled(m, r, q, j, true);
        for (int k = r - 1; k >= 1; --k) {
            steps.Before(m, k);
            const CElement f = -m.m_elem[k - 1][j - 1];
            for (int c = 1; c <= nCols; ++c)
                m.m_elem[k - 1][c - 1] = m.m_elem[k - 1][c - 1] + f * m.m_elem[r - 1][c - 1];
            steps.Added(m, k, r, f, true);
        }
    }

    SortRowsByLeadOf(m, steps);

    if (nRows < 1)
        return;
    const int j = LeadingColumn(m, 1);
    if (j == kNoLead)
        return;
    steps.Before(m, 1);
    const CElement q = m.m_elem[0][j - 1].Reciprocal();
    for (int c = 1; c <= nCols; ++c)
        m.m_elem[0][c - 1] = m.m_elem[0][c - 1] * q;
    m.m_elem[0][j - 1] = one;
    steps.Scaled(m, 1, q, j, true);
}

// Runs one reduction with a record, or plain without one.
template <void (*pfnPlain)(CMatrix&, CNoSteps&), void (*pfnRecorded)(CMatrix&, CSteps&)>
void Reduce(CMatrix& m, CStepRecord* pSteps)
{
    if (!pSteps) {
        CNoSteps none;
        pfnPlain(m, none);
        return;
    }
    pSteps->Add(EStep::Start, m);
    CSteps steps(*pSteps);
    pfnRecorded(m, steps);
}

} // namespace

bool IsZero(const CElement& e)
{
    if (e.m_kind == kindFraction)
        return e.m_num == 0;
    if (e.m_kind == kindFloat)
        return e.m_re == 0.0 && e.m_im == 0.0;
    return false;
}

void CMatrix::SwapRows(int a, int b)
{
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

void CMatrix::RowReduce(CStepRecord* pSteps)
{
    Reduce<RowReduceOf<CNoSteps>, RowReduceOf<CSteps>>(*this, pSteps);
}

void CMatrix::RowEchelonReduce(CStepRecord* pSteps)
{
    Reduce<RowEchelonReduceOf<CNoSteps>, RowEchelonReduceOf<CSteps>>(*this, pSteps);
}

void CMatrix::RowCanonicalReduce(CStepRecord* pSteps)
{
    Reduce<RowCanonicalReduceOf<CNoSteps>, RowCanonicalReduceOf<CSteps>>(*this, pSteps);
}
