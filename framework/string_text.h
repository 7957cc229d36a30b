// The string table's texts as Qt strings, for the window program's captions,
// prompts and messages.
#pragma once

#include <QString>

QString LoadQString(unsigned nId);
