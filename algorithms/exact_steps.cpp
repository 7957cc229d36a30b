/*
 * Records a command's steps in unbounded fractions and compares them with the 32-bit run of the
 * same command to find where overflow first shows. RecordExactSteps turns alerts off and saves
 * g_bOverflow, runs the operation on a CBigMatrix copy into the exact record, then runs the
 * CMatrix command through RecordChecked into a separate record. Only when that run sets the flag
 * are the two records walked step by step with SameStep. The flag and the alert handler are put
 * back before it returns.
 */
#include "algorithms/exact_steps.h"

#include <cstddef>

#include "algorithms/determinant.h"
#include "matrix/alerts.h"

namespace {

// The 32-bit element is widened to a CBigElement so that both sides are compared by SameValue.
bool SameElement(const CElement& e, const CBigElement& b)
{
    return SameValue(CBigElement(e), b);
}

bool SameElements(const std::vector<CElement>& v, const std::vector<CBigElement>& b)
{
    if (v.size() != b.size())
        return false;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (!SameElement(v[k], b[k]))
            return false;
    return true;
}

// Two steps match only if their kind, row and other indices, lead, both flags, value, both element
// lists and matrix all agree.
bool SameStep(const CStep& s, const CStepOf<CBigMatrix>& b)
{
    return s.m_kind == b.m_kind && s.m_nRow == b.m_nRow && s.m_nOther == b.m_nOther && s.m_nLead == b.m_nLead
        && s.m_bFactorLeft == b.m_bFactorLeft && s.m_bWholeRow == b.m_bWholeRow && SameElement(s.m_value, b.m_value)
        && SameElements(s.m_vecLeft, b.m_vecLeft) && SameElements(s.m_vecRight, b.m_vecRight)
        && SameValues(CBigMatrix(s.m_matrix), b.m_matrix);
}

// The 32-bit command with its record: whether it overflows.
bool RecordChecked(EStepsOp op, const CMatrix& w, CStepRecord* pRecord)
{
    // Cleared first so that the returned flag reflects only this run; the caller restores the
    // earlier value.
    g_bOverflow = 0;
    // The command works on a copy, so w itself is not changed.
    CMatrix m = w;
    switch (op) {
    case EStepsOp::RowReduce:
        m.RowReduce(pRecord);
        break;
    case EStepsOp::RowEchelon:
        m.RowEchelonReduce(pRecord);
        break;
    case EStepsOp::RowCanonical:
        m.RowCanonicalReduce(pRecord);
        break;
    case EStepsOp::Inverse:
        m.Inverse(nullptr, pRecord);
        break;
    case EStepsOp::Determinant:
        m.Determinant(pRecord);
        break;
    case EStepsOp::DeterminantByRows:
    case EStepsOp::DeterminantAlongLine:
        // These two have no 32-bit command, so nothing runs and no overflow is reported.
        return false;
    }
    return g_bOverflow != 0;
}

} // namespace

CExactSteps RecordExactSteps(EStepsOp op, const CMatrix& m)
{
    // SetAlerts(nullptr) hands back the current handler, so neither run alerts the user until it
    // is put back.
    CAlerts* pOldAlerts = SetAlerts(nullptr);
    const int nOldOverflow = g_bOverflow;

    CExactSteps steps;
    CBigMatrix big(m);
    switch (op) {
    case EStepsOp::RowReduce:
        big.RowReduce(&steps.m_record);
        break;
    case EStepsOp::RowEchelon:
        big.RowEchelonReduce(&steps.m_record);
        break;
    case EStepsOp::RowCanonical:
        big.RowCanonicalReduce(&steps.m_record);
        break;
    case EStepsOp::Inverse:
        // The inverse replaces big with its result and notes a singular matrix in m_bSingular.
        big = big.Inverse(&steps.m_bSingular, &steps.m_record);
        break;
    case EStepsOp::Determinant:
    case EStepsOp::DeterminantByRows:
    case EStepsOp::DeterminantAlongLine: {
        const CBigElement d = op == EStepsOp::Determinant ? big.Determinant(&steps.m_record)
                              : op == EStepsOp::DeterminantByRows ? DeterminantByRowsOf(big, steps.m_record)
                                                                  : DeterminantAlongLineOf(big, steps.m_record);
        // A determinant is stored as a 1 x 1 matrix, so that m_result has one type for every op.
        big = CBigMatrix(1, 1);
        big.m_elem[0][0] = d;
        break;
    }
    }
    steps.m_result = big;

    CStepRecord record;
    steps.m_bOverflow = RecordChecked(op, m, &record);
    if (steps.m_bOverflow) {
        const std::vector<CStep>& vec32 = record.m_vecSteps;
        const auto& vecExact = steps.m_record.m_vecSteps;
        // Finds the first index where the 32-bit record has run out or its step differs. For
        // example, 5 exact steps and 3 32-bit steps that agree on 0..2 give 3. If every exact step
        // matches, the index stays -1.
        for (std::size_t k = 0; k < vecExact.size() && steps.m_nFirstOverflow < 0; ++k)
            if (k >= vec32.size() || !SameStep(vec32[k], vecExact[k]))
                steps.m_nFirstOverflow = static_cast<int>(k);
    }

    g_bOverflow = nOldOverflow;
    SetAlerts(pOldAlerts);
    return steps;
}
