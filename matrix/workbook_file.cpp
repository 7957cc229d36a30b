#include "matrix/workbook_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

// POSIX for the file steps: the standard library has no way to sync a file or to
// create one exclusively under a fresh name.
#include <fcntl.h>
#include <sys/stat.h>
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

// Creates a new file next to strTarget under a name no one else holds.
int CreateTempBeside(const std::string& strTarget, std::string& strTemp)
{
    static std::mt19937 rng(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t nSlash = strTarget.rfind('/');
    const std::string strFolder = nSlash == std::string::npos ? std::string() : strTarget.substr(0, nSlash + 1);
    // Cut long names so that the temporary name still fits the file system.
    const std::string strName = (nSlash == std::string::npos ? strTarget : strTarget.substr(nSlash + 1)).substr(0, 200);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
    for (int nTry = 0; nTry < 100; ++nTry) {
        std::string strSuffix(6, ' ');
        for (char& c : strSuffix)
            c = kChars[pick(rng)];
        strTemp = strFolder + "." + strName + "." + strSuffix;
        // 0644 is cut by the umask, as for any new file the user makes.
        const int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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
    std::string strTarget = strPath;
    struct stat st;
    if (::lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* pszReal = ::realpath(strPath.c_str(), nullptr)) {
            strTarget = pszReal;
            std::free(pszReal);
        }
    }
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

    std::string strTemp;
    const int fd = CreateTempBeside(strTarget, strTemp);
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

bool SaveWorkbookFile(const CTessarinDoc& doc, const std::string& strPath, std::string* pstrError)
{
    std::vector<unsigned char> bytes;
    try {
        bytes = SaveWorkbookBytes(doc);
    } catch (const CArchiveException&) {
        return Fail(pstrError, "A description is longer than the 65535 characters a workbook file can hold");
    }
    return ReplaceFile(strPath, bytes, pstrError);
}
