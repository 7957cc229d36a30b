// Eigenvalues and eigenvectors: the characteristic and minimal polynomials, the
// eigenvalues with their multiplicities, a basis of each eigenspace and, where it
// exists, A = P D P^-1.
//
// A matrix of fractions is analysed exactly. det(xI - A) is factored over the
// rationals (FLINT); each irreducible factor f of degree k gives k eigenvalues,
// the roots of f. Over the field Q(a), a a root of f, A - aI is reduced by Row
// Canonical Reduce (the project's own, so with its steps) and its null space read
// off as the subspaces' is: one basis, exact in a, that serves every root of f.
// A value of Q(a) is then written as a student reads it: rational (k = 1),
// p + q sqrt(d) with d square-free (k = 2; d < 0 imaginary), or, for k >= 3, as
// a root of f with decimals certified by ball arithmetic (Arb). Every vector is
// checked: A v = a v holds exactly in Q(a).
// A matrix with a float entry is analysed in floating point (Eigen's eigenvalue
// solvers); eigenvalues within a tolerance of one another count as one.
#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

#include "algorithms/step_record.h"
#include "matrix/matrix.h"

// An eigenvalue or a vector entry.
struct CAlgebraicNumber
{
    enum class EKind { Rational, Quadratic, Root, Float };
    EKind m_kind = EKind::Rational;
    mpq_class m_a;      // Rational: the value; Quadratic: a in a + b sqrt(d)
    mpq_class m_b;      // Quadratic: b
    mpz_class m_d;      // Quadratic: d, square-free, neither 0 nor 1
    double m_re = 0.0;  // the value to a double's precision (certified for Root)
    double m_im = 0.0;
    bool IsZero() const { return m_kind != EKind::Float ? m_kind == EKind::Rational && sgn(m_a) == 0 : m_re == 0 && m_im == 0; }
};

struct CPolynomial
{
    std::vector<mpq_class> m_vecCoeffs; // the constant first; monic unless noted
};

struct CEigenvalue
{
    CAlgebraicNumber m_value;
    int m_nFactor = -1; // exact: index into CEigenAnalysis::m_vecFactors of the factor it is a root of
    int m_nRoot = 0;    // which root of that factor, in the order of m_vecValues
    int m_nAlgebraic = 0;
    int m_nGeometric = 0;
    // A basis of the eigenspace, each vector n entries.
    std::vector<std::vector<CAlgebraicNumber>> m_vecBasis;
};

struct CEigenAnalysis
{
    bool m_bExact = true;
    CPolynomial m_charpoly;               // det(xI - A); exact only
    CPolynomial m_minpoly;                // exact only
    std::vector<CPolynomial> m_vecFactors; // exact: the irreducible factors, primitive with integer coefficients
    std::vector<int> m_vecMultiplicities;  // of each factor in the characteristic polynomial
    std::vector<CEigenvalue> m_vecValues;  // distinct eigenvalues, by real part, then imaginary part
    bool m_bDiagonalizable = false;
    int m_nDefective = -1;                 // when not: index of an eigenvalue whose geometric multiplicity is below its algebraic one
};

// The work behind an exact analysis, for people to read (exchange/eigen_text.h):
// xI - A, and for each irreducible factor the reduction of A - aI over Q(a) with
// its pivot and free columns. Entries are texts already (AlgebraicText): a
// rational or quadratic root is written as its value, a root of a factor of
// higher degree as the letter a.
struct CEigenStep
{
    EStep m_kind = EStep::Start; // Start, SwapRows, AddMultiple, ScaleRow (algorithms/step_record.h)
    int m_nRow = 0;
    int m_nOther = 0;
    std::string m_strValue, m_strValueLatex; // the factor of AddMultiple and ScaleRow
    std::vector<std::vector<std::string>> m_rows, m_rowsLatex; // the matrix after the step
};
struct CEigenFactorSteps
{
    int m_nFactor = 0;                 // into CEigenAnalysis::m_vecFactors
    std::string m_strRoot, m_strRootLatex; // what the matrices call the root: its value, or "a"
    std::vector<CEigenStep> m_vecSteps;
    std::vector<int> m_vecPivots, m_vecFree; // 1-based
    std::vector<std::vector<std::string>> m_vecBasis, m_vecBasisLatex; // each vector's entries, as the matrices write them
};
struct CEigenSteps
{
    std::vector<std::vector<std::string>> m_xMinusA, m_xMinusALatex; // xI - A
    std::vector<CEigenFactorSteps> m_vecFactors;
};

// The whole analysis of a square a, with pSteps its work (exact only). Floats:
// eigenvalues within 1e-8 times the largest singular value of one another count
// as one, and the eigenspace is the null space of A - lI to that tolerance, of
// at most as many vectors as the eigenvalue's multiplicity.
CEigenAnalysis AnalyseEigen(const CMatrix& a, CEigenSteps* pSteps = nullptr);
// Only the polynomials and the factors (no eigenvalues; with pSteps only xI - A):
// what the characteristic and minimal polynomials need, in a fraction of the time.
// A float matrix gives an empty analysis with m_bExact false.
CEigenAnalysis AnalysePolynomials(const CMatrix& a, CEigenSteps* pSteps = nullptr);

// Frees what the exact analysis keeps for the calling thread (FLINT's caches); a
// worker thread calls it before it ends. Harmless on any thread, any number of times.
void ReleaseAnalysisCaches();

// Texts of the numbers and polynomials: "5/2 + √33/2", "1 - 2i", "-3",
// "x^3 - 6x^2 + 11x - 6"; a Root (degree 3 and up) or Float as its decimals,
// "1.532088886237956" or "0.5 + 0.8660254037844386i" (bFull: every digit a
// double holds; else six decimals as the grid shows floats).
std::string AlgebraicText(const CAlgebraicNumber& x, bool bFull = true);
std::string AlgebraicLatex(const CAlgebraicNumber& x, bool bFull = true);
std::string DecimalText(const CAlgebraicNumber& x, bool bFull = true);
std::string PolynomialText(const CPolynomial& p, const char* pszVariable = "x");
std::string PolynomialLatex(const CPolynomial& p, const char* pszVariable = "x");
