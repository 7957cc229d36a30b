/*
 * Nesting counter: only 0 to 1 sets the override cursor and only 1 to 0 restores it.
 */
#include "framework/wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace {
int g_nWaitCount = 0;
}

void DoWaitCursor(int nCode)
{
    if (nCode > 0) {
        if (g_nWaitCount++ == 0)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (nCode < 0 && g_nWaitCount > 0) {
        if (--g_nWaitCount == 0)
            QApplication::restoreOverrideCursor();
    }
}

int WaitCursorCount()
{
    return g_nWaitCount;
}
