/*
 * These tests cover the document's slots and resets and how a matrix is copied. A new document
 * holds 16 empty slots whose entries are all blank. DeleteContents and OnNewDocument both clear
 * counts and descriptions but leave entries untouched. Only OnNewDocument clears the modified
 * flag. Assigning a matrix copies its whole entry array, including entries outside its rows and
 * columns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "matrix/document.h"
#include "matrix_test_support.h"

TEST(Document, StartsWithSixteenUndefinedSlotsOfBlankEntries)
{
    CTessarinDoc doc;
    EXPECT_TRUE(IsEmptyWorkbook(doc));
    EXPECT_FALSE(doc.IsModified());
    for (const CMatrix& m : doc.m_matrix)
        for (const auto& row : m.m_elem)
            for (const CElement& e : row)
                EXPECT_EQ(e.m_kind, kindBlank);
}

// Both resets forget counts and descriptions but never entries: a slot that
// grows again afterwards shows what it held.
TEST(Document, ResetsKeepEveryEntry)
{
    // Each reset runs on its own fresh copy of the same seeded workbook, so one reset cannot hide
    // what the other did.
    const std::pair<const char*, std::function<void(CTessarinDoc&)>> resets[] = {
        { "DeleteContents", [](CTessarinDoc& d) { d.DeleteContents(); } },
        { "OnNewDocument", [](CTessarinDoc& d) { EXPECT_TRUE(d.OnNewDocument()); } },
    };
    for (const auto& [pszName, reset] : resets) {
        SCOPED_TRACE(pszName);
        CTessarinDoc doc = MakeRichWorkbook(7);
        // A copy taken before the reset, with which every entry of every slot is compared
        // afterwards.
        const CTessarinDoc before = doc;
        doc.SetModifiedFlag();
        reset(doc);
        EXPECT_TRUE(IsEmptyWorkbook(doc));
        for (int k = 0; k < 16; ++k)
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j)
                    EXPECT_TRUE(IdenticalElements(doc.m_matrix[k].m_elem[i][j], before.m_matrix[k].m_elem[i][j]));
    }
}

TEST(Document, NewDocumentClearsTheModifiedFlag)
{
    CTessarinDoc doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());
    // DeleteContents leaves the flag set. Only OnNewDocument, run next, clears it.
    doc.DeleteContents();
    EXPECT_TRUE(doc.IsModified());
    doc.OnNewDocument();
    EXPECT_FALSE(doc.IsModified());
}

// A copy takes the whole record: stale entries and blanks outside the used region
// too, and the description as its own.
TEST(Matrix, CopyTakesTheWholeRecord)
{
    CMatrix a(2, 2);
    a.m_elem[0][0] = RawFraction(1, -2);
    a.m_elem[5][6] = Float(-0.0, 3.5);
    a.m_strDescription = "stale";
    CMatrix b(1, 1);
    b.m_elem[7][7] = Float(1, 1);
    b = a;
    a.m_strDescription = "changed";
    EXPECT_EQ(b.m_nRows, 2);
    EXPECT_EQ(b.m_nCols, 2);
    EXPECT_EQ(b.m_strDescription, "stale");
    EXPECT_TRUE(IdenticalElements(b.m_elem[0][0], RawFraction(1, -2)));
    EXPECT_TRUE(IdenticalElements(b.m_elem[5][6], Float(-0.0, 3.5)));
    // b's own entry at [7][7] is replaced by a's blank, which shows the assignment copies the
    // whole array and not just the used 2 by 2 region.
    EXPECT_EQ(b.m_elem[7][7].m_kind, kindBlank);
}
