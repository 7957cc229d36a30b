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
    if (a == b)
        return;
    const int nCols = UsedCount(m_nCols);
    for (int j = 0; j < nCols; ++j)
        std::swap(m_elem[a - 1][j], m_elem[b - 1][j]);
}

void CMatrix::AddRowMultiple(int k, int r, CElement f)
{
    const int nCols = UsedCount(m_nCols);
    for (int j = 0; j < nCols; ++j)
        m_elem[k - 1][j] = m_elem[k - 1][j] + m_elem[r - 1][j] * f;
}

void CMatrix::EliminateFrom(int r)
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    if (r > nRows)
        return;

    // Leftmost column with a nonzero entry at or below row r, topmost such row;
    // magnitudes are never compared.
    int nPivotRow = 0, nPivotCol = 0;
    for (int c = 1; c <= nCols && nPivotRow == 0; ++c)
        for (int k = r; k <= nRows; ++k)
            if (!IsZero(m_elem[k - 1][c - 1])) {
                nPivotRow = k;
                nPivotCol = c;
                break;
            }
    if (nPivotRow == 0)
        return;

    SwapRows(r, nPivotRow);
    const CElement p = m_elem[r - 1][nPivotCol - 1];
    for (int k = r + 1; k <= nRows; ++k) {
        const CElement e = m_elem[k - 1][nPivotCol - 1];
        if (IsZero(e))
            continue;
        AddRowMultiple(k, r, -(e / p));
    }
    EliminateFrom(r + 1);
}

void CMatrix::SortRowsByLead()
{
    const int nRows = UsedCount(m_nRows);
    if (nRows <= 1)
        return;
    bool bSwapped = true;
    while (bSwapped) {
        bSwapped = false;
        for (int i = 1; i < nRows; ++i)
            if (LeadingColumn(*this, i + 1) < LeadingColumn(*this, i)) {
                SwapRows(i, i + 1);
                bSwapped = true;
            }
    }
}

void CMatrix::RowReduce()
{
    EliminateFrom(1);
    SortRowsByLead();
}

void CMatrix::RowEchelonReduce()
{
    RowReduce();

    const CElement one = CElement::MakeFraction(1);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 1; i <= nRows; ++i) {
        const int j = LeadingColumn(*this, i);
        if (j == kNoLead)
            continue;
        // Multiplying by the reciprocal, not dividing, is what the results are made of.
        const CElement q = m_elem[i - 1][j - 1].Reciprocal();
        m_elem[i - 1][j - 1] = one;
        for (int k = j + 1; k <= nCols; ++k)
            m_elem[i - 1][k - 1] = m_elem[i - 1][k - 1] * q;
    }
}

void CMatrix::RowCanonicalReduce()
{
    RowEchelonReduce();

    const CElement one = CElement::MakeFraction(1);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int r = nRows; r >= 2; --r) {
        const int j = LeadingColumn(*this, r);
        if (j == kNoLead)
            continue;
        // The leading entry is 1/1 already; the scaling still gives floats the
        // kinds of a product with 1/1.
        const CElement q = m_elem[r - 1][j - 1].Reciprocal();
        for (int c = 1; c <= nCols; ++c)
            m_elem[r - 1][c - 1] = m_elem[r - 1][c - 1] * q;
        m_elem[r - 1][j - 1] = one;
        for (int k = r - 1; k >= 1; --k) {
            const CElement f = -m_elem[k - 1][j - 1];
            for (int c = 1; c <= nCols; ++c)
                m_elem[k - 1][c - 1] = m_elem[k - 1][c - 1] + f * m_elem[r - 1][c - 1];
        }
    }

    SortRowsByLead();

    if (nRows < 1)
        return;
    const int j = LeadingColumn(*this, 1);
    if (j == kNoLead)
        return;
    const CElement q = m_elem[0][j - 1].Reciprocal();
    for (int c = 1; c <= nCols; ++c)
        m_elem[0][c - 1] = m_elem[0][c - 1] * q;
    m_elem[0][j - 1] = one;
}
