#include "algorithms/used_region.h"
#include "matrix/matrix.h"

#include <cmath>

CMatrix CMatrix::Zero() const
{
    CMatrix r(m_nRows, m_nCols);
    const CElement zero = CElement::MakeFraction(0);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = zero;
    return r;
}

CMatrix CMatrix::Identity() const
{
    CMatrix r(m_nRows, m_nCols);
    const CElement zero = CElement::MakeFraction(0);
    const CElement one = CElement::MakeFraction(1);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = i == j ? one : zero;
    return r;
}

CMatrix CMatrix::Transpose() const
{
    CMatrix r(m_nCols, m_nRows);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[j][i] = m_elem[i][j];
    return r;
}

CMatrix CMatrix::ScalarMultiply(CElement s) const
{
    CMatrix r(m_nRows, m_nCols);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = m_elem[i][j] * s;
    return r;
}

CMatrix CMatrix::Add(const CMatrix& b) const
{
    CMatrix r(m_nRows, m_nCols);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = m_elem[i][j] + b.m_elem[i][j];
    return r;
}

CMatrix CMatrix::Subtract(const CMatrix& b) const
{
    CMatrix r(m_nRows, m_nCols);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = m_elem[i][j] - b.m_elem[i][j];
    return r;
}

CMatrix CMatrix::Multiply(const CMatrix& b) const
{
    CMatrix r(m_nRows, b.m_nCols);
    const CElement zero = CElement::MakeFraction(0);
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(b.m_nCols), nInner = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i) {
        for (int j = 0; j < nCols; ++j) {
            // Starting from an exact zero keeps a sum of fraction products exact.
            CElement acc = zero;
            for (int k = 0; k < nInner; ++k)
                acc += m_elem[i][k] * b.m_elem[k][j];
            r.m_elem[i][j] = acc;
        }
    }
    return r;
}

void CMatrix::Negate()
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            m_elem[i][j] = -m_elem[i][j];
}

void CMatrix::Conjugate()
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            m_elem[i][j] = m_elem[i][j].Conjugate();
}

void CMatrix::ToFloat()
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            CElement& e = m_elem[i][j];
            if (e.m_kind == kindFraction)
                e.SetComplex(e.FractionValue(), 0.0);
        }
}

void CMatrix::ToFraction()
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            CElement& e = m_elem[i][j];
            // -2147483648.0 fits in 32 bits but lies outside the exact range.
            if (e.m_kind == kindFloat && e.m_im == 0.0 && e.m_re == std::floor(e.m_re)
                && e.m_re >= -2147483647.0 && e.m_re <= 2147483647.0)
                e.SetFraction(static_cast<std::int32_t>(e.m_re), 1);
        }
}
