// CBigMatrix's algorithms are the templates of elementwise.h, row_reduction.h,
// determinant.h and inverse.h (its members in unbounded.h); here is what the
// unbounded arithmetic does its own way: the memoised expansion in 64-bit, then
// 128-bit, then GMP integers, the inverse's two shortcuts, and the conversions
// from and to the workbook's matrices.
#include "algorithms/unbounded.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "algorithms/expansion.h"

namespace {

static_assert(CBigMatrix::kMaxSize == kExpansionMax);

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// The element operations of the expansion with x on the left: CElementArithmetic
// of determinant.cpp.
struct CBigArithmetic
{
    using Value = CBigElement;
    static constexpr bool Failed() { return false; }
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
    static constexpr bool Failed() { return false; }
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

    bool Failed() const { return m_bFailed; }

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
struct CUnboundedExpansions
{
    template <class Job>
    static void Run(const CBigMatrix& m, int n, Job job)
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
};

} // namespace

CBigElement CArithmetic<CBigMatrix>::ExpandDeterminant(const CBigMatrix& m, int nOrder)
{
    return ExpandDeterminantWith<CBigElement, CUnboundedExpansions>(m, nOrder);
}

bool CArithmetic<CBigMatrix>::ExpandMinors(const CBigMatrix& m, int nOrder, Minors& minor,
                                           CBigElement* pDeterminant)
{
    return ExpandMinorsWith<CUnboundedExpansions>(m, nOrder, minor, pDeterminant,
                                                  [](const CBigElement& e) { return e.IsZero(); });
}

void CArithmetic<CBigMatrix>::SetCofactor(CBigElement& dst, CBigElement& minor, int i, int j)
{
    if (minor.m_kind == kindFraction) {
        dst = std::move(minor);
        if ((i + j) % 2 != 0)
            mpq_neg(dst.m_q.get_mpq_t(), dst.m_q.get_mpq_t());
    } else {
        dst = inverse::PositionSign<CBigElement>(i, j) * minor;
    }
}

CBigMatrix CArithmetic<CBigMatrix>::ScaleByReciprocal(CBigMatrix&& adjugate, const CBigElement& d)
{
    if (d.m_kind != kindFraction)
        return adjugate.ScalarMultiply(d.Reciprocal());
    const CBigElement r = d.Reciprocal();
    for (int i = 0; i < adjugate.m_nRows; ++i)
        for (int j = 0; j < adjugate.m_nCols; ++j) {
            CBigElement& e = adjugate.m_elem[i][j];
            if (e.m_kind == kindFraction)
                mpq_div(e.m_q.get_mpq_t(), e.m_q.get_mpq_t(), d.m_q.get_mpq_t());
            else
                e = e * r;
        }
    return std::move(adjugate);
}

CBigMatrix::CBigMatrix(const CMatrix& m) : m_nRows(UsedCount(m.m_nRows)), m_nCols(UsedCount(m.m_nCols))
{
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < m_nCols; ++j)
            m_elem[i][j] = CBigElement(m.m_elem[i][j]);
}

bool CBigMatrix::FitInto(CMatrix* pBase, int* pnRow, int* pnCol) const
{
    CElement fitted[kMaxSize][kMaxSize];
    for (int i = 0; i < UsedCount(m_nRows); ++i)
        for (int j = 0; j < UsedCount(m_nCols); ++j)
            if (!m_elem[i][j].ToElement(&fitted[i][j])) {
                if (pnRow)
                    *pnRow = i + 1;
                if (pnCol)
                    *pnCol = j + 1;
                return false;
            }
    pBase->m_nRows = static_cast<std::int16_t>(m_nRows);
    pBase->m_nCols = static_cast<std::int16_t>(m_nCols);
    for (int i = 0; i < UsedCount(m_nRows); ++i)
        for (int j = 0; j < UsedCount(m_nCols); ++j)
            pBase->m_elem[i][j] = fitted[i][j];
    return true;
}

bool SameValues(const CBigMatrix& a, const CBigMatrix& b)
{
    if (a.m_nRows != b.m_nRows || a.m_nCols != b.m_nCols)
        return false;
    for (int i = 0; i < UsedCount(a.m_nRows); ++i)
        for (int j = 0; j < UsedCount(a.m_nCols); ++j)
            if (!SameValue(a.m_elem[i][j], b.m_elem[i][j]))
                return false;
    return true;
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
