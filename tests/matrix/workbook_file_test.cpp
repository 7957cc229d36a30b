#include <gtest/gtest.h>

#include "matrix/archive.h"
#include "matrix/workbook_file.h"
#include "matrix_test_support.h"

namespace {

const std::vector<unsigned char> kHeader = Hex("66 03 05 D0 01 01 00");

std::vector<unsigned char> Undefined(int nSlots)
{
    return std::vector<unsigned char>(2 * nSlots, 0);
}

// A workbook left over from earlier work, so that a load that should not touch
// something can be seen not to.
CTessarinDoc PreviousWorkbook()
{
    CTessarinDoc doc = MakeRichWorkbook(99);
    doc.SetModifiedFlag();
    return doc;
}

class WorkbookFile : public ::testing::Test
{
protected:
    ELoadResult Load(const std::vector<unsigned char>& bytes)
    {
        return LoadWorkbookBytes(m_doc, bytes.data(), bytes.size());
    }

    CRecordingAlerts m_alerts;
    CTessarinDoc m_doc = PreviousWorkbook();
};

} // namespace

TEST_F(WorkbookFile, NewWorkbookIs39Bytes)
{
    CTessarinDoc doc;
    EXPECT_EQ(SaveWorkbookBytes(doc), Concat(kHeader, Undefined(16)));
    // Counts and descriptions alone decide: stale entries are never written.
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_EQ(SaveWorkbookBytes(m_doc).size(), 39u);
}

TEST_F(WorkbookFile, SlotAExampleByteForByte)
{
    CTessarinDoc doc;
    CMatrix& a = doc.m_matrix[0];
    a.m_nRows = 1;
    a.m_nCols = 2;
    a.m_strDescription = "ab";
    a.m_elem[0][0].SetFraction(1, 2);
    a.m_elem[0][1].SetComplex(0.5, 0.0);
    const auto expected = Concat(Concat(kHeader, Hex("01 02  02 61 62"
                                                     "  01 01 00 00 00 02 00 00 00"
                                                     "  00 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 00 00")),
                                 Undefined(15));
    EXPECT_EQ(SaveWorkbookBytes(doc), expected);

    EXPECT_EQ(Load(expected), ELoadResult::Ok);
    EXPECT_TRUE(SameSlots(m_doc, doc));
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(WorkbookFile, DescriptionLengthForms)
{
    const struct {
        std::size_t cch;
        const char* pszPrefix;
    } cases[] = { { 254, "FE" }, { 255, "FF FF 00" }, { 300, "FF 2C 01" }, { 65535, "FF FF FF" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cch);
        CTessarinDoc doc;
        doc.m_matrix[0] = CMatrix(1, 1);
        doc.m_matrix[0].m_strDescription.assign(c.cch, 'd');
        doc.m_matrix[0].m_elem[0][0].SetFraction(7, 1);
        const auto bytes = SaveWorkbookBytes(doc);
        const auto prefix = Hex(c.pszPrefix);
        ASSERT_GT(bytes.size(), 9 + prefix.size());
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 9, bytes.begin() + 9 + prefix.size()), prefix);
        EXPECT_EQ(bytes.size(), 7 + 2 + prefix.size() + c.cch + 9 + 30);
        EXPECT_EQ(Load(bytes), ELoadResult::Ok);
        EXPECT_TRUE(SameSlots(m_doc, doc));
    }
}

// Only the two counts of an undefined matrix go out, whatever it holds; they come
// back as they were, description empty.
TEST_F(WorkbookFile, UndefinedMatrixIsTwoCountBytes)
{
    CTessarinDoc doc;
    doc.m_matrix[0] = CMatrix(3, 0);
    doc.m_matrix[0].m_strDescription = "not written";
    doc.m_matrix[0].m_elem[0][0].SetFraction(1, 1);
    const auto bytes = SaveWorkbookBytes(doc);
    EXPECT_EQ(bytes, Concat(Concat(kHeader, Hex("03 00")), Undefined(15)));
    EXPECT_EQ(Load(bytes), ELoadResult::Ok);
    EXPECT_EQ(m_doc.m_matrix[0].m_nRows, 3);
    EXPECT_EQ(m_doc.m_matrix[0].m_nCols, 0);
    EXPECT_EQ(m_doc.m_matrix[0].m_strDescription, "");
}

// Fractions travel with both fields as held, in both directions.
TEST_F(WorkbookFile, FractionFieldsAsHeld)
{
    CTessarinDoc doc;
    doc.m_matrix[0] = CMatrix(1, 3);
    doc.m_matrix[0].m_elem[0][0].SetFraction(-1, 2);  // stored as 1 / -2
    doc.m_matrix[0].m_elem[0][1] = RawFraction(4, -8);
    doc.m_matrix[0].m_elem[0][2] = RawFraction(INT32_MIN, -1);
    ASSERT_EQ(doc.m_matrix[0].m_elem[0][0].m_den, -2);
    const auto bytes = SaveWorkbookBytes(doc);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 10, bytes.begin() + 37),
              Hex("01 01 00 00 00 FE FF FF FF  01 04 00 00 00 F8 FF FF FF  01 00 00 00 80 FF FF FF FF"));
    EXPECT_EQ(Load(bytes), ELoadResult::Ok);
    EXPECT_TRUE(SameSlots(m_doc, doc));
}

