#include "algorithms/determinant_tables.h"
#include "algorithms/expansion.h"
#include "algorithms/step_record.h"
#include "matrix/matrix.h"

#include <cstdint>

namespace {

constexpr int kMax = CMatrix::kMaxSize;
static_assert(kMax == kExpansionMax);

// The element operations of the expansion: x * y, x + y and x - y with x on the left.
struct CElementArithmetic
{
    using Value = CElement;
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

// Runs job on the expansion of the leading n x n block, in integer arithmetic
// when every entry is an integer fraction.
template <class Job>
auto WithExpansion(const CMatrix& m, int n, Job job)
{
    bool bIntegers = true;
    for (int i = 0; i < n && bIntegers; ++i)
        for (int j = 0; j < n && bIntegers; ++j)
            bIntegers = CIntegerArithmetic::Fits(m.m_elem[i][j]);
    if (bIntegers) {
        CExpansion<CIntegerArithmetic> e(m, n);
        return job(e);
    }
    CExpansion<CElementArithmetic> e(m, n);
    return job(e);
}

} // namespace

CElement ExpandDeterminant(const CMatrix& m, int nOrder)
{
    return WithExpansion(m, nOrder, [nOrder](auto& e) {
        e.Expand(nOrder);
        return e.Determinant();
    });
}

bool ExpandMinors(const CMatrix& m, int nOrder, CElement (&minor)[kMax][kMax], CElement* pDeterminant)
{
    return WithExpansion(m, nOrder, [&](auto& e) {
        if (pDeterminant) {
            e.Expand(nOrder);
            *pDeterminant = e.Determinant();
            if (IsZero(*pDeterminant))
                return false;
        } else {
            e.Expand(nOrder - 1);
        }
        e.Minors(minor);
        return true;
    });
}

CElement CMatrix::Determinant() const
{
    // Only the row count gives the order; the column count is never read.
    const int n = m_nRows;
    if (n < 1 || n > kMax)
        return CElement();
    if (n == 1)
        return m_elem[0][0];
    return ExpandDeterminant(*this, n);
}

CElement CMatrix::Determinant(CStepRecord* pSteps) const
{
    const int n = m_nRows;
    if (!pSteps || n < 1 || n > kMax)
        return Determinant();
    pSteps->Add(EStep::Start, *this);
    if (n == 1)
        return m_elem[0][0];

    // The expansion along the first row, term by term: each minor's determinant
    // is its own first-row expansion, which is what the whole expansion makes of it.
    CMatrix sum(1, 1);
    CStep expansion;
    expansion.m_kind = EStep::Expansion;
    if (n == 2) {
        // (a11 a22) - (a21 a12), the order of the products as the expansion has them.
        expansion.m_vecLeft = { m_elem[0][0], m_elem[1][0] };
        expansion.m_vecRight = { m_elem[1][1], m_elem[0][1] };
        sum.m_elem[0][0] = (m_elem[0][0] * m_elem[1][1]) - (m_elem[1][0] * m_elem[0][1]);
    } else {
        for (int j = 0; j < n; ++j) {
            CMatrix minor(n - 1, n - 1);
            for (int r = 1; r < n; ++r)
                for (int c = 0, cc = 0; c < n; ++c)
                    if (c != j)
                        minor.m_elem[r - 1][cc++] = m_elem[r][c];
            const CElement d = minor.Determinant();
            CStep& step = pSteps->Add(EStep::Minor, minor);
            step.m_nOther = j + 1;
            step.m_value = d;
            expansion.m_vecLeft.push_back(m_elem[0][j]);
            expansion.m_vecRight.push_back(d);
            const CElement t = m_elem[0][j] * d;
            if (j == 0)
                sum.m_elem[0][0] = t;
            else if (j % 2 == 1)
                sum.m_elem[0][0] = sum.m_elem[0][0] - t;
            else
                sum.m_elem[0][0] = sum.m_elem[0][0] + t;
        }
    }
    expansion.m_value = sum.m_elem[0][0];
    expansion.m_matrix = sum;
    pSteps->m_vecSteps.push_back(expansion);
    return sum.m_elem[0][0];
}
