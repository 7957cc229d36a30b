// CMatrix's determinant (the 32-bit instance of determinant.h) and the memoised
// expansion in the 32-bit checked arithmetic, with its 64-bit integer fast path.
#include "algorithms/determinant.h"

#include <cstdint>

#include "algorithms/expansion.h"
#include "matrix/matrix.h"

namespace {

static_assert(CMatrix::kMaxSize == kExpansionMax);

// The element operations of the expansion: x * y, x + y and x - y with x on the left.
struct CElementArithmetic
{
    using Value = CElement;
    static constexpr bool Failed() { return false; }
    static Value Load(const CElement& e) { return e; }
    static CElement Store(const Value& v) { return v; }
    static void Multiply(Value& t, const Value& s) { t *= s; }
    static void Add(Value& t, const Value& s) { t += s; }
    static void Subtract(Value& t, const Value& s) { t += -s; }
};

// The same operations restricted to integers n/1 with |n| <= 2147483647, which
// they never leave: a product, sum or difference outside that range sets the
// overflow flag and yields 1/1, as the fraction arithmetic does, and is exact
// otherwise. Two 32-bit values make no 64-bit overflow. This mirrors CElement's
// fraction arithmetic on such values; the random identity tests hold the two
// together, near the limits too.
struct CIntegerArithmetic
{
    using Value = std::int64_t;
    static constexpr Value kExactMax = 2147483647;

    static constexpr bool Failed() { return false; }
    static bool Fits(const CElement& e)
    {
        return e.m_kind == kindFraction && e.m_den == 1 && e.m_num >= -kExactMax;
    }
    static Value Load(const CElement& e) { return e.m_num; }
    static CElement Store(Value v)
    {
        CElement e;
        e.SetFraction(static_cast<std::int32_t>(v), 1);
        return e;
    }
    static Value Checked(Value v)
    {
        if (v > kExactMax || v < -kExactMax) {
            g_bOverflow = 1;
            return 1;
        }
        return v;
    }
    static void Multiply(Value& t, Value s) { t = Checked(t * s); }
    static void Add(Value& t, Value s) { t = Checked(t + s); }
    static void Subtract(Value& t, Value s) { t = Checked(t - s); }
};

// The expansion of the leading n x n block, in integer arithmetic when every
// entry is an integer fraction. Neither arithmetic fails: overflow is the flag's.
struct CCheckedExpansions
{
    template <class Job>
    static void Run(const CMatrix& m, int n, Job job)
    {
        bool bIntegers = true;
        for (int i = 0; i < n && bIntegers; ++i)
            for (int j = 0; j < n && bIntegers; ++j)
                bIntegers = CIntegerArithmetic::Fits(m.m_elem[i][j]);
        if (bIntegers) {
            CExpansion<CIntegerArithmetic> e(m, n);
            job(e);
            return;
        }
        CExpansion<CElementArithmetic> e(m, n);
        job(e);
    }
};

} // namespace

CElement CArithmetic<CMatrix>::ExpandDeterminant(const CMatrix& m, int nOrder)
{
    return ExpandDeterminantWith<CElement, CCheckedExpansions>(m, nOrder);
}

bool CArithmetic<CMatrix>::ExpandMinors(const CMatrix& m, int nOrder, Minors& minor, CElement* pDeterminant)
{
    return ExpandMinorsWith<CCheckedExpansions>(m, nOrder, minor, pDeterminant,
                                                [](const CElement& e) { return ::IsZero(e); });
}

CElement CMatrix::Determinant() const
{
    return DeterminantOf(*this);
}

CElement CMatrix::Determinant(CStepRecord* pSteps) const
{
    return pSteps ? DeterminantOf(*this, *pSteps) : DeterminantOf(*this);
}
