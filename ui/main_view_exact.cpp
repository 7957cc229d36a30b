// Exact Result: after an operation command's overflow warning, the result of the
// same operation in unbounded exact arithmetic, in a window of its own.
#include "ui/main_view.h"

#include <QtGlobal>

#include "framework/wait_cursor.h"
#include "matrix/alerts.h"
#include "ui/exact_result_window.h"

namespace {

// The singular matrix is told in the window, not in a message box over it.
class CQuietAlerts : public CAlerts
{
public:
    void Beep() override {}
    void Message(unsigned) override {}
};

const char* OperationName(EExactOp op)
{
    switch (op) {
    case EExactOp::RowReduce: return QT_TRANSLATE_NOOP("CMainView", "Row Reduce");
    case EExactOp::RowEchelon: return QT_TRANSLATE_NOOP("CMainView", "Row Echelon Reduce");
    case EExactOp::RowCanonical: return QT_TRANSLATE_NOOP("CMainView", "Row Canonical Reduce");
    case EExactOp::Inverse: return QT_TRANSLATE_NOOP("CMainView", "Inverse");
    case EExactOp::Determinant: return QT_TRANSLATE_NOOP("CMainView", "Determinant");
    case EExactOp::Add: return QT_TRANSLATE_NOOP("CMainView", "Add");
    case EExactOp::Subtract: return QT_TRANSLATE_NOOP("CMainView", "Subtract");
    case EExactOp::Multiply: return QT_TRANSLATE_NOOP("CMainView", "Multiply");
    case EExactOp::ScalarMultiply: return QT_TRANSLATE_NOOP("CMainView", "Multiply by a scalar");
    }
    return "";
}

} // namespace

void CMainView::RememberExactOperands(EExactOp op, const CMatrix& a, const CMatrix& b, const CElement& s)
{
    m_exact.m_op = op;
    m_exact.m_a = a;
    m_exact.m_b = b;
    m_exact.m_s = s;
    m_exact.m_bOverflowed = false;
}

void CMainView::NoteExactOverflow()
{
    m_exact.m_bOverflowed = true;
}

bool CMainView::OnUpdateExactResult() const
{
    return m_exact.m_bOverflowed;
}

void CMainView::OnOperationsExactResult()
{
    if (!m_exact.m_bOverflowed)
        return;
    bool bSingular = false;
    CBigMatrix result;
    {
        CWaitCursor wait;
        CQuietAlerts quiet;
        CAlerts* pOld = SetAlerts(&quiet);
        result = ExactResult(m_exact.m_op, m_exact.m_a, m_exact.m_b, m_exact.m_s, &bSingular);
        SetAlerts(pOld);
    }
    CMatrix fitted = ExactResultBase(m_exact.m_op, m_exact.m_a);
    const bool bFits = !bSingular && result.FitInto(&fitted);
    // The determinant is a value, not a matrix for the grid.
    std::function<void(const CMatrix&)> fnPut;
    if (m_exact.m_op != EExactOp::Determinant)
        fnPut = [this](const CMatrix& m) {
            m_work = m;
            ShowMatrix(m_work);
        };
    // One exact result window at a time.
    delete findChild<CExactResultWindow*>(QString(), Qt::FindDirectChildrenOnly);
    auto* pWindow = new CExactResultWindow(tr(OperationName(m_exact.m_op)), result, bSingular, bFits,
                                           fitted, fnPut, this);
    pWindow->setWindowFlag(Qt::Window);
    pWindow->show();
    pWindow->activateWindow();
}
