// CDialogUnits: places controls the way the old dialog templates did.
//
// Template coordinates are dialog units of the dialog font: a quarter of the
// font's average character width across and an eighth of its height down.
// Converting through whatever font the desktop gives keeps the templates'
// proportions. Used by the operand dialogs, the About box and the form.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font)
    {
        const QFontMetrics fm(font);
        // The average over the 52 letters, as the old dialog manager measured it.
        const int cxLetters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        m_cxChar = (cxLetters / 26 + 1) / 2;
        if (m_cxChar < 1)
            m_cxChar = 1;
        m_cyChar = fm.height() > 0 ? fm.height() : 1;
    }

    int X(int nDlu) const { return (nDlu * m_cxChar + 2) / 4; }
    int Y(int nDlu) const { return (nDlu * m_cyChar + 4) / 8; }
    QSize Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }
    QRect Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }

private:
    int m_cxChar;
    int m_cyChar;
};

// A drop-down list's template height covers its open list; closed it takes the
// height the style asks for, and the list shows as many lines as fit the rest.
inline void PlaceDropDownList(QComboBox* pCombo, const CDialogUnits& du, int x, int y, int cx, int cyList)
{
    pCombo->setGeometry(du.X(x), du.Y(y), du.X(cx), pCombo->sizeHint().height());
    pCombo->setMaxVisibleItems(cyList > 20 ? (cyList - 12) / 8 : 1);
}

// The desktop's font may set words wider, against its average letter, than the
// old one did. Stretches the whole dialog across, evenly, until every static
// text and radio button label fits its control; call it once all are placed.
inline void WidenToFitTexts(QWidget* pDialog)
{
    double dFactor = 1.0;
    const auto children = pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* pChild : children) {
        if ((qobject_cast<QLabel*>(pChild) || qobject_cast<QRadioButton*>(pChild)) && pChild->width() > 0)
            dFactor = std::max(dFactor, double(pChild->sizeHint().width()) / pChild->width());
    }
    if (dFactor <= 1.0)
        return;
    for (QWidget* pChild : children) {
        const QRect rc = pChild->geometry();
        const int xLeft = int(rc.left() * dFactor + 0.5);
        const int xRight = int((rc.left() + rc.width()) * dFactor + 0.5);
        pChild->setGeometry(xLeft, rc.top(), xRight - xLeft, rc.height());
    }
    pDialog->setFixedSize(int(pDialog->width() * dFactor + 0.5), pDialog->height());
}
