// The nesting wait cursor: DoWaitCursor(1) turns it on, DoWaitCursor(-1) off;
// it shows while the count is above zero, so nested long steps keep it up.
#pragma once

void DoWaitCursor(int nCode);
int WaitCursorCount();

// The wait cursor for one scope: on at construction, off at destruction, so a
// return or an exception on the way can never leave it on.
class CWaitCursor
{
public:
    CWaitCursor() { DoWaitCursor(1); }
    ~CWaitCursor() { DoWaitCursor(-1); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
