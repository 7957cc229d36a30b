// Show Steps: the work of the reductions, inverse and determinant in a window
// of its own, for the matrix in the grid.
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
    // One steps window at a time, on the operation last looked at.
    CStepsWindow::EOperation operation = CStepsWindow::RowCanonical;
    if (auto* pOld = findChild<CStepsWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        operation = pOld->GetOperation();
        delete pOld;
    }
    auto* pWindow = new CStepsWindow(m, operation, this);
    pWindow->setWindowFlag(Qt::Window);
    pWindow->show();
    pWindow->activateWindow();
}
