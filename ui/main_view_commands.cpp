// The Matrix, Operations and Math commands of CMainView and their enable rules.
//
// Each command is a fixed sequence of steps on the working copy: wait cursor
// on/off, read the form, clear the overflow flag, replace or change the working
// copy, show it, check the flag. The order differs between commands on purpose
// and is kept exactly; the operations themselves are CMatrix members.
#include "ui/main_view.h"

#include "commands/copy_dialog.h"
#include "commands/math_dialog.h"
#include "commands/scalar_dialog.h"
#include "framework/string_text.h"
#include "framework/wait_cursor.h"
#include "matrix/alerts.h"
#include "matrix/document.h"
#include "matrix/string_table.h"

namespace {

// An exact result overflowed: warn and throw the result away by going back to
// the selected slot. Without a selection the result stays as it is.
void CheckOverflow(CMainView& view)
{
    if (ReportOverflow()) {
        view.OnMatrixRestore();
        view.NoteExactOverflow(); // Exact Result can show what did not fit
    }
}

} // namespace

void CMainView::OnMatrixSetUndefined()
{
    const int n = GetSelectedSlot();
    if (n < 0)
        return;
    CMatrix& slot = GetDocument()->m_matrix[n];
    slot.SetUndefined();
    GetDocument()->SetModifiedFlag();
    // The slot is shown, not the working copy, which keeps its counts.
    ShowMatrix(slot);
    RefreshListLine(n);
}

void CMainView::OnMatrixClone()
{
    CCopyDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted || dlg.m_nTarget < 0 || dlg.m_nTarget > 15)
        return;
    const int t = dlg.m_nTarget;
    CWaitCursor wait;
    ReadGrid(m_work);
    GetDocument()->m_matrix[t] = m_work;
    // A changed slot is a changed workbook, or a close would lose the clone.
    GetDocument()->SetModifiedFlag();
    RefreshListLine(t);
}

void CMainView::OnMatrixToFloat()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    m_work.ToFloat();
    ShowMatrix(m_work);
}

void CMainView::OnMatrixToFraction()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    m_work.ToFraction();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsFillIdentity()
{
    // The form is not read: the counts come from the working copy.
    CWaitCursor wait;
    m_work = m_work.Identity();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsFillZero()
{
    CWaitCursor wait;
    m_work = m_work.Zero();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsNegate()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    m_work.Negate();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsConjugate()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    m_work.Conjugate();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsTranspose()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    m_work = m_work.Transpose();
    ShowMatrix(m_work);
}

void CMainView::OnOperationsRowReduce()
{
    // Row Reduce checks before it shows, under the wait cursor.
    CWaitCursor wait;
    ReadGrid(m_work);
    RememberExactOperands(EExactOp::RowReduce, m_work);
    g_bOverflow = 0;
    m_work.RowReduce();
    CheckOverflow(*this);
    ShowMatrix(m_work);
}

void CMainView::OnOperationsEchelon()
{
    ReduceThenCheck(EExactOp::RowEchelon, &CMatrix::RowEchelonReduce);
}

void CMainView::OnOperationsCanonical()
{
    ReduceThenCheck(EExactOp::RowCanonical, &CMatrix::RowCanonicalReduce);
}

void CMainView::ReduceThenCheck(EExactOp op, void (CMatrix::*pfnReduce)())
{
    // Echelon and Canonical show the result and end the wait before they check.
    {
        CWaitCursor wait;
        ReadGrid(m_work);
        RememberExactOperands(op, m_work);
        g_bOverflow = 0;
        (m_work.*pfnReduce)();
        ShowMatrix(m_work);
    }
    CheckOverflow(*this);
}

void CMainView::OnOperationsInverse()
{
    CWaitCursor wait;
    ReadGrid(m_work);
    RememberExactOperands(EExactOp::Inverse, m_work);
    g_bOverflow = 0;
    // A singular matrix is reported inside Inverse and comes back unchanged.
    m_work = m_work.Inverse();
    ShowMatrix(m_work);
    CheckOverflow(*this);
}

void CMainView::OnOperationsDeterminant()
{
    ReadGrid(m_work);
    RememberExactOperands(EExactOp::Determinant, m_work);
    CElement d;
    {
        CWaitCursor wait;
        g_bOverflow = 0;
        d = m_work.Determinant();
    }
    if (ReportOverflow()) {
        OnMatrixRestore();
        NoteExactOverflow();
        return;
    }
    char szValue[CElement::kMaxText];
    d.Format(szValue, sizeof szValue);
    QString strMessage = LoadQString(IDS_DETERMINANT);
    strMessage.replace(QStringLiteral("%s"), QString::fromLatin1(szValue));
    GetAlerts().MessageText(strMessage.toStdString());
}

void CMainView::OnMathAdd()
{
    DoMath('+');
}

void CMainView::OnMathSubtract()
{
    DoMath('-');
}

void CMainView::OnMathMultiply()
{
    DoMath('*');
}

void CMainView::DoMath(char chOperator)
{
    // The form is stored first, whatever the dialog's outcome.
    OnMatrixUpdate();

    CMathDlg dlg(this);
    dlg.m_pDoc = GetDocument();
    dlg.m_chOperator = chOperator;
    if (dlg.exec() != QDialog::Accepted || dlg.m_bIncomplete)
        return;

    // The stored slots, not the working copy.
    const CMatrix& a = GetDocument()->m_matrix[dlg.m_nSource1];
    const CMatrix& b = GetDocument()->m_matrix[dlg.m_nSource2];
    RememberExactOperands(dlg.m_chOperator == '*' ? EExactOp::Multiply
                          : dlg.m_chOperator == '+' ? EExactOp::Add : EExactOp::Subtract, a, b);
    g_bOverflow = 0;
    // The operator button at OK counts, not the command that opened the dialog.
    switch (dlg.m_chOperator) {
    case '*': m_work = a.Multiply(b); break;
    case '+': m_work = a.Add(b); break;
    case '-': m_work = a.Subtract(b); break;
    default: return;
    }
    ShowMatrix(m_work);
    CheckOverflow(*this);
}

void CMainView::OnMathScalarMultiply()
{
    CScalarDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    {
        CWaitCursor wait;
        ReadGrid(m_work);
        CElement s;
        s.Parse(dlg.m_strScalar.c_str());
        RememberExactOperands(EExactOp::ScalarMultiply, m_work, CMatrix(), s);
        g_bOverflow = 0;
        m_work = m_work.ScalarMultiply(s);
        ShowMatrix(m_work);
    }
    CheckOverflow(*this);
}

bool CMainView::OnUpdateDefined() const
{
    return m_work.IsDefined();
}

bool CMainView::OnUpdateSquare() const
{
    return m_work.IsDefined() && m_work.IsSquare();
}

bool CMainView::OnUpdateSetUndefined() const
{
    // The stored slot decides, not the working copy.
    const int n = GetSelectedSlot();
    if (n < 0)
        return false;
    return GetDocument()->m_matrix[n].IsDefined();
}
