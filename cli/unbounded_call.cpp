#include "cli/unbounded_call.h"

#include <iostream>

#include "algorithms/unbounded.h"
#include "cli/bad_input.h"
#include "cli/matrix_literal.h"
#include "exchange/exact_text.h"

namespace {

const char* const kOperations[] = { "reduce", "echelon", "canonical", "inverse", "det", "add", "sub", "mul", "scale" };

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
    CUnboundedResult result;
    CBigMatrix big;
    // What the 32-bit command's result starts from: the working copy for a
    // reduction in place (its description and the entries beyond the used region
    // stay), a new matrix otherwise.
    CMatrix base;

    if (op == "det") {
        NeedSquare(op, call.m_vecWorking[0]);
        result.m_strOut = ExactElementText(CBigMatrix(call.m_vecWorking[0]).Determinant(), precision) + '\n';
        return result;
    }
    if (op == "reduce" || op == "echelon" || op == "canonical") {
        base = call.m_vecWorking[0];
        big = CBigMatrix(base);
        if (op == "reduce")
            big.RowReduce();
        else if (op == "echelon")
            big.RowEchelonReduce();
        else
            big.RowCanonicalReduce();
    } else if (op == "inverse") {
        NeedSquare(op, call.m_vecWorking[0]);
        bool bSingular = false;
        big = CBigMatrix(call.m_vecWorking[0]).Inverse(&bSingular);
        if (bSingular) {
            result.m_nExit = 3;
            return result;
        }
    } else if (op == "scale") {
        const CElement s = ParseElementLiteral(call.m_strScalar, "the scalar");
        big = CBigMatrix(call.m_vecWorking[0]).ScalarMultiply(CBigElement(s));
    } else {
        const CMatrix& x = call.m_vecStored[0];
        const CMatrix& y = call.m_vecStored[1];
        if (op != "mul" && !x.HasShapeOf(y))
            throw CBadInput(op + " needs two matrices of one shape; X is " + Shape(x) + ", Y is " + Shape(y));
        if (op == "mul" && !x.CanMultiplyBy(y))
            throw CBadInput("mul needs as many columns in X as rows in Y; X is " + Shape(x) + ", Y is " + Shape(y));
        const CBigMatrix bx(x), by(y);
        big = op == "add" ? bx.Add(by) : op == "sub" ? bx.Subtract(by) : bx.Multiply(by);
    }

    result.m_strOut = WriteExactMatrix(big, EExchangeFormat::Tsv, precision);
    int nRow = 0, nCol = 0;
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
    result.m_result = base;
    return result;
}
