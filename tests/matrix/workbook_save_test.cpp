/*
 * Tests of saving and loading workbooks as files on disk through SaveWorkbookFile and
 * LoadWorkbookFile, each run in a fresh temporary folder that the fixture removes afterwards. A
 * saved file must hold exactly what SaveWorkbookBytes gives, keep permission bits and symbolic
 * links, and leave no temporary file behind. Each failed save must give a reason and leave the old
 * file byte for byte. Each failed load must leave the workbook as it stands. Further tests cover
 * pipes, temporary names planted by another user, and files with more than one hard link.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "matrix/archive.h"
#include "matrix/workbook_file.h"
#include "matrix_test_support.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, because the stream buffer reports end of
// file at once.
std::vector<unsigned char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file and writes the bytes as given; it sets up old contents for a save
// or load to meet.
void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The umask can only be read by setting it, so this sets 0 and puts the old mask back at once.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A fresh folder per test, removed afterwards.
class WorkbookSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the six X's in place, so the template must be a writable string.
        std::string strTemplate = (fs::temp_directory_path() / "tessarin-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(strTemplate.data()), nullptr);
        m_dir = strTemplate;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The names come back sorted, so a test can compare the exact list and see that no temporary
    // file is left.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
    CRecordingAlerts m_alerts;
};

} // namespace

TEST_F(WorkbookSave, SavesAndLoadsAFile)
{
    const CTessarinDoc doc = MakeRichWorkbook(11);
    const fs::path path = m_dir / "work.mtx";
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(doc, path.string(), &strError)) << strError;
    EXPECT_EQ(ReadBytes(path), SaveWorkbookBytes(doc));
    EXPECT_EQ(Names(), std::vector<std::string>{ "work.mtx" });
    // A new file gets 0644 less the umask: a mask of 022 leaves 0644, and 077 leaves 0600.
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0644 & ~CurrentUmask()));

    CTessarinDoc loaded;
    // Setting the flag first shows that a successful load clears it.
    loaded.SetModifiedFlag();
    EXPECT_EQ(LoadWorkbookFile(loaded, path.string()), ELoadResult::Ok);
    EXPECT_TRUE(SameSlots(loaded, doc));
    EXPECT_FALSE(loaded.IsModified());

    // Saving over it replaces it and keeps its permission bits.
    fs::permissions(path, static_cast<fs::perms>(0600));
    // A new empty workbook saves as 39 bytes; the 0600 set just before must survive the
    // replacement.
    ASSERT_TRUE(SaveWorkbookFile(CTessarinDoc(), path.string(), &strError)) << strError;
    EXPECT_EQ(ReadBytes(path).size(), 39u);
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0600));
    EXPECT_EQ(Names(), std::vector<std::string>{ "work.mtx" });
}

TEST_F(WorkbookSave, SavesThroughALinkAndKeepsIt)
{
    const fs::path real = m_dir / "real.mtx";
    const fs::path link = m_dir / "link.mtx";
    // Three bytes that are not a workbook, so a size of 39 afterwards proves the save reached the
    // real file through the link.
    WriteBytes(real, { 1, 2, 3 });
    fs::create_symlink(real, link);
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(CTessarinDoc(), link.string(), &strError)) << strError;
    // The link must stay a link and not be replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real).size(), 39u);
}

TEST_F(WorkbookSave, SavesUnderTheLongestName)
{
    // 251 letters plus ".mtx" make a 255-character name, and a save under it must still succeed.
    const fs::path path = m_dir / (std::string(251, 'n') + ".mtx");
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(CTessarinDoc(), path.string(), &strError)) << strError;
    EXPECT_EQ(ReadBytes(path).size(), 39u);
}

TEST_F(WorkbookSave, LeavesAReadOnlyFileAlone)
{
    const fs::path path = m_dir / "kept.mtx";
    WriteBytes(path, { 1, 2, 3 });
    // Read-only mode: the save must fail with a reason and not replace the file.
    fs::permissions(path, static_cast<fs::perms>(0444));
    std::string strError;
    EXPECT_FALSE(SaveWorkbookFile(CTessarinDoc(), path.string(), &strError));
    EXPECT_FALSE(strError.empty());
    EXPECT_EQ(ReadBytes(path), (std::vector<unsigned char>{ 1, 2, 3 }));
}

// Every failure is reported with a reason and leaves the old file, byte for
// byte, and no stray temporary file.
TEST_F(WorkbookSave, FailedSavesLeaveTheOldFileAndSayWhy)
{
    const fs::path path = m_dir / "old.mtx";
    const std::vector<unsigned char> old = SaveWorkbookBytes(MakeRichWorkbook(12));
    WriteBytes(path, old);
    // All 16 slots at 8 by 8 with 1000-character descriptions give at least 16 × (2 + 3 + 1000) =
    // 16080 bytes before any entry, far past the 4096-byte limit set below.
    CTessarinDoc big = MakeRichWorkbook(13);
    for (CMatrix& m : big.m_matrix) {
        m.m_nRows = m.m_nCols = 8;
        m.m_strDescription.assign(1000, 'x');
    }

    std::string strError;
    // Into a folder that does not exist.
    EXPECT_FALSE(SaveWorkbookFile(big, (m_dir / "missing" / "new.mtx").string(), &strError));
    EXPECT_NE(strError.find("missing"), std::string::npos) << strError;

    // Over a folder.
    fs::create_directory(m_dir / "folder.mtx");
    strError.clear();
    EXPECT_FALSE(SaveWorkbookFile(big, (m_dir / "folder.mtx").string(), &strError));
    EXPECT_FALSE(strError.empty());
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.mtx"));

    // A description the file cannot hold.
    CTessarinDoc tooLong;
    tooLong.m_matrix[5] = CMatrix(1, 1);
    // 65536 characters is one more than the largest length the file can record, so the save fails
    // and building the bytes throws.
    tooLong.m_matrix[5].m_strDescription.assign(65536, 'x');
    strError.clear();
    EXPECT_FALSE(SaveWorkbookFile(tooLong, path.string(), &strError));
    EXPECT_FALSE(strError.empty());
    EXPECT_THROW(SaveWorkbookBytes(tooLong), CArchiveException);

    // The disk fills up half-way through the write: a file size limit makes the
    // write fail even for root.
    struct rlimit oldLimit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    struct rlimit small = oldLimit;
    // Writes past 4096 bytes now fail partway through the save.
    small.rlim_cur = 4096;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, the
    // write just fails.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    strError.clear();
    const bool bSaved = SaveWorkbookFile(big, path.string(), &strError);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(strError.empty());

    EXPECT_EQ(ReadBytes(path), old);
    // Only the folder made above and the old file remain: no failed save left a temporary file or
    // created the missing folder's file.
    EXPECT_EQ(Names(), (std::vector<std::string>{ "folder.mtx", "old.mtx" }));
}

// A file that cannot be read leaves the workbook exactly as it was.
TEST_F(WorkbookSave, UnreadableFileLeavesTheWorkbookAlone)
{
    const CTessarinDoc before = MakeRichWorkbook(14);
    // A missing file, a folder and a device, each of which the loader must refuse as CannotOpen.
    const std::string paths[] = { (m_dir / "absent.mtx").string(), m_dir.string(), "/dev/zero" };
    for (const std::string& strPath : paths) {
        SCOPED_TRACE(strPath);
        CTessarinDoc doc = before;
        // The flag is set so the test can see that a refused load keeps it.
        doc.SetModifiedFlag();
        EXPECT_EQ(LoadWorkbookFile(doc, strPath), ELoadResult::CannotOpen);
        EXPECT_TRUE(SameSlots(doc, before));
        EXPECT_TRUE(doc.IsModified());
    }
    // These failures neither beep nor show a message.
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// A workbook can come through a pipe; a named pipe that nobody writes ends at
// once, as an empty file, instead of waiting for a writer.
TEST_F(WorkbookSave, PipesAreReadAndNeverWaitedFor)
{
    const CTessarinDoc book = MakeRichWorkbook(15);
    const std::vector<unsigned char> bytes = SaveWorkbookBytes(book);
    // A pipe write with no reader blocks once the pipe's buffer is full, so the whole workbook
    // must fit before the load starts reading.
    ASSERT_LT(bytes.size(), 60000u) << "must fit the pipe's buffer";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    CTessarinDoc doc;
    // The read end of the pipe is opened by name through the process's own fd folder.
    EXPECT_EQ(LoadWorkbookFile(doc, "/proc/self/fd/" + std::to_string(fds[0])), ELoadResult::Ok);
    ::close(fds[0]);
    EXPECT_TRUE(SameSlots(doc, book));

    const fs::path fifo = m_dir / "pipe.mtx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // With no writer the loader reads nothing and gets Damaged, as for an empty file.
    EXPECT_EQ(LoadWorkbookFile(doc, fifo.string()), ELoadResult::Damaged);
}

// The outcomes of the loader reach the file path unchanged.
TEST_F(WorkbookSave, FileOutcomes)
{
    const fs::path path = m_dir / "x.mtx";
    const struct {
        const char* pszName;
        std::vector<unsigned char> bytes;
        ELoadResult result;
    } cases[] = {
        { "empty", {}, ELoadResult::Damaged },
        { "foreign", Hex("4D 5A 90 00 03 00 00 00 04 00"), ELoadResult::BadHeader },
        { "new", SaveWorkbookBytes(CTessarinDoc()), ELoadResult::Ok },
        { "new and 2 MB after it", Concat(SaveWorkbookBytes(CTessarinDoc()), std::vector<unsigned char>(2 << 20, 0xEE)),
          ELoadResult::Ok },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteBytes(path, c.bytes);
        // Each case starts from a rich workbook; every outcome, Ok with a new workbook included,
        // must leave it empty.
        CTessarinDoc doc = MakeRichWorkbook(15);
        EXPECT_EQ(LoadWorkbookFile(doc, path.string()), c.result);
        EXPECT_TRUE(IsEmptyWorkbook(doc));
    }
}

// In a folder others can write, what another user puts at a temporary file's
// name (a link to a file of ours, a file or a folder of theirs) neither breaks a
// save nor is written through; what our own killed saves left is removed.
TEST_F(WorkbookSave, PlantedNamesNeitherBreakNorRedirectASave)
{
    // Giving files to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting files of another user needs root";
    constexpr uid_t kOther = 65534;
    // World-writable with the sticky bit: others can create names here, but only an entry's owner
    // can remove or rename it.
    fs::permissions(m_dir, static_cast<fs::perms>(01777));
    const fs::path path = m_dir / "book.mtx";
    const fs::path victim = m_dir / "victim";
    WriteBytes(victim, { 7, 7, 7 });
    ASSERT_EQ(::chown(victim.c_str(), kOther, kOther), 0);
    // Temporary names beside book.mtx start with this prefix; the planted names take it bare and
    // with six-character suffixes.
    const std::string strPrefix = ".book.mtx.tessarin-save";
    const fs::path planted[] = { m_dir / strPrefix, m_dir / (strPrefix + ".AAAAAA"), m_dir / (strPrefix + ".BBBBBB") };
    // A link to another user's file, a file and a folder, all owned by that user; lchown changes
    // the link itself, not its target.
    fs::create_symlink(victim, planted[0]);
    WriteBytes(planted[1], { 1 });
    fs::create_directory(planted[2]);
    for (const fs::path& p : planted)
        ASSERT_EQ(::lchown(p.c_str(), kOther, kOther), 0);
    // Left by a killed save of ours, under the old fixed name's pattern.
    WriteBytes(m_dir / (strPrefix + ".CCCCCC"), { 2 });

    const CTessarinDoc doc = MakeRichWorkbook(21);
    // Three saves in a row show that repeated saves also get past the planted names.
    for (int nSave = 0; nSave < 3; ++nSave) {
        std::string strError;
        ASSERT_TRUE(SaveWorkbookFile(doc, path.string(), &strError)) << strError;
    }
    EXPECT_EQ(ReadBytes(path), SaveWorkbookBytes(doc));
    // The victim is unchanged, so no save wrote through the planted link.
    EXPECT_EQ(ReadBytes(victim), (std::vector<unsigned char>{ 7, 7, 7 }));
    EXPECT_TRUE(fs::is_symlink(planted[0]));
    EXPECT_EQ(ReadBytes(planted[1]), (std::vector<unsigned char>{ 1 }));
    EXPECT_TRUE(fs::is_directory(planted[2]));
    // The other user's three entries remain, and the CCCCCC file left by our own save is gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{ strPrefix, strPrefix + ".AAAAAA", strPrefix + ".BBBBBB",
                                                  "book.mtx", "victim" }));
}

// Renaming over a file with other hard links would leave them the old contents.
TEST_F(WorkbookSave, AFileWithOtherHardLinksIsNotSplit)
{
    const fs::path path = m_dir / "book.mtx";
    const fs::path other = m_dir / "other.mtx";
    const std::vector<unsigned char> old = SaveWorkbookBytes(MakeRichWorkbook(22));
    WriteBytes(path, old);
    fs::create_hard_link(path, other);
    std::string strError;
    // The save is refused with the link count in the reason, and both names keep the old bytes.
    EXPECT_FALSE(SaveWorkbookFile(CTessarinDoc(), path.string(), &strError));
    EXPECT_NE(strError.find("2 hard links"), std::string::npos) << strError;
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(ReadBytes(other), old);
    EXPECT_EQ(fs::hard_link_count(path), 2u);

    // With one link left the save succeeds and leaves no temporary file.
    fs::remove(other);
    EXPECT_TRUE(SaveWorkbookFile(CTessarinDoc(), path.string(), &strError)) << strError;
    EXPECT_EQ(Names(), (std::vector<std::string>{ "book.mtx" }));
}
