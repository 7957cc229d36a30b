// The look of the form's fields and the Edit commands that act on them.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>

#include "matrix/alerts.h"
#include "ui/contrast.h"
#include "ui/field_edit.h"
#include "ui/main_view.h"

namespace {

// Amber over the given colour, as a highlighter marks a line: strong enough to
// find among 64 cells, light enough to read the text through.
QColor WarningTint(const QColor& crBase, int nPercent)
{
    const QColor crAmber(255, 170, 0);
    auto mix = [nPercent](int a, int b) { return (a * (100 - nPercent) + b * nPercent) / 100; };
    return QColor(mix(crBase.red(), crAmber.red()), mix(crBase.green(), crAmber.green()),
                  mix(crBase.blue(), crAmber.blue()));
}

} // namespace

// Fills the grid from cell (r0, c0) rightwards and downwards, growing the used
// region as far as the block needs. Texts already in the region stay: cells
// that join it show the working copy's entries, as growing a selector does.
// Text copied from a spreadsheet or a calculator: entries separated by tabs,
// rows by line breaks, usually with one line break at the end.
QList<QStringList> CMainView::SplitBlock(QString strText)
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

void CMainView::PasteBlock(int r0, int c0, const QList<QStringList>& rows)
{
    int cColsNeeded = 0;
    for (const QStringList& row : rows)
        cColsNeeded = std::max(cColsNeeded, static_cast<int>(row.size()));
    const int nRowsNeeded = r0 - 1 + static_cast<int>(rows.size());
    const int nColsNeeded = c0 - 1 + cColsNeeded;
    const bool bDropped = nRowsNeeded > CMatrix::kMaxSize || nColsNeeded > CMatrix::kMaxSize;

    SaveGridForUndo();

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
                pCell->ShowEntry(m_work.m_elem[r - 1][c - 1]);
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

QColor CMainView::FaceColour() const
{
    // The grey face under a light desktop palette; a theme whose field text
    // does not read on its button colour gets its entry fields' base instead.
    const QPalette& pal = palette();
    const QColor crFace = pal.color(QPalette::Active, QPalette::Button);
    return ContrastRatio(pal.color(QPalette::Active, QPalette::Text), crFace) >= kTextContrast
               ? crFace
               : pal.color(QPalette::Active, QPalette::Base);
}

QColor CMainView::WindowColour() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

QColor CMainView::FrameColour() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

QColor CMainView::FocusColour() const
{
    // The desktop's highlight, darkened or lightened until it stands out from the face.
    return ReadableOn(palette().color(QPalette::Active, QPalette::Highlight), FaceColour(), kMarkContrast);
}

QColor CMainView::WarningColour() const
{
    // As much amber as the text still reads on: less of it on a dark face.
    const QColor crFace = FaceColour();
    const QColor crText = palette().color(QPalette::Active, QPalette::Text);
    for (int nPercent = 45; nPercent > 0; nPercent -= 5) {
        const QColor crTint = WarningTint(crFace, nPercent);
        if (ContrastRatio(crText, crTint) >= kTextContrast)
            return crTint;
    }
    return crFace;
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
    // Lines are filled rectangles: they meet whole at the corners at any scale
    // factor, where a pen's line is centred between device pixels.
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setClipRect(rcClient, Qt::IntersectClip);
    if (bFocused) {
        // Two pixels all round in the focus colour: found at a glance among 64 cells.
        const QColor crFocus = FocusColour();
        const int w = rcClient.width(), h = rcClient.height();
        const int x = rcClient.left(), y = rcClient.top();
        pDC->fillRect(QRect(x, y, w, 2), crFocus);
        pDC->fillRect(QRect(x, y + h - 2, w, 2), crFocus);
        pDC->fillRect(QRect(x, y, 2, h), crFocus);
        pDC->fillRect(QRect(x + w - 2, y, 2, h), crFocus);
    } else {
        // The sunken edge: only the left and top show inside the client area.
        pDC->fillRect(QRect(rcClient.left(), rcClient.top(), 1, rcClient.height()), FrameColour());
        pDC->fillRect(QRect(rcClient.left(), rcClient.top(), rcClient.width(), 1), FrameColour());
    }
    pDC->restore();
}

void CMainView::PaintFieldBackground(QPainter& dc, const QWidget* pField) const
{
    const QRect rc = pField->rect();
    const QRect rcClient = rc.adjusted(CFieldEdit::kBorder, CFieldEdit::kBorder, -CFieldEdit::kBorder,
                                       -CFieldEdit::kBorder);
    const QColor crFrame = FrameColour();
    const QColor crFace = FaceColour();
    dc.fillRect(QRect(rc.left(), rc.top(), rc.width(), CFieldEdit::kBorder), crFrame);
    dc.fillRect(QRect(rc.left(), rc.bottom() - CFieldEdit::kBorder + 1, rc.width(), CFieldEdit::kBorder), crFrame);
    dc.fillRect(QRect(rc.left(), rc.top(), CFieldEdit::kBorder, rc.height()), crFrame);
    dc.fillRect(QRect(rc.right() - CFieldEdit::kBorder + 1, rc.top(), CFieldEdit::kBorder, rc.height()), crFrame);
    auto* pEdit = qobject_cast<const CFieldEdit*>(pField);
    if (pField->isEnabled() && pEdit && !pEdit->GetWarning().isEmpty()) {
        // A warned entry: the face colour tinted towards amber, the text still legible.
        dc.fillRect(rcClient, WarningColour());
    } else if (pField->isEnabled()) {
        dc.fillRect(rcClient, crFace);
    } else {
        // The hatch lines in the face colour over the window colour behind them.
        dc.fillRect(rcClient, WindowColour());
        dc.fillRect(rcClient, QBrush(crFace, Qt::DiagCrossPattern));
    }
}

void CMainView::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.fillRect(rect(), FaceColour());
}

