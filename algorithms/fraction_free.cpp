// The fast exact determinant and inverse of CBigMatrix's plain members: a square
// of fractions has each row's denominators cleared and is eliminated
// fraction-free (Bareiss) in GMP integers, with one division at the end; a
// square of integers the same way in 64-bit integers while its values fit
// them, else by the expansion's 64-bit, 128-bit and GMP integers. The rationals
// are unique, so they are the expansion's; only their making differs. Anything
// else (floats, blanks, other shapes) and the step records take the templates
// of determinant.h and inverse.h.
#include <gmp.h>

#include <cstdint>
#include <utility>

#include "algorithms/unbounded.h"

namespace {

constexpr int kMax = CBigMatrix::kMaxSize;

enum class EBlock { Other, Integers, Fractions };

// What the n x n block the algorithms read holds: only integers (each fitting
// 64 bits), only fractions, or anything else (a float, a blank, a huge integer).
EBlock BlockKind(const CBigMatrix& m, int n)
{
    EBlock kind = EBlock::Integers;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const CBigElement& e = m.m_elem[i][j];
            if (e.m_kind != kindFraction)
                return EBlock::Other;
            if (mpz_cmp_ui(mpq_denref(e.m_q.get_mpq_t()), 1) != 0)
                kind = EBlock::Fractions;
            else if (!mpz_fits_slong_p(mpq_numref(e.m_q.get_mpq_t())))
                return EBlock::Other;
        }
    return kind;
}

__extension__ typedef __int128 Int128;

// The same elimination on a block of integers in 64-bit integers, each product
// and difference in 128 bits (which always hold them): rows k + 1.. for the
// determinant, every other row of [A | I] with bAll. Returns false when a value
// leaves 64 bits (the caller takes the expansion); a column without a pivot
// sets *pbSingular.
bool EliminateFixed(std::int64_t a[kMax][2 * kMax], int n, int nCols, bool bAll, int* pnSign, bool* pbSingular)
{
    std::int64_t prev = 1;
    for (int k = 0; k < n; ++k) {
        int r = k;
        while (r < n && a[r][k] == 0)
            ++r;
        if (r == n) {
            *pbSingular = true;
            return true;
        }
        if (r != k) {
            for (int j = 0; j < nCols; ++j)
                std::swap(a[r][j], a[k][j]);
            *pnSign = -*pnSign;
        }
        for (int i = bAll ? 0 : k + 1; i < n; ++i) {
            if (i == k)
                continue;
            for (int j = k + 1; j < nCols; ++j) {
                const Int128 q = (static_cast<Int128>(a[k][k]) * a[i][j] - static_cast<Int128>(a[i][k]) * a[k][j]) / prev;
                if (q > INT64_MAX || q < INT64_MIN)
                    return false;
                a[i][j] = static_cast<std::int64_t>(q);
            }
            a[i][k] = 0;
        }
        prev = a[k][k];
    }
    return true;
}

void LoadFixed(const CBigMatrix& m, int n, int nCols, std::int64_t a[kMax][2 * kMax])
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < nCols; ++j)
            a[i][j] = j < n ? mpz_get_si(mpq_numref(m.m_elem[i][j].m_q.get_mpq_t())) : (j - n == i);
}

// n rows of up to 2n GMP integers: the cleared block, then (for the inverse) the identity.
class CIntegerRows
{
public:
    CIntegerRows(const CBigMatrix& m, int n, int nCols) : m_n(n), m_nCols(nCols)
    {
        mpz_init(m_t);
        for (int i = 0; i < n; ++i) {
            mpz_init_set_ui(m_den[i], 1);
            for (int j = 0; j < n; ++j)
                mpz_lcm(m_den[i], m_den[i], mpq_denref(m.m_elem[i][j].m_q.get_mpq_t()));
            for (int j = 0; j < nCols; ++j) {
                mpz_init(m_a[i][j]);
                if (j < n) {
                    mpq_srcptr q = m.m_elem[i][j].m_q.get_mpq_t();
                    mpz_divexact(m_a[i][j], m_den[i], mpq_denref(q));
                    mpz_mul(m_a[i][j], m_a[i][j], mpq_numref(q));
                } else if (j - n == i) {
                    mpz_set_ui(m_a[i][j], 1);
                }
            }
        }
    }
    ~CIntegerRows()
    {
        for (int i = 0; i < m_n; ++i) {
            mpz_clear(m_den[i]);
            for (int j = 0; j < m_nCols; ++j)
                mpz_clear(m_a[i][j]);
        }
        mpz_clear(m_t);
    }
    CIntegerRows(const CIntegerRows&) = delete;
    CIntegerRows& operator=(const CIntegerRows&) = delete;

    // Moves a row with a nonzero entry in column k to row k; false when there is none.
    bool Pivot(int k, int* pnSign)
    {
        int r = k;
        while (r < m_n && mpz_sgn(m_a[r][k]) == 0)
            ++r;
        if (r == m_n)
            return false;
        if (r != k) {
            for (int j = 0; j < m_nCols; ++j)
                mpz_swap(m_a[r][j], m_a[k][j]);
            *pnSign = -*pnSign;
        }
        return true;
    }

