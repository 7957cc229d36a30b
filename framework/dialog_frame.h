// The frame of the program's modal dialogs and message boxes: a caption with
// the system menu and a close button, and no minimize or maximize button, which
// a window manager would otherwise add to any window that does not ask.
#pragma once

#include <Qt>

inline Qt::WindowFlags ModalDialogFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
