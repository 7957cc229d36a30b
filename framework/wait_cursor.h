// The nesting wait cursor: DoWaitCursor(1) turns it on, DoWaitCursor(-1) off;
// it shows while the count is above zero, so nested long steps keep it up.
#pragma once

void DoWaitCursor(int nCode);
int WaitCursorCount();
