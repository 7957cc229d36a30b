// The editor form driven through its real widgets: the list, the selectors,
// the grid, Update and Restore, the field painting and the Edit commands.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QStyleHints>

#include "framework/wait_cursor.h"
#include "matrix/document.h"
#include "matrix/list_line.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/field_edit.h"
#include "ui/main_view.h"

namespace {

void SendKey(QWidget* pWnd, int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& strText = {})
{
    QKeyEvent press(QEvent::KeyPress, nKey, mods, strText);
    QApplication::sendEvent(pWnd, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, mods, strText);
    QApplication::sendEvent(pWnd, &release);
}

// Types into the focused widget, one key per character, as the keyboard would.
void TypeText(const QString& strText)
{
    for (QChar ch : strText)
        SendKey(QApplication::focusWidget(), ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
}

std::string Text(const QString& str)
{
    return str.toStdString();
}

class CMainViewTest : public CViewTest
{
protected:
    CFieldEdit* Cell(int r, int c) const { return m_pView->Cell(r, c); }
    std::string CellText(int r, int c) const { return Text(Cell(r, c)->text()); }
    std::string Line(int n) const { return Text(Access(m_pView).m_listMatrices->item(n)->text()); }

    // The user picks a count from a selector's drop-down list.
    void ChooseSize(QComboBox* pCombo, int nCount) { pCombo->setCurrentIndex(nCount - 1); }
    void ChooseRows(int n) { ChooseSize(Access(m_pView).m_comboRows, n); }
    void ChooseColumns(int n) { ChooseSize(Access(m_pView).m_comboColumns, n); }
    void SelectLine(int n) { Access(m_pView).m_listMatrices->setCurrentRow(n); }

    void TypeInto(QWidget* pWnd, const QString& strText)
    {
        pWnd->setFocus(Qt::TabFocusReason);
        TypeText(strText);
    }

    // The enabled cells are exactly rows 1..nRows, columns 1..nCols; the others are empty.
    void ExpectRegion(int nRows, int nCols) const
    {
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                const bool bInside = r <= nRows && c <= nCols;
                EXPECT_EQ(Cell(r, c)->isEnabled(), bInside) << "cell " << r << "," << c;
                if (!bInside) {
                    EXPECT_EQ(CellText(r, c), "") << "cell " << r << "," << c;
                }
            }
        }
    }

    // Stores a matrix of the given entries in a slot, as a loaded workbook would hold it.
    void StoreSlot(int n, const std::vector<std::vector<int>>& rows, const std::string& strDescription = "")
    {
        CMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                m.m_elem[r][c].SetFraction(rows[r][c], 1);
        m.m_strDescription = strDescription;
        m_doc.m_matrix[n] = m;
    }

};

TEST_F(CMainViewTest, NewWorkbookShowsSixteenUndefinedLinesAndADisabledGrid)
{
    ASSERT_EQ(Access(m_pView).m_listMatrices->count(), 16);
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(Line(n), std::string(1, static_cast<char>('A' + n)) + "\t\t(Undefined)");
    EXPECT_EQ(m_pView->GetSelectedSlot(), 0);
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), -1);
    EXPECT_EQ(Access(m_pView).m_comboColumns->currentIndex(), -1);
    EXPECT_EQ(Access(m_pView).m_comboRows->count(), 8);
    EXPECT_EQ(Text(Access(m_pView).m_comboColumns->itemText(7)), "8");
    ExpectRegion(0, 0);
    EXPECT_FALSE(Access(m_pView).m_work.IsDefined());
    EXPECT_FALSE(m_doc.IsModified());
}

// The fields go before the rest of the view, so the focus leaving one while the
// window closes finds the view whole.
TEST_F(CMainViewTest, ClosingWithAFocusedFieldIsSafe)
{
    ChooseRows(1);
    ChooseColumns(1);
    Cell(1, 1)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Cell(1, 1)->hasFocus());
    m_pView.reset();
}

