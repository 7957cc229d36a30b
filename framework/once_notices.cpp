/*
 * Keeps each notice's flag as a key of the default profile's Settings section, which is read and
 * rewritten whole on each change. A notice counts as given only when its value is exactly 1; a
 * missing key or any other value means it was not given.
 */
#include "framework/once_notices.h"

#include <QString>

#include "framework/recent_files.h"

namespace {

const char* const kSection = "Settings";

} // namespace

bool WasNoticeGiven(const char* pszKey)
{
    const auto entries = ReadProfileSection(CRecentFileList::DefaultProfilePath(), QString::fromLatin1(kSection));
    for (const auto& entry : entries)
        if (entry.first.compare(QLatin1String(pszKey), Qt::CaseInsensitive) == 0)
            return entry.second == QLatin1String("1");
    return false;
}

void RememberNoticeGiven(const char* pszKey)
{
    const QString strProfile = CRecentFileList::DefaultProfilePath();
    // Other keys of the section stay as they are.
    auto entries = ReadProfileSection(strProfile, QString::fromLatin1(kSection));
    for (auto& entry : entries) {
        // Keys match without regard to case. The first match is set and written back at once; with
        // no match, the key is appended with the value 1.
        if (entry.first.compare(QLatin1String(pszKey), Qt::CaseInsensitive) == 0) {
            entry.second = QStringLiteral("1");
            WriteProfileSection(strProfile, QString::fromLatin1(kSection), entries);
            return;
        }
    }
    entries.append({ QString::fromLatin1(pszKey), QStringLiteral("1") });
    WriteProfileSection(strProfile, QString::fromLatin1(kSection), entries);
}
