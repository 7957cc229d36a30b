#include "algorithms/unbounded.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "algorithms/expansion.h"
#include "matrix/alerts.h"
#include "matrix/string_table.h"

namespace {

constexpr int kMax = CBigMatrix::kMaxSize;
static_assert(kMax == kExpansionMax);
constexpr int kNoLead = 32767;

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

int Clamped(int nCount)
{
    return nCount < 0 ? 0 : nCount > kMax ? kMax : nCount;
}

// ---- The memoised first-row expansion (expansion.h) in exact arithmetics.

// The element operations of the expansion with x on the left: CElementArithmetic
// of determinant.cpp.
struct CBigArithmetic
{
    using Value = CBigElement;
    static bool Fits(const CBigElement&) { return true; }
    Value Load(const CBigElement& e) const { return e; }
    CBigElement Store(const Value& v) const { return v; }
    void Multiply(Value& t, const Value& s) { t *= s; }
    void Add(Value& t, const Value& s) { t += s; }
    void Subtract(Value& t, const Value& s) { t += -s; }
};

bool IsInteger(const CBigElement& e)
{
    return e.m_kind == kindFraction && e.m_q.get_den() == 1;
}

CBigElement IntegerElement(const mpz_class& z)
{
    CBigElement e;
    e.m_kind = kindFraction;
    mpq_set_z(e.m_q.get_mpq_t(), z.get_mpz_t());
    return e;
}

// Integers n/1 in GMP integers: exact, as the fraction arithmetic is on them.
struct CIntegerArithmetic
{
    using Value = mpz_class;
    static bool Fits(const CBigElement& e) { return IsInteger(e); }
    Value Load(const CBigElement& e) const { return e.m_q.get_num(); }
    CBigElement Store(const Value& v) const { return IntegerElement(v); }
    void Multiply(Value& t, const Value& s) { t *= s; }
    void Add(Value& t, const Value& s) { t += s; }
    void Subtract(Value& t, const Value& s) { t -= s; }
};

// Integers n/1 with |n| < 2^63 in 64-bit (Int = std::int64_t) or 128-bit integers;
// a value that would leave them marks the run failed, and the caller runs the
// next wider arithmetic instead.
template <class Int>
struct CFixedArithmetic
{
    using Value = Int;
    static bool Fits(const CBigElement& e) { return IsInteger(e) && e.m_q.get_num().fits_slong_p(); }
    Value Load(const CBigElement& e) const { return e.m_q.get_num().get_si(); }
    CBigElement Store(Value v) const
    {
        const bool bNegative = v < 0;
        const UInt128 u = bNegative ? -static_cast<UInt128>(v) : static_cast<UInt128>(v);
        mpz_class z;
        mpz_set_ui(z.get_mpz_t(), static_cast<unsigned long>(u >> 64));
        mpz_mul_2exp(z.get_mpz_t(), z.get_mpz_t(), 64);
        mpz_add_ui(z.get_mpz_t(), z.get_mpz_t(), static_cast<unsigned long>(u));
        if (bNegative)
            z = -z;
        return IntegerElement(z);
    }
    void Multiply(Value& t, Value s) { m_bFailed |= __builtin_mul_overflow(t, s, &t); }
    void Add(Value& t, Value s) { m_bFailed |= __builtin_add_overflow(t, s, &t); }
    void Subtract(Value& t, Value s) { m_bFailed |= __builtin_sub_overflow(t, s, &t); }

