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

QString TrText(const CText& text)
{
    if (!text.m_pszTemplate)
        return QString::fromStdString(text.m_strPlain);
    const QByteArray sentence = QCoreApplication::translate(text.m_pszContext, text.m_pszTemplate).toUtf8();
    // The parts are filled in one pass, as CText::English() does (QString::arg
    // would want their number at compile time): a part holding "%1" stays as it is.
    QString str;
    const char* pszFrom = sentence.constData();
    for (const char* p = pszFrom; *p; ++p) {
        const int n = PlaceholderIndex(p);
        if (n < 0 || static_cast<std::size_t>(n) >= text.m_vecArgs.size())
            continue;
        str += QString::fromUtf8(pszFrom, p - pszFrom) + TrText(text.m_vecArgs[n]);
        pszFrom = ++p + 1;
    }
    return str + QString::fromUtf8(pszFrom);
}
