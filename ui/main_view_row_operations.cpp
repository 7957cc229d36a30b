// Row Operation and My Row Operations: the student's own elementary row
// operations on the grid, each one Undo, kept as steps until the grid shows
// another matrix.
#include "ui/main_view.h"

#include "commands/row_operation_dialog.h"
#include "exchange/row_operation_text.h"
#include "framework/help_engine.h"
#include "framework/string_text.h"
#include "framework/wait_cursor.h"
#include "matrix/alerts.h"

namespace {

// Compares the shapes first, so a differently sized matrix is never read past its last row or
// column. Then it compares entry by entry with IdenticalElements and stops at the first
// difference.
bool SameEntries(const CMatrix& a, const CMatrix& b)
{
    if (a.m_nRows != b.m_nRows || a.m_nCols != b.m_nCols)
        return false;
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            if (!IdenticalElements(a.m_elem[i][j], b.m_elem[i][j]))
                return false;
    return true;
}

} // namespace

void CMainView::OnOperationsRowOperation()
{
    CMatrix m = m_work;
    ReadGrid(m);
    if (!m.IsDefined())
        return;
    // The dialog gets the row count and calls ApplyRowOperationText for each text the student
    // enters. That call returns an empty string when the operation was applied, or else the
    // message to show.
    CRowOperationDlg dlg(m.m_nRows, [this](const QString& strText) { return ApplyRowOperationText(strText); }, this);
    dlg.m_nHelpContext = HID_BASE_COMMAND + ID_OPERATIONS_ROWOPERATION;
    dlg.exec();
}

QString CMainView::ApplyRowOperationText(const QString& strText)
{
    // The grid is read again on each call, so cells typed while the dialog is open are what the
    // operation acts on.
    CMatrix m = m_work;
    ReadGrid(m);
    if (!m.IsDefined())
        return tr("The grid holds no matrix.");
    CRowOperation op;
    const CText why = RowOperationRefusal(strText.toStdString(), m.m_nRows, &op);
    if (!why.IsEmpty())
        return tr("Not applied: %1.").arg(TrText(why));

    // The operation runs on a copy, so on overflow nothing in the working matrix or the grid
    // changes.
    CMatrix after = m;
    {
        CWaitCursor wait;
        // Cleared just before the run so that ReportOverflow sees only this operation's overflow.
        g_bOverflow = 0;
        ApplyRowOperation(after, op);
    }
    // On overflow the warning is said and the grid stays as it was.
    if (ReportOverflow())
        return tr("Not applied: an entry of the result does not fit the workbook's 32-bit fractions.");

    // Typed cells or a pasted block start the steps again from what the grid holds.
    if (!m_bOwnStepsInGrid || !SameEntries(m_ownSteps.Current(), m)) {
        m_ownSteps = COwnSteps();
        m_ownSteps.m_start = m;
    }
    // m_ops and m_after grow together, one matrix per operation. Current and Undo rely on the two
    // having the same length.
    m_ownSteps.m_ops.push_back(op);
    m_ownSteps.m_after.push_back(after);
    ShowOwnStep(after);
    return QString();
}

void CMainView::ShowOwnStep(const CMatrix& m)
{
    m_work = m;
    // The flag is raised only while ShowMatrix runs, so anything ShowMatrix reaches can see that
    // this matrix is an own step.
    m_bShowingOwnStep = true;
    ShowMatrix(m_work);
    m_bShowingOwnStep = false;
    m_bOwnStepsInGrid = true;
    RefreshOwnSteps();
    ShowNote(COwnStepsWindow::StatusText(m_ownSteps));
}

bool CMainView::CanUndoRowOperation() const
{
    // Undo is offered only while the grid still shows the steps and at least one operation is
    // kept. The start matrix is never undone.
    return m_bOwnStepsInGrid && !m_ownSteps.IsEmpty();
}

void CMainView::UndoRowOperation()
{
    // Expects CanUndoRowOperation to hold. It drops the last operation and its matrix together,
    // then shows the matrix before them, which is m_start once none remain.
    m_ownSteps.m_ops.pop_back();
    m_ownSteps.m_after.pop_back();
    ShowOwnStep(m_ownSteps.Current());
}

void CMainView::RefreshOwnSteps()
{
    // Updates the window only when it is already open. No window is made here.
    if (auto* pWindow = findChild<COwnStepsWindow*>(QString(), Qt::FindDirectChildrenOnly))
        pWindow->SetSteps(m_ownSteps);
}

void CMainView::OnOperationsOwnSteps()
{
    // A single window is reused: an existing direct child is refreshed and raised rather than a
    // second one made.
    auto* pWindow = findChild<COwnStepsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pWindow) {
        pWindow = new COwnStepsWindow(this);
        // Qt::Window makes the child a separate top-level window while the view still owns it.
        pWindow->setWindowFlag(Qt::Window);
    }
    pWindow->SetSteps(m_ownSteps);
    pWindow->show();
    pWindow->raise();
    pWindow->activateWindow();
}
