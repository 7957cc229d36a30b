/*
 * Applies a student's row operation to a CMatrix, gives the exact factor it multiplies the
 * determinant by, and tests echelon forms. Leads fills in each row's leading column while checking
 * their order. IsRowEchelon needs only that check, while IsReducedRowEchelon also uses the
 * filled-in columns to test that each lead is 1 and alone in its column.
 */
#include "algorithms/row_operation.h"

#include <utility>

#include "algorithms/row_reduction.h"

void ApplyRowOperation(CMatrix& m, const CRowOperation& op)
{
    // Only the used columns change; entries beyond them keep their values in both rows.
    const int nCols = UsedCols(m);
    CElement* pRow = m.m_elem[op.m_nRow - 1];
    switch (op.m_kind) {
    case ERowOperation::Swap:
        for (int j = 0; j < nCols; ++j)
            std::swap(pRow[j], m.m_elem[op.m_nOther - 1][j]);
        break;
    case ERowOperation::Scale:
        for (int j = 0; j < nCols; ++j)
            pRow[j] = pRow[j] * op.m_factor;
        break;
    // The source row is multiplied by the factor before the add, so factor 2 with source (1, 3)
    // turns row (4, 5) into (6, 11).
    case ERowOperation::AddMultiple:
        for (int j = 0; j < nCols; ++j)
            pRow[j] = pRow[j] + m.m_elem[op.m_nOther - 1][j] * op.m_factor;
        break;
    }
}

CBigElement DeterminantFactor(const CRowOperation& op)
{
    switch (op.m_kind) {
    case ERowOperation::Swap:
        return CBigElement::MakeFraction(-1);
    case ERowOperation::Scale:
        // Scaling a row by k multiplies the determinant by k, as an unbounded element built from
        // the factor.
        return CBigElement(op.m_factor);
    case ERowOperation::AddMultiple:
        // Adding a multiple of another row leaves the determinant unchanged, so this case falls
        // through to 1.
        break;
    }
    return CBigElement::MakeFraction(1);
}

namespace {

// The 1-based leading columns, row by row (kNoLead for a zero row); false when
// they are not in echelon order.
bool Leads(const CMatrix& m, int* pnLeads)
{
    const int nRows = UsedRows(m);
    // The previous nonzero row's lead; starting at 0 lets the first lead be any column.
    int nLast = 0;
    bool bZeroRow = false;
    for (int i = 1; i <= nRows; ++i) {
        const int j = row_reduction::LeadingColumn(m, i);
        pnLeads[i - 1] = j;
        if (j == row_reduction::kNoLead) {
            bZeroRow = true;
            continue;
        }
        // A nonzero row after a zero row breaks the order, and so does a lead not strictly right
        // of the one above, such as leads 2 then 2.
        if (bZeroRow || j <= nLast)
            return false;
        nLast = j;
    }
    return true;
}

} // namespace

bool IsOne(const CElement& e)
{
    if (e.m_kind == kindFraction)
        return e.m_den != 0 && e.m_num == e.m_den;
    return e.m_kind == kindFloat && e.m_re == 1.0 && e.m_im == 0.0;
}

bool IsRowEchelon(const CMatrix& m)
{
    int nLeads[CMatrix::kMaxRows];
    return Leads(m, nLeads);
}

bool IsReducedRowEchelon(const CMatrix& m)
{
    int nLeads[CMatrix::kMaxRows];
    if (!Leads(m, nLeads))
        return false;
    const int nRows = UsedRows(m);
    for (int i = 0; i < nRows; ++i) {
        const int j = nLeads[i];
        // Leads has shown that zero rows come last, so the first one ends the check.
        if (j == row_reduction::kNoLead)
            break;
        if (!IsOne(m.m_elem[i][j - 1]))
            return false;
        // The lead must be the only nonzero entry in its column, in rows both above and below.
        for (int k = 0; k < nRows; ++k)
            if (k != i && !IsZero(m.m_elem[k][j - 1]))
                return false;
    }
    return true;
}
