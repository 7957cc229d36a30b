// CFieldEdit: one of the form's 65 fields, the 64 grid cells and the description.
//
// A single-line edit box that leaves its look to the view: the view paints the
// border and background under the text and the focus edge over it. Grid cells
// also turn typed letters to lower case, move the focus up and down the grid
// with the arrow keys, and send every paste through the view, which can fill
// the grid from a block of entries. A text too long for the field shows whole
// as its tooltip, and ends in an ellipsis while the field has no focus.
//
// A cell remembers the entry the view showed in it: while its text is still that
// entry's text, the entry itself (every digit of a float) is what the grid gives.
// A typed text the element parser would read other than it says ('3i' is read
// as 3) makes the cell a warned one: tinted, with the reason and the form that
// works as its tooltip. Made and owned by CMainView::CreateForm.
#pragma once

#include <QLineEdit>

#include "numbers/element.h"

class CMainView;

class CFieldEdit : public QLineEdit
{
    Q_OBJECT

public:
    // nRow and nCol count from 1 for a grid cell; both 0 for the description.
    CFieldEdit(CMainView& view, int nId, int nRow, int nCol, QWidget* pParent);

    int GetDlgCtrlID() const { return m_nId; }
    bool IsCell() const { return m_nRow > 0; }
    int Row() const { return m_nRow; }
    int Col() const { return m_nCol; }

    // Inside the one-pixel border: where the field's background and edge go.
    QRect ClientRect() const { return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder); }

    // Inserts text as if typed or pasted here: over the selection, lower case in a cell.
    void InsertText(const QString& strText);

    static constexpr int kBorder = 1;
    // A line edit keeps a margin of its own on each side, inside the text margins.
    static constexpr int kLineEditMargin = 2;

    // The whole text does not fit: it shows an ellipsis (unfocused) and a tooltip.
    bool IsCutShort() const;

    // Shows the entry's text and remembers the entry.
    void ShowEntry(const CElement& e);
    // The entry shown last, while the text is still its text; nullptr once the
    // text differs, and for a blank (its empty text reads as 0).
    const CElement* GetShownEntry() const;
    // Why the text would be read other than it says, with the form that works:
    // "'3i' is read as a real number ...". Empty for a good, empty or shown text.
    const QString& GetWarning() const { return m_strWarning; }
    // The user chose to go on with this warned text: not asked about again
    // while the text stays as it is.
    void AcceptWarning() { m_strAcceptedText = text(); }
    bool IsWarningAccepted() const { return !m_strWarning.isEmpty() && text() == m_strAcceptedText; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void MoveFocusVertically(int nDelta);
    // Where the text goes, inside the margins.
    QRect TextRect() const;
    // The warning as the tooltip; else the whole text while the field cannot
    // show it all; else none.
    void UpdateToolTip();
    void UpdateWarning();

    CMainView& m_view;
    int m_nId;
    int m_nRow;
    int m_nCol;
    CElement m_shownEntry; // blank: none shown
    QString m_strShownText;
    QString m_strWarning;
    QString m_strAcceptedText;
};

// The form identifier of a control (a field, selector, list, button or label), 0 for none.
int GetDlgCtrlID(const QWidget* pWnd);
