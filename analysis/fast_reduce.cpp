// The reduced row echelon form without steps, fast: each row's denominators
// cleared, then fraction-free Gauss-Jordan (every division exact), in 64-bit
// integers with 128-bit products while the values fit, else in GMP integers.
// After the last pivot every pivot row holds the same pivot p, and the reduced
// form is the integers divided by p. The form is unique, so it is the very one
// Row Canonical Reduce makes; only the making differs.
#include <gmp.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "analysis/reduced.h"

namespace {

constexpr int kRows = CAugmentedMatrix::kMaxRows, kCols = CAugmentedMatrix::kMaxCols;

__extension__ typedef __int128 Int128;

struct CFixedRows
{
    std::int64_t a[kRows][kCols];

    bool IsZero(int i, int j) const { return a[i][j] == 0; }
    void Swap(int r, int s, int nCols)
    {
        for (int j = 0; j < nCols; ++j)
            std::swap(a[r][j], a[s][j]);
    }
    // Row i against pivot row r (pivot column c); false when a value leaves 64 bits.
    bool Eliminate(int i, int r, int c, int nCols)
    {
        for (int j = 0; j < nCols; ++j) {
            if (j == c)
                continue;
            const Int128 q = (static_cast<Int128>(a[r][c]) * a[i][j] - static_cast<Int128>(a[i][c]) * a[r][j]) / prev;
            if (q > INT64_MAX || q < INT64_MIN)
                return false;
            a[i][j] = static_cast<std::int64_t>(q);
        }
        a[i][c] = 0;
        return true;
    }
    void KeepPivot(int r, int c) { prev = a[r][c]; }
    void Rational(mpq_ptr q, int i, int j) const
    {
        mpz_set_si(mpq_numref(q), a[i][j]);
        mpz_set_si(mpq_denref(q), prev);
        mpq_canonicalize(q);
    }
    std::int64_t prev = 1;
};

struct CGmpRows
{
    CGmpRows()
    {
        mpz_init_set_ui(prev, 1);
        mpz_init(t);
        for (auto& row : a)
            for (auto& e : row)
                mpz_init(e);
    }
    ~CGmpRows()
    {
        mpz_clear(prev);
        mpz_clear(t);
        for (auto& row : a)
            for (auto& e : row)
                mpz_clear(e);
    }
    CGmpRows(const CGmpRows&) = delete;
    CGmpRows& operator=(const CGmpRows&) = delete;

    bool IsZero(int i, int j) const { return mpz_sgn(a[i][j]) == 0; }
    void Swap(int r, int s, int nCols)
    {
        for (int j = 0; j < nCols; ++j)
            mpz_swap(a[r][j], a[s][j]);
    }
    bool Eliminate(int i, int r, int c, int nCols)
    {
        for (int j = 0; j < nCols; ++j) {
            if (j == c)
                continue;
            mpz_mul(t, a[r][c], a[i][j]);
            mpz_submul(t, a[i][c], a[r][j]);
            mpz_divexact(a[i][j], t, prev);
        }
        mpz_set_ui(a[i][c], 0);
        return true;
    }
    void KeepPivot(int r, int c) { mpz_set(prev, a[r][c]); }
    void Rational(mpq_ptr q, int i, int j) const
    {
        mpz_set(mpq_numref(q), a[i][j]);
        mpz_set(mpq_denref(q), prev);
        mpq_canonicalize(q);
    }
    mpz_t a[kRows][kCols];
    mpz_t prev;
    mpz_t t;
};

// Gauss-Jordan on the rows; the pivot columns, row by row, in *pPivots. False
// when the fixed integers overflow.
template <class Rows>
bool GaussJordan(Rows& rows, int nRows, int nCols, std::vector<int>* pPivots)
{
    int r = 0;
    for (int c = 0; c < nCols && r < nRows; ++c) {
        int s = r;
        while (s < nRows && rows.IsZero(s, c))
            ++s;
        if (s == nRows)
            continue;
        rows.Swap(r, s, nCols);
        for (int i = 0; i < nRows; ++i)
            if (i != r && !rows.Eliminate(i, r, c, nCols))
                return false;
        rows.KeepPivot(r, c);
        pPivots->push_back(c);
        ++r;
    }
    return true;
}

// An entry of a workbook matrix as numerator and denominator; false for a float.
bool Fraction(const CElement& e, std::int64_t* pnNum, std::int64_t* pnDen)
{
    if (e.m_kind == kindBlank) {
        *pnNum = 0;
        *pnDen = 1;
        return true;
    }
    if (e.m_kind != kindFraction)
        return false;
    *pnNum = e.m_num;
    // A zero denominator (a damaged file) counts as 1, as everywhere.
    *pnDen = e.m_den == 0 ? 1 : e.m_den;
    if (*pnDen < 0) {
        *pnNum = -*pnNum;
        *pnDen = -*pnDen;
    }
    return true;
}

} // namespace

