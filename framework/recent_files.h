// CRecentFileList: the four workbooks opened or saved last, most recent first.
//
// The list lives in the user's profile, an INI file (by default
// $XDG_CONFIG_HOME/tessarin/tessarin.ini), in section "Recent File List" under the
// keys File1 to File4. It is read at start-up and written back each time it
// changes, so the next run sees it even after a crash. Other sections of the
// profile are kept as they are. Owned by CTessarinApp; the document manager adds
// to it, the frame shows it in the File menu.
#pragma once

#include <QString>
#include <QStringList>

class CRecentFileList
{
public:
    static constexpr int kSize = 4;

    explicit CRecentFileList(QString strProfilePath = DefaultProfilePath());

    static QString DefaultProfilePath();
    const QString& GetProfilePath() const { return m_strProfilePath; }

    void ReadList();
    // False when the profile could not be written; the list in memory stays.
    bool WriteList() const;

    // Puts strPath first (made absolute), dropping an older entry for the same
    // file and the oldest beyond four; writes the profile.
    void Add(const QString& strPath);
    // Drops entry nIndex and writes the profile.
    void Remove(int nIndex);
    // The entry for strPath, or -1.
    int Find(const QString& strPath) const;

    int GetSize() const { return static_cast<int>(m_files.size()); }
    QString GetPath(int nIndex) const { return m_files.value(nIndex); }
    // The menu text: "&1 ~/work/a.mtx", long folders shortened with an ellipsis.
    QString GetMenuText(int nIndex) const;

private:
    QString m_strProfilePath;
    QStringList m_files;
};

// The keys and values of one section of an INI file; keys compare without case,
// as the profile functions of the old platform did. A missing file is empty.
QList<QPair<QString, QString>> ReadProfileSection(const QString& strPath, const QString& strSection);
// Replaces the section's entries, keeping everything else in the file; the file
// is replaced whole or not at all.
bool WriteProfileSection(const QString& strPath, const QString& strSection,
                         const QList<QPair<QString, QString>>& entries);
