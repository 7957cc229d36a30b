/*
 * Runs rank, null space, column space, row space and solving in floating point through Eigen. A
 * matrix with any nonzero imaginary part uses complex doubles; otherwise plain doubles are used.
 * Each operation scales its matrix by a power of two and takes a full JacobiSVD. It counts the
 * singular values above the tolerance as the rank. V's columns give the bases, while the column
 * space picks A's own columns greedily and solving uses the least-norm pseudo-inverse. Values
 * noted in the steps are divided back to A's scale.
 */
#include "analysis/numeric.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include <Eigen/Dense>
#include <Eigen/SVD>

namespace {

using Complex = std::complex<double>;
template <class S>
using Mat = Eigen::Matrix<S, Eigen::Dynamic, Eigen::Dynamic>;

bool IsReal(const CMatrix& a)
{
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            if (ComplexValue(a.m_elem[i][j]).imag() != 0.0)
                return false;
    return true;
}

// Drops the imaginary part for double, which callers choose only once IsReal holds.
template <class S>
S Scalar(const Complex& z)
{
    if constexpr (std::is_same_v<S, double>)
        return z.real();
    else
        return z;
}

template <class S>
Mat<S> ToEigen(const CMatrix& a)
{
    Mat<S> m(a.m_nRows, a.m_nCols);
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            m(i, j) = Scalar<S>(ComplexValue(a.m_elem[i][j]));
    return m;
}

// [a|b] side by side.
template <class S>
Mat<S> Beside(const Mat<S>& a, const Mat<S>& b)
{
    Mat<S> m(a.rows(), a.cols() + b.cols());
    m << a, b;
    return m;
}

CBigElement Element(const Complex& z)
{
    CBigElement e;
    e.SetComplex(z.real(), z.imag());
    return e;
}

template <class S>
CBigMatrix FromEigen(const Mat<S>& m)
{
    CBigMatrix r(static_cast<int>(m.rows()), static_cast<int>(m.cols()));
    for (int i = 0; i < r.m_nRows; ++i)
        for (int j = 0; j < r.m_nCols; ++j)
            r.m_elem[i][j] = Element(Complex(m(i, j)));
    return r;
}

// A power of two that brings the largest entry near 1. The singular values of
// entries near the largest double would overflow, and the tolerance with them;
// scaling by a power of two is exact and changes no rank, basis or solution.
template <class S>
double ScaleOf(const Mat<S>& m)
{
    double dMax = 0.0;
    for (Eigen::Index i = 0; i < m.rows(); ++i)
        for (Eigen::Index j = 0; j < m.cols(); ++j)
            dMax = std::max(dMax, std::abs(m(i, j)));
    if (dMax == 0.0 || !std::isfinite(dMax))
        return 1.0;
    int nExponent = 0;
    // Example: dMax = 3 is 0.75 * 2^2, so the exponent is 2, the scale is 2^-2, and the largest
    // entry becomes 0.75.
    std::frexp(dMax, &nExponent);
    return std::ldexp(1.0, -nExponent);
}

template <class S>
struct CSvd
{
    // The decomposition of m scaled by dScale; the tolerance and the singular
    // values noted in the steps are m's own.
    explicit CSvd(const Mat<S>& m, double dScaleBy = 0.0)
        : scale(dScaleBy != 0.0 ? dScaleBy : ScaleOf(m)), svd(m * S(scale), Eigen::ComputeFullU | Eigen::ComputeFullV)
    {
        const auto& s = svd.singularValues();
        const double dMax = s.size() ? s(0) : 0.0;
        // Example: a largest singular value of 2 in a 3 x 4 matrix gives a tolerance of 2 * 4 *
        // epsilon.
        tolerance = dMax * static_cast<double>(std::max(m.rows(), m.cols())) * std::numeric_limits<double>::epsilon();
        rank = 0;
        // Eigen sorts singular values in decreasing order, so the rank is the count of the leading
        // ones above the tolerance.
        while (rank < s.size() && s(rank) > tolerance)
            ++rank;
    }
    double scale;
    Eigen::JacobiSVD<Mat<S>> svd;
    double tolerance; // of the scaled matrix
    Eigen::Index rank;
};

// A basis vector of an orthonormal basis in the sign (or phase) that makes its
// entry of largest magnitude positive, so that the same matrix always prints the
// same basis.
template <class S>
void NormaliseColumn(Mat<S>& m, Eigen::Index c)
{
    // Example: column (0.6, -0.8) has k = 1 and phase -1, and becomes (-0.6, 0.8). On a tie, the
    // earliest row is kept.
    Eigen::Index k = 0;
    for (Eigen::Index i = 1; i < m.rows(); ++i)
        if (std::abs(m(i, c)) > std::abs(m(k, c)))
            k = i;
    if (m.rows() == 0 || std::abs(m(k, c)) == 0.0)
        return;
    const S phase = m(k, c) / S(std::abs(m(k, c)));
    m.col(c) /= phase;
    // Set to the exact modulus so that no rounding residue is left in its imaginary part.
    m(k, c) = S(std::abs(m(k, c)));
}

template <class S>
void NoteSvd(const CSvd<S>& svd, CAnalysisSteps* pSteps)
{
    if (!pSteps)
        return;
    pSteps->m_bExact = false;
    CAnalysisStep& step = pSteps->Add(EAnalysisStep::Numeric);
    for (Eigen::Index k = 0; k < svd.svd.singularValues().size(); ++k)
        step.m_vecValues.push_back(Element(svd.svd.singularValues()(k) / svd.scale));
    step.m_value = Element(svd.tolerance / svd.scale);
    step.m_nRow = static_cast<int>(svd.rank);
}

template <class S>
Mat<S> NullBasis(const CSvd<S>& svd)
{
    const Eigen::Index n = svd.svd.matrixV().cols();
    // V's columns past the rank belong to singular values at or below the tolerance, or to none
    // when there are more columns than rows.
    Mat<S> basis = svd.svd.matrixV().rightCols(n - svd.rank);
    for (Eigen::Index k = 0; k < basis.cols(); ++k)
        NormaliseColumn<S>(basis, k);
    return basis;
}

template <class S>
CRank RankOf(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const CSvd<S> svd(ToEigen<S>(a));
    NoteSvd(svd, pSteps);
    CRank rank;
    rank.m_nRank = static_cast<int>(svd.rank);
    rank.m_nNullity = a.m_nCols - rank.m_nRank;
    rank.m_dTolerance = svd.tolerance / svd.scale;
    return rank;
}

template <class S>
CBigMatrix NullSpaceOf(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const CSvd<S> svd(ToEigen<S>(a));
    NoteSvd(svd, pSteps);
    const CBigMatrix basis = FromEigen<S>(NullBasis(svd));
    if (pSteps && basis.m_nCols > 0)
        pSteps->Add(EAnalysisStep::NullVector).m_matrix = basis;
    return basis;
}

template <class S>
CBigMatrix ColumnSpaceOf(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const CSvd<S> svd(ToEigen<S>(a));
    // Scaled like the SVD's matrix, so the trial singular values below compare against the scaled
    // tolerance.
    const Mat<S> m = ToEigen<S>(a) * S(svd.scale);
    NoteSvd(svd, pSteps);
    // Leftmost columns first: a column joins when it raises the rank of those before it.
    std::vector<int> vecColumns;
    Mat<S> chosen(m.rows(), 0);
    // The search stops once rank columns are held, since no later column can raise the rank.
    for (int j = 0; j < a.m_nCols && static_cast<Eigen::Index>(vecColumns.size()) < svd.rank; ++j) {
        Mat<S> trial(m.rows(), chosen.cols() + 1);
        trial << chosen, m.col(j);
        Eigen::JacobiSVD<Mat<S>> s(trial);
        Eigen::Index r = 0;
        while (r < s.singularValues().size() && s.singularValues()(r) > svd.tolerance)
            ++r;
        // The rank rose, so column j is independent of those already chosen.
        if (r > chosen.cols()) {
            chosen = trial;
            vecColumns.push_back(j + 1);
        }
    }
    // The chosen columns as A holds them, not as scaled.
    const CBigMatrix original(a);
    CBigMatrix result(a.m_nRows, static_cast<int>(vecColumns.size()));
    for (int k = 0; k < result.m_nCols; ++k)
        for (int i = 0; i < result.m_nRows; ++i) {
            const CBigElement& e = original.m_elem[i][vecColumns[k] - 1];
            // A blank entry becomes 0.
            result.m_elem[i][k] = Element(e.m_kind == kindFloat ? Complex(e.m_re, e.m_im)
                                          : e.m_kind == kindFraction ? Complex(e.FractionValue()) : Complex());
        }
    if (pSteps) {
        CAnalysisStep& step = pSteps->Add(EAnalysisStep::PivotColumns);
        step.m_vecPivots = vecColumns;
        step.m_matrix = result;
    }
    return result;
}

template <class S>
CBigMatrix RowSpaceOf(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const CSvd<S> svd(ToEigen<S>(a));
    NoteSvd(svd, pSteps);
    // Since A = U S V*, A's rows are combinations of the rows of V*. Conjugating V's leading
    // columns and transposing yields those rows.
    Mat<S> columns = svd.svd.matrixV().leftCols(svd.rank).conjugate();
    for (Eigen::Index k = 0; k < columns.cols(); ++k)
        NormaliseColumn<S>(columns, k);
    const Mat<S> rows = columns.transpose();
    const CBigMatrix result = FromEigen<S>(rows);
    if (pSteps)
        pSteps->Add(EAnalysisStep::NonzeroRows).m_matrix = result;
    return result;
}

template <class S>
CSolution SolveOf(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps)
{
    // A and B scaled alike leave X as it is.
    const Mat<S> augmented = Beside<S>(ToEigen<S>(a), ToEigen<S>(b));
    const double dScale = ScaleOf(augmented);
    // ma is scaled inside CSvd by the same dScale, so A and B stay scaled alike.
    const Mat<S> ma = ToEigen<S>(a), mb = ToEigen<S>(b) * S(dScale);
    const CSvd<S> svd(ma, dScale);
    const CSvd<S> svdAugmented(augmented, dScale);
    NoteSvd(svd, pSteps);
    CSolution solution;
    solution.m_nRank = static_cast<int>(svd.rank);
    solution.m_nAugmentedRank = static_cast<int>(svdAugmented.rank);
    solution.m_dTolerance = svd.tolerance / svd.scale;
    // A higher augmented rank means B lies outside A's column space.
    if (svdAugmented.rank > svd.rank) {
        solution.m_kind = ESolutions::None;
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NoSolution);
            step.m_nRow = 0;
            step.m_nOther = solution.m_nAugmentedRank;
        }
        return solution;
    }
    // The least-norm solution: V_r S_r^-1 U_r* B.
    const Eigen::Index r = svd.rank;
    Mat<S> x = Mat<S>::Zero(ma.cols(), mb.cols());
    if (r > 0) {
        // Row k of U_r* B is divided by the k-th singular value. Example: a singular value of 2
        // and a row of 4 give 2.
        Mat<S> y = svd.svd.matrixU().leftCols(r).adjoint() * mb;
        for (Eigen::Index k = 0; k < r; ++k)
            y.row(k) /= S(svd.svd.singularValues()(k));
        x = svd.svd.matrixV().leftCols(r) * y;
    }
    solution.m_x = FromEigen<S>(x);
    // There is one solution only when every unknown has a pivot, that is, when the rank equals A's
    // column count.
    solution.m_kind = r == ma.cols() ? ESolutions::One : ESolutions::Infinite;
    if (pSteps)
        pSteps->Add(EAnalysisStep::Particular).m_matrix = solution.m_x;
    if (solution.m_kind == ESolutions::Infinite) {
        solution.m_null = FromEigen<S>(NullBasis(svd));
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NullVector);
            step.m_nCol = 0;
            step.m_matrix = solution.m_null;
        }
    }
    return solution;
}

} // namespace

