// The Analysis commands: rank and nullity, trace, power, the null, column and
// row spaces, Solve A X = B, LU, the eigenvalues and eigenvectors, the
// characteristic polynomial and Diagonalize, each on the matrix in the grid, its result
// in a window of its own. The grid and the workbook change only when the
// window puts a result there.
#include "ui/main_view.h"

#include "commands/power_dialog.h"
#include "commands/solve_dialog.h"
#include "matrix/document.h"
#include "ui/analysis_window.h"
#include "ui/steps_window.h"

void CMainView::OnAnalysis(unsigned nId)
{
    EAnalysisOp op = EAnalysisOp::Rank;
    if (!AnalysisOpOfCommand(nId, &op))
        return;
    CAnalysisRequest request;
    request.m_op = op;
    request.m_a = m_work;
    ReadGrid(request.m_a);
    if (!request.m_a.IsDefined())
        return;
    if (CAnalysis::NeedsSquare(op) && !request.m_a.IsSquare())
        return;
    if (op == EAnalysisOp::Power) {
        CPowerDlg dlg(this);
        dlg.m_nPower = m_nLastPower;
        if (dlg.exec() != QDialog::Accepted)
            return;
        request.m_nPower = m_nLastPower = dlg.m_nPower;
    } else if (op == EAnalysisOp::Solve) {
        CSolveDlg dlg(this);
        dlg.m_pDoc = GetDocument();
        dlg.m_nRowsA = request.m_a.m_nRows;
        dlg.m_nColsA = request.m_a.m_nCols;
        if (dlg.exec() != QDialog::Accepted || dlg.m_bIncomplete)
            return;
        // The slot as stored when OK was pressed.
        request.m_b = GetDocument()->m_matrix[dlg.m_nSource];
        request.m_chB = QChar('A' + dlg.m_nSource);
        m_nLastSlotB = dlg.m_nSource;
    }

    // One window per operation: a new Solve replaces the last Solve's.
    const QString strName = QStringLiteral("analysis%1").arg(nId);
    delete findChild<CAnalysisWindow*>(strName, Qt::FindDirectChildrenOnly);
    auto* pWindow = new CAnalysisWindow(request, GetDocument(), this);
    pWindow->setObjectName(strName);
    pWindow->setWindowFlag(Qt::Window);
    pWindow->m_fnPutGrid = [this](const CMatrix& m) {
        m_work = m;
        ShowMatrix(m_work);
    };
    // As Clone stores into a slot: the grid keeps what it shows.
    pWindow->m_fnPutSlot = [this](int nSlot, const CMatrix& m) {
        GetDocument()->m_matrix[nSlot] = m;
        GetDocument()->SetModifiedFlag();
        RefreshListLine(nSlot);
    };
    pWindow->m_fnShowSteps = [this](const CAnalysisRequest& shown) {
        static const CStepsWindow::EOperation kSteps[] = {
            CStepsWindow::Rank,        CStepsWindow::Trace,    CStepsWindow::Power, CStepsWindow::NullSpace,
            CStepsWindow::ColumnSpace, CStepsWindow::RowSpace, CStepsWindow::Solve, CStepsWindow::Lu,
            CStepsWindow::Eigen,       CStepsWindow::Charpoly, CStepsWindow::Diagonalize,
        };
        OpenStepsWindow(shown.m_a, kSteps[static_cast<int>(shown.m_op)], shown.m_nPower,
                        shown.m_op == EAnalysisOp::Solve ? shown.m_chB.unicode() - 'A' : m_nLastSlotB);
    };
    pWindow->show();
    pWindow->activateWindow();
    pWindow->Start();
}
