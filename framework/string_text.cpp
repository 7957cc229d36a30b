#include "framework/string_text.h"

#include <QCoreApplication>

#include "matrix/string_table.h"

QString LoadQString(unsigned nId)
{
    // The table holds the English texts; a translator installed for the
    // user's language gives them in that language.
    const char* pszText = LoadString(nId);
    return *pszText ? QCoreApplication::translate(STRING_TABLE_CONTEXT, pszText) : QString();
}
