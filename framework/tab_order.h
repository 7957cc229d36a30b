// The order Tab takes through a window, set by the window as it reads.
//
// Qt's own order is the order the controls were made in, and Qt 6.4 tangles it
// where a QDialogButtonBox lays out its buttons: the box makes its first button
// its focus proxy and chains the buttons after some of the controls around it,
// so that Tab runs round the buttons and never leaves them. Each window and
// dialog therefore names its tab stops in reading order here, once its
// controls are made. Called by the windows of ui/, the dialogs of commands/ and
// the help window.
#pragma once

#include <QList>

class QWidget;

// Tab visits the widgets in the order given and comes back to the first;
// Shift+Tab goes the other way. A QDialogButtonBox stands for its buttons in
// the order it lays them out (the reading order, either way of writing), and
// gives up its focus proxy. Widgets that take no focus are passed over.
void SetTabOrder(const QList<QWidget*>& widgets);
