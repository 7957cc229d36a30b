// What charpoly, eigen, diagonalize and their steps print, for matrices whose
// answers a student checks by hand.
#include <gtest/gtest.h>

#include "exchange/eigen_text.h"
#include "tests/support/builders.h"

namespace {

TEST(EigenText, IrrationalEigenvaluesAsAStudentWritesThem)
{
    CEigenSteps steps;
    // Trace 5 and determinant 4 - 6 = -2 give x^2 - 5x - 2, whose roots are (5 ± √33)/2, shown
    // with a decimal approximation after each exact form.
    const CEigenAnalysis r = AnalyseEigen(MatrixFromTexts({ { "1", "2" }, { "3", "4" } }), &steps);
    EXPECT_EQ(WriteCharpolyText(r), "x^2 - 5x - 2\n");
    EXPECT_EQ(WriteEigenText(r, true),
              "# eigenvalue 5/2 - √33/2 ≈ -0.3722813232690143, algebraic multiplicity 1, geometric multiplicity 1\n"
              "-1/2 - √33/6\n1\n\n"
              "# eigenvalue 5/2 + √33/2 ≈ 5.372281323269014, algebraic multiplicity 1, geometric multiplicity 1\n"
              "-1/2 + √33/6\n1\n");
    // P's columns are the eigenvectors scaled so their second entry is 1, and D holds the
    // eigenvalues in the same order.
    EXPECT_EQ(WriteDiagonalText(r, true), "# P\n-1/2 - √33/6\t-1/2 + √33/6\n1\t1\n\n# D\n5/2 - √33/2\t0\n0\t5/2 + √33/2\n");
    const std::string str = WriteEigenStepsText(r, steps);
    for (const char* psz : { "# xI - A\nx - 1\t-2\n-3\tx - 4\n", "# det(xI - A) = x^2 - 5x - 2\n",
                             "# R2 <- R2 + (-3/4 - √33/4) R1\n", "# pivot columns: 1; free columns: 2\n" })
        EXPECT_NE(str.find(psz), std::string::npos) << psz;
    EXPECT_NE(WriteEigenLatex(r, true).find("\\lambda = \\frac{5}{2} + \\frac{\\sqrt{33}}{2}"), std::string::npos);
}

TEST(EigenText, ComplexAndDefectiveCases)
{
    // x^2 - 2x + 5 has no real roots, so the eigenvalues 1 ± 2i are written in a + bi form.
    const CEigenAnalysis rotation = AnalyseEigen(MatrixFromTexts({ { "1", "-2" }, { "2", "1" } }));
    EXPECT_NE(WriteEigenText(rotation, true).find("# eigenvalue 1 + 2i, algebraic"), std::string::npos);
    // 3 is a double root, but xI - A at x = 3 has rank 1, so it yields a single eigenvector.
    const CEigenAnalysis jordan = AnalyseEigen(MatrixFromTexts({ { "3", "1" }, { "0", "3" } }));
    EXPECT_FALSE(jordan.m_bDiagonalizable);
    EXPECT_EQ(NotDiagonalisableReason(jordan),
              "the eigenvalue 3 has algebraic multiplicity 2 but only 1 independent eigenvector");
}

} // namespace

namespace {

// The factors' product is the characteristic polynomial, its constant too.
TEST(EigenText, FactorsOfAPolynomialWithFractions)
{
    CEigenSteps steps;
    // The triangular matrix has 1/2 twice on its diagonal, so the polynomial is (x - 1/2)^2;
    // written with integer coefficients inside, that becomes (1/4)(2x - 1)^2.
    const CEigenAnalysis r = AnalyseEigen(MatrixFromTexts({ { "1/2", "0" }, { "1", "1/2" } }), &steps);
    EXPECT_EQ(PolynomialText(r.m_charpoly), "x^2 - x + 1/4");
    EXPECT_NE(WriteEigenStepsText(r, steps).find("# factors over the rationals: (1/4)(2x - 1)^2\n"), std::string::npos);
}

} // namespace
