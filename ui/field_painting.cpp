// The look of the form's fields and the Edit commands that act on them.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPainter>
#include <QSignalBlocker>

#include "matrix/alerts.h"
#include "ui/field_edit.h"
#include "ui/main_view.h"

namespace {

// Text copied from a spreadsheet or a calculator: entries separated by tabs,
// rows by line breaks, usually with one line break at the end.
QList<QStringList> SplitBlock(QString strText)
{
    strText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    strText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (strText.endsWith(QLatin1Char('\n')))
        strText.chop(1);
    QList<QStringList> rows;
    for (const QString& strRow : strText.split(QLatin1Char('\n')))
        rows.append(strRow.split(QLatin1Char('\t')));
    return rows;
}


} // namespace

// Fills the grid from cell (r0, c0) rightwards and downwards, growing the used
// region as far as the block needs. Texts already in the region stay: cells
// that join it show the working copy's entries, as growing a selector does.
void CMainView::PasteBlock(int r0, int c0, const QList<QStringList>& rows)
{
    int cColsNeeded = 0;
    for (const QStringList& row : rows)
        cColsNeeded = std::max(cColsNeeded, static_cast<int>(row.size()));
    const int nRowsNeeded = r0 - 1 + static_cast<int>(rows.size());
    const int nColsNeeded = c0 - 1 + cColsNeeded;
    const bool bDropped = nRowsNeeded > CMatrix::kMaxSize || nColsNeeded > CMatrix::kMaxSize;

    const int nRowsOld = SelectorCount(m_comboRows);
    const int nColsOld = SelectorCount(m_comboColumns);
    const int nRows = std::max(nRowsOld, std::min(nRowsNeeded, CMatrix::kMaxSize));
    const int nCols = std::max(nColsOld, std::min(nColsNeeded, CMatrix::kMaxSize));
    if (nRows != nRowsOld || nCols != nColsOld) {
        m_work.m_nRows = static_cast<std::int16_t>(nRows);
        m_work.m_nCols = static_cast<std::int16_t>(nCols);
        {
            const QSignalBlocker blockRows(m_comboRows);
            const QSignalBlocker blockColumns(m_comboColumns);
            m_comboRows->setCurrentIndex(nRows - 1);
            m_comboColumns->setCurrentIndex(nCols - 1);
        }
        for (int r = 1; r <= nRows; ++r) {
            for (int c = 1; c <= nCols; ++c) {
                CFieldEdit* pCell = Cell(r, c);
                if (pCell->isEnabled())
                    continue;
                char szText[CElement::kMaxText];
                m_work.m_elem[r - 1][c - 1].Format(szText, sizeof szText);
                pCell->setText(QString::fromLatin1(szText));
                pCell->setEnabled(true);
            }
        }
    }

    for (int i = 0; i < rows.size(); ++i) {
        const int r = r0 + i;
        if (r > CMatrix::kMaxSize)
            break;
        for (int j = 0; j < rows[i].size(); ++j) {
            const int c = c0 + j;
            if (c > CMatrix::kMaxSize)
                break;
            Cell(r, c)->setText(rows[i][j].trimmed().toLower());
        }
    }
    if (bDropped)
        GetAlerts().Beep();
}

bool CMainView::IsEditField(const QWidget* pWnd) const
{
    if (!pWnd)
        return false;
    const int nId = GetDlgCtrlID(pWnd);
    return nId == IDC_DESCRIPTION || std::find(std::begin(g_cellIDs), std::end(g_cellIDs), nId) != std::end(g_cellIDs);
}

void CMainView::DrawFieldFrame(int nId, QPainter* pDC)
{
    QWidget* pWnd = GetDlgItem(nId);
    if (!pWnd)
        return;
    // Qt paints only inside a paint event: without a painter the field repaints
    // itself soon, and its paint draws the frame.
    if (!pDC) {
        pWnd->update();
        return;
    }
    const QWidget* pFocus = QApplication::focusWidget();
    const bool bFocused = pFocus && GetDlgCtrlID(pFocus) == nId;

    auto* pField = qobject_cast<CFieldEdit*>(pWnd);
    const QRect rcClient = pField ? pField->ClientRect() : pWnd->rect();
    const int xLeft = rcClient.left();
    const int yTop = rcClient.top();
    const int xRight = rcClient.left() + rcClient.width();
    const int yBottom = rcClient.top() + rcClient.height();

    const QPen penWindow(m_crWindow, 1);
    const QPen penFrame(m_crFrame, 1);
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    // Right and bottom lie just outside the client area: only the left and top edges show.
    pDC->setClipRect(rcClient, Qt::IntersectClip);
    pDC->setPen(bFocused ? penWindow : penFrame);
    pDC->drawLine(xLeft, yBottom, xLeft, yTop);
    pDC->drawLine(xLeft, yTop, xRight, yTop);
    pDC->setPen(bFocused ? penFrame : penWindow);
    pDC->drawLine(xRight, yTop, xRight, yBottom);
    pDC->drawLine(xRight, yBottom, xLeft, yBottom);
    pDC->restore();
}

void CMainView::PaintFieldBackground(QPainter& dc, const QWidget* pField) const
{
    const QRect rc = pField->rect();
    const QRect rcClient = rc.adjusted(CFieldEdit::kBorder, CFieldEdit::kBorder, -CFieldEdit::kBorder,
                                       -CFieldEdit::kBorder);
    dc.setPen(QPen(m_crFrame, 1));
    dc.setBrush(Qt::NoBrush);
    dc.drawRect(rc.adjusted(0, 0, -1, -1));
    if (pField->isEnabled()) {
        dc.fillRect(rcClient, m_crFace);
    } else {
        // The hatch lines in the face colour over the window colour behind them.
        dc.fillRect(rcClient, m_crWindow);
        dc.fillRect(rcClient, QBrush(m_crFace, Qt::DiagCrossPattern));
    }
}

void CMainView::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.fillRect(rect(), m_crFace);
}

bool CMainView::OnUpdateEditField() const
{
    return IsEditField(QApplication::focusWidget());
}

bool CMainView::OnUpdateEditUndo() const
{
    QWidget* pFocus = QApplication::focusWidget();
    if (!IsEditField(pFocus))
        return false;
    auto* pEdit = qobject_cast<QLineEdit*>(pFocus);
    return pEdit && pEdit->isUndoAvailable();
}

// The actions go to whatever holds the focus; only edit boxes respond.
void CMainView::OnEditUndo()
{
    auto* pEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (pEdit && pEdit->isUndoAvailable())
        pEdit->undo();
}

void CMainView::OnEditCut()
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        pEdit->cut();
}

void CMainView::OnEditCopy()
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        pEdit->copy();
}

void CMainView::OnEditPaste()
{
    QWidget* pFocus = QApplication::focusWidget();
    auto* pField = qobject_cast<CFieldEdit*>(pFocus);
    if (pField && pField->IsCell() && Cell(pField->Row(), pField->Col()) == pField) {
        const QList<QStringList> rows = SplitBlock(QApplication::clipboard()->text());
        if (rows.size() > 1 || rows.front().size() > 1)
            PasteBlock(pField->Row(), pField->Col(), rows);
        else
            pField->InsertText(rows.front().front());
        return;
    }
    if (auto* pEdit = qobject_cast<QLineEdit*>(pFocus))
        pEdit->paste();
}
