#include "framework/string_text.h"

#include "matrix/string_table.h"

QString LoadQString(unsigned nId)
{
    // The table holds single-byte texts.
    return QString::fromLatin1(LoadString(nId));
}