    bool m_bFailed = false;
};

using CInt64Arithmetic = CFixedArithmetic<std::int64_t>;
using CInt128Arithmetic = CFixedArithmetic<Int128>;

template <class A>
bool AllFit(const CBigMatrix& m, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (!A::Fits(m.m_elem[i][j]))
                return false;
    return true;
}

// Runs job on the expansion of the leading n x n block: in 64-bit, then 128-bit
// integers while they hold every value, then in GMP integers, and in the element
// arithmetic when an entry is not an integer. job returns false when its
// expansion failed.
template <class Job>
void WithExpansion(const CBigMatrix& m, int n, Job job)
{
    if (AllFit<CInt64Arithmetic>(m, n)) {
        auto pE64 = std::make_unique<CExpansion<CInt64Arithmetic>>(m, n);
        if (job(*pE64))
            return;
        auto pE = std::make_unique<CExpansion<CInt128Arithmetic>>(m, n);
        if (job(*pE))
            return;
    }
    if (AllFit<CIntegerArithmetic>(m, n)) {
        auto pE = std::make_unique<CExpansion<CIntegerArithmetic>>(m, n);
        job(*pE);
        return;
    }
    auto pE = std::make_unique<CExpansion<CBigArithmetic>>(m, n);
    job(*pE);
}

template <class E>
bool Failed(const E& e)
{
    if constexpr (std::is_same_v<E, CExpansion<CInt64Arithmetic>> || std::is_same_v<E, CExpansion<CInt128Arithmetic>>)
        return e.m_arith.m_bFailed;
    else
        return false;
}

CBigElement ExpandDeterminant(const CBigMatrix& m, int nOrder)
{
    CBigElement d;
    WithExpansion(m, nOrder, [&](auto& e) {
        e.Expand(nOrder);
        if (Failed(e))
            return false;
        d = e.Determinant();
        return true;
    });
    return d;
}

bool ExpandMinors(const CBigMatrix& m, int nOrder, CBigElement (&minor)[kMax][kMax], CBigElement* pDeterminant)
{
    bool bMade = false;
    WithExpansion(m, nOrder, [&](auto& e) {
        if (pDeterminant) {
            e.Expand(nOrder);
            if (Failed(e))
                return false;
            *pDeterminant = e.Determinant();
            if (pDeterminant->IsZero()) {
                bMade = false;
                return true;
            }
        } else {
            e.Expand(nOrder - 1);
        }
        e.Minors(minor);
        if (Failed(e))
            return false;
        bMade = true;
        return true;
    });
    return bMade;
}

// ---- Inverse helpers, as inverse.cpp.

CBigElement PositionSign(int i, int j)
{
    return CBigElement::MakeFraction((i + j) % 2 == 0 ? 1L : -1L);
}

// The transposed matrix of sign(i, j) * minor[i][j]. A fraction minor is only
// negated where the sign is -1/1: the very product, without making it.
CBigMatrix AdjugateFromMinors(CBigElement (&minor)[kMax][kMax], int n)
{
    CBigMatrix k(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            CBigElement& e = k.m_elem[j][i];
            if (minor[i][j].m_kind == kindFraction) {
                e = std::move(minor[i][j]);
                if ((i + j) % 2 != 0)
                    mpq_neg(e.m_q.get_mpq_t(), e.m_q.get_mpq_t());
            } else {
                e = PositionSign(i + 1, j + 1) * minor[i][j];
            }
        }
    return k;
}

// adjugate * (1/d), in place: a fraction entry times the fraction 1/d is the
// quotient by d, made in one step.
CBigMatrix ScaleByReciprocal(CBigMatrix&& k, const CBigElement& d)
{
    if (d.m_kind != kindFraction)
        return k.ScalarMultiply(d.Reciprocal());
    const CBigElement r = d.Reciprocal();
    for (int i = 0; i < k.m_nRows; ++i)
        for (int j = 0; j < k.m_nCols; ++j) {
            CBigElement& e = k.m_elem[i][j];
            if (e.m_kind == kindFraction)
                mpq_div(e.m_q.get_mpq_t(), e.m_q.get_mpq_t(), d.m_q.get_mpq_t());
            else
                e = e * r;
        }
    return std::move(k);
}

CBigMatrix ReportSingular(const CBigMatrix& s, bool* pbSingular)
{
    if (pbSingular)
        *pbSingular = true;
    GetAlerts().Beep();
    GetAlerts().Message(IDS_SINGULAR);
    return s;
}

bool SharesExpansion(const CBigMatrix& m)
{
    return m.m_nRows == m.m_nCols && m.m_nRows >= 3 && m.m_nRows <= kMax;
}

int LeadingColumn(const CBigMatrix& m, int i)
{
    const int nCols = Clamped(m.m_nCols);
    for (int j = 1; j <= nCols; ++j)
        if (!m.m_elem[i - 1][j - 1].IsZero())
            return j;
    return kNoLead;
}

} // namespace

CBigMatrix::CBigMatrix(const CMatrix& m) : m_nRows(Clamped(m.m_nRows)), m_nCols(Clamped(m.m_nCols))
{
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < m_nCols; ++j)
            m_elem[i][j] = CBigElement(m.m_elem[i][j]);
}

