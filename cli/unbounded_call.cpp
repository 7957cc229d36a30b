/*
 * Names the operations that have an exact (--unbounded) form and runs them on the call's matrices,
 * printing the exact result and storing it only when it fits the workbook. kOperations serves both
 * the membership test and the list written in messages, while RunUnbounded maps a name to an
 * EExactOp through its own table. Shape and size checks run before ExactResult, so a refused call
 * computes nothing.
 */
#include "cli/unbounded_call.h"

#include <iostream>
#include <utility>

#include "algorithms/unbounded.h"
#include "cli/bad_input.h"
#include "cli/matrix_literal.h"
#include "exchange/exact_text.h"

namespace {

// rowop's unbounded variant is cli/rowop_call.h's.
const char* const kOperations[] = { "reduce", "echelon", "canonical", "inverse", "det", "add", "sub", "mul", "scale",
                                    "rowop" };

// A 3-row, 4-column matrix gives "3 x 4".
std::string Shape(const CMatrix& m)
{
    return std::to_string(m.m_nRows) + " x " + std::to_string(m.m_nCols);
}

void NeedSquare(const std::string& strOp, const CMatrix& m)
{
    if (!m.IsSquare())
        throw CBadInput(strOp + " needs a square matrix; this one is " + Shape(m));
}

} // namespace

bool HasUnboundedVariant(const std::string& strOp)
{
    for (const char* psz : kOperations)
        if (strOp == psz)
            return true;
    return false;
}

std::string UnboundedOperationList()
{
    std::string str;
    const std::size_t nCount = sizeof kOperations / sizeof kOperations[0];
    for (std::size_t k = 0; k < nCount; ++k)
        str += (k == 0 ? "" : k + 1 == nCount ? " and " : ", ") + std::string(kOperations[k]);
    return str;
}

CUnboundedResult RunUnbounded(const CUnboundedCall& call)
{
    const std::string& op = call.m_strOp;
    const EPrecision precision = call.m_bFull ? EPrecision::Full : EPrecision::Grid;
    static const std::pair<const char*, EExactOp> s_ops[] = {
        { "reduce", EExactOp::RowReduce }, { "echelon", EExactOp::RowEchelon },
        { "canonical", EExactOp::RowCanonical }, { "inverse", EExactOp::Inverse },
        { "det", EExactOp::Determinant }, { "add", EExactOp::Add }, { "sub", EExactOp::Subtract },
        { "mul", EExactOp::Multiply }, { "scale", EExactOp::ScalarMultiply },
    };
    EExactOp exactOp = EExactOp::RowReduce;
    for (const auto& entry : s_ops)
        if (op == entry.first)
            exactOp = entry.second;

    // The operands as the 32-bit command takes them: the Math operations the
    // stored matrices, the others what the grid shows.
    const bool bMath = exactOp == EExactOp::Add || exactOp == EExactOp::Subtract || exactOp == EExactOp::Multiply;
    // Add, Subtract and Multiply take both stored matrices; the others take one working matrix,
    // and b stays empty.
    const CMatrix& a = bMath ? call.m_vecStored[0] : call.m_vecWorking[0];
    const CMatrix b = bMath ? call.m_vecStored[1] : CMatrix();
    // Inverse and Determinant need a square operand, so a 2 x 3 X is refused with its shape.
    if (exactOp == EExactOp::Inverse || exactOp == EExactOp::Determinant)
        NeedSquare(op, a);
    if ((exactOp == EExactOp::Add || exactOp == EExactOp::Subtract) && !a.HasShapeOf(b))
        throw CBadInput(op + " needs two matrices of one shape; X is " + Shape(a) + ", Y is " + Shape(b));
    if (exactOp == EExactOp::Multiply && !a.CanMultiplyBy(b))
        throw CBadInput("mul needs as many columns in X as rows in Y; X is " + Shape(a) + ", Y is " + Shape(b));
    // The scalar is parsed only for scale; a bad literal is reported against "the scalar".
    const CElement s = exactOp == EExactOp::ScalarMultiply ? ParseElementLiteral(call.m_strScalar, "the scalar")
                                                           : CElement();

    CUnboundedResult result;
    bool bSingular = false;
    const CBigMatrix big = ExactResult(exactOp, a, b, s, &bSingular);
    // A singular matrix gives exit status 3, with nothing printed and no result stored.
    if (bSingular) {
        result.m_nExit = 3;
        return result;
    }
    if (exactOp == EExactOp::Determinant) {
        // The determinant is the single entry of the exact result, printed alone on one line.
        result.m_strOut = ExactElementText(big.m_elem[0][0], precision) + '\n';
        return result;
    }

    result.m_strOut = WriteExactResult(big, EExchangeFormat::Tsv, precision, call.m_bWhole);
    CMatrix base = ExactResultBase(exactOp, a);
    int nRow = 0, nCol = 0;
    // With --into the result is tried against the base the operation would store into; nRow and
    // nCol are numbered from 1.
    if (call.m_bInto && !big.FitInto(&base, &nRow, &nCol)) {
        // The exact answer is not lost: it is printed, only not stored.
        std::cout << result.m_strOut << std::flush;
        result.m_strOut.clear();
        std::cerr << "tessarin-cli: the result does not fit the workbook, so " << call.m_strInto
                  << " is left as it was: entry (" << nRow << ", " << nCol << ") is "
                  << ExactElementText(big.m_elem[nRow - 1][nCol - 1], precision)
                  << ", and a fraction there holds integers of -2147483647..2147483647 only\n";
        result.m_nExit = 1;
        return result;
    }
    // Reached only when the result fitted or no --into was given.
    result.m_result = base;
    return result;
}
