/*
 * Both functions read the whole Settings section of the default profile. RememberFolderOf edits or
 * appends the LastFolder entry and writes the section back. LastUsedFolder returns the entry only
 * while it still names an existing folder.
 */
#include "framework/last_folder.h"

#include <QFileInfo>

#include "framework/recent_files.h"

namespace {

const char* const kSection = "Settings";
const char* const kKey = "LastFolder";

} // namespace

QString LastUsedFolder()
{
    const auto entries = ReadProfileSection(CRecentFileList::DefaultProfilePath(), QString::fromLatin1(kSection));
    for (const auto& entry : entries)
        if (entry.first.compare(QLatin1String(kKey), Qt::CaseInsensitive) == 0)
            return QFileInfo(entry.second).isDir() ? entry.second : QString();
    return QString();
}

void RememberFolderOf(const QString& strFilePath)
{
    if (strFilePath.isEmpty())
        return;
    const QString strFolder = QFileInfo(strFilePath).absolutePath();
    const QString strProfile = CRecentFileList::DefaultProfilePath();
    // Other keys of the section stay as they are.
    auto entries = ReadProfileSection(strProfile, QString::fromLatin1(kSection));
    bool bFound = false;
    for (auto& entry : entries) {
        if (entry.first.compare(QLatin1String(kKey), Qt::CaseInsensitive) != 0)
            continue;
        // An unchanged folder writes nothing, so picking files from the same folder again leaves
        // the profile alone.
        if (entry.second == strFolder)
            return;
        entry.second = strFolder;
        bFound = true;
    }
    if (!bFound)
        entries.append({ QString::fromLatin1(kKey), strFolder });
    WriteProfileSection(strProfile, QString::fromLatin1(kSection), entries);
}
