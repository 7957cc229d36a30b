// The string table's texts as Qt strings, for the window program's captions,
// prompts and messages; and the core's composed texts, translated.
#pragma once

#include <QString>

#include "matrix/shown_text.h"

QString LoadQString(unsigned nId);

// The sentence translated in its context (English where no translation is
// installed), its parts filled in, each translated in turn.
QString TrText(const CText& text);
