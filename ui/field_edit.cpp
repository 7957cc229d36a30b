#include "ui/field_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QVariant>

#include "exchange/entry_refusal.h"
#include "framework/string_text.h"
#include "ui/main_view.h"

int GetDlgCtrlID(const QWidget* pWnd)
{
    return pWnd ? pWnd->property("controlId").toInt() : 0;
}

CFieldEdit::CFieldEdit(CMainView& view, int nId, int nRow, int nCol, QWidget* pParent)
    : QLineEdit(pParent), m_view(view), m_nId(nId), m_nRow(nRow), m_nCol(nCol)
{
    // The view draws border, background and focus edge; the style draws only the text.
    setFrame(false);
    setTextMargins(kBorder + 1, kBorder, kBorder + 1, kBorder);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Base, Qt::transparent);
    setPalette(pal);
    connect(this, &QLineEdit::textChanged, this, [this] {
        UpdateWarning();
        UpdateToolTip();
    });
}

void CFieldEdit::ShowEntry(const CElement& e)
{
    char szText[CElement::kMaxText];
    e.Format(szText, sizeof szText);
    m_shownEntry = e;
    m_strShownText = QString::fromLatin1(szText);
    if (text() == m_strShownText) {
        // No textChanged: the warning of a text that is now the entry's goes by hand.
        UpdateWarning();
        UpdateToolTip();
    } else {
        setText(m_strShownText);
    }
}

const CElement* CFieldEdit::GetShownEntry() const
{
    return m_shownEntry.m_kind != kindBlank && text() == m_strShownText ? &m_shownEntry : nullptr;
}

void CFieldEdit::UpdateWarning()
{
    QString strWarning;
    const QString strText = text();
    // An empty cell reads as 0, as documented; a shown entry gives the entry itself.
    if (IsCell() && !strText.isEmpty() && !GetShownEntry()) {
        const CText why = EntryRefusalText(strText.toLocal8Bit().toStdString());
        if (!why.IsEmpty())
            strWarning = QLatin1Char('\'') + strText + QStringLiteral("' ") + TrText(why);
    }
    if (strWarning == m_strWarning)
        return;
    m_strWarning = strWarning;
    setAccessibleDescription(m_strWarning);
    update(); // the tint
}

void CFieldEdit::InsertText(const QString& strText)
{
    insert(IsCell() ? strText.toLower() : strText);
}

void CFieldEdit::paintEvent(QPaintEvent* pEvent)
{
    {
        QPainter dc(this);
        m_view.PaintFieldBackground(dc, this);
    }
    QLineEdit::paintEvent(pEvent);
    QPainter dc(this);
    if (!hasFocus() && cursorPosition() == 0 && IsCutShort()) {
        // A text cut short says so: an ellipsis over its last visible letters.
        // Focused, the field scrolls to the cursor instead, as an edit box does.
        const QString strEllipsis(QChar(0x2026));
        const QRect rcText = TextRect();
        const int cxEllipsis = fontMetrics().horizontalAdvance(strEllipsis) + kLineEditMargin;
        const QRect rcEllipsis(rcText.right() - cxEllipsis + 1, ClientRect().top(), cxEllipsis + kLineEditMargin,
                               ClientRect().height());
        dc.save();
        dc.setClipRect(rcEllipsis);
        m_view.PaintFieldBackground(dc, this);
        dc.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        dc.drawText(rcEllipsis.adjusted(0, 0, -kLineEditMargin, 0), Qt::AlignRight | Qt::AlignVCenter, strEllipsis);
        dc.restore();
    }
    m_view.DrawFieldFrame(m_nId, &dc);
}

