/*
 * Computes P A = L U by Gaussian elimination on a CBigMatrix copy of A that becomes U, while L and
 * P are built beside it. A matrix with a float entry is turned wholly into floats and scaled by
 * NumericScale. Its entries within NumericTolerance of zero then count as zero. Each column picks
 * a pivot, swaps it up while keeping P and the filled part of L in step, then eliminates below it.
 * When pSteps is given, each swap and elimination is recorded with U unscaled.
 */
#include "analysis/lu.h"

#include <cmath>
#include <utility>

#include "analysis/numeric.h"
#include "analysis/reduced.h"
#include "analysis/subspaces.h"

namespace {

CBigElement Float(double d)
{
    CBigElement e;
    e.SetComplex(d, 0.0);
    return e;
}

CBigMatrix Identity(int n, bool bExact)
{
    CBigMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = bExact ? CBigElement::MakeFraction(i == j ? 1 : 0) : Float(i == j ? 1.0 : 0.0);
    return m;
}

// Used only to compare pivot candidates and to test against the tolerance.
double Magnitude(const CBigElement& e)
{
    return e.m_kind == kindFloat ? std::hypot(e.m_re, e.m_im) : std::fabs(e.FractionValue());
}

template <class M>
void SwapRows(M& m, int a, int b, int nCols)
{
    for (int j = 0; j < nCols; ++j)
        std::swap(m.m_elem[a][j], m.m_elem[b][j]);
}

} // namespace

CLu Lu(const CMatrix& a, CAnalysisSteps* pSteps)
{
    const bool bExact = IsExactMatrix(a);
    // Floats: an entry within the tolerance of zero counts as zero. They are scaled
    // by a power of two first (exactly, and back at the end): the complex quotient
    // of two entries near the largest double would overflow.
    const double dTolerance = bExact ? 0.0 : NumericTolerance(a);
    const double dScale = bExact ? 1.0 : NumericScale(a);
    const int m = a.m_nRows, n = a.m_nCols;
    CLu lu;
    lu.m_u = ExactOperand(a);
    // Every entry must be a float before scaling, since the scaling reads m_re and m_im directly.
    if (!bExact)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                if (lu.m_u.m_elem[i][j].m_kind == kindFraction)
                    lu.m_u.m_elem[i][j] = Float(lu.m_u.m_elem[i][j].FractionValue());
    // Example: a largest entry of 3 gives a scale of 2^-2, so entries reach at most 0.75.
    if (dScale != 1.0)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                lu.m_u.m_elem[i][j].SetComplex(lu.m_u.m_elem[i][j].m_re * dScale, lu.m_u.m_elem[i][j].m_im * dScale);
    lu.m_l = Identity(m, bExact);
    lu.m_p = Identity(m, true);
    CBigMatrix& u = lu.m_u;
    CBigMatrix& l = lu.m_l;
    const CBigElement zero = bExact ? CBigElement::MakeFraction(0) : Float(0.0);
    // The tolerance is at A's scale, while U's entries are scaled, so it is scaled to match.
    auto isZero = [&](const CBigElement& e) { return bExact ? e.IsZero() : Magnitude(e) <= dTolerance * dScale; };
    // U as A's scale has it, for the steps and the result.
    auto unscaled = [&](const CBigMatrix& x) {
        if (dScale == 1.0)
            return x;
        CBigMatrix r = x;
        for (int i = 0; i < r.m_nRows; ++i)
            for (int j = 0; j < r.m_nCols; ++j)
                r.m_elem[i][j].SetComplex(x.m_elem[i][j].m_re / dScale, x.m_elem[i][j].m_im / dScale);
        return r;
    };
    if (pSteps) {
        pSteps->m_bExact = bExact;
        CAnalysisStep& start = pSteps->Add(EAnalysisStep::Row);
        start.m_row.m_kind = EStep::Start;
        start.m_row.m_matrix = CAugmentedMatrix(unscaled(u), CBigMatrix(m, 0));
    }

    // r is the next pivot row. It ends as the number of pivots, and columns past the last row are
    // never reached.
    int r = 0;
    for (int c = 0; c < n && r < m; ++c) {
        // Exact: the topmost nonzero entry, as the reductions choose; floats: the largest.
        int p = -1;
        for (int i = r; i < m; ++i) {
            if (isZero(u.m_elem[i][c]))
                continue;
            // The comparison is strict, so of equal magnitudes the upper row stays the pivot.
            if (p < 0 || (!bExact && Magnitude(u.m_elem[i][c]) > Magnitude(u.m_elem[p][c])))
                p = i;
            if (bExact)
                break;
        }
        // A column with no pivot is zeroed below r, so a float residue cannot break the echelon
        // form, and r does not advance.
        if (p < 0) {
            for (int i = r; i < m; ++i)
                u.m_elem[i][c] = zero;
            continue;
        }
        if (p != r) {
            SwapRows(u, r, p, n);
            SwapRows(lu.m_p, r, p, m);
            // Only L's first r columns hold multipliers so far. Swapping more would move its unit
            // diagonal.
            for (int j = 0; j < r; ++j)
                std::swap(l.m_elem[r][j], l.m_elem[p][j]);
            if (pSteps) {
                CAnalysisStep& step = pSteps->Add(EAnalysisStep::Swap);
                step.m_nRow = r + 1;
                step.m_nOther = p + 1;
                step.m_matrix = unscaled(u);
                // L needs no unscaling: each multiplier is a quotient of two entries scaled alike.
                step.m_second = l;
                step.m_third = lu.m_p;
            }
        }
        for (int i = r + 1; i < m; ++i) {
            if (isZero(u.m_elem[i][c])) {
                u.m_elem[i][c] = zero;
                continue;
            }
            // Example: pivot 2 and entry 6 give f = 3; row i loses 3 times row r, and L(i, r)
            // becomes 3.
            const CBigElement f = u.m_elem[i][c] / u.m_elem[r][c];
            for (int j = c + 1; j < n; ++j)
                u.m_elem[i][j] = u.m_elem[i][j] - f * u.m_elem[r][j];
            // Set outright rather than computed, so no float residue is left under the pivot.
            u.m_elem[i][c] = zero;
            l.m_elem[i][r] = f;
            if (pSteps) {
                CAnalysisStep& step = pSteps->Add(EAnalysisStep::Eliminate);
                step.m_nRow = i + 1;
                step.m_nOther = r + 1;
                step.m_nCol = r + 1;
                step.m_value = f;
                step.m_matrix = unscaled(u);
                step.m_second = l;
            }
        }
        ++r;
    }
    // U goes back to A's scale for the result.
    lu.m_u = unscaled(u);
    return lu;
}
