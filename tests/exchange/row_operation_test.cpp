// A student's own row operations: what each typed form does to a matrix, the
// refusals with their reasons, and the determinant's running factor held
// against the determinant itself.
#include <gtest/gtest.h>

#include <random>

#include "algorithms/row_operation.h"
#include "algorithms/unbounded.h"
#include "exchange/exact_text.h"
#include "exchange/row_operation_text.h"
#include "tests/support/builders.h"

namespace {

// Every case starts from this 3 by 3 integer matrix. The 10 in the corner keeps its rows
// independent.
const TextRows kStart = { { "1", "2", "3" }, { "4", "5", "6" }, { "7", "8", "10" } };

// A fresh matrix is built on each call, so no case sees another's result. A refused text comes
// back with its reason, and an accepted one comes back as the exact TSV of the changed matrix.
std::string Apply(const char* pszOp)
{
    CMatrix m = MatrixFromTexts(kStart);
    CRowOperation op;
    const std::string strWhy = ReadRowOperation(pszOp, m.m_nRows, &op);
    if (!strWhy.empty())
        return "refused: " + strWhy;
    ApplyRowOperation(m, op);
    return WriteExactMatrix(CBigMatrix(m), EExchangeFormat::Tsv);
}

// ASCII arrows, lower case, subscripts, the Unicode arrows and the Unicode minus give the same
// result. Fractions stay exact: in R2 + (-3/2) R1, 4 - 3/2 = 5/2 and 6 - 9/2 = 3/2. A decimal
// factor turns only the changed row into floats. The refusals cover a zero factor, a row added to
// itself, a self-swap, rows out of range and a bare imaginary number.
TEST(RowOperation, TypedFormsAndTheirResults)
{
    const struct
    {
        const char* pszOp;
        const char* pszResult;
    } cases[] = {
        { "R1 <-> R3", "7\t8\t10\n4\t5\t6\n1\t2\t3\n" },
        { "r1<->r3", "7\t8\t10\n4\t5\t6\n1\t2\t3\n" },
        { "R₁ ↔ R₃", "7\t8\t10\n4\t5\t6\n1\t2\t3\n" },
        { "R2 <- (1/2) R2", "1\t2\t3\n2\t5/2\t3\n7\t8\t10\n" },
        { "R2 <- 1/2 R2", "1\t2\t3\n2\t5/2\t3\n7\t8\t10\n" },
        { "R2 <- R2 / 2", "1\t2\t3\n2\t5/2\t3\n7\t8\t10\n" },
        { "R2 <- -R2", "1\t2\t3\n-4\t-5\t-6\n7\t8\t10\n" },
        { "R3 <- R3 - 7 R1", "1\t2\t3\n4\t5\t6\n0\t-6\t-11\n" },
        { "R₃ ← R₃ − 7R₁", "1\t2\t3\n4\t5\t6\n0\t-6\t-11\n" },
        { "R2 <- R2 + (-4) R1", "1\t2\t3\n0\t-3\t-6\n7\t8\t10\n" },
        { "R2 <- R2 + (-3/2) R1", "1\t2\t3\n5/2\t2\t3/2\n7\t8\t10\n" },
        { "R1 <- R1 + R2/2", "3\t9/2\t6\n4\t5\t6\n7\t8\t10\n" },
        { "R1 <- R1 + 0.5 R2", "3.0\t4.5\t6.0\n4\t5\t6\n7\t8\t10\n" },
        { "R2 <- (0) R2", "refused: scaling a row by 0 is not a row operation: it cannot be undone" },
        { "R2 <- R2 / 0", "refused: dividing by 0 is not a row operation" },
        { "R2 <- R2 + 3 R2", "refused: adding a multiple of a row to itself is not a row operation: it scales the row" },
        { "R1 <-> R1", "refused: swapping a row with itself changes nothing: name two rows" },
        { "R4 <-> R1", "refused: there is no row 4: the matrix has 3 rows" },
        { "R0 <- 2 R0", "refused: there is no row 0: the matrix has 3 rows" },
        { "R2 <- 3 R1", "refused: R2 <- ... R1 replaces a row by another; write R1 <-> R2, R2 <- (1/2) R2, "
                        "R2 <- R2 / 2 or R3 <- R3 - 3 R1" },
        { "R2 <- R2 + (3i) R1", "refused: the number '3i' is read as a real number by the grid; for an imaginary number write 0+3i" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c.pszOp), c.pszResult) << c.pszOp;
}

// 200 random integer matrices of size 1 to 6 each get up to six random operations. The final
// determinant divided by the product of each operation's factor must equal the starting
// determinant exactly.
TEST(RowOperation, RunningFactorAndEchelonForms)
{
    std::mt19937_64 rng(26);
    std::uniform_int_distribution<int> entry(-9, 9), size(1, 6), pick(0, 2);
    for (int t = 0; t < 200; ++t) {
        const int n = size(rng);
        CMatrix m(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m.m_elem[i][j] = Fraction(entry(rng));
        const CBigElement start = CBigMatrix(m).Determinant();
        CBigElement factor = CBigElement::MakeFraction(1);
        for (int k = 0; k < 6; ++k) {
            CRowOperation op;
            // pick draws 0 to 2, so only the first three values of the enumeration are used.
            op.m_kind = static_cast<ERowOperation>(pick(rng));
            op.m_nRow = 1 + static_cast<int>(rng() % n);
            op.m_nOther = 1 + static_cast<int>(rng() % n);
            // The numerator is 1 when the first draw is 0, otherwise a second draw with its low
            // bit set, so it is odd and never zero; for example -8 | 1 = -7. The denominator is 1
            // to 3, so no scale has a zero factor.
            op.m_factor = Fraction(entry(rng) == 0 ? 1 : entry(rng) | 1, 1 + static_cast<int>(rng() % 3));
            // The operations are built directly and never pass through ReadRowOperation. A swap or
            // add that names the same row twice is skipped here, so a matrix may get fewer than
            // six operations.
            if (op.m_kind != ERowOperation::Scale && op.m_nOther == op.m_nRow)
                continue;
            ApplyRowOperation(m, op);
            factor = factor * DeterminantFactor(op);
        }
        // The determinant is computed with big exact numbers, so the comparison is exact equality
        // of values.
        EXPECT_TRUE(SameValue(start, CBigMatrix(m).Determinant() / factor)) << "t = " << t;
    }
    // This matrix is in echelon form but not reduced, because its first pivot is 2 and not 1.
    EXPECT_TRUE(IsRowEchelon(MatrixFromTexts({ { "2", "1", "0" }, { "0", "0", "3" }, { "0", "0", "0" } })));
    EXPECT_FALSE(IsReducedRowEchelon(MatrixFromTexts({ { "2", "1", "0" }, { "0", "0", "3" }, { "0", "0", "0" } })));
    // A nonzero entry in a column without a pivot, like the 5, does not stop a form from being
    // reduced.
    EXPECT_TRUE(IsReducedRowEchelon(MatrixFromTexts({ { "1", "5", "0" }, { "0", "0", "1" }, { "0", "0", "0" } })));
    // A zero row above a nonzero row breaks echelon form.
    EXPECT_FALSE(IsRowEchelon(MatrixFromTexts({ { "0", "0" }, { "1", "0" } })));
    // The second row's leading entry lies left of the first row's, so this is not echelon form.
    EXPECT_FALSE(IsRowEchelon(MatrixFromTexts({ { "0", "1" }, { "1", "0" } })));
    // The 2 above the second row's pivot keeps this matrix from being reduced.
    EXPECT_FALSE(IsReducedRowEchelon(MatrixFromTexts({ { "1", "2" }, { "0", "1" } })));
}

} // namespace