QLineEdit* CMainView::GetEditField() const
{
    QWidget* pFocus = QApplication::focusWidget();
    if (IsEditField(pFocus))
        return qobject_cast<QLineEdit*>(pFocus);
    // A menu opened by its key takes the focus; its Edit commands are still
    // about the field it came from.
    const bool bInMenu = qobject_cast<QMenuBar*>(pFocus) || qobject_cast<QMenu*>(pFocus) ||
                         qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return bInMenu ? m_pMenuField.data() : nullptr;
}

void CMainView::OnFieldFocusOut(CFieldEdit* pField, Qt::FocusReason reason)
{
    const bool bToMenu = reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    m_pMenuField = bToMenu ? pField : nullptr;
}

void CMainView::ReturnFocusFromMenu()
{
    if (m_pMenuField && m_pMenuField->isEnabled())
        m_pMenuField->setFocus(Qt::MenuBarFocusReason);
}

bool CMainView::OnUpdateEditField() const
{
    return GetEditField() != nullptr;
}

bool CMainView::OnUpdateEditUndo() const
{
    // Paste Matrix replaced the whole grid from a menu, whichever control had the focus.
    if (m_blockPaste.m_bValid && m_blockPaste.m_bWholeMatrix)
        return true;
    if (CanUndoRowOperation())
        return true;
    QLineEdit* pEdit = GetEditField();
    if (!pEdit)
        return false;
    auto* pField = qobject_cast<CFieldEdit*>(pEdit);
    return (m_blockPaste.m_bValid && pField && pField->IsCell()) || pEdit->isUndoAvailable();
}

// The actions go to the field that holds the focus; only edit boxes respond.
void CMainView::OnEditUndo()
{
    QLineEdit* pEdit = GetEditField();
    auto* pField = qobject_cast<CFieldEdit*>(pEdit);
    if (m_blockPaste.m_bValid && (m_blockPaste.m_bWholeMatrix || (pField && pField->IsCell()))) {
        UndoBlockPaste();
        return;
    }
    // The field's own typing first (the description); else a row operation is
    // one Undo, wherever the focus is, until a cell is typed in.
    if (pEdit && pEdit->isUndoAvailable()) {
        pEdit->undo();
        return;
    }
    if (CanUndoRowOperation())
        UndoRowOperation();
}

void CMainView::OnEditCut()
{
    if (QLineEdit* pEdit = GetEditField())
        pEdit->cut();
}

void CMainView::OnEditCopy()
{
    if (QLineEdit* pEdit = GetEditField())
        pEdit->copy();
}

void CMainView::SaveGridForUndo()
{
    // A pasted block makes the grid another matrix than the student's steps.
    m_bOwnStepsInGrid = false;
    m_blockPaste.m_bValid = true;
    m_blockPaste.m_bWholeMatrix = false;
    m_blockPaste.m_nRows = m_work.m_nRows;
    m_blockPaste.m_nCols = m_work.m_nCols;
    m_blockPaste.m_nSelectorRows = SelectorCount(m_comboRows);
    m_blockPaste.m_nSelectorCols = SelectorCount(m_comboColumns);
    for (int r = 1; r <= CMatrix::kMaxSize; ++r)
        for (int c = 1; c <= CMatrix::kMaxSize; ++c) {
            m_blockPaste.m_strTexts[r - 1][c - 1] = Cell(r, c)->text();
            m_blockPaste.m_bEnabled[r - 1][c - 1] = Cell(r, c)->isEnabled();
        }
}

void CMainView::UndoBlockPaste()
{
    m_blockPaste.m_bValid = false;
    m_work.m_nRows = static_cast<std::int16_t>(m_blockPaste.m_nRows);
    m_work.m_nCols = static_cast<std::int16_t>(m_blockPaste.m_nCols);
    {
        const QSignalBlocker blockRows(m_comboRows);
        const QSignalBlocker blockColumns(m_comboColumns);
        m_comboRows->setCurrentIndex(m_blockPaste.m_nSelectorRows - 1);
        m_comboColumns->setCurrentIndex(m_blockPaste.m_nSelectorCols - 1);
    }
    for (int r = 1; r <= CMatrix::kMaxSize; ++r)
        for (int c = 1; c <= CMatrix::kMaxSize; ++c) {
            CFieldEdit* pCell = Cell(r, c);
            pCell->setText(m_blockPaste.m_strTexts[r - 1][c - 1]);
            pCell->setCursorPosition(0);
            pCell->setEnabled(m_blockPaste.m_bEnabled[r - 1][c - 1]);
        }
}

void CMainView::OnEditPaste()
{
    QLineEdit* pFocus = GetEditField();
    auto* pField = qobject_cast<CFieldEdit*>(pFocus);
    if (pField && pField->IsCell() && Cell(pField->Row(), pField->Col()) == pField) {
        const QList<QStringList> rows = SplitBlock(QApplication::clipboard()->text());
        if (rows.size() > 1 || rows.front().size() > 1)
            PasteBlock(pField->Row(), pField->Col(), rows);
        else
            pField->InsertText(rows.front().front());
        return;
    }
    if (pFocus)
        pFocus->paste();
}
