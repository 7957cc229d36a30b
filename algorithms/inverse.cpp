// CMatrix's cofactors, adjugate and inverse: the 32-bit instance of inverse.h.
#include "algorithms/inverse.h"

#include "matrix/matrix.h"

// Used by FromMinors for each entry: the minor's determinant times the fraction ±1 of position (i,
// j), so i = 0, j = 1 gives -1/1 times the minor.
void CArithmetic<CMatrix>::SetCofactor(CElement& dst, CElement& minor, int i, int j)
{
    dst = inverse::PositionSign<CElement>(i, j) * minor;
}

// InverseOf's last step for orders 3 to 8: the adjugate from the shared expansion times the
// reciprocal of its determinant d.
CMatrix CArithmetic<CMatrix>::ScaleByReciprocal(CMatrix&& adjugate, const CElement& d)
{
    return adjugate.ScalarMultiply(d.Reciprocal());
}

CElement CMatrix::Cofactor(int i, int j) const
{
    return CofactorOf(*this, i, j);
}

CMatrix CMatrix::Adjugate() const
{
    return AdjugateOf(*this);
}

CMatrix CMatrix::Inverse(bool* pbSingular) const
{
    return InverseOf(*this, pbSingular);
}

CMatrix CMatrix::Inverse(bool* pbSingular, CStepRecord* pSteps) const
{
    return pSteps ? InverseOf(*this, pbSingular, *pSteps) : InverseOf(*this, pbSingular);
}
