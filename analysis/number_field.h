// Q(a) for a root a of an irreducible polynomial f over the rationals: its
// numbers as polynomials in a of degree below deg f, over FLINT's fmpq_poly.
// CFieldMatrix lets the project's row reductions run over Q(a), which is how
// the eigenvectors of an irrational eigenvalue are found exactly. Internal to
// analysis/: FLINT stays behind it.
#pragma once

#include <flint/fmpq_poly.h>

#include "algorithms/arithmetic.h"

class CField
{
public:
    explicit CField(const fmpq_poly_t f);
    ~CField();
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    fmpq_poly_t m_f;
};

class CFieldElement
{
public:
    CFieldElement() { fmpq_poly_init(m_p); }
    CFieldElement(const CFieldElement& e) : m_pField(e.m_pField) { fmpq_poly_init(m_p); fmpq_poly_set(m_p, e.m_p); }
    CFieldElement(CFieldElement&& e) noexcept : m_pField(e.m_pField) { fmpq_poly_init(m_p); fmpq_poly_swap(m_p, e.m_p); }
    CFieldElement& operator=(const CFieldElement& e)
    {
        m_pField = e.m_pField;
        fmpq_poly_set(m_p, e.m_p);
        return *this;
    }
    CFieldElement& operator=(CFieldElement&& e) noexcept
    {
        m_pField = e.m_pField;
        fmpq_poly_swap(m_p, e.m_p);
        return *this;
    }
    ~CFieldElement() { fmpq_poly_clear(m_p); }

    static CFieldElement MakeFraction(long n);
    static CFieldElement Rational(const mpq_t q);
    // a itself.
    static CFieldElement Generator(const CField& field);

    CFieldElement operator+(const CFieldElement& s) const;
    CFieldElement operator-(const CFieldElement& s) const;
    CFieldElement operator*(const CFieldElement& s) const;
    CFieldElement operator/(const CFieldElement& s) const;
    CFieldElement operator-() const;
    CFieldElement Reciprocal() const;
    bool IsZero() const { return fmpq_poly_is_zero(m_p); }
    bool Equals(const CFieldElement& e) const { return fmpq_poly_equal(m_p, e.m_p); }

    const CField* m_pField = nullptr; // null for a rational, which any field holds
    fmpq_poly_t m_p;
};

class CFieldMatrix
{
public:
    using Element = CFieldElement;
    static constexpr int kMaxRows = CMatrix::kMaxSize, kMaxCols = CMatrix::kMaxSize;

    CFieldMatrix() = default;
    CFieldMatrix(int nRows, int nCols) : m_nRows(nRows), m_nCols(nCols) {}

    int m_nRows = 0;
    int m_nCols = 0;
    CFieldElement m_elem[kMaxRows][kMaxCols];
};

template <>
struct CArithmetic<CFieldMatrix>
{
    using Element = CFieldElement;
    static bool IsZero(const Element& e) { return e.IsZero(); }
    static bool Identical(const Element& a, const Element& b) { return a.Equals(b); }
};
