// The entries the grid would read other than they say.
//
// The element parser never fails: it reads '3i' as 3.0, '1 + 2i' as 1, '2/0' as
// 2 and 'abc' as 0. These rules say, for one entry's text, why it would not be
// read as it plainly reads, and which form works. tessarin-cli refuses such
// literals; the window marks such a cell and asks before a command reads it.
// Standard library only.
#pragma once

#include <string>
#include <string_view>

#include "matrix/shown_text.h"
#include "numbers/element.h"

// Why the text is not an element the parser reads as it plainly reads, with the
// form that works where there is one ("has a zero denominator", "... write
// 0+3i"); empty when it is read as it says. A real number beyond the range of a
// double is refused too: the grid would read it as infinity. Nothing is allocated
// for a good text shorter than 128 bytes.
std::string EntryRefusal(std::string_view sv);
// The same, for the window to translate.
CText EntryRefusalText(std::string_view sv);

// The plain integers and fractions at once (what CElement::ParsePlain reads): true
// when sv is one, with *pe what CElement::Parse makes of it, or, for a zero
// denominator, *ppszWhy what EntryRefusal says (else null). False for any other
// text, which EntryRefusal and Parse take.
bool ReadPlainEntry(std::string_view sv, CElement* pe, const char** ppszWhy);
