/*
 * Keeps a most-recent-first list of absolute paths in memory and mirrors it into one section of an
 * INI file. The file helpers read the whole file as lines (ReadLines) and find section headers
 * (IsSectionHeader). ReadProfileSection picks out the key=value pairs of one section, and
 * WriteProfileSection rewrites that section while keeping every other line. CRecentFileList fills
 * its list from keys File1 to FilekSize only when ReadList is called. Add and Remove write the
 * list back at once, renumbering from File1.
 */
#include "framework/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const char* const kSection = "Recent File List";

// Trimmed " [ Recent File List ] " is a header named "Recent File List". pstrName may be null when
// only the test is wanted.
bool IsSectionHeader(const QString& strLine, QString* pstrName)
{
    const QString strTrimmed = strLine.trimmed();
    if (!strTrimmed.startsWith(QLatin1Char('[')) || !strTrimmed.endsWith(QLatin1Char(']')))
        return false;
    if (pstrName)
        *pstrName = strTrimmed.mid(1, strTrimmed.size() - 2).trimmed();
    return true;
}

// A file that cannot be opened, such as one not yet created, gives no lines. Readers then find no
// entries and the writer starts a fresh file.
QStringList ReadLines(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

// Home "/home/u" turns "/home/u/a.mtx" into "~/a.mtx". A home of "/" is not replaced. Long
// example: "/srv/projects/alpha/beta/gamma/delta/report.mtx" (47 characters) becomes
// "/srv/…/alpha/beta/gamma/delta/report.mtx" (40).
QString Abbreviate(QString strPath)
{
    const QString strHome = QDir::homePath();
    if (strHome.size() > 1 && strPath.startsWith(strHome + QLatin1Char('/')))
        strPath = QLatin1Char('~') + strPath.mid(strHome.size());
    // Long paths keep their first folder and the file's own folder and name.
    constexpr int kMaxLength = 40;
    const QStringList parts = strPath.split(QLatin1Char('/'));
    // An absolute path splits with an empty first part, so the head keeps it and the first folder.
    // A "~" path's head is just "~".
    const int nHead = parts.value(0).isEmpty() ? 2 : 1; // "/home" or "~"
    if (strPath.size() <= kMaxLength || parts.size() <= nHead + 2)
        return strPath;
    const QStringList head = parts.mid(0, nHead);
    QStringList tail = parts.mid(nHead);
    auto join = [&] { return (head + QStringList(QStringLiteral("\u2026")) + tail).join(QLatin1Char('/')); };
    // Folders nearest the head go first, but two tail parts always stay, so the result can still
    // exceed 40 characters.
    while (tail.size() > 2 && join().size() > kMaxLength)
        tail.removeFirst();
    return join();
}

} // namespace

