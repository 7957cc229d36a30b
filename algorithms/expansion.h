// The memoised first-row expansion, over any element arithmetic.
//
// A block of the last k rows and any k columns is made once per set of
// columns, with exactly the element operations, operands and order of the plain
// first-row expansion. The arithmetic A gives Value, Load, Store, Multiply, Add
// and Subtract (x on the left), and Failed: whether a fixed-width run left its
// integers, so that the next wider arithmetic must run it again. The 32-bit
// elements with their 64-bit integer fast path (determinant.cpp) and the
// unbounded ones with theirs (unbounded.cpp) all run this one expansion.
//
// Expanding an n x n block along its first row, recursively, reaches the block
// of its last k rows and any k of its columns many times over; here each is made
// once. Element arithmetic is deterministic and the overflow flag is only ever
// set, so the values and the flag are those of the plain expansion, which still
// makes every one of its operations at least once. The inverse's cofactors of
// order n - 1 share the blocks that lie below their deleted row.
#pragma once

#include <cstdint>

inline constexpr int kExpansionMax = 8;
inline constexpr int kExpansionSets = 1 << kExpansionMax;

// Every set of the eight columns, grouped by size and ascending within a group,
// so the sets of the first n columns are a prefix of each group.
struct CSetOrder
{
    std::uint8_t m_set[kExpansionSets] = {};
    std::uint16_t m_start[kExpansionMax + 2] = {};  // first index of each size; [kExpansionMax + 1] is the end
    std::uint8_t m_cols[kExpansionSets][kExpansionMax] = {};  // the columns of each set, increasing
};

constexpr CSetOrder MakeSetOrder()
{
    CSetOrder o;
    int nNext = 0;
    for (int k = 0; k <= kExpansionMax; ++k) {
        o.m_start[k] = static_cast<std::uint16_t>(nNext);
        for (int s = 0; s < kExpansionSets; ++s) {
            int nBits = 0;
            for (int c = 0; c < kExpansionMax; ++c)
                if (s & (1 << c))
                    o.m_cols[s][nBits++] = static_cast<std::uint8_t>(c);
            if (nBits == k)
                o.m_set[nNext++] = static_cast<std::uint8_t>(s);
        }
    }
    o.m_start[kExpansionMax + 1] = static_cast<std::uint16_t>(nNext);
    return o;
}

inline constexpr CSetOrder kExpansionOrder = MakeSetOrder();

template <class A>
class CExpansion
{
public:
    using Value = typename A::Value;

    // The leading n x n block of m (a CMatrix or a CBigMatrix).
    template <class M>
    CExpansion(const M& m, int n) : m_n(n)
    {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m_a[i][j] = m_arith.Load(m.m_elem[i][j]);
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

    auto Determinant() const { return m_arith.Store(m_table[(1u << m_n) - 1]); }

    // Needs Expand(n - 1), n >= 3.
    template <class E>
    void Minors(E (&minor)[kExpansionMax][kExpansionMax])
    {
        const int n = m_n, m = n - 1;
        const unsigned nAll = (1u << n) - 1;
        // Blocks that take in the deleted row; the sizes of one row's pass never collide.
        Value scratch[kExpansionSets];
        for (int i = 0; i < n; ++i) {
            int seq[kExpansionMax];  // the minor's rows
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
                minor[i][j] = m_arith.Store(pTop[nAll ^ (1u << j)]);
        }
    }

    // An arithmetic may keep state (whether a fixed-width run overflowed).
    A m_arith;

private:
    // Blocks of two rows r0 above r1: (a(r0, c1) * a(r1, c2)) - (a(r1, c1) * a(r0, c2)).
    void ExpandPairs(int r0, int r1, Value* pDst)
    {
        const unsigned nEnd = 1u << m_n;
        for (int idx = kExpansionOrder.m_start[2]; idx < kExpansionOrder.m_start[3]; ++idx) {
            const unsigned s = kExpansionOrder.m_set[idx];
            if (s >= nEnd)
                break;
            const int c1 = kExpansionOrder.m_cols[s][0], c2 = kExpansionOrder.m_cols[s][1];
            // Built in place: copying a result just written costs a stalled load.
            Value& d = pDst[s];
            d = m_a[r0][c1];
            m_arith.Multiply(d, m_a[r1][c2]);
            Value t = m_a[r1][c1];
            m_arith.Multiply(t, m_a[r0][c2]);
            m_arith.Subtract(d, t);
        }
    }

    // Blocks of k >= 3 rows with first row r: ((t1 - t2) + t3) - ..., where
    // tj = a(r, cj) * (block of the k - 1 rows below without cj), read from pSub.
    void ExpandLevel(int k, int r, const Value* pSub, Value* pDst)
    {
        const unsigned nEnd = 1u << m_n;
        const Value* pRow = m_a[r];
        for (int idx = kExpansionOrder.m_start[k]; idx < kExpansionOrder.m_start[k + 1]; ++idx) {
            const unsigned s = kExpansionOrder.m_set[idx];
            if (s >= nEnd)
                break;
            const std::uint8_t* pCols = kExpansionOrder.m_cols[s];
            Value& sum = pDst[s];
            sum = pRow[pCols[0]];
            m_arith.Multiply(sum, pSub[s ^ (1u << pCols[0])]);
            for (int j = 1; j < k; ++j) {
                const int c = pCols[j];
                Value t = pRow[c];
                m_arith.Multiply(t, pSub[s ^ (1u << c)]);
                // Every product is made and added, zero or not, so the overflow
                // flag sees each operation of the expansion.
                if (j & 1)
                    m_arith.Subtract(sum, t);
                else
                    m_arith.Add(sum, t);
            }
        }
    }

    int m_n;
    Value m_a[kExpansionMax][kExpansionMax];
    Value m_table[kExpansionSets];
};

// The determinant of rows and columns 1..nOrder of m, 2 <= nOrder <= 8, by the
// arithmetics of With: With::Run(m, n, job) runs job on an expansion of the
// leading block in one arithmetic after another, until job returns true.
template <class Element, class With, class M>
Element ExpandDeterminantWith(const M& m, int nOrder)
{
    Element d;
    With::Run(m, nOrder, [&](auto& e) {
        e.Expand(nOrder);
        if (e.m_arith.Failed())
            return false;
        d = e.Determinant();
        return true;
    });
    return d;
}

// For 3 <= nOrder <= 8: minor[i][j] = the determinant of the block of rows and
// columns 1..nOrder without row i + 1 and column j + 1, as its own first-row
// expansion gives it. With pDeterminant, the determinant of the whole block is
// stored there first and the minors are made only when it is nonzero by
// IsZero, as the inverse needs; returns whether they were made.
template <class With, class IsZero, class M, class Element>
bool ExpandMinorsWith(const M& m, int nOrder, Element (&minor)[kExpansionMax][kExpansionMax],
                      Element* pDeterminant, IsZero isZero)
{
    bool bMade = false;
    With::Run(m, nOrder, [&](auto& e) {
        if (pDeterminant) {
            e.Expand(nOrder);
            if (e.m_arith.Failed())
                return false;
            *pDeterminant = e.Determinant();
            if (isZero(*pDeterminant))
                return true;
        } else {
            e.Expand(nOrder - 1);
        }
        e.Minors(minor);
        if (e.m_arith.Failed())
            return false;
        bMade = true;
        return true;
    });
    return bMade;
}
