/*
 * CMatrix's elementwise members: Zero and Identity build a new matrix of the same counts, the
 * arithmetic members hand the work to the templates of elementwise.h, and Negate, Conjugate,
 * ToFloat and ToFraction change the matrix in place. Every loop covers only the used region that
 * UsedCount gives for the row and column counts.
 */
#include "algorithms/elementwise.h"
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
    // A non-square matrix gets ones only where i == j, e.g. a 2 x 3 one gives the rows 1 0 0 and 0
    // 1 0.
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            r.m_elem[i][j] = i == j ? one : zero;
    return r;
}

CMatrix CMatrix::Transpose() const
{
    return TransposeOf(*this);
}

CMatrix CMatrix::ScalarMultiply(CElement s) const
{
    return ScalarMultiplyOf(*this, s);
}

CMatrix CMatrix::Add(const CMatrix& b) const
{
    // SumOf<false> adds and SumOf<true> subtracts; neither checks that the shapes agree, which is
    // left to the callers.
    return SumOf<false>(*this, b);
}

CMatrix CMatrix::Subtract(const CMatrix& b) const
{
    return SumOf<true>(*this, b);
}

CMatrix CMatrix::Multiply(const CMatrix& b) const
{
    return ProductOf(*this, b);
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
            // Only fractions change, each becoming the complex value FractionValue() + 0i; a float
            // entry is left as it is.
            if (e.m_kind == kindFraction)
                e.SetComplex(e.FractionValue(), 0.0);
        }
}

void CMatrix::ToFraction()
{
    const int nRows = UsedCount(m_nRows), nCols = UsedCount(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            // Only a real float with a whole value inside the exact range becomes n/1; any other
            // entry, such as 2.5 or 3 + 1i, stays a float.
            CElement& e = m_elem[i][j];
            // -2147483648.0 fits in 32 bits but lies outside the exact range.
            if (e.m_kind == kindFloat && e.m_im == 0.0 && e.m_re == std::floor(e.m_re)
                && e.m_re >= -2147483647.0 && e.m_re <= 2147483647.0)
                e.SetFraction(static_cast<std::int32_t>(e.m_re), 1);
        }
}