TEST_F(CMainViewTest, FormHasItsIdentifiersTextsAndProportions)
{
    for (int i = 0; i < 64; ++i) {
        auto* pCell = qobject_cast<CFieldEdit*>(m_pView->GetDlgItem(g_cellIDs[i]));
        ASSERT_NE(pCell, nullptr) << g_cellIDs[i];
        EXPECT_EQ(pCell, Cell(i / 8 + 1, i % 8 + 1));
        EXPECT_TRUE(m_pView->IsEditField(pCell));
    }
    EXPECT_EQ(Text(Cell(2, 3)->accessibleName()), "Row 2, column 3");
    EXPECT_EQ(m_pView->GetDlgItem(IDC_DESCRIPTION), Access(m_pView).m_editDescription);
    EXPECT_EQ(m_pView->GetDlgItem(IDC_ROWS), Access(m_pView).m_comboRows);
    EXPECT_EQ(m_pView->GetDlgItem(IDC_COLUMNS), Access(m_pView).m_comboColumns);
    EXPECT_EQ(m_pView->GetDlgItem(IDC_MATRIXLIST), Access(m_pView).m_listMatrices);
    EXPECT_EQ(m_pView->GetDlgItem(IDC_UPDATE), Access(m_pView).m_buttonUpdate);
    EXPECT_EQ(m_pView->GetDlgItem(IDC_RESTORE), Access(m_pView).m_buttonRestore);
    EXPECT_EQ(m_pView->GetDlgItem(999), nullptr);
    EXPECT_TRUE(m_pView->IsEditField(Access(m_pView).m_editDescription));
    EXPECT_FALSE(m_pView->IsEditField(Access(m_pView).m_comboRows));
    EXPECT_FALSE(m_pView->IsEditField(nullptr));

    auto* pRowsLabel = qobject_cast<QLabel*>(m_pView->GetDlgItem(IDC_ROWS_LABEL));
    auto* pColumnsLabel = qobject_cast<QLabel*>(m_pView->GetDlgItem(IDC_COLUMNS_LABEL));
    ASSERT_TRUE(pRowsLabel && pColumnsLabel);
    EXPECT_EQ(Text(pRowsLabel->text()), "Ro&ws");
    EXPECT_EQ(pRowsLabel->buddy(), Access(m_pView).m_comboRows);
    EXPECT_EQ(Text(pColumnsLabel->text()), "&Columns");
    EXPECT_EQ(pColumnsLabel->buddy(), Access(m_pView).m_comboColumns);
    EXPECT_EQ(Text(Access(m_pView).m_buttonUpdate->text()), "&Update");
    EXPECT_EQ(Text(Access(m_pView).m_buttonRestore->text()), "&Restore");

    // Cells 32 units apart across, 16 down; the list under the grid, Restore right of Update.
    const QRect rc11 = Cell(1, 1)->geometry(), rc12 = Cell(1, 2)->geometry(), rc21 = Cell(2, 1)->geometry();
    EXPECT_GT(rc12.left(), rc11.right());
    EXPECT_GT(rc21.top(), rc11.bottom());
    EXPECT_EQ(rc21.left(), rc11.left());
    EXPECT_GT(Access(m_pView).m_listMatrices->geometry().top(), Cell(8, 1)->geometry().bottom());
    EXPECT_GT(Access(m_pView).m_buttonRestore->geometry().left(), Access(m_pView).m_buttonUpdate->geometry().right());
    EXPECT_TRUE(m_pView->rect().contains(Access(m_pView).m_buttonRestore->geometry()));
    EXPECT_TRUE(m_pView->rect().contains(Access(m_pView).m_editDescription->geometry()));
    EXPECT_EQ(m_pView->minimumSizeHint(), m_pView->sizeHint());
}

TEST_F(CMainViewTest, TabOrderFollowsTheFormAndArrowsMoveUpAndDown)
{
    StoreSlot(0, std::vector<std::vector<int>>(8, std::vector<int>(8, 1)));
    m_pView->OnUpdate();
    // As the form reads: the grid, the Size group beside it, the list, the description, the buttons.
    std::vector<QWidget*> expected;
    for (int i = 0; i < 64; ++i)
        expected.push_back(m_pView->GetDlgItem(g_cellIDs[i]));
    for (QWidget* pWnd : std::vector<QWidget*>{Access(m_pView).m_comboRows, Access(m_pView).m_comboColumns,
                                               Access(m_pView).m_listMatrices, Access(m_pView).m_editDescription,
                                               Access(m_pView).m_buttonUpdate, Access(m_pView).m_buttonRestore})
        expected.push_back(pWnd);

    Cell(1, 1)->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        SendKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i;
    }
    for (std::size_t i = expected.size() - 1; i-- > 0;) {
        SendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), expected[i]) << "back step " << i;
    }

    Cell(3, 4)->setFocus();
    SendKey(Cell(3, 4), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Cell(4, 4));
    SendKey(Cell(4, 4), Qt::Key_Up);
    SendKey(Cell(3, 4), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Cell(2, 4));

    // The arrows stop at the edge of the used region.
    ChooseRows(2);
    Cell(2, 1)->setFocus();
    SendKey(Cell(2, 1), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Cell(2, 1));
}