bool CBigMatrix::FitInto(CMatrix* pBase, int* pnRow, int* pnCol) const
{
    CElement fitted[kMax][kMax];
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            if (!m_elem[i][j].ToElement(&fitted[i][j])) {
                if (pnRow)
                    *pnRow = i + 1;
                if (pnCol)
                    *pnCol = j + 1;
                return false;
            }
    pBase->m_nRows = static_cast<std::int16_t>(m_nRows);
    pBase->m_nCols = static_cast<std::int16_t>(m_nCols);
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            pBase->m_elem[i][j] = fitted[i][j];
    return true;
}

// ---- Elementwise, as elementwise.cpp.

CBigMatrix CBigMatrix::Transpose() const
{
    CBigMatrix r(m_nCols, m_nRows);
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            r.m_elem[j][i] = m_elem[i][j];
    return r;
}

CBigMatrix CBigMatrix::ScalarMultiply(const CBigElement& s) const
{
    CBigMatrix r(m_nRows, m_nCols);
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            r.m_elem[i][j] = m_elem[i][j] * s;
    return r;
}

CBigMatrix CBigMatrix::Add(const CBigMatrix& b) const
{
    CBigMatrix r(m_nRows, m_nCols);
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            r.m_elem[i][j] = m_elem[i][j] + b.m_elem[i][j];
    return r;
}

CBigMatrix CBigMatrix::Subtract(const CBigMatrix& b) const
{
    CBigMatrix r(m_nRows, m_nCols);
    for (int i = 0; i < Clamped(m_nRows); ++i)
        for (int j = 0; j < Clamped(m_nCols); ++j)
            r.m_elem[i][j] = m_elem[i][j] - b.m_elem[i][j];
    return r;
}

CBigMatrix CBigMatrix::Multiply(const CBigMatrix& b) const
{
    CBigMatrix r(m_nRows, b.m_nCols);
    const CBigElement zero = CBigElement::MakeFraction(0L);
    const int nRows = Clamped(m_nRows), nCols = Clamped(b.m_nCols), nInner = Clamped(m_nCols);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j) {
            CBigElement acc = zero;
            for (int k = 0; k < nInner; ++k)
                acc += m_elem[i][k] * b.m_elem[k][j];
            r.m_elem[i][j] = std::move(acc);
        }
    return r;
}

// ---- Row reduction, as row_reduction.cpp.

void CBigMatrix::SwapRows(int a, int b)
{
    if (a == b)
        return;
    for (int j = 0; j < Clamped(m_nCols); ++j)
        std::swap(m_elem[a - 1][j], m_elem[b - 1][j]);
}

void CBigMatrix::AddRowMultiple(int k, int r, const CBigElement& f)
{
    for (int j = 0; j < Clamped(m_nCols); ++j)
        m_elem[k - 1][j] = m_elem[k - 1][j] + m_elem[r - 1][j] * f;
}

void CBigMatrix::EliminateFrom(int r)
{
    const int nRows = Clamped(m_nRows), nCols = Clamped(m_nCols);
    if (r > nRows)
        return;
    int nPivotRow = 0, nPivotCol = 0;
    for (int c = 1; c <= nCols && nPivotRow == 0; ++c)
        for (int k = r; k <= nRows; ++k)
            if (!m_elem[k - 1][c - 1].IsZero()) {
                nPivotRow = k;
                nPivotCol = c;
                break;
            }
    if (nPivotRow == 0)
        return;

    SwapRows(r, nPivotRow);
    const CBigElement p = m_elem[r - 1][nPivotCol - 1];
    for (int k = r + 1; k <= nRows; ++k) {
        const CBigElement& e = m_elem[k - 1][nPivotCol - 1];
        if (e.IsZero())
            continue;
        AddRowMultiple(k, r, -(e / p));
    }
    EliminateFrom(r + 1);
}

