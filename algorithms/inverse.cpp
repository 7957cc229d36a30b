#include "algorithms/determinant_tables.h"
#include "algorithms/step_record.h"
#include "algorithms/used_region.h"
#include "matrix/alerts.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"

namespace {

constexpr int kMax = CMatrix::kMaxSize;

// The fraction 1/1 where i + j is even, -1/1 where it is odd.
CElement PositionSign(int i, int j)
{
    return CElement::MakeFraction((i + j) % 2 == 0 ? 1 : -1);
}

// The matrix of sign(i, j) * minor[i][j], n x n.
CMatrix CofactorsFromMinors(const CElement (&minor)[kMax][kMax], int n)
{
    CMatrix k(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            k.m_elem[i][j] = PositionSign(i + 1, j + 1) * minor[i][j];
    return k;
}

CMatrix AdjugateFromMinors(const CElement (&minor)[kMax][kMax], int n)
{
    return CofactorsFromMinors(minor, n).Transpose();
}

// A singular matrix is reported here and handed back unchanged, description included.
CMatrix ReportSingular(const CMatrix& s, bool* pbSingular)
{
    if (pbSingular)
        *pbSingular = true;
    GetAlerts().Beep();
    GetAlerts().Message(IDS_SINGULAR);
    return s;
}

// Square of order 3 to 8: the determinant and every cofactor come from one shared
// expansion. Other shapes build each minor as a matrix of its own.
bool SharesExpansion(const CMatrix& m)
{
    return m.m_nRows == m.m_nCols && m.m_nRows >= 3 && m.m_nRows <= kMax;
}

} // namespace

CElement CMatrix::Cofactor(int i, int j) const
{
    // The minor is (rows - 1) x (cols - 1): a square matrix gives the usual
    // minor, and a shape the commands never pass stays inside the block.
    CMatrix minor(m_nRows - 1, m_nCols - 1);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int r = 1; r <= nRows; ++r) {
        if (r == i)
            continue;
        const int rr = r > i ? r - 1 : r;
        for (int c = 1; c <= nCols; ++c) {
            if (c == j)
                continue;
            const int cc = c > j ? c - 1 : c;
            if (rr >= 1 && cc >= 1)
                minor.m_elem[rr - 1][cc - 1] = m_elem[r - 1][c - 1];
        }
    }
    return PositionSign(i, j) * minor.Determinant();
}

CMatrix CMatrix::Adjugate() const
{
    if (SharesExpansion(*this)) {
        CElement minor[kMax][kMax];
        ExpandMinors(*this, m_nRows, minor, nullptr);
        return AdjugateFromMinors(minor, m_nRows);
    }
    CMatrix k(m_nRows, m_nCols);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 1; i <= nRows; ++i)
        for (int j = 1; j <= nCols; ++j)
            k.m_elem[i - 1][j - 1] = Cofactor(i, j);
    return k.Transpose();
}

CMatrix CMatrix::Inverse(bool* pbSingular) const
{
    if (pbSingular)
        *pbSingular = false;
    if (SharesExpansion(*this)) {
        // The determinant's expansion also holds every block the cofactors share.
        CElement d;
        CElement minor[kMax][kMax];
        if (!ExpandMinors(*this, m_nRows, minor, &d))
            return ReportSingular(*this, pbSingular);
        return AdjugateFromMinors(minor, m_nRows).ScalarMultiply(d.Reciprocal());
    }

    const CElement d = Determinant();
    if (IsZero(d))
        return ReportSingular(*this, pbSingular);
    if (m_nRows == 1) {
        CMatrix w = *this;
        w.m_elem[0][0] = m_elem[0][0].Reciprocal();
        return w;
    }
    return Adjugate().ScalarMultiply(d.Reciprocal());
}

CMatrix CMatrix::Inverse(bool* pbSingular, CStepRecord* pSteps) const
{
    if (!pSteps)
        return Inverse(pbSingular);
    if (pbSingular)
        *pbSingular = false;
    // The plain member's operations, made one part at a time so that each part
    // can be shown: the determinant, then the cofactors from the same minors.
    pSteps->Add(EStep::Start, *this);
    const CElement d = Determinant();
    CMatrix dm(1, 1);
    dm.m_elem[0][0] = d;
    pSteps->Add(EStep::Determinant, dm).m_value = d;
    if (IsZero(d)) {
        pSteps->Add(EStep::Singular, *this);
        return ReportSingular(*this, pbSingular);
    }
    if (m_nRows == 1) {
        CMatrix w = *this;
        w.m_elem[0][0] = m_elem[0][0].Reciprocal();
        pSteps->Add(EStep::Reciprocal, w);
        return w;
    }
    CMatrix k(m_nRows, m_nCols);
    if (SharesExpansion(*this)) {
        CElement minor[kMax][kMax];
        ExpandMinors(*this, m_nRows, minor, nullptr);
        k = CofactorsFromMinors(minor, m_nRows);
    } else {
        const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
        for (int i = 1; i <= nRows; ++i)
            for (int j = 1; j <= nCols; ++j)
                k.m_elem[i - 1][j - 1] = Cofactor(i, j);
    }
    pSteps->Add(EStep::Cofactors, k);
    const CMatrix a = k.Transpose();
    pSteps->Add(EStep::Adjugate, a);
    const CElement q = d.Reciprocal();
    const CMatrix r = a.ScalarMultiply(q);
    pSteps->Add(EStep::ScaleMatrix, r).m_value = q;
    return r;
}