TEST_F(WorkbookFile, SaveAndReloadIsBitExact)
{
    for (unsigned nSeed = 1; nSeed <= 20; ++nSeed) {
        SCOPED_TRACE(nSeed);
        const CTessarinDoc doc = MakeRichWorkbook(nSeed);
        const auto bytes = SaveWorkbookBytes(doc);
        CTessarinDoc reloaded;
        ASSERT_EQ(LoadWorkbookBytes(reloaded, bytes.data(), bytes.size()), ELoadResult::Ok);
        EXPECT_TRUE(SameSlots(reloaded, doc));
        EXPECT_EQ(SaveWorkbookBytes(reloaded), bytes);
    }
}

// The writer is never handed a count the byte or the record cannot hold: counts
// are clamped to 0..8.
TEST_F(WorkbookFile, WriterClampsCounts)
{
    const struct {
        int nRows, nCols;
        const char* pszCounts;
        std::size_t nEntries;
    } cases[] = { { 9, 2, "08 02", 16 }, { 300, 300, "08 08", 64 }, { -1, 3, "00 03", 0 }, { 2, -256, "02 00", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCounts);
        CTessarinDoc doc;
        doc.m_matrix[0].m_nRows = static_cast<std::int16_t>(c.nRows);
        doc.m_matrix[0].m_nCols = static_cast<std::int16_t>(c.nCols);
        const auto bytes = SaveWorkbookBytes(doc);
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 7, bytes.begin() + 9), Hex(c.pszCounts));
        EXPECT_EQ(bytes.size(), 39 + (c.nEntries ? 1 + c.nEntries : 0));
        EXPECT_EQ(Load(bytes), ELoadResult::Ok);
    }
}

// Loading fills the stored used regions and nothing else: entries outside them,
// and all entries of undefined slots, keep what the workbook held before.
TEST_F(WorkbookFile, LoadTouchesOnlyStoredUsedRegions)
{
    CTessarinDoc doc;
    doc.m_matrix[0] = CMatrix(2, 2);
    for (auto& row : doc.m_matrix[0].m_elem)
        for (CElement& e : row)
            e.SetFraction(42, 1);
    const CTessarinDoc before = m_doc;
    ASSERT_EQ(Load(SaveWorkbookBytes(doc)), ELoadResult::Ok);
    for (int k = 0; k < 16; ++k)
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const bool bLoaded = k == 0 && i < 2 && j < 2;
                EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[k].m_elem[i][j],
                                              bLoaded ? doc.m_matrix[0].m_elem[i][j] : before.m_matrix[k].m_elem[i][j]))
                    << k << " " << i << " " << j;
            }
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(m_doc.m_matrix[k].m_strDescription, "");
}

