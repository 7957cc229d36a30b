// The plain cofactor expansion, kept for tests and benchmarks only.
//
// Determinant, Cofactor, Adjugate and Inverse in their plainest form: every
// minor evaluated afresh by first-row expansion, each minor of the inverse
// built as a new matrix, element operations in their value-returning forms.
// The library's shared-table evaluation must give the same elements, bit for
// bit, and the same overflow flag; the benchmarks measure it against this.
#pragma once

#include "matrix/alerts.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"

namespace reference {

// Block of the last k rows of an order-n matrix and the columns pCols[0..k-1].
inline CElement SubDeterminant(const CMatrix& m, int n, const int* pCols, int k)
{
    const int r = n - k;
    if (k == 2)
        return (m.m_elem[r][pCols[0]] * m.m_elem[r + 1][pCols[1]]) - (m.m_elem[r + 1][pCols[0]] * m.m_elem[r][pCols[1]]);
    CElement sum;
    for (int j = 0; j < k; ++j) {
        int sub[CMatrix::kMaxSize];
        for (int c = 0, q = 0; c < k; ++c)
            if (c != j)
                sub[q++] = pCols[c];
        const CElement t = m.m_elem[r][pCols[j]] * SubDeterminant(m, n, sub, k - 1);
        if (j == 0)
            sum = t;
        else if (j % 2 == 1)
            sum = sum - t;
        else
            sum = sum + t;
    }
    return sum;
}

inline CElement Determinant(const CMatrix& m)
{
    const int n = m.m_nRows;
    if (n < 1 || n > CMatrix::kMaxSize)
        return CElement();
    if (n == 1)
        return m.m_elem[0][0];
    int cols[CMatrix::kMaxSize];
    for (int c = 0; c < n; ++c)
        cols[c] = c;
    return SubDeterminant(m, n, cols, n);
}

inline CElement Cofactor(const CMatrix& w, int i, int j)
{
    const int n = w.m_nRows;
    CElement s;
    s.SetFraction((i + j) % 2 == 0 ? 1 : -1, 1);
    CMatrix minor(n - 1, n - 1);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if (r != i && c != j)
                minor.m_elem[(r > i ? r - 1 : r) - 1][(c > j ? c - 1 : c) - 1] = w.m_elem[r - 1][c - 1];
    return s * Determinant(minor);
}

// Square matrices of order 2 to 8.
inline CMatrix Adjugate(const CMatrix& w)
{
    const int n = w.m_nRows;
    CMatrix k(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            k.m_elem[i - 1][j - 1] = Cofactor(w, i, j);
    CMatrix a(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a.m_elem[j][i] = k.m_elem[i][j];
    return a;
}

// Square matrices of order 1 to 8.
inline CMatrix Inverse(const CMatrix& s)
{
    const int n = s.m_nRows;
    CMatrix w = s;
    const CElement d = Determinant(s);
    if (IsZero(d)) {
        GetAlerts().Beep();
        GetAlerts().Message(IDS_SINGULAR);
        return s;
    }
    if (n == 1) {
        w.m_elem[0][0] = s.m_elem[0][0].Reciprocal();
        return w;
    }
    const CMatrix a = Adjugate(w);
    const CElement q = d.Reciprocal();
    CMatrix r(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            r.m_elem[i][j] = a.m_elem[i][j] * q;
    return r;
}

} // namespace reference
