// Notices the program gives a user once, not at every start: whether one was
// given is kept in the profile (section "Settings", beside LastFolder).
#pragma once

// Whether the notice named pszKey was given to this user.
bool WasNoticeGiven(const char* pszKey);
// Remembers that it was.
void RememberNoticeGiven(const char* pszKey);
