#include "matrix/workbook_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

// POSIX for the file steps: the standard library has no way to sync a file or to
// create one exclusively under a fresh name.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "matrix/alerts.h"
#include "matrix/archive.h"
#include "matrix/document.h"
#include "matrix/string_table.h"

namespace {

constexpr int kSlots = 16;

// The longest workbook a reader can consume: header, then sixteen records of two
// counts, a three-byte length, the longest description and 64 float entries.
// Anything beyond is trailing data the loader never looks at.
constexpr std::size_t kMaxWorkbookBytes = 7 + kSlots * (2 + 3 + CArchive::kMaxString + 64 * 17);

int ClampCount(std::int16_t n)
{
    return std::clamp<int>(n, 0, CMatrix::kMaxSize);
}

void StoreElement(CArchive& ar, const CElement& e)
{
    if (e.m_kind == kindFloat) {
        ar.PutByte(kindFloat);
        ar.PutDouble(e.m_re);
        ar.PutDouble(e.m_im);
    } else if (e.m_kind == kindFraction) {
        ar.PutByte(kindFraction);
        ar.PutInt32(e.m_num);
        ar.PutInt32(e.m_den);
    } else {
        ar.PutByte(kindBlank);
    }
}

void StoreMatrix(CArchive& ar, const CMatrix& m)
{
    const int nRows = ClampCount(m.m_nRows);
    const int nCols = ClampCount(m.m_nCols);
    ar.PutByte(static_cast<std::uint8_t>(nRows));
    ar.PutByte(static_cast<std::uint8_t>(nCols));
    if (nRows == 0 || nCols == 0)
        return;
    ar.WriteString(m.m_strDescription);
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            StoreElement(ar, m.m_elem[i][j]);
}

void StoreWorkbook(CArchive& ar, const CTessarinDoc& doc)
{
    ar.PutUInt32(kWorkbookSignature);
    ar.PutByte(kWorkbookVersion);
    ar.PutByte(1);
    ar.PutByte(0);
    for (const CMatrix& m : doc.m_matrix)
        StoreMatrix(ar, m);
}

// False when the header is not ours; nothing after it has been read then.
bool LoadWorkbook(CArchive& ar, CTessarinDoc& doc)
{
    // All seven bytes are read before any is judged, so a short file is damaged
    // rather than foreign.
    const std::uint32_t nSignature = ar.GetUInt32();
    const std::uint8_t nVersion = ar.GetByte();
    ar.GetByte();
    ar.GetByte();
    if (nSignature != kWorkbookSignature || nVersion != kWorkbookVersion)
        return false;
    for (CMatrix& m : doc.m_matrix)
        m.Serialize(ar);
    return true;
}

void ReportBadHeader()
{
    GetAlerts().Beep();
    GetAlerts().Message(IDS_BADFILE);
}

std::string DescribeErrno(const char* pszWhat, const std::string& strPath)
{
    return std::string(pszWhat) + " " + strPath + ": " + std::strerror(errno);
}

bool Fail(std::string* pstrError, const std::string& strReason)
{
    if (pstrError)
        *pstrError = strReason;
    return false;
}

bool ReadWholeFile(const std::string& strPath, std::vector<unsigned char>& bytes)
{
    // O_NONBLOCK so that opening a named pipe without a writer cannot hang; a
    // pipe is then read like a file (cat book.mtx | tessarin-cli -w /dev/stdin),
    // and one that nobody writes ends at once. Devices and folders are refused.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    bool bOk = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode));
    if (bOk && S_ISFIFO(st.st_mode))
        bOk = ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    if (bOk && S_ISREG(st.st_mode))
        bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxWorkbookBytes));
    unsigned char buf[65536];
    while (bOk && bytes.size() < kMaxWorkbookBytes) {
        const std::size_t cbWant = std::min(sizeof buf, kMaxWorkbookBytes - bytes.size());
        const ssize_t cb = ::read(fd, buf, cbWant);
        if (cb < 0 && errno == EINTR)
            continue;
        if (cb < 0)
            bOk = false;
        else if (cb == 0)
            break;
        else
            bytes.insert(bytes.end(), buf, buf + cb);
    }
    ::close(fd);
    return bOk;
}

std::string FolderOf(const std::string& strPath)
{
    const std::size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    if (nSlash == 0)
        return "/";
    return strPath.substr(0, nSlash);
}

