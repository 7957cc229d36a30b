#include "analysis/reduced.h"

#include "algorithms/row_reduction.h"

CBigMatrix ExactOperand(const CMatrix& m)
{
    CBigMatrix big(m);
    for (int i = 0; i < big.m_nRows; ++i)
        for (int j = 0; j < big.m_nCols; ++j)
            if (big.m_elem[i][j].m_kind == kindBlank)
                big.m_elem[i][j] = CBigElement::MakeFraction(0);
    return big;
}

CReduced ReduceExactly(const CBigMatrix& a, const CBigMatrix& b, CAnalysisSteps* pSteps)
{
    CReduced reduced;
    CAugmentedMatrix& m = reduced.m_rref;
    m = CAugmentedMatrix(a, b);
    if (pSteps) {
        CAugmentedRecord record;
        ReduceRecorded(m, &record, [](auto& x, auto& steps) { RowCanonicalReduceOf(x, steps); });
        for (CAugmentedStep& step : record.m_vecSteps)
            pSteps->Add(EAnalysisStep::Row).m_row = std::move(step);
    } else {
        ReduceRecorded(m, static_cast<CAugmentedRecord*>(nullptr),
                       [](auto& x, auto& steps) { RowCanonicalReduceOf(x, steps); });
    }
    std::vector<bool> vecPivot(a.m_nCols, false);
    for (int i = 1; i <= m.m_nRows; ++i) {
        const int j = row_reduction::LeadingColumn(m, i);
        if (j <= a.m_nCols) {
            reduced.m_vecPivots.push_back(j);
            vecPivot[j - 1] = true;
        } else if (j != row_reduction::kNoLead && reduced.m_nInconsistentRow == 0) {
            reduced.m_nInconsistentRow = i;
        }
    }
    for (int j = 1; j <= a.m_nCols; ++j)
        if (!vecPivot[j - 1])
            reduced.m_vecFree.push_back(j);
    return reduced;
}

namespace {

CBigMatrix ColumnOf(const CBigMatrix& m, int k)
{
    CBigMatrix c(m.m_nRows, 1);
    for (int i = 0; i < m.m_nRows; ++i)
        c.m_elem[i][0] = m.m_elem[i][k];
    return c;
}

} // namespace

CBigMatrix NullBasisOf(const CReduced& reduced, int nCols, CAnalysisSteps* pSteps)
{
    const int nFree = static_cast<int>(reduced.m_vecFree.size());
    CBigMatrix basis(nCols, nFree);
    for (int k = 0; k < nFree; ++k) {
        const int f = reduced.m_vecFree[k];
        for (int i = 0; i < nCols; ++i)
            basis.m_elem[i][k] = CBigElement::MakeFraction(i + 1 == f ? 1 : 0);
        for (std::size_t r = 0; r < reduced.m_vecPivots.size(); ++r)
            basis.m_elem[reduced.m_vecPivots[r] - 1][k] = -reduced.m_rref.m_elem[r][f - 1];
        if (pSteps) {
            CAnalysisStep& step = pSteps->Add(EAnalysisStep::NullVector);
            step.m_nCol = f;
            step.m_matrix = ColumnOf(basis, k);
        }
    }
    return basis;
}
