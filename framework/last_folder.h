// The folder the file dialogs start in: the one a file was last chosen from.
//
// Open, Save As, Import and Export all remember the folder of the file the user
// picked, in the profile (section "Settings", key LastFolder, beside the recent
// files), so the next dialog of any of them, in this run or the next, opens there.
#pragma once

#include <QString>

// The remembered folder; empty when none is, or it is no longer a folder.
QString LastUsedFolder();
// Remembers the folder that holds strFilePath.
void RememberFolderOf(const QString& strFilePath);
