#include "framework/translations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator>& QtTranslator()
{
    static std::unique_ptr<QTranslator> s_p;
    return s_p;
}

std::unique_ptr<QTranslator>& OwnTranslator()
{
    static std::unique_ptr<QTranslator> s_p;
    return s_p;
}

// Loads prefix_<language>.qm from strFolder into slot and installs it; a
// locale without such a file leaves slot empty.
bool Install(std::unique_ptr<QTranslator>& slot, const QLocale& locale, const QString& strPrefix,
             const QString& strFolder)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::make_unique<QTranslator>();
    if (!slot->load(locale, strPrefix, QStringLiteral("_"), strFolder)) {
        slot.reset();
        return false;
    }
    QCoreApplication::installTranslator(slot.get());
    return true;
}

} // namespace

bool InstallTranslators(const QLocale& locale)
{
    QLocale::setDefault(locale);
    // "qt" is Qt's catalogue of catalogues: it loads qtbase's and the rest.
    Install(QtTranslator(), locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(OwnTranslator(), locale, QStringLiteral("tessarin"), QStringLiteral(":/i18n"));
}