TEST_F(CMainViewTest, MnemonicsReachTheSelectorsAndButtons)
{
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();
    Cell(1, 1)->setFocus();

    SendKey(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Access(m_pView).m_comboRows);
    SendKey(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Access(m_pView).m_comboColumns);

    // A button's mnemonic clicks it after a short press animation.
    auto waitForClick = [] {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    Cell(1, 1)->setText(QStringLiteral("5"));
    SendKey(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    waitForClick();
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[0][0], Fraction(5, 1)));

    Cell(1, 1)->setText(QStringLiteral("6"));
    SendKey(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    waitForClick();
    EXPECT_EQ(CellText(1, 1), "5");
}

TEST_F(CMainViewTest, SelectorsEnableExactlyTheUsedRegion)
{
    ChooseRows(3);
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 3);
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 0);
    ExpectRegion(0, 0);
    ChooseColumns(2);
    ExpectRegion(3, 2);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(CellText(r, c), "");

    const struct { int nRows, nCols; } sizes[] = {{8, 8}, {1, 8}, {8, 1}, {5, 3}, {2, 7}, {1, 1}, {6, 6}};
    for (const auto& size : sizes) {
        ChooseRows(size.nRows);
        ChooseColumns(size.nCols);
        ExpectRegion(size.nRows, size.nCols);
        EXPECT_EQ(Access(m_pView).m_work.m_nRows, size.nRows);
        EXPECT_EQ(Access(m_pView).m_work.m_nCols, size.nCols);
    }

    // The keyboard on a closed selector chooses too.
    Access(m_pView).m_comboRows->setFocus();
    SendKey(Access(m_pView).m_comboRows, Qt::Key_Down);
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), 6);
    ExpectRegion(7, 6);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CMainViewTest, ShowingAMatrixRunsNoSelectorHandler)
{
    // A selector handler run by ShowMatrix itself would wipe the working copy it shows.
    StoreSlot(0, {{1, 2, 3}}, "keep");
    m_pView->OnUpdate();
    Access(m_pView).m_work.m_nRows = 0;
    m_pView->ShowMatrix(Access(m_pView).m_work);
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 3);
    EXPECT_EQ(Access(m_pView).m_work.m_strDescription, "keep");
    EXPECT_EQ(Text(Access(m_pView).m_editDescription->text()), "keep");
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), -1);
    EXPECT_EQ(Access(m_pView).m_comboColumns->currentIndex(), 2);
    ExpectRegion(0, 0);
}

TEST_F(CMainViewTest, UpdateStoresTheFormAndShowsItInNormalForm)
{
    ChooseRows(3);
    ChooseColumns(2);
    TypeInto(Cell(1, 1), QStringLiteral("2/4"));
    TypeInto(Cell(1, 2), QStringLiteral("1+2I")); // typed letters become lower case
    TypeInto(Cell(2, 1), QStringLiteral("3.50"));
    TypeInto(Access(m_pView).m_editDescription, QStringLiteral("x"));
    EXPECT_EQ(CellText(1, 2), "1+2i");

    Access(m_pView).m_buttonUpdate->click();

    const CMatrix& a = m_doc.m_matrix[0];
    EXPECT_EQ(a.m_nRows, 3);
    EXPECT_EQ(a.m_nCols, 2);
    EXPECT_EQ(a.m_strDescription, "x");
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][0], Fraction(1, 2)));
    EXPECT_EQ(a.m_elem[0][1].m_kind, kindFloat);
    EXPECT_EQ(a.m_elem[0][1].m_im, 2.0);
    EXPECT_TRUE(IdenticalElements(a.m_elem[2][1], Fraction(0, 1))); // an empty cell reads as 0
    EXPECT_EQ(CellText(1, 1), "1/2");
    EXPECT_EQ(CellText(1, 2), "1.0+2.0i");
    EXPECT_EQ(CellText(2, 1), "3.5");
    EXPECT_EQ(CellText(3, 2), "0");
    EXPECT_EQ(Line(0), "A\tx\t[3x2]");
    EXPECT_EQ(Line(1), "B\t\t(Undefined)");
    EXPECT_EQ(m_pView->GetSelectedSlot(), 0);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 3);
    EXPECT_TRUE(IdenticalElements(Access(m_pView).m_work.m_elem[0][0], Fraction(1, 2)));
}

TEST_F(CMainViewTest, SelectorChangeBringsBackTheWorkingCopy)
{
    StoreSlot(2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, "c");
    SelectLine(2);
    ExpectRegion(3, 3);
    EXPECT_EQ(CellText(3, 3), "9");

    // Typed texts are replaced by the working copy's values.
    TypeInto(Cell(1, 1), QStringLiteral("42"));
    TypeInto(Access(m_pView).m_editDescription, QStringLiteral("zz"));
    ChooseRows(2);
    ExpectRegion(2, 3);
    EXPECT_EQ(CellText(1, 1), "1");
    EXPECT_EQ(Text(Access(m_pView).m_editDescription->text()), "c");

    // Entries that left the region come back when it grows again.
    ChooseRows(3);
    ChooseColumns(1);
    ChooseColumns(3);
    ExpectRegion(3, 3);
    EXPECT_EQ(CellText(3, 1), "7");
    EXPECT_EQ(CellText(3, 3), "9");
    EXPECT_EQ(CellText(1, 3), "3");
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CMainViewTest, UpdateWithAnEmptySelectorDoesNothing)
{
    ChooseRows(3); // the columns stay without a selection
    ASSERT_EQ(Access(m_pView).m_comboColumns->currentIndex(), -1);
    m_pView->OnMatrixUpdate();
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.m_matrix[0].m_nRows, 0);
    EXPECT_EQ(Line(0), "A\t\t(Undefined)");
}