QRect CFieldEdit::TextRect() const
{
    return contentsRect().marginsRemoved(textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

bool CFieldEdit::IsCutShort() const
{
    return fontMetrics().horizontalAdvance(text()) > TextRect().width();
}

void CFieldEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Paste)) {
        m_view.OnEditPaste();
        pEvent->accept();
        return;
    }
    if (IsCell()) {
        const Qt::KeyboardModifiers mods = pEvent->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && (pEvent->key() == Qt::Key_Up || pEvent->key() == Qt::Key_Down)) {
            MoveFocusVertically(pEvent->key() == Qt::Key_Up ? -1 : 1);
            pEvent->accept();
            return;
        }
        const QString strLower = pEvent->text().toLower();
        if (strLower != pEvent->text()) {
            QKeyEvent lower(pEvent->type(), pEvent->key(), pEvent->modifiers(), pEvent->nativeScanCode(),
                            pEvent->nativeVirtualKey(), pEvent->nativeModifiers(), strLower,
                            pEvent->isAutoRepeat(), pEvent->count());
            QLineEdit::keyPressEvent(&lower);
            pEvent->setAccepted(lower.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(pEvent);
}

void CFieldEdit::inputMethodEvent(QInputMethodEvent* pEvent)
{
    if (!IsCell() || pEvent->commitString().toLower() == pEvent->commitString()) {
        QLineEdit::inputMethodEvent(pEvent);
        return;
    }
    QInputMethodEvent lower(pEvent->preeditString(), pEvent->attributes());
    lower.setCommitString(pEvent->commitString().toLower(), pEvent->replacementStart(),
                          pEvent->replacementLength());
    QLineEdit::inputMethodEvent(&lower);
    pEvent->setAccepted(lower.isAccepted());
}

void CFieldEdit::focusInEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    m_view.DrawFieldFrame(m_nId, nullptr);
}

void CFieldEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // A line edit drops its selection when the menu bar takes the focus by key
    // (Alt+E), though the Edit commands are about to need it.
    const int nStart = selectionStart();
    const int nLength = selectionLength();
    const bool bBackward = nStart >= 0 && cursorPosition() == nStart;
    QLineEdit::focusOutEvent(pEvent);
    if (pEvent->reason() == Qt::MenuBarFocusReason && nStart >= 0 && !hasSelectedText())
        setSelection(bBackward ? nStart + nLength : nStart, bBackward ? -nLength : nLength);
    // A field left for another shows the start of its text, as the grid shows
    // every entry; a menu or another window keeps the cursor and selection where
    // the Edit commands will want them.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason)
        setCursorPosition(0);
    m_view.OnFieldFocusOut(this, reason);
    m_view.DrawFieldFrame(m_nId, nullptr);
}

void CFieldEdit::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu* pMenu = createStandardContextMenu();
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // Paste from the menu must work like Ctrl+V, blocks included. The item is
    // known by its name or its label; whether the label shows the key depends
    // on the desktop's settings, so only the part before the tab counts.
    const QString strPaste = QLineEdit::tr("&Paste");
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->objectName() != QLatin1String("edit-paste") &&
            pAction->text().section(QLatin1Char('\t'), 0, 0) != strPaste)
            continue;
        disconnect(pAction, &QAction::triggered, nullptr, nullptr);
        connect(pAction, &QAction::triggered, this, [this] {
            setFocus(Qt::OtherFocusReason);
            m_view.OnEditPaste();
        });
        break;
    }
    pMenu->popup(pEvent->globalPos());
}

void CFieldEdit::dropEvent(QDropEvent* pEvent)
{
    if (!IsCell() || !pEvent->mimeData()->hasText()) {
        QLineEdit::dropEvent(pEvent);
        return;
    }
    QMimeData lowerData;
    lowerData.setText(pEvent->mimeData()->text().toLower());
    QDropEvent lower(pEvent->position(), pEvent->possibleActions(), &lowerData, pEvent->buttons(),
                     pEvent->modifiers(), pEvent->type());
    QLineEdit::dropEvent(&lower);
    pEvent->setDropAction(lower.dropAction());
    pEvent->setAccepted(lower.isAccepted());
}

void CFieldEdit::resizeEvent(QResizeEvent* pEvent)
{
    QLineEdit::resizeEvent(pEvent);
    UpdateToolTip();
}

void CFieldEdit::UpdateToolTip()
{
    const QString strTip = !m_strWarning.isEmpty() ? m_strWarning : IsCutShort() ? text() : QString();
    if (toolTip() != strTip)
        setToolTip(strTip);
}

void CFieldEdit::MoveFocusVertically(int nDelta)
{
    const int nRow = m_nRow + nDelta;
    if (nRow < 1 || nRow > CMatrix::kMaxSize)
        return;
    CFieldEdit* pTarget = m_view.Cell(nRow, m_nCol);
    if (pTarget && pTarget->isEnabled())
        pTarget->setFocus(Qt::TabFocusReason);
}
