// CFieldEdit: one of the form's 65 fields, the 64 grid cells and the description.
//
// A single-line edit box that leaves its look to the view: the view paints the
// border and background under the text and the focus edge over it. Grid cells
// also turn typed letters to lower case, move the focus up and down the grid
// with the arrow keys, and send every paste through the view, which can fill
// the grid from a block of entries. A text too long for the field shows whole
// as its tooltip, and ends in an ellipsis while the field has no focus. Made and
// owned by CMainView::CreateForm.
#pragma once

#include <QLineEdit>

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
    // The whole text as the tooltip while the field cannot show it all, else none.
    void UpdateToolTip();

    CMainView& m_view;
    int m_nId;
    int m_nRow;
    int m_nCol;
};

// The form identifier of a control (a field, selector, list, button or label), 0 for none.
int GetDlgCtrlID(const QWidget* pWnd);