TEST_F(CMainViewTest, RestoreShowsTheStoredSlotAndKeepsTheModifiedState)
{
    StoreSlot(1, {{1, 2}, {3, 4}}, "b");
    for (bool bModified : {false, true}) {
        m_doc.SetModifiedFlag(bModified);
        SelectLine(1);
        TypeInto(Cell(1, 1), QStringLiteral("99"));
        TypeInto(Access(m_pView).m_editDescription, QStringLiteral("new"));
        ChooseColumns(1);
        Access(m_pView).m_buttonRestore->click();
        ExpectRegion(2, 2);
        EXPECT_EQ(CellText(1, 1), "1");
        EXPECT_EQ(CellText(2, 2), "4");
        EXPECT_EQ(Text(Access(m_pView).m_editDescription->text()), "b");
        EXPECT_EQ(Access(m_pView).m_work.m_nCols, 2);
        EXPECT_EQ(m_doc.IsModified(), bModified);
    }
}

TEST_F(CMainViewTest, ListSelectionDropsUnsavedEditsWithoutModifying)
{
    StoreSlot(0, {{5}}, "a");
    StoreSlot(3, {{1, 0}, {0, 1}}, "d");
    m_pView->OnUpdate();
    TypeInto(Cell(1, 1), QStringLiteral("8"));
    ChooseRows(4);

    SelectLine(3);
    EXPECT_EQ(m_pView->GetSelectedSlot(), 3);
    ExpectRegion(2, 2);
    EXPECT_EQ(Text(Access(m_pView).m_editDescription->text()), "d");
    SelectLine(0);
    ExpectRegion(1, 1);
    EXPECT_EQ(CellText(1, 1), "5");
    EXPECT_EQ(m_doc.m_matrix[0].m_nRows, 1);
    EXPECT_FALSE(m_doc.IsModified());

    // Ctrl+click on the selected line must not leave the list without a selection.
    Access(m_pView).m_listMatrices->item(0)->setSelected(false);
    EXPECT_EQ(m_pView->GetSelectedSlot(), 0);
}

TEST_F(CMainViewTest, UpdateOfASmallerFormKeepsTheSlotsOuterEntries)
{
    StoreSlot(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    m_pView->OnUpdate();
    ChooseRows(2);
    ChooseColumns(2);
    m_pView->OnMatrixUpdate();
    EXPECT_EQ(Line(0), "A\t\t[2x2]");
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[2][2], Fraction(9, 1)));

    m_pView->OnMatrixRestore();
    ChooseRows(3);
    ChooseColumns(3);
    EXPECT_EQ(CellText(3, 3), "9");
    EXPECT_EQ(CellText(1, 3), "3");
}

TEST_F(CMainViewTest, DescriptionReachesTheListOnlyThroughUpdate)
{
    StoreSlot(0, {{1}});
    m_pView->OnUpdate();
    Access(m_pView).m_editDescription->setText(QStringLiteral("Pivot\ttest"));
    EXPECT_EQ(Line(0), "A\t\t[1x1]");
    m_pView->OnMatrixUpdate();
    EXPECT_EQ(Line(0), "A\tPivot\ttest\t[1x1]"); // the size still ends the line
}

TEST_F(CMainViewTest, LongTextsNeverOverrunTheTextBuffer)
{
    // A description longer than a list line can hold is cut; the size stays.
    StoreSlot(5, {{1}}, std::string(5000, 'd'));
    m_pView->RefreshListLine(5);
    const std::string strLine = Line(5);
    EXPECT_EQ(strLine.size(), kListLineMax - 1);
    EXPECT_EQ(strLine.substr(0, 3), "F\td");
    EXPECT_EQ(strLine.substr(strLine.size() - 6), "\t[1x1]");

    // A cut never splits a character of a multi-byte description.
    std::string strWide;
    while (strWide.size() < 1100)
        strWide += "\xc3\xa9"; // e acute in UTF-8
    StoreSlot(6, {{1}}, strWide);
    const std::string strBuf = m_pView->FormatListLine(6);
    EXPECT_LT(strBuf.size(), kListLineMax);
    EXPECT_EQ(strBuf.substr(strBuf.size() - 6), "\t[1x1]");
    EXPECT_EQ((strBuf.size() - 2 - 6) % 2, 0u);

    // A cell is read up to 1023 characters: the rest is ignored, wide characters included.
    ChooseRows(1);
    ChooseColumns(2);
    Cell(1, 1)->setText(QString(1023, QLatin1Char(' ')) + QStringLiteral("5"));
    Cell(1, 2)->setText(QString(3000, QChar(0x00e9)));
    CMatrix m;
    m_pView->ReadGrid(m);
    EXPECT_TRUE(IdenticalElements(m.m_elem[0][0], Fraction(0, 1)));
    EXPECT_TRUE(IdenticalElements(m.m_elem[0][1], Fraction(0, 1)));
}

