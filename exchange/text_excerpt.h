// A user's text as a message quotes it: between single quotes, control bytes
// escaped (a NUL as \0, a line break as \n) so that nothing cuts the message
// short or breaks its line, and a long text cut to its first 40 bytes with a mark
// and its length. Used by the exchange readers' messages and tessarin-cli's.
// Standard library only.
#pragma once

#include <string>
#include <string_view>

// 'text', or 'first 40 bytes...' (N bytes) for a longer text.
std::string QuotedExcerpt(std::string_view sv);
