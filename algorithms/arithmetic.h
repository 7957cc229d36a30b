// CArithmetic<M>: what the matrix algorithms ask of an arithmetic beyond its
// elements' own operators.
//
// The algorithms (elementwise.h, row_reduction.h, determinant.h, inverse.h) are
// written once, as templates over the matrix type M: CMatrix with the 32-bit
// checked fractions, CBigMatrix with the unbounded ones. Everything else they do
// is the element operators, so both arithmetics run the same operations on the
// same operands in the same order. The few places where an arithmetic has its
// own way of making the same value are here: the zero test, the identity test of
// the step record, the memoised expansion (with its integer fast paths) and two
// shortcuts of the inverse that give the very values of the products they stand for.
//
// The 32-bit members are defined in determinant.cpp, inverse.cpp and
// row_reduction.cpp, the unbounded ones in unbounded.cpp.
#pragma once

#include "matrix/matrix.h"
#include "numbers/big_element.h"

class CBigMatrix;

template <class M>
struct CArithmetic;

template <>
struct CArithmetic<CMatrix>
{
    using Element = CElement;
    using Minors = Element[CMatrix::kMaxSize][CMatrix::kMaxSize];

    static bool IsZero(const Element& e) { return ::IsZero(e); }
    static bool Identical(const Element& a, const Element& b) { return IdenticalElements(a, b); }

    // The determinant of rows and columns 1..nOrder of m, 2 <= nOrder <= 8.
    static Element ExpandDeterminant(const CMatrix& m, int nOrder);
    // For 3 <= nOrder <= 8: minor[i][j] = the determinant of the block of rows and
    // columns 1..nOrder without row i + 1 and column j + 1, as its own first-row
    // expansion gives it. With pDeterminant, the determinant of the whole block is
    // stored there first and the minors are made only when it is nonzero by IsZero,
    // as the inverse needs; returns whether they were made.
    static bool ExpandMinors(const CMatrix& m, int nOrder, Minors& minor, Element* pDeterminant);

    // dst = sign(i, j) * minor, 0-based i and j, the sign the fraction +-1/1 on the
    // left; minor may be left in any state.
    static void SetCofactor(Element& dst, Element& minor, int i, int j);
    // adjugate * (1/d).
    static CMatrix ScaleByReciprocal(CMatrix&& adjugate, const Element& d);
};

template <>
struct CArithmetic<CBigMatrix>
{
    using Element = CBigElement;
    using Minors = Element[CMatrix::kMaxSize][CMatrix::kMaxSize];

    static bool IsZero(const Element& e) { return e.IsZero(); }
    static bool Identical(const Element& a, const Element& b) { return SameValue(a, b); }

    static Element ExpandDeterminant(const CBigMatrix& m, int nOrder);
    static bool ExpandMinors(const CBigMatrix& m, int nOrder, Minors& minor, Element* pDeterminant);
    // A fraction minor is negated where the sign is -1/1, the very value of the product.
    static void SetCofactor(Element& dst, Element& minor, int i, int j);
    // A fraction entry is divided by d, the very value of its product with 1/d.
    static CBigMatrix ScaleByReciprocal(CBigMatrix&& adjugate, const Element& d);
};