TEST_F(CMainViewTest, EditCommandsFollowTheFocus)
{
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();

    struct Case
    {
        const char* pszWhere;
        QWidget* pFocus;
        bool bField;
    };
    const Case cases[] = {
        {"cell", Cell(1, 2), true},
        {"description", Access(m_pView).m_editDescription, true},
        {"list", Access(m_pView).m_listMatrices, false},
        {"button", Access(m_pView).m_buttonUpdate, false},
        {"selector", Access(m_pView).m_comboRows, false},
    };
    for (const Case& c : cases) {
        c.pFocus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.pFocus) << c.pszWhere;
        EXPECT_EQ(m_pView->OnUpdateEditField(), c.bField) << c.pszWhere;
        EXPECT_FALSE(m_pView->OnUpdateEditUndo()) << c.pszWhere; // nothing typed yet
    }

    // Copy and Cut are enabled with nothing selected; Undo only after typing.
    Cell(1, 1)->setFocus();
    Cell(1, 1)->end(false);
    EXPECT_TRUE(m_pView->OnUpdateEditField());
    EXPECT_FALSE(m_pView->OnUpdateEditUndo());
    TypeText(QStringLiteral("7"));
    EXPECT_EQ(CellText(1, 1), "17");
    EXPECT_TRUE(m_pView->OnUpdateEditUndo());
    m_pView->OnEditUndo();
    EXPECT_EQ(CellText(1, 1), "1");

    // Cut, Copy and Paste move text between fields through the clipboard.
    Cell(1, 2)->setFocus();
    Cell(1, 2)->selectAll();
    m_pView->OnEditCopy();
    EXPECT_EQ(Text(QApplication::clipboard()->text()), "2");
    Cell(1, 1)->setFocus();
    Cell(1, 1)->selectAll();
    m_pView->OnEditPaste();
    EXPECT_EQ(CellText(1, 1), "2");
    Cell(1, 1)->selectAll();
    m_pView->OnEditCut();
    EXPECT_EQ(CellText(1, 1), "");

    // Away from a field the commands do nothing, even when they arrive by a key.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    Access(m_pView).m_listMatrices->setFocus();
    m_pView->OnEditPaste();
    m_pView->OnEditCut();
    m_pView->OnEditUndo();
    EXPECT_EQ(CellText(1, 1), "");
    EXPECT_EQ(CellText(1, 2), "2");

    // Restore brings back the stored text after a paste.
    m_pView->OnMatrixRestore();
    EXPECT_EQ(CellText(1, 1), "1");
}

TEST_F(CMainViewTest, FocusedFieldHasAnEdgeInTheFocusColour)
{
    ASSERT_NE(Access(m_pView).m_crFocus, Access(m_pView).m_crFrame);
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();

    // The inner top-left pixel, just inside the border, and the middle of the top
    // and left edges; focused, the right and bottom edges too.
    auto edge = [](QWidget* pWnd) {
        const QImage image = pWnd->grab().toImage();
        return std::vector<QColor>{image.pixelColor(1, 1), image.pixelColor(image.width() / 2, 1),
                                   image.pixelColor(1, image.height() / 2)};
    };
    auto expectEdge = [&](QWidget* pWnd, const QColor& cr, const char* pszWhat) {
        for (const QColor& crPixel : edge(pWnd))
            EXPECT_EQ(crPixel.name(), cr.name()) << pszWhat;
    };

    Cell(1, 1)->setFocus(Qt::TabFocusReason);
    expectEdge(Cell(1, 1), Access(m_pView).m_crFocus, "focused (1,1)");
    expectEdge(Cell(1, 2), Access(m_pView).m_crFrame, "unfocused (1,2)");
    expectEdge(Access(m_pView).m_editDescription, Access(m_pView).m_crFrame, "unfocused description");

    SendKey(Cell(1, 1), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Cell(1, 2));
    expectEdge(Cell(1, 1), Access(m_pView).m_crFrame, "(1,1) after Tab");
    expectEdge(Cell(1, 2), Access(m_pView).m_crFocus, "(1,2) after Tab");

    Access(m_pView).m_editDescription->setFocus();
    expectEdge(Access(m_pView).m_editDescription, Access(m_pView).m_crFocus, "focused description");
}