    // Row i from column nFrom on: (a_kk a_ij - a_ik a_kj) / previous pivot, an exact division.
    void Eliminate(int i, int k, int nFrom, mpz_srcptr prev)
    {
        for (int j = nFrom; j < m_nCols; ++j) {
            mpz_mul(m_t, m_a[k][k], m_a[i][j]);
            mpz_submul(m_t, m_a[i][k], m_a[k][j]);
            mpz_divexact(m_a[i][j], m_t, prev);
        }
        mpz_set_ui(m_a[i][k], 0);
    }

    int m_n, m_nCols;
    mpz_t m_a[kMax][2 * kMax];
    mpz_t m_den[kMax];
    mpz_t m_t;
};

// The n x n matrix of fractions whose entry (i, j) set(q, i, j) writes as a
// numerator and a denominator of either sign, brought to lowest terms.
template <class Set>
CBigMatrix FractionMatrix(int n, Set set)
{
    CBigMatrix r(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            CBigElement& e = r.m_elem[i][j];
            e.m_kind = kindFraction;
            set(e.m_q.get_mpq_t(), i, j);
            mpq_canonicalize(e.m_q.get_mpq_t()); // lowest terms, the denominator made positive
        }
    return r;
}

} // namespace

CBigElement FastExactDeterminant(const CBigMatrix& m)
{
    const int n = m.m_nRows;
    const EBlock kind = n < 2 || n > kMax ? EBlock::Other : BlockKind(m, n);
    if (kind == EBlock::Integers) {
        std::int64_t a[kMax][2 * kMax];
        LoadFixed(m, n, n, a);
        int nSign = 1;
        bool bSingular = false;
        if (EliminateFixed(a, n, n, false, &nSign, &bSingular)) {
            mpz_class d;
            if (!bSingular) {
                mpz_set_si(d.get_mpz_t(), a[n - 1][n - 1]);
                if (nSign < 0)
                    d = -d;
            }
            return CBigElement::MakeFraction(mpq_class(d));
        }
    }
    if (kind != EBlock::Fractions)
        return DeterminantOf(m);
    CIntegerRows a(m, n, n);
    mpz_class prev(1);
    int nSign = 1;
    CBigElement d = CBigElement::MakeFraction(0);
    for (int k = 0; k < n; ++k) {
        if (!a.Pivot(k, &nSign))
            return d;
        for (int i = k + 1; i < n; ++i)
            a.Eliminate(i, k, k + 1, prev.get_mpz_t());
        mpz_set(prev.get_mpz_t(), a.m_a[k][k]);
    }
    // det A = sign * det(cleared) / product of the row denominators.
    mpq_ptr q = d.m_q.get_mpq_t();
    mpz_set(mpq_numref(q), prev.get_mpz_t());
    if (nSign < 0)
        mpz_neg(mpq_numref(q), mpq_numref(q));
    for (int i = 0; i < n; ++i)
        mpz_mul(mpq_denref(q), mpq_denref(q), a.m_den[i]);
    mpq_canonicalize(q);
    return d;
}

CBigMatrix FastExactInverse(const CBigMatrix& m, bool* pbSingular)
{
    const int n = m.m_nRows;
    const EBlock kind = n < 2 || n > kMax || m.m_nCols != n ? EBlock::Other : BlockKind(m, n);
    if (pbSingular)
        *pbSingular = false;
    if (kind == EBlock::Integers) {
        std::int64_t a[kMax][2 * kMax];
        LoadFixed(m, n, 2 * n, a);
        int nSign = 1;
        bool bSingular = false;
        if (EliminateFixed(a, n, 2 * n, true, &nSign, &bSingular)) {
            if (bSingular)
                return inverse::ReportSingular(m, pbSingular);
            return FractionMatrix(n, [&](mpq_ptr q, int i, int j) {
                mpz_set_si(mpq_numref(q), a[i][n + j]);
                mpz_set_si(mpq_denref(q), a[n - 1][n - 1]);
            });
        }
    }
    if (kind != EBlock::Fractions)
        return InverseOf(m, pbSingular);
    // Fraction-free Gauss-Jordan on [D A | I], D the row denominators: it ends
    // at [p I | p (D A)^-1] with p the last pivot, and A^-1 = (D A)^-1 D.
    CIntegerRows a(m, n, 2 * n);
    mpz_class prev(1);
    int nSign = 1;
    for (int k = 0; k < n; ++k) {
        if (!a.Pivot(k, &nSign))
            return inverse::ReportSingular(m, pbSingular);
        for (int i = 0; i < n; ++i)
            if (i != k)
                a.Eliminate(i, k, k + 1, prev.get_mpz_t());
        mpz_set(prev.get_mpz_t(), a.m_a[k][k]);
    }
    return FractionMatrix(n, [&](mpq_ptr q, int i, int j) {
        mpz_mul(mpq_numref(q), a.m_a[i][n + j], a.m_den[j]);
        mpz_set(mpq_denref(q), prev.get_mpz_t());
    });
}
