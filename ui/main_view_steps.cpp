// Show Steps: the work of the reductions, inverse and determinant, and of the
// Analysis commands, in a window of its own, for the matrix in the grid.
#include "ui/main_view.h"

#include "ui/steps_window.h"

void CMainView::OnOperationsShowSteps()
{
    // The grid as the operation commands read it, into a copy: the working copy,
    // the grid and the workbook stay as they are.
    CMatrix m = m_work;
    ReadGrid(m);
    if (!m.IsDefined())
        return;
    // The operation last looked at, with the K and B last used.
    CStepsWindow::EOperation operation = CStepsWindow::RowCanonical;
    long long nPower = m_nLastPower;
    int nSlotB = m_nLastSlotB;
    if (auto* pOld = findChild<CStepsWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        operation = pOld->GetOperation();
        nPower = pOld->GetPower();
        if (pOld->GetSlotB() >= 0)
            nSlotB = pOld->GetSlotB();
    }
    OpenStepsWindow(m, operation, nPower, nSlotB);
}

void CMainView::OpenStepsWindow(const CMatrix& m, int nOperation, long long nPower, int nSlotB)
{
    // One steps window at a time.
    delete findChild<CStepsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    auto* pWindow =
        new CStepsWindow(m, static_cast<CStepsWindow::EOperation>(nOperation), this, GetDocument(), nPower, nSlotB);
    pWindow->setWindowFlag(Qt::Window);
    pWindow->show();
    pWindow->activateWindow();
}