TEST_F(CMainViewTest, FieldsSitOnTheFaceColourAndOuterCellsAreHatched)
{
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();
    const QString strFace = Access(m_pView).m_crFace.name();

    // An enabled cell's inside, away from its text and edges.
    const QImage enabled = Cell(1, 1)->grab().toImage();
    EXPECT_EQ(enabled.pixelColor(enabled.width() - 3, enabled.height() - 3).name(), strFace);

    // A disabled cell holds the face-coloured hatch over the window colour.
    const QImage disabled = Cell(3, 3)->grab().toImage();
    int nFace = 0, nWindow = 0;
    for (int y = 2; y < disabled.height() - 2; ++y)
        for (int x = 2; x < disabled.width() - 2; ++x) {
            const QString strPixel = disabled.pixelColor(x, y).name();
            nFace += strPixel == strFace;
            nWindow += strPixel == Access(m_pView).m_crWindow.name();
        }
    EXPECT_GT(nFace, 10);
    EXPECT_GT(nWindow, 10);

    // Static texts and the background are on the face colour.
    const QImage form = m_pView->grab().toImage();
    EXPECT_EQ(form.pixelColor(1, 1).name(), strFace);
    auto* pLabel = m_pView->findChild<QLabel*>(QStringLiteral("descriptionLabel"));
    ASSERT_NE(pLabel, nullptr);
    const QImage label = pLabel->grab().toImage();
    EXPECT_EQ(label.pixelColor(label.width() - 1, 0).name(), strFace);
}

TEST_F(CMainViewTest, ACellTooNarrowForItsTextShowsItWholeAsItsToolTip)
{
    CMatrix m(1, 2);
    m.m_elem[0][0].SetFraction(-2147483647, 2147483646);
    m.m_elem[0][1].SetFraction(1, 2);
    m_doc.m_matrix[0] = m;
    m_pView->OnUpdate();
    EXPECT_EQ(Text(Cell(1, 1)->toolTip()), "-2147483647/2147483646");
    EXPECT_EQ(Text(Cell(1, 2)->toolTip()), "") << "a text that fits needs none";

    TypeInto(Cell(1, 2), QStringLiteral("123456789+987654321i"));
    EXPECT_EQ(Text(Cell(1, 2)->toolTip()), CellText(1, 2));
    // Wide enough, the field shows it all again.
    Cell(1, 2)->resize(Cell(1, 2)->width() * 10, Cell(1, 2)->height());
    EXPECT_EQ(Text(Cell(1, 2)->toolTip()), "");

    ChooseColumns(1);
    EXPECT_EQ(Text(Cell(1, 2)->toolTip()), "") << "a disabled cell is empty";
    StoreSlot(1, {{1}});
    SelectLine(1);
    EXPECT_EQ(Text(Cell(1, 1)->toolTip()), "");
}

// Wider than the form, the grid columns, list and description share the extra
// width and the right-hand controls move with the edge; back at the form's size
// every control is where it was.
TEST_F(CMainViewTest, AWiderWindowWidensTheGridAndTheFormComesBack)
{
    QHash<QWidget*, QRect> form;
    for (QWidget* pWnd : m_pView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        form.insert(pWnd, pWnd->geometry());
    const QSize sizeForm = m_pView->size();
    ASSERT_EQ(sizeForm, m_pView->sizeHint());

    const int dx = 800;
    m_pView->resize(sizeForm.width() + dx, sizeForm.height() + 300);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(Cell(1, c)->width(), form[Cell(1, c)].width() + dx / 8) << c;
        EXPECT_EQ(Cell(8, c)->x(), form[Cell(8, c)].x() + dx / 8 * (c - 1)) << c;
        EXPECT_EQ(Cell(3, c)->y(), form[Cell(3, c)].y()) << "rows keep their places";
    }
    EXPECT_EQ(Access(m_pView).m_listMatrices->width(), form[Access(m_pView).m_listMatrices].width() + dx);
    EXPECT_EQ(Access(m_pView).m_editDescription->width(), form[Access(m_pView).m_editDescription].width() + dx);
    for (QWidget* pWnd : std::initializer_list<QWidget*>{Access(m_pView).m_buttonRestore,
                                                         Access(m_pView).m_comboRows})
        EXPECT_EQ(pWnd->geometry(), form[pWnd].translated(dx, 0)) << Text(pWnd->objectName());
    EXPECT_EQ(Access(m_pView).m_buttonUpdate->geometry(), form[Access(m_pView).m_buttonUpdate]);
    EXPECT_LE(Cell(1, 8)->geometry().right(), Access(m_pView).m_comboRows->x()) << "the grid stays left of Size";

    // An exact inverse's long entries are readable whole.
    CMatrix m(1, 2);
    m.m_elem[0][0].SetFraction(-18291, 9369944);
    m.m_elem[0][1].SetComplex(0.00001, 2.0);
    m_doc.m_matrix[0] = m;
    m_pView->OnUpdate();
    EXPECT_FALSE(Cell(1, 1)->IsCutShort());
    EXPECT_FALSE(Cell(1, 2)->IsCutShort());

    m_pView->resize(sizeForm);
    for (auto it = form.cbegin(); it != form.cend(); ++it)
        EXPECT_EQ(it.key()->geometry(), it.value()) << Text(it.key()->objectName());
    EXPECT_TRUE(Cell(1, 1)->IsCutShort()) << "at the form's size the fraction is cut";
}

