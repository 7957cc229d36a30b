// The workbook file (*.mtx): how the sixteen slots become bytes and back.
//
// Layout, little-endian: a 7-byte header (66 03 05 D0, version 1, two reserved
// bytes written 1 and 0 and never checked), then one record per slot A..P: the
// row and column counts as bytes and, for a defined matrix only, the description
// (length-prefixed) and the used region's entries row by row. An entry is its kind
// byte, then two doubles (float), two 32-bit integers (fraction) or nothing.
// Bytes after slot P are ignored. Fractions are kept as stored, in both directions.
//
// Damaged data is never trusted further than this:
//  - A count byte above 8 makes the file damaged, like one that ends early: the
//    record holds 8 x 8 entries and no more.
//  - A fraction with denominator 0 loads with denominator 1, the rule SetFraction
//    and the text parser apply; its numerator and every other fraction field stay
//    exactly as stored (unreduced, either sign, -2147483648 included: the
//    arithmetic overflows on that one instead of wrapping). So load, save, load
//    gives the same slots.
//  - A kind byte other than 0, 1 or 2 loads as a blank and is one byte long.
//  - The writer clamps counts to 0..8, and refuses a description longer than
//    65535 bytes, which the length prefix cannot describe (CArchiveException).
//
// The window program's document manager and the command-line tool call the Load
// and Save functions; CTessarinDoc::Serialize and CMatrix::Serialize are the same
// routines over a caller's archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CArchive;
class CElement;
class CTessarinDoc;

constexpr std::uint32_t kWorkbookSignature = 0xD0050366;
constexpr std::uint8_t kWorkbookVersion = 1;

enum class ELoadResult {
    Ok,          // the slots stored in the file are filled
    BadHeader,   // not a workbook: beeped, IDS_BADFILE shown, workbook empty
    Damaged,     // ended early or impossible counts: workbook empty; the caller
                 // reports IDS_UNEXPECTED_FORMAT
    CannotOpen,  // the file could not be read: workbook untouched
};

// One entry record.
void SerializeElement(CArchive& ar, CElement& e);

// Empties the workbook (DeleteContents, not modified), then loads the bytes.
// Entries outside each stored used region keep what they held.
ELoadResult LoadWorkbookBytes(CTessarinDoc& doc, const unsigned char* pData, std::size_t cbData);
// Reads the whole file, then as LoadWorkbookBytes.
ELoadResult LoadWorkbookFile(CTessarinDoc& doc, const std::string& strPath);

// The whole file. Throws CArchiveException (stringTooLong) for a description
// longer than 65535 bytes.
std::vector<unsigned char> SaveWorkbookBytes(const CTessarinDoc& doc);
// An advisory lock (flock) on the folder that holds a workbook, for a run that
// reads, changes and saves it: exclusive for writers, shared for readers. The
// folder, not the file, is locked because a save renames a new file over the old
// one: a lock on the old file would guard an inode that no longer has the name,
// and a workbook that does not exist yet has no file to lock. A symbolic link is
// followed first, so every path to one workbook meets the same lock. The kernel
// drops the lock when its process dies, so a killed run never blocks the next.
// Advisory: only programs that take it (tessarin, tessarin-cli) are kept in order.
class CWorkbookLock
{
public:
    CWorkbookLock() = default;
    ~CWorkbookLock() { Release(); }
    CWorkbookLock(const CWorkbookLock&) = delete;
    CWorkbookLock& operator=(const CWorkbookLock&) = delete;

    enum class EAttempt { Granted, Busy, Failed };
    // Who holds a lock on a workbook's folder, as far as the system tells:
    // m_nProcess is 0 and m_strProgram empty when it does not.
    struct CHolder
    {
        int m_nProcess = 0;
        std::string m_strProgram;
    };

    // Waits until the lock is granted. On failure (the folder cannot be opened)
    // returns false and, if pstrError is given, a reason in words.
    bool Acquire(const std::string& strPath, bool bExclusive, std::string* pstrError = nullptr);
    // Never waits: Busy while another holder's lock excludes this one, for a
    // caller that must not stop (the window) and retries on its own time.
    EAttempt TryAcquire(const std::string& strPath, bool bExclusive, std::string* pstrError = nullptr);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    // Whether this lock, held exclusively, covers saving to strPath.
    bool CoversSaveTo(const std::string& strPath) const;
    // A process holding a lock on strPath's folder, read from the kernel's lock
    // table (/proc/locks); waiters are not holders. Linux only; elsewhere, or
    // when the holder is not visible from here, an empty CHolder.
    static CHolder FindHolder(const std::string& strPath);

private:
    EAttempt Take(const std::string& strPath, bool bExclusive, bool bWait, std::string* pstrError);

    int m_fd = -1;
    bool m_bExclusive = false;
};

// All or nothing: the bytes go to a file in the target's folder, which is synced
// and then renamed over the target, so a failure at any step leaves the old file
// as it was. The save holds the exclusive workbook lock, which it takes itself
// unless the caller passes one it holds. The temporary file is created
// exclusively under ".NAME.tessarin-save." and a random suffix, so nothing another
// user plants in a shared folder can break or redirect the save; files that a
// killed save of the same user left are removed by the next save. A symbolic link
// is followed and kept, even when its target does not exist yet; an existing file
// keeps its permission bits (not its owner), a new one gets 0644 less the umask; a
// read-only file is not replaced, and neither is a file with more than one hard
// link (the rename would split them). On failure returns false and,
// if pstrError is given, a reason in words.
bool SaveWorkbookFile(const CTessarinDoc& doc, const std::string& strPath, std::string* pstrError);
bool SaveWorkbookFile(const CTessarinDoc& doc, const std::string& strPath, const CWorkbookLock& lock,
                      std::string* pstrError);