// The target a path names once its symbolic links are followed, whether or not
// that target exists yet.
std::string ResolveTarget(const std::string& strPath)
{
    std::string strCurrent = strPath;
    for (int nHop = 0; nHop < 40; ++nHop) {
        struct stat st;
        if (::lstat(strCurrent.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return strCurrent;
        std::string strLink(PATH_MAX, '\0');
        const ssize_t cb = ::readlink(strCurrent.c_str(), strLink.data(), strLink.size());
        if (cb <= 0)
            return strCurrent;
        strLink.resize(static_cast<std::size_t>(cb));
        strCurrent = strLink[0] == '/' ? strLink : FolderOf(strCurrent) + "/" + strLink;
    }
    return strCurrent; // a loop: the save fails on it with the system's reason
}

// The name every temporary file of a target begins with, ".NAME.tessarin-save",
// without its folder; long names are cut so that the whole still fits.
std::string TempPrefixFor(const std::string& strTarget)
{
    const std::size_t nSlash = strTarget.rfind('/');
    return "." + (nSlash == std::string::npos ? strTarget : strTarget.substr(nSlash + 1)).substr(0, 200) +
           ".tessarin-save";
}

constexpr std::size_t kTempSuffix = 7; // "." and six random letters or digits

// Whether a folder entry is a temporary file of the target: the prefix alone
// (what earlier versions used) or with a random suffix.
bool IsTempName(const std::string& strName, const std::string& strPrefix)
{
    return strName.compare(0, strPrefix.size(), strPrefix) == 0 &&
           (strName.size() == strPrefix.size() ||
            (strName.size() == strPrefix.size() + kTempSuffix && strName[strPrefix.size()] == '.'));
}

// Temporary files that a killed save of this user left: removed by the next save,
// which holds the exclusive lock, so none of them is being written. Files of other
// users, links and folders under such names are left alone: in a folder others
// can write, anyone may have put them there.
void RemoveOwnLeftovers(const std::string& strTarget)
{
    const std::string strPrefix = TempPrefixFor(strTarget);
    DIR* pDir = ::opendir(FolderOf(strTarget).c_str());
    if (!pDir)
        return;
    const int fdDir = ::dirfd(pDir);
    while (const struct dirent* pEntry = ::readdir(pDir)) {
        struct stat st;
        if (IsTempName(pEntry->d_name, strPrefix) &&
            ::fstatat(fdDir, pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(fdDir, pEntry->d_name, 0);
    }
    ::closedir(pDir);
}

// A new temporary file beside the target, created exclusively under a name with a
// random suffix: no one can plant a link or a file at it in advance, and one that
// happens to exist is passed over. *pstrTemp gets its path.
int CreateTemp(const std::string& strTarget, std::string* pstrTemp)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    const std::string strFolder = FolderOf(strTarget);
    for (int nTry = 0; nTry < 100; ++nTry) {
        std::string strSuffix = ".";
        for (std::size_t k = 1; k < kTempSuffix; ++k)
            strSuffix += kLetters[pick(device)];
        *pstrTemp = strFolder + "/" + TempPrefixFor(strTarget) + strSuffix;
        // 0644 is cut by the umask, as for any new file the user makes.
        const int fd = ::open(pstrTemp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool SameFolder(int fd, const std::string& strFolder)
{
    struct stat stLocked, stFolder;
    return ::fstat(fd, &stLocked) == 0 && ::stat(strFolder.c_str(), &stFolder) == 0 &&
           stLocked.st_dev == stFolder.st_dev && stLocked.st_ino == stFolder.st_ino;
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes)
{
    std::size_t nDone = 0;
    while (nDone < bytes.size()) {
        const ssize_t cb = ::write(fd, bytes.data() + nDone, bytes.size() - nDone);
        if (cb < 0 && errno == EINTR)
            continue;
        if (cb <= 0) {
            if (cb == 0)
                errno = EIO;
            return false;
        }
        nDone += static_cast<std::size_t>(cb);
    }
    return true;
}

bool ReplaceFile(const std::string& strPath, const std::vector<unsigned char>& bytes, std::string* pstrError)
{
    // Save through a link into the file it names, so the link stays a link.
    const std::string strTarget = ResolveTarget(strPath);
    struct stat st;
    const bool bExists = ::stat(strTarget.c_str(), &st) == 0;
    if (bExists && S_ISDIR(st.st_mode))
        return Fail(pstrError, "Cannot save to " + strPath + ": it is a folder");
    // A read-only file is the user's way of saying "do not overwrite"; the rename
    // alone would not ask.
    // Judged by the mode bits too, since for root access() always says yes.
    if (bExists && (st.st_mode & 0222) == 0)
        return Fail(pstrError, "Cannot write " + strTarget + ": the file is read-only");
    if (bExists && ::access(strTarget.c_str(), W_OK) != 0)
        return Fail(pstrError, DescribeErrno("Cannot write", strTarget));
    // The new file is renamed over the old one: every other name of the old file
    // would keep the old contents, and the workbook would silently become two.
    if (bExists && S_ISREG(st.st_mode) && st.st_nlink > 1)
        return Fail(pstrError, "Cannot save " + strTarget + ": the file has " + std::to_string(st.st_nlink) +
                                   " hard links, and saving would split them (the other names would keep the "
                                   "old contents); save it under a name of its own");

    RemoveOwnLeftovers(strTarget);
    std::string strTemp;
    const int fd = CreateTemp(strTarget, &strTemp);
    if (fd < 0)
        return Fail(pstrError, DescribeErrno("Cannot create a file in", FolderOf(strTarget)));

    // Reasons name the file the user chose, not the hidden temporary one.
    std::string strReason;
    if ((bExists && ::fchmod(fd, st.st_mode & 0777) != 0) || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        strReason = DescribeErrno("Cannot write", strTarget);
    if (::close(fd) != 0 && strReason.empty())
        strReason = DescribeErrno("Cannot write", strTarget);
    if (strReason.empty() && ::rename(strTemp.c_str(), strTarget.c_str()) != 0)
        strReason = DescribeErrno("Cannot replace", strTarget);
    if (!strReason.empty()) {
        ::unlink(strTemp.c_str());
        return Fail(pstrError, strReason);
    }

    // Make the rename itself durable. The new file is in place whatever happens
    // here, so a failure is no reason to tell the user the save failed.
    const int fdFolder = ::open(FolderOf(strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdFolder >= 0) {
        ::fsync(fdFolder);
        ::close(fdFolder);
    }
    return true;
}

} // namespace

void SerializeElement(CArchive& ar, CElement& e)
{
    if (ar.IsStoring()) {
        StoreElement(ar, e);
        return;
    }
    // The payload is read before the element changes, so a short file never
    // leaves a half-read entry behind.
    const std::uint8_t nKind = ar.GetByte();
    if (nKind == kindFloat) {
        const double re = ar.GetDouble();
        const double im = ar.GetDouble();
        e.m_kind = kindFloat;
        e.m_re = re;
        e.m_im = im;
    } else if (nKind == kindFraction) {
        const std::int32_t num = ar.GetInt32();
        const std::int32_t den = ar.GetInt32();
        e.m_kind = kindFraction;
        e.m_num = num;
        e.m_den = den != 0 ? den : 1;
    } else {
        // Blank, or a kind no writer makes: a blank either way. The value slots
        // keep what they held; a blank's are never read.
        e.m_kind = kindBlank;
    }
}

void CMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreMatrix(ar, *this);
        return;
    }
    const std::uint8_t nRows = ar.GetByte();
    const std::uint8_t nCols = ar.GetByte();
    if (nRows > kMaxSize || nCols > kMaxSize)
        throw CArchiveException(CArchiveException::badCount);
    m_nRows = nRows;
    m_nCols = nCols;
    if (!IsDefined())
        return;
    m_strDescription = ar.ReadString();
    for (int i = 0; i < nRows; ++i)
        for (int j = 0; j < nCols; ++j)
            SerializeElement(ar, m_elem[i][j]);
}

void CTessarinDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreWorkbook(ar, *this);
    else if (!LoadWorkbook(ar, *this))
        ReportBadHeader();
}

ELoadResult LoadWorkbookBytes(CTessarinDoc& doc, const unsigned char* pData, std::size_t cbData)
{
    doc.DeleteContents();
    doc.SetModifiedFlag(false);
    CArchive ar(pData, cbData);
    bool bOurs;
    try {
        bOurs = LoadWorkbook(ar, doc);
    } catch (const CArchiveException&) {
        doc.DeleteContents();
        return ELoadResult::Damaged;
    }
    if (!bOurs) {
        ReportBadHeader();
        return ELoadResult::BadHeader;
    }
    return ELoadResult::Ok;
}

ELoadResult LoadWorkbookFile(CTessarinDoc& doc, const std::string& strPath)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(strPath, bytes))
        return ELoadResult::CannotOpen;
    return LoadWorkbookBytes(doc, bytes.data(), bytes.size());
}

std::vector<unsigned char> SaveWorkbookBytes(const CTessarinDoc& doc)
{
    std::size_t cbTotal = 7;
    for (const CMatrix& m : doc.m_matrix)
        cbTotal += 5 + m.m_strDescription.size() + 17 * ClampCount(m.m_nRows) * ClampCount(m.m_nCols);
    std::vector<unsigned char> bytes;
    bytes.reserve(cbTotal);
    CArchive ar(bytes);
    StoreWorkbook(ar, doc);
    return bytes;
}

bool CWorkbookLock::Acquire(const std::string& strPath, bool bExclusive, std::string* pstrError)
{
    return Take(strPath, bExclusive, true, pstrError) == EAttempt::Granted;
}

CWorkbookLock::EAttempt CWorkbookLock::TryAcquire(const std::string& strPath, bool bExclusive, std::string* pstrError)
{
    return Take(strPath, bExclusive, false, pstrError);
}

CWorkbookLock::EAttempt CWorkbookLock::Take(const std::string& strPath, bool bExclusive, bool bWait,
                                            std::string* pstrError)
{
    Release();
    const std::string strFolder = FolderOf(ResolveTarget(strPath));
    const int fd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail(pstrError, DescribeErrno("Cannot lock the folder", strFolder));
        return EAttempt::Failed;
    }
    const int nOperation = (bExclusive ? LOCK_EX : LOCK_SH) | (bWait ? 0 : LOCK_NB);
    while (::flock(fd, nOperation) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK && !bWait) {
            ::close(fd);
            return EAttempt::Busy;
        }
        const std::string strReason = DescribeErrno("Cannot lock the folder", strFolder);
        ::close(fd);
        Fail(pstrError, strReason);
        return EAttempt::Failed;
    }
    m_fd = fd;
    m_bExclusive = bExclusive;
    return EAttempt::Granted;
}

