#include "algorithms/determinant_tables.h"
#include "algorithms/step_record.h"
#include "matrix/matrix.h"

#include <cstdint>

namespace {

constexpr int kMax = CMatrix::kMaxSize;
constexpr int kSets = 1 << kMax;

// Every set of the eight columns, grouped by size and ascending within a group,
// so the sets of the first n columns are a prefix of each group.
struct CSetOrder
{
    std::uint8_t m_set[kSets] = {};
    std::uint16_t m_start[kMax + 2] = {};  // first index of each size; [kMax + 1] is the end
    std::uint8_t m_cols[kSets][kMax] = {};  // the columns of each set, increasing
};

constexpr CSetOrder MakeSetOrder()
{
    CSetOrder o;
    int nNext = 0;
    for (int k = 0; k <= kMax; ++k) {
        o.m_start[k] = static_cast<std::uint16_t>(nNext);
        for (int s = 0; s < kSets; ++s) {
            int nBits = 0;
            for (int c = 0; c < kMax; ++c)
                if (s & (1 << c))
                    o.m_cols[s][nBits++] = static_cast<std::uint8_t>(c);
            if (nBits == k)
                o.m_set[nNext++] = static_cast<std::uint8_t>(s);
        }
    }
    o.m_start[kMax + 1] = static_cast<std::uint16_t>(nNext);
    return o;
}

constexpr CSetOrder kOrder = MakeSetOrder();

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

template <class A>
class CExpansion
{
public:
    using Value = typename A::Value;

    CExpansion(const CMatrix& m, int n) : m_n(n)
    {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m_a[i][j] = A::Load(m.m_elem[i][j]);
    }

    // Blocks of the last k rows for k = 2..nTop.
    void Expand(int nTop)
    {
        for (int k = 2; k <= nTop; ++k) {
            if (k == 2)
                ExpandPairs(m_n - 2, m_n - 1, m_table);
            else
                ExpandLevel(k, m_n - k, m_table, m_table);
        }
    }

    CElement Determinant() const { return A::Store(m_table[(1u << m_n) - 1]); }

    // Needs Expand(n - 1), n >= 3.
    void Minors(CElement (&minor)[kMax][kMax])
    {
        const int n = m_n, m = n - 1;
        const unsigned nAll = (1u << n) - 1;
        // Blocks that take in the deleted row; the sizes of one row's pass never collide.
        Value scratch[kSets];
        for (int i = 0; i < n; ++i) {
            int seq[kMax];  // the minor's rows
            for (int r = 0, q = 0; r < n; ++r)
                if (r != i)
                    seq[q++] = r;
            // The minor's block of its last k rows is the whole matrix's block of its
            // last k rows while the deleted row i lies above them, that is i < n - k.
            const Value* pTop = m_table;
            for (int k = 2; k <= m; ++k) {
                if (i < n - k)
                    continue;
                if (k == 2)
                    ExpandPairs(seq[m - 2], seq[m - 1], scratch);
                else
                    ExpandLevel(k, seq[m - k], i < n - (k - 1) ? m_table : scratch, scratch);
                pTop = scratch;
            }
            for (int j = 0; j < n; ++j)
                minor[i][j] = A::Store(pTop[nAll ^ (1u << j)]);
        }
    }

private:
    // Blocks of two rows r0 above r1: (a(r0, c1) * a(r1, c2)) - (a(r1, c1) * a(r0, c2)).
    void ExpandPairs(int r0, int r1, Value* pDst) const
    {
        const unsigned nEnd = 1u << m_n;
        for (int idx = kOrder.m_start[2]; idx < kOrder.m_start[3]; ++idx) {
            const unsigned s = kOrder.m_set[idx];
            if (s >= nEnd)
                break;
            const int c1 = kOrder.m_cols[s][0], c2 = kOrder.m_cols[s][1];
            // Built in place: copying a result just written costs a stalled load.
            Value& d = pDst[s];
            d = m_a[r0][c1];
            A::Multiply(d, m_a[r1][c2]);
            Value t = m_a[r1][c1];
            A::Multiply(t, m_a[r0][c2]);
            A::Subtract(d, t);
        }
    }

    // Blocks of k >= 3 rows with first row r: ((t1 - t2) + t3) - ..., where
    // tj = a(r, cj) * (block of the k - 1 rows below without cj), read from pSub.
    void ExpandLevel(int k, int r, const Value* pSub, Value* pDst) const
    {
        const unsigned nEnd = 1u << m_n;
        const Value* pRow = m_a[r];
        for (int idx = kOrder.m_start[k]; idx < kOrder.m_start[k + 1]; ++idx) {
            const unsigned s = kOrder.m_set[idx];
            if (s >= nEnd)
                break;
            const std::uint8_t* pCols = kOrder.m_cols[s];
            Value& sum = pDst[s];
            sum = pRow[pCols[0]];
            A::Multiply(sum, pSub[s ^ (1u << pCols[0])]);
            for (int j = 1; j < k; ++j) {
                const int c = pCols[j];
                Value t = pRow[c];
                A::Multiply(t, pSub[s ^ (1u << c)]);
                // Every product is made and added, zero or not, so the overflow
                // flag sees each operation of the expansion.
                if (j & 1)
                    A::Subtract(sum, t);
                else
                    A::Add(sum, t);
            }
        }
    }

    int m_n;
    Value m_a[kMax][kMax];
    Value m_table[kSets];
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
