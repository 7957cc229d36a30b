/*
 * Builds a flat list of tab stops from the given widgets, replacing each QDialogButtonBox by the
 * buttons of its layout, in layout order. The list is then chained with QWidget::setTabOrder. Null
 * widgets and widgets without focus are dropped; buttons are taken as they are.
 */
#include "framework/tab_order.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QWidget>

void SetTabOrder(const QList<QWidget*>& widgets)
{
    QList<QWidget*> stops;
    for (QWidget* pWnd : widgets) {
        auto* pBox = qobject_cast<QDialogButtonBox*>(pWnd);
        if (!pBox) {
            if (pWnd && pWnd->focusPolicy() != Qt::NoFocus)
                stops.append(pWnd);
            continue;
        }
        // The proxy would send the focus from the box's place back to its first button.
        pBox->setFocusProxy(nullptr);
        QLayout* pLayout = pBox->layout();
        for (int i = 0; pLayout && i < pLayout->count(); ++i)
            if (auto* pButton = qobject_cast<QAbstractButton*>(pLayout->itemAt(i)->widget()))
                stops.append(pButton);
    }
    // Each call links one neighbouring pair, so fewer than two stops sets nothing.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