CWorkbookLock::CHolder CWorkbookLock::FindHolder(const std::string& strPath)
{
    CHolder holder;
    struct stat st;
    if (::stat(FolderOf(ResolveTarget(strPath)).c_str(), &st) != 0)
        return holder;
    // A line reads "1: FLOCK  ADVISORY  WRITE 6223 fe:00:10953156 0 EOF": the
    // process, then the device (major:minor in hex) and the inode locked. A
    // process waiting for the lock has "->" after the number.
    std::ifstream locks("/proc/locks");
    std::string strLine;
    while (std::getline(locks, strLine)) {
        std::istringstream in(strLine);
        std::string strNumber, strKind, strAdvisory, strMode, strFile;
        long nProcess = 0;
        if (!(in >> strNumber >> strKind) || strKind != "FLOCK" ||
            !(in >> strAdvisory >> strMode >> nProcess >> strFile) || nProcess <= 0)
            continue;
        unsigned nMajor = 0, nMinor = 0;
        unsigned long long nInode = 0;
        if (std::sscanf(strFile.c_str(), "%x:%x:%llu", &nMajor, &nMinor, &nInode) != 3 ||
            nMajor != major(st.st_dev) || nMinor != minor(st.st_dev) || nInode != st.st_ino)
            continue;
        holder.m_nProcess = static_cast<int>(nProcess);
        std::ifstream comm("/proc/" + std::to_string(nProcess) + "/comm");
        std::getline(comm, holder.m_strProgram);
        break;
    }
    return holder;
}

void CWorkbookLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor drops the flock
    m_fd = -1;
    m_bExclusive = false;
}

bool CWorkbookLock::CoversSaveTo(const std::string& strPath) const
{
    return m_fd >= 0 && m_bExclusive && SameFolder(m_fd, FolderOf(ResolveTarget(strPath)));
}

bool SaveWorkbookFile(const CTessarinDoc& doc, const std::string& strPath, const CWorkbookLock& lock,
                      std::string* pstrError)
{
    if (!lock.CoversSaveTo(strPath))
        return Fail(pstrError, "Cannot save " + strPath + ": the workbook is not locked for writing");
    std::vector<unsigned char> bytes;
    try {
        bytes = SaveWorkbookBytes(doc);
    } catch (const CArchiveException&) {
        return Fail(pstrError, "A description is longer than the 65535 characters a workbook file can hold");
    }
    return ReplaceFile(strPath, bytes, pstrError);
}

bool SaveWorkbookFile(const CTessarinDoc& doc, const std::string& strPath, std::string* pstrError)
{
    CWorkbookLock lock;
    if (!lock.Acquire(strPath, true, pstrError))
        return false;
    return SaveWorkbookFile(doc, strPath, lock, pstrError);
}