class CFastRows
{
public:
    bool m_bFixed = true;
    CFixedRows m_fixed;
    std::unique_ptr<CGmpRows> m_pGmp;
};

CReduced::CReduced() = default;
CReduced::~CReduced() = default;
CReduced::CReduced(CReduced&&) noexcept = default;
CReduced& CReduced::operator=(CReduced&&) noexcept = default;

CBigElement CReduced::Entry(int i, int j) const
{
    if (m_pRref)
        return m_pRref->m_elem[i][j];
    CBigElement e = CBigElement::MakeFraction(0);
    if (i < m_nNonzeroRows) {
        if (m_pFast->m_bFixed)
            m_pFast->m_fixed.Rational(e.m_q.get_mpq_t(), i, j);
        else
            m_pFast->m_pGmp->Rational(e.m_q.get_mpq_t(), i, j);
    }
    return e;
}

bool FastReduce(const CMatrix& a, const CMatrix* pb, CReduced* pReduced)
{
    const int nRows = std::clamp<int>(a.m_nRows, 0, kRows), nA = std::clamp<int>(a.m_nCols, 0, CMatrix::kMaxSize);
    const int nB = pb ? std::clamp<int>(pb->m_nCols, 0, CMatrix::kMaxSize) : 0, nCols = nA + nB;
    auto entry = [&](int i, int j) -> const CElement& { return j < nA ? a.m_elem[i][j] : pb->m_elem[i][j - nA]; };

    // Integers: the fixed rows as they are; fractions: each row times the least
    // common multiple of its denominators, in GMP integers.
    std::int64_t num[kRows][kCols], den[kRows][kCols];
    bool bIntegers = true;
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            if (!Fraction(entry(i, j), &num[i][j], &den[i][j]))
                return false;
            bIntegers = bIntegers && den[i][j] == 1;
        }

    auto pFast = std::make_unique<CFastRows>();
    std::vector<int> vecPivots;
    bool bDone = false;
    if (bIntegers) {
        for (int i = 0; i < nRows; ++i)
            for (int j = 0; j < nCols; ++j)
                pFast->m_fixed.a[i][j] = num[i][j];
        bDone = GaussJordan(pFast->m_fixed, nRows, nCols, &vecPivots);
    }
    if (!bDone) {
        vecPivots.clear();
        pFast->m_bFixed = false;
        pFast->m_pGmp = std::make_unique<CGmpRows>();
        CGmpRows& rows = *pFast->m_pGmp;
        mpz_t lcm;
        mpz_init(lcm);
        for (int i = 0; i < nRows; ++i) {
            mpz_set_ui(lcm, 1);
            for (int j = 0; j < nCols; ++j)
                mpz_lcm_ui(lcm, lcm, static_cast<unsigned long>(den[i][j]));
            for (int j = 0; j < nCols; ++j) {
                mpz_divexact_ui(rows.a[i][j], lcm, static_cast<unsigned long>(den[i][j]));
                mpz_mul_si(rows.a[i][j], rows.a[i][j], static_cast<long>(num[i][j]));
            }
        }
        mpz_clear(lcm);
        GaussJordan(rows, nRows, nCols, &vecPivots);
    }

    CReduced& reduced = *pReduced;
    reduced.m_nRows = nRows;
    reduced.m_nCols = nCols;
    reduced.m_nSplit = nA;
    reduced.m_nNonzeroRows = static_cast<int>(vecPivots.size());
    std::vector<bool> vecPivot(nA, false);
    for (std::size_t k = 0; k < vecPivots.size(); ++k) {
        const int c = vecPivots[k] + 1;
        if (c <= nA) {
            reduced.m_vecPivots.push_back(c);
            vecPivot[c - 1] = true;
        } else if (reduced.m_nInconsistentRow == 0) {
            reduced.m_nInconsistentRow = static_cast<int>(k) + 1;
            reduced.m_nInconsistentCol = c - nA;
        }
    }
    for (int j = 1; j <= nA; ++j)
        if (!vecPivot[j - 1])
            reduced.m_vecFree.push_back(j);
    reduced.m_pFast = std::move(pFast);
    return true;
}