CRank NumericRank(const CMatrix& a, CAnalysisSteps* pSteps)
{
    return IsReal(a) ? RankOf<double>(a, pSteps) : RankOf<Complex>(a, pSteps);
}

CBigMatrix NumericNullSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    return IsReal(a) ? NullSpaceOf<double>(a, pSteps) : NullSpaceOf<Complex>(a, pSteps);
}

CBigMatrix NumericColumnSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    return IsReal(a) ? ColumnSpaceOf<double>(a, pSteps) : ColumnSpaceOf<Complex>(a, pSteps);
}

CBigMatrix NumericRowSpace(const CMatrix& a, CAnalysisSteps* pSteps)
{
    return IsReal(a) ? RowSpaceOf<double>(a, pSteps) : RowSpaceOf<Complex>(a, pSteps);
}

CSolution NumericSolve(const CMatrix& a, const CMatrix& b, CAnalysisSteps* pSteps)
{
    // Doubles are used only when both A and B are real.
    return IsReal(a) && IsReal(b) ? SolveOf<double>(a, b, pSteps) : SolveOf<Complex>(a, b, pSteps);
}

double NumericTolerance(const CMatrix& a)
{
    if (IsReal(a)) {
        const CSvd<double> svd(ToEigen<double>(a));
        return svd.tolerance / svd.scale;
    }
    const CSvd<Complex> svd(ToEigen<Complex>(a));
    return svd.tolerance / svd.scale;
}

// Blank entries and any other kind of entry give 0.
Complex ComplexValue(const CElement& e)
{
    if (e.m_kind == kindFloat)
        return { e.m_re, e.m_im };
    if (e.m_kind == kindFraction)
        return { CBigElement(e).FractionValue(), 0.0 };
    return { 0.0, 0.0 };
}

double NumericScale(const CMatrix& a)
{
    // Complex form is always used here, as std::abs measures the modulus either way.
    return ScaleOf(ToEigen<Complex>(a));
}

// Reports the 1-based position of the first non-finite float entry in row-major order, and leaves
// the outputs untouched when there is none.
bool FindNonFinite(const CMatrix& m, int* pnRow, int* pnCol)
{
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            const CElement& e = m.m_elem[i][j];
            if (e.m_kind == kindFloat && !(std::isfinite(e.m_re) && std::isfinite(e.m_im))) {
                *pnRow = i + 1;
                *pnCol = j + 1;
                return true;
            }
        }
    return false;
}