QList<QPair<QString, QString>> ReadProfileSection(const QString& strPath, const QString& strSection)
{
    QList<QPair<QString, QString>> entries;
    bool bInSection = false;
    for (const QString& strLine : ReadLines(strPath)) {
        QString strName;
        if (IsSectionHeader(strLine, &strName)) {
            // Each header decides afresh, so a section present twice yields the entries of both
            // copies, in file order, duplicates included.
            bInSection = strName.compare(strSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype nEquals = strLine.indexOf(QLatin1Char('='));
        // Lines with no '=' or a leading '=' are skipped, and so are ';' comments.
        if (!bInSection || nEquals <= 0 || strLine.trimmed().startsWith(QLatin1Char(';')))
            continue;
        entries.append({ strLine.left(nEquals).trimmed(), strLine.mid(nEquals + 1).trimmed() });
    }
    return entries;
}

bool WriteProfileSection(const QString& strPath, const QString& strSection,
                         const QList<QPair<QString, QString>>& entries)
{
    QStringList section;
    section.append(QLatin1Char('[') + strSection + QLatin1Char(']'));
    for (const auto& entry : entries)
        section.append(entry.first + QLatin1Char('=') + entry.second);

    // Everything outside our section stays; ours takes the place of its first copy.
    QStringList lines;
    bool bInSection = false;
    bool bWritten = false;
    for (const QString& strLine : ReadLines(strPath)) {
        QString strName;
        // The header is tested before the append below, so our old header and all its lines are
        // dropped. Later copies of the section vanish entirely.
        if (IsSectionHeader(strLine, &strName)) {
            bInSection = strName.compare(strSection, Qt::CaseInsensitive) == 0;
            if (bInSection && !bWritten) {
                lines.append(section);
                bWritten = true;
            }
        }
        if (!bInSection)
            lines.append(strLine);
    }
    // A section not found is added at the end, after a blank line unless the file already ends
    // with one.
    if (!bWritten) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(section);
    }

    // mkpath creates the folder on first use. QSaveFile writes a temporary file that commit swaps
    // in, so a failed open or commit leaves the old file and returns false.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString& strLine : lines)
        out << strLine << '\n';
    // The stream's buffered text must reach the file before commit.
    out.flush();
    return file.commit();
}

CRecentFileList::CRecentFileList(QString strProfilePath) : m_strProfilePath(std::move(strProfilePath)) {}

QString CRecentFileList::DefaultProfilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tessarin/tessarin.ini");
}

// Keys are matched without case, in number order rather than file order. The first non-empty value
// per key wins, and paths Find already holds are skipped. File1 and File3 alone give a two-entry
// list.
void CRecentFileList::ReadList()
{
    m_files.clear();
    const auto entries = ReadProfileSection(m_strProfilePath, QString::fromLatin1(kSection));
    for (int n = 1; n <= kSize; ++n) {
        const QString strKey = QStringLiteral("File%1").arg(n);
        for (const auto& entry : entries) {
            if (entry.first.compare(strKey, Qt::CaseInsensitive) != 0 || entry.second.isEmpty())
                continue;
            if (Find(entry.second) < 0)
                m_files.append(entry.second);
            break;
        }
    }
}

// Numbering restarts at File1, so a removed entry leaves no gap. Add and Remove ignore the result.
bool CRecentFileList::WriteList() const
{
    QList<QPair<QString, QString>> entries;
    for (int n = 0; n < m_files.size(); ++n)
        entries.append({ QStringLiteral("File%1").arg(n + 1), m_files[n] });
    return WriteProfileSection(m_strProfilePath, QString::fromLatin1(kSection), entries);
}

// With [a,b,c,d], adding c gives [c,a,b,d]. Adding e gives [e,a,b,c,d], then d is dropped.
void CRecentFileList::Add(const QString& strPath)
{
    const QString strAbsolute = QFileInfo(strPath).absoluteFilePath();
    const int nOld = Find(strAbsolute);
    if (nOld >= 0)
        m_files.removeAt(nOld);
    m_files.prepend(strAbsolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
    WriteList();
}

// An index out of range changes nothing and writes nothing.
void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_files.size())
        return;
    m_files.removeAt(nIndex);
    WriteList();
}

// Both sides go through QFileInfo, so a relative strPath resolves against the current folder. The
// comparison is exact and case-sensitive.
int CRecentFileList::Find(const QString& strPath) const
{
    const QString strAbsolute = QFileInfo(strPath).absoluteFilePath();
    for (int n = 0; n < m_files.size(); ++n)
        if (QFileInfo(m_files[n]).absoluteFilePath() == strAbsolute)
            return n;
    return -1;
}

// '&' is doubled so the menu shows it rather than taking it as a mnemonic. The leading "&1" makes
// the digit the mnemonic: index 0 with "~/a&b.mtx" gives "&1 ~/a&&b.mtx".
QString CRecentFileList::GetMenuText(int nIndex) const
{
    QString strName = Abbreviate(GetPath(nIndex));
    strName.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(strName);
}
