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
    std::vector<std::string> vecParts;
    for (const CText& arg : text.m_vecArgs)
        vecParts.push_back(TrText(arg).toStdString());
    return QString::fromStdString(FillParts(sentence.constData(), vecParts));
}