// A cell whose text is cut short ends in an ellipsis until it has the focus.
TEST_F(CMainViewTest, ACutShortCellEndsInAnEllipsis)
{
    CMatrix m(1, 2);
    m.m_elem[0][0].SetFraction(-2147483647, 2147483646);
    m.m_elem[0][1].SetFraction(1, 2);
    m_doc.m_matrix[0] = m;
    m_pView->OnUpdate();
    Cell(1, 2)->setFocus(Qt::TabFocusReason);

    // The text's colour in the last few columns before the right edge.
    auto darkAtRightEnd = [](CFieldEdit* pCell) {
        const QImage image = pCell->grab().toImage();
        const int cxEllipsis = pCell->fontMetrics().horizontalAdvance(QChar(0x2026));
        int nDark = 0;
        for (int x = image.width() - 3 - cxEllipsis; x < image.width() - 3; ++x)
            for (int y = 2; y < image.height() - 2; ++y)
                nDark += image.pixelColor(x, y).lightness() < 100;
        return nDark;
    };
    // Drawn as dots only: with the ellipsis the cut-off end holds little ink,
    // the plain cut text there holds more.
    const int nWithEllipsis = darkAtRightEnd(Cell(1, 1));
    Cell(1, 1)->setFocus(Qt::TabFocusReason);
    Cell(1, 1)->setCursorPosition(0);
    const int nFocused = darkAtRightEnd(Cell(1, 1));
    EXPECT_GT(nWithEllipsis, 0);
    EXPECT_LT(nWithEllipsis, nFocused);
    EXPECT_FALSE(Cell(1, 2)->IsCutShort());
}

// A cell left for another shows the start of its text, like every entry the
// form shows; a cell left for a menu keeps its cursor for the Edit commands.
TEST_F(CMainViewTest, ACellLeftShowsTheStartOfItsText)
{
    ChooseRows(1);
    ChooseColumns(2);
    TypeInto(Cell(1, 1), QStringLiteral("123456789+987654321i"));
    EXPECT_GT(Cell(1, 1)->cursorPosition(), 0);
    Cell(1, 2)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Cell(1, 1)->cursorPosition(), 0);

    for (Qt::FocusReason reason : { Qt::PopupFocusReason, Qt::MenuBarFocusReason }) {
        SCOPED_TRACE(reason);
        TypeInto(Cell(1, 2), QStringLiteral("2.5"));
        QFocusEvent toMenu(QEvent::FocusOut, reason);
        QApplication::sendEvent(Cell(1, 2), &toMenu);
        EXPECT_EQ(Cell(1, 2)->cursorPosition(), Cell(1, 2)->text().size());
    }
}