void CBigMatrix::SortRowsByLead()
{
    const int nRows = Clamped(m_nRows);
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

void CBigMatrix::RowReduce()
{
    EliminateFrom(1);
    SortRowsByLead();
}

void CBigMatrix::RowEchelonReduce()
{
    RowReduce();

    const CBigElement one = CBigElement::MakeFraction(1L);
    const int nRows = Clamped(m_nRows), nCols = Clamped(m_nCols);
    for (int i = 1; i <= nRows; ++i) {
        const int j = LeadingColumn(*this, i);
        if (j == kNoLead)
            continue;
        const CBigElement q = m_elem[i - 1][j - 1].Reciprocal();
        m_elem[i - 1][j - 1] = one;
        for (int k = j + 1; k <= nCols; ++k)
            m_elem[i - 1][k - 1] = m_elem[i - 1][k - 1] * q;
    }
}

void CBigMatrix::RowCanonicalReduce()
{
    RowEchelonReduce();

    const CBigElement one = CBigElement::MakeFraction(1L);
    const int nRows = Clamped(m_nRows), nCols = Clamped(m_nCols);
    for (int r = nRows; r >= 2; --r) {
        const int j = LeadingColumn(*this, r);
        if (j == kNoLead)
            continue;
        const CBigElement q = m_elem[r - 1][j - 1].Reciprocal();
        for (int c = 1; c <= nCols; ++c)
            m_elem[r - 1][c - 1] = m_elem[r - 1][c - 1] * q;
        m_elem[r - 1][j - 1] = one;
        for (int k = r - 1; k >= 1; --k) {
            const CBigElement f = -m_elem[k - 1][j - 1];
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
    const CBigElement q = m_elem[0][j - 1].Reciprocal();
    for (int c = 1; c <= nCols; ++c)
        m_elem[0][c - 1] = m_elem[0][c - 1] * q;
    m_elem[0][j - 1] = one;
}

// ---- Determinant and inverse, as determinant.cpp and inverse.cpp.

CBigElement CBigMatrix::Determinant() const
{
    const int n = m_nRows;
    if (n < 1 || n > kMax)
        return CBigElement();
    if (n == 1)
        return m_elem[0][0];
    return ExpandDeterminant(*this, n);
}

CBigElement CBigMatrix::Cofactor(int i, int j) const
{
    CBigMatrix minor(m_nRows - 1, m_nCols - 1);
    const int nRows = Clamped(m_nRows), nCols = Clamped(m_nCols);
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

CBigMatrix CBigMatrix::Adjugate() const
{
    if (SharesExpansion(*this)) {
        CBigElement minor[kMax][kMax];
        ExpandMinors(*this, m_nRows, minor, nullptr);
        return AdjugateFromMinors(minor, m_nRows);
    }
    CBigMatrix k(m_nRows, m_nCols);
    const int nRows = Clamped(m_nRows), nCols = Clamped(m_nCols);
    for (int i = 1; i <= nRows; ++i)
        for (int j = 1; j <= nCols; ++j)
            k.m_elem[i - 1][j - 1] = Cofactor(i, j);
    return k.Transpose();
}

CBigMatrix CBigMatrix::Inverse(bool* pbSingular) const
{
    if (pbSingular)
        *pbSingular = false;
    if (SharesExpansion(*this)) {
        CBigElement d;
        CBigElement minor[kMax][kMax];
        if (!ExpandMinors(*this, m_nRows, minor, &d))
            return ReportSingular(*this, pbSingular);
        return ScaleByReciprocal(AdjugateFromMinors(minor, m_nRows), d);
    }

    const CBigElement d = Determinant();
    if (d.IsZero())
        return ReportSingular(*this, pbSingular);
    if (m_nRows == 1) {
        CBigMatrix w = *this;
        w.m_elem[0][0] = m_elem[0][0].Reciprocal();
        return w;
    }
    return Adjugate().ScalarMultiply(d.Reciprocal());
}

CBigMatrix ExactResult(EExactOp op, const CMatrix& a, const CMatrix& b, const CElement& s, bool* pbSingular)
{
    if (pbSingular)
        *pbSingular = false;
    CBigMatrix big(a);
    switch (op) {
    case EExactOp::RowReduce:
        big.RowReduce();
        break;
    case EExactOp::RowEchelon:
        big.RowEchelonReduce();
        break;
    case EExactOp::RowCanonical:
        big.RowCanonicalReduce();
        break;
    case EExactOp::Inverse:
        return big.Inverse(pbSingular);
    case EExactOp::Determinant: {
        CBigMatrix d(1, 1);
        d.m_elem[0][0] = big.Determinant();
        return d;
    }
    case EExactOp::Add:
        return big.Add(CBigMatrix(b));
    case EExactOp::Subtract:
        return big.Subtract(CBigMatrix(b));
    case EExactOp::Multiply:
        return big.Multiply(CBigMatrix(b));
    case EExactOp::ScalarMultiply:
        return big.ScalarMultiply(CBigElement(s));
    }
    return big;
}

CMatrix ExactResultBase(EExactOp op, const CMatrix& a)
{
    if (op == EExactOp::RowReduce || op == EExactOp::RowEchelon || op == EExactOp::RowCanonical)
        return a;
    return CMatrix();
}