TEST_F(WorkbookFile, TrailingBytesAndReservedBytesAreIgnored)
{
    const CTessarinDoc doc = MakeRichWorkbook(3);
    auto bytes = SaveWorkbookBytes(doc);
    bytes[5] = 0xFF;
    bytes[6] = 0x7E;
    bytes.insert(bytes.end(), { 0x66, 0x03, 0x05, 0xD0, 0x09, 0x09 });
    EXPECT_EQ(Load(bytes), ELoadResult::Ok);
    EXPECT_TRUE(SameSlots(m_doc, doc));
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// A foreign signature or version: the beep, then the message, and the workbook as
// DeleteContents left it, however good the rest of the data is.
TEST_F(WorkbookFile, ForeignHeaderIsRefusedWithBeepAndMessage)
{
    const struct {
        std::size_t nOffset;
        unsigned char b;
    } cases[] = { { 0, 0x67 }, { 3, 0x00 }, { 4, 0x00 }, { 4, 0x02 } };
    const auto good = SaveWorkbookBytes(MakeRichWorkbook(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nOffset);
        auto bytes = good;
        bytes[c.nOffset] = c.b;
        m_doc = PreviousWorkbook();
        m_alerts.m_events.clear();
        EXPECT_EQ(Load(bytes), ELoadResult::BadHeader);
        EXPECT_EQ(m_alerts.m_events,
                  (std::vector<std::string>{
                      "beep", "Error:  The file you have selected to open was not created with Tessarin." }));
        EXPECT_TRUE(IsEmptyWorkbook(m_doc));
        EXPECT_FALSE(m_doc.IsModified());
    }
}

// Data that ends anywhere before the end of slot P, in the header included, is
// damaged: no alert here, and an empty workbook.
TEST_F(WorkbookFile, DataEndingEarlyAnywhereIsDamaged)
{
    const auto bytes = SaveWorkbookBytes(MakeRichWorkbook(5));
    for (std::size_t cb = 0; cb < bytes.size(); ++cb) {
        m_doc.m_matrix[cb % 16] = CMatrix(1, 1);
        m_doc.m_matrix[cb % 16].m_strDescription = "left over";
        ASSERT_EQ(LoadWorkbookBytes(m_doc, bytes.data(), cb), ELoadResult::Damaged) << cb;
        ASSERT_TRUE(IsEmptyWorkbook(m_doc)) << cb;
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
    // A short file is damaged even when the bytes it has are foreign.
    EXPECT_EQ(Load(Hex("67 03 05 D0 02 01")), ELoadResult::Damaged);
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// A count above 8 cannot be held by the record: the file is damaged, as if it
// ended early, whichever count it is and whether or not the other is 0.
TEST_F(WorkbookFile, CountAboveEightIsDamaged)
{
    const char* const counts[] = { "09 01", "01 09", "09 00", "00 FF", "FF FF" };
    for (const char* pszCounts : counts) {
        SCOPED_TRACE(pszCounts);
        const auto bytes = Concat(Concat(Concat(kHeader, Hex("01 01 00 01 05 00 00 00 01 00 00 00")), Hex(pszCounts)),
                                  std::vector<unsigned char>(2000, 0x01));
        m_doc = PreviousWorkbook();
        EXPECT_EQ(Load(bytes), ELoadResult::Damaged);
        EXPECT_TRUE(IsEmptyWorkbook(m_doc));
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Fields no writer of ours makes: a zero denominator becomes 1 and an unknown kind
// a one-byte blank; everything else stays as stored, so a second round trip gives
// the same slots.
TEST_F(WorkbookFile, OddEntriesLoadSoundly)
{
    const auto bytes = Concat(Concat(kHeader, Hex("01 06 00"
                                                  "  01 05 00 00 00 00 00 00 00"   // 5 / 0
                                                  "  01 00 00 00 80 00 00 00 00"   // -2147483648 / 0
                                                  "  03  7F  FF"                   // three unknown kinds
                                                  "  01 06 00 00 00 FC FF FF FF")),  // 6 / -4, not reduced
                              Undefined(15));
    ASSERT_EQ(Load(bytes), ELoadResult::Ok);
    const CMatrix& a = m_doc.m_matrix[0];
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][0], RawFraction(5, 1)));
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][1], RawFraction(INT32_MIN, 1)));
    for (int j = 2; j < 5; ++j)
        EXPECT_EQ(a.m_elem[0][j].m_kind, kindBlank) << j;
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][5], RawFraction(6, -4)));

    // Later work on them neither crashes nor wraps.
    EXPECT_EQ(a.m_elem[0][0].FractionValue(), 5.0);
    g_bOverflow = 0;
    const CElement neg = -a.m_elem[0][1];
    EXPECT_FALSE(neg.m_kind == kindFraction && neg.m_num == INT32_MIN);
    CElement sum = a.m_elem[0][2] + a.m_elem[0][0];
    EXPECT_EQ(sum.m_kind, kindBlank);
    char sz[CElement::kMaxText];
    for (const CElement& e : a.m_elem[0])
        e.Format(sz, sizeof sz);
    g_bOverflow = 0;

    const auto resaved = SaveWorkbookBytes(m_doc);
    EXPECT_EQ(std::vector<unsigned char>(resaved.begin() + 10, resaved.begin() + 31),
              Hex("01 05 00 00 00 01 00 00 00  01 00 00 00 80 01 00 00 00  02 02 02"));
    CTessarinDoc again;
    ASSERT_EQ(LoadWorkbookBytes(again, resaved.data(), resaved.size()), ELoadResult::Ok);
    EXPECT_TRUE(SameSlots(again, m_doc));
}

// The document's own Serialize over a caller's archive is the same routine: a
// foreign header alerts and reads no further, a short one throws.
TEST_F(WorkbookFile, DocumentSerializeOverAnArchive)
{
    const CTessarinDoc doc = MakeRichWorkbook(6);
    std::vector<unsigned char> bytes;
    CArchive out(bytes);
    const_cast<CTessarinDoc&>(doc).Serialize(out);
    EXPECT_EQ(bytes, SaveWorkbookBytes(doc));

    m_doc.DeleteContents();
    CArchive in(bytes.data(), bytes.size());
    m_doc.Serialize(in);
    EXPECT_TRUE(SameSlots(m_doc, doc));

    const auto foreign = Hex("66 03 05 D0 02 01 00 01 01");
    CArchive inForeign(foreign.data(), foreign.size());
    m_doc.DeleteContents();
    m_doc.Serialize(inForeign);
    EXPECT_EQ(inForeign.GetPosition(), 7u);
    EXPECT_EQ(m_alerts.m_events.size(), 2u);

    CArchive inShort(bytes.data(), bytes.size() - 1);
    EXPECT_THROW(m_doc.Serialize(inShort), CArchiveException);
}