TEST_F(CMainViewTest, PastingABlockFillsTheGridAndGrowsTheRegion)
{
    StoreSlot(0, {{1, 2}, {3, 4}});
    m_pView->OnUpdate();
    TypeInto(Cell(2, 1), QStringLiteral("9"));

    QApplication::clipboard()->setText(QStringLiteral("10\t11\t12\r\n13\t14\t15\r\n16\t17\tX\r\n"));
    Cell(1, 2)->setFocus();
    m_pView->OnEditPaste();
    ExpectRegion(3, 4);
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), 2);
    EXPECT_EQ(Access(m_pView).m_comboColumns->currentIndex(), 3);
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 3);
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 4);
    EXPECT_EQ(CellText(1, 1), "1");
    EXPECT_EQ(CellText(2, 1), "9"); // typed text stays
    EXPECT_EQ(CellText(3, 1), "");   // joined the region blank
    EXPECT_EQ(CellText(1, 2), "10");
    EXPECT_EQ(CellText(2, 3), "14");
    EXPECT_EQ(CellText(3, 4), "x");
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Ctrl+V in a cell goes the same way; what runs off the grid is dropped with a beep.
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\t5\t6\n7"));
    Cell(3, 4)->setFocus();
    SendKey(Cell(3, 4), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{"beep"});
    ExpectRegion(4, 8);
    EXPECT_EQ(CellText(3, 4), "1");
    EXPECT_EQ(CellText(3, 8), "5");
    EXPECT_EQ(CellText(4, 4), "7");
    EXPECT_EQ(CellText(4, 5), "");
    EXPECT_EQ(CellText(2, 1), "9");

    // Paste from a cell's context menu takes the same way, whether or not the
    // desktop shows keys in context menus.
    m_alerts.m_events.clear();
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(false);
    QApplication::clipboard()->setText(QStringLiteral("21\n22I\n"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), Cell(3, 1)->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Cell(3, 1), &menuEvent);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    QAction* pPaste = nullptr;
    for (QAction* pAction : pMenu->actions())
        if (pAction->text().contains(QStringLiteral("Paste")))
            pPaste = pAction;
    ASSERT_NE(pPaste, nullptr);
    pPaste->trigger();
    pMenu->close();
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    EXPECT_EQ(CellText(3, 1), "21");
    EXPECT_EQ(CellText(4, 1), "22i");
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Update stores what the blocks put there.
    m_pView->OnMatrixUpdate();
    EXPECT_EQ(m_doc.m_matrix[0].m_nRows, 4);
    EXPECT_EQ(m_doc.m_matrix[0].m_nCols, 8);
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[3][3], Fraction(7, 1)));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[1][0], Fraction(9, 1)));
}

// A block paste is one step for Undo: the grid, its size and the selectors come
// back as they were; typing afterwards leaves only the field's own undo.
TEST_F(CMainViewTest, ABlockPasteIsUndoneInOneStep)
{
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();
    Cell(1, 2)->setText(QStringLiteral("typed"));
    Cell(1, 1)->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("5\t6\t7\n8\t9\t10"));
    m_pView->OnEditPaste();
    ASSERT_EQ(CellText(2, 3), "10");
    EXPECT_TRUE(m_pView->OnUpdateEditUndo());

    m_pView->OnEditUndo();
    ExpectRegion(1, 2);
    EXPECT_EQ(CellText(1, 1), "1");
    EXPECT_EQ(CellText(1, 2), "typed");
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), 0);
    EXPECT_EQ(Access(m_pView).m_comboColumns->currentIndex(), 1);
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 1);
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 2);
    EXPECT_FALSE(m_pView->OnUpdateEditUndo()) << "one step only";

    // Typed after the paste, Undo is the field's own again.
    m_pView->OnEditPaste();
    TypeText(QStringLiteral("4"));
    m_pView->OnEditUndo();
    EXPECT_EQ(CellText(2, 3), "10") << "the paste stays";
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 2);
}

TEST_F(CMainViewTest, PlainTextPastesIntoTheCellAsUsual)
{
    StoreSlot(0, {{1, 2}});
    m_pView->OnUpdate();
    const struct { const char* pszClip; const char* pszResult; } cases[] = {
        {"3I", "1+3i"},    // a cell turns pasted letters to lower case
        {"7\n", "1+7"},    // one spreadsheet cell comes with a line break
        {"2 3", "1+2 3"},  // blanks are no separators
        {"", "1+"},
    };
    for (const auto& c : cases) {
        Cell(1, 1)->setText(QStringLiteral("1+"));
        Cell(1, 1)->setFocus();
        Cell(1, 1)->end(false);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pszClip));
        m_pView->OnEditPaste();
        EXPECT_EQ(CellText(1, 1), c.pszResult) << c.pszClip;
        EXPECT_EQ(CellText(1, 2), "2");
    }
    ExpectRegion(1, 2);

    // The description takes text as it is.
    QApplication::clipboard()->setText(QStringLiteral("Big"));
    Access(m_pView).m_editDescription->setFocus();
    m_pView->OnEditPaste();
    EXPECT_EQ(Text(Access(m_pView).m_editDescription->text()), "Big");
}

TEST_F(CMainViewTest, RefillOnANewWorkbookStartsOverAtA)
{
    StoreSlot(0, {{1}}, "a");
    StoreSlot(4, {{2, 3}}, "e");
    m_pView->OnUpdate();
    SelectLine(4);
    ChooseRows(3);

    m_doc.OnNewDocument();
    m_pView->OnInitialUpdate();
    EXPECT_EQ(m_pView->GetSelectedSlot(), 0);
    EXPECT_EQ(Line(4), "E\t\t(Undefined)");
    ExpectRegion(0, 0);
    EXPECT_FALSE(Access(m_pView).m_work.IsDefined());
    EXPECT_EQ(WaitCursorCount(), 0);
}

} // namespace
