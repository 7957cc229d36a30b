#include <algorithm>
#include <cmath>
#include <complex>

#include <Eigen/Dense>

#include "analysis/eigen_internal.h"
#include "analysis/numeric.h"

namespace {

using Complex = std::complex<double>;
using MatC = Eigen::MatrixXcd;

CAlgebraicNumber Float(const Complex& z)
{
    CAlgebraicNumber x;
    x.m_kind = CAlgebraicNumber::EKind::Float;
    x.m_re = z.real() == 0.0 ? 0.0 : z.real();
    x.m_im = z.imag() == 0.0 ? 0.0 : z.imag();
    return x;
}

} // namespace

CEigenAnalysis NumericEigen(const CMatrix& a)
{
    const int n = a.m_nRows;
    MatC m(n, n);
    bool bReal = true;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            m(i, j) = ComplexValue(a.m_elem[i][j]);
            bReal = bReal && m(i, j).imag() == 0.0;
        }
    CEigenAnalysis result;
    result.m_bExact = false;
    // Scaled by a power of two (exactly) so that the largest entry is near 1: the
    // tolerance is then relative, and entries near the largest double do not
    // overflow the decompositions. The eigenvalues are scaled back at the end.
    const double dScaleBy = NumericScale(a);
    m *= dScaleBy;
    Eigen::ComplexEigenSolver<MatC> solver(m, false);
    std::vector<Complex> values(solver.eigenvalues().data(), solver.eigenvalues().data() + n);
    const Eigen::JacobiSVD<MatC> svd(m);
    const double dTolerance = 1e-8 * (svd.singularValues().size() ? svd.singularValues()(0) : 0.0);
    // A real matrix's eigenvalues that are real to the tolerance are real.
    if (bReal)
        for (Complex& z : values)
            if (std::fabs(z.imag()) <= dTolerance)
                z = z.real();
    std::sort(values.begin(), values.end(), [](const Complex& x, const Complex& y) {
        return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag();
    });
    std::vector<bool> vecUsed(n, false);
    result.m_bDiagonalizable = true;
    for (int k = 0; k < n; ++k) {
        if (vecUsed[k])
            continue;
        // One eigenvalue: every value within the tolerance of this one.
        Complex sum = 0;
        int nCount = 0;
        for (int j = k; j < n; ++j)
            if (!vecUsed[j] && std::abs(values[j] - values[k]) <= dTolerance) {
                vecUsed[j] = true;
                sum += values[j];
                ++nCount;
            }
        Complex lambda = sum / static_cast<double>(nCount);
        if (bReal && lambda.imag() == 0.0)
            lambda = lambda.real();
        CEigenvalue value;
        value.m_value = Float(lambda / dScaleBy);
        value.m_nAlgebraic = nCount;
        const MatC shifted = m - lambda * MatC::Identity(n, n);
        const Eigen::JacobiSVD<MatC> s(shifted, Eigen::ComputeFullV);
        int nRank = 0;
        while (nRank < s.singularValues().size() && s.singularValues()(nRank) > dTolerance)
            ++nRank;
        // Never more vectors than the eigenvalue's multiplicity: the smallest
        // singular values' vectors.
        nRank = std::max(nRank, n - nCount);
        for (int c = nRank; c < n; ++c) {
            Eigen::VectorXcd v = s.matrixV().col(c);
            // The entry of largest magnitude made positive, so one matrix prints one basis.
            Eigen::Index nMax = 0;
            for (Eigen::Index i = 1; i < v.size(); ++i)
                if (std::abs(v(i)) > std::abs(v(nMax)))
                    nMax = i;
            v /= v(nMax) / std::abs(v(nMax));
            std::vector<CAlgebraicNumber> entries;
            for (Eigen::Index i = 0; i < v.size(); ++i) {
                Complex z = v(i);
                if (bReal && lambda.imag() == 0.0)
                    z = z.real();
                entries.push_back(Float(i == nMax ? Complex(std::abs(v(i))) : z));
            }
            value.m_vecBasis.push_back(std::move(entries));
        }
        value.m_nGeometric = static_cast<int>(value.m_vecBasis.size());
        if (value.m_nGeometric < value.m_nAlgebraic) {
            result.m_bDiagonalizable = false;
            if (result.m_nDefective < 0)
                result.m_nDefective = static_cast<int>(result.m_vecValues.size());
        }
        result.m_vecValues.push_back(std::move(value));
    }
    return result;
}
