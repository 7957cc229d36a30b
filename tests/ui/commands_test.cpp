// The operation commands run through the view's command map on a real form:
// enable rules, the order of their steps, the overflow warning, and the Math,
// Clone and Scalar commands with their dialogs.
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "commands/copy_dialog.h"
#include "commands/math_dialog.h"
#include "commands/scalar_dialog.h"
#include "framework/wait_cursor.h"
#include "matrix/document.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/command_table.h"
#include "ui/field_edit.h"
#include "ui/main_view.h"

namespace {


// Alerts that also note, at each beep and message, how deep the wait cursor is
// and whether the form already went back to the selected slot.
class COrderAlerts : public CAlerts
{
public:
    std::function<std::string()> m_fnState;
    std::vector<std::string> m_events;

    // Records each beep with the state string, so a test can see whether the beep came inside the
    // wait cursor and before or after the form went back to the slot.
    void Beep() override { m_events.push_back("beep " + m_fnState()); }
    void Message(unsigned nStringId) override
    {
        // IDS_OVERFLOW gets its own prefix and every other string id shares "message ", so the
        // overflow warning can be told apart from any other alert by its text alone.
        m_events.push_back(std::string(nStringId == IDS_OVERFLOW ? "overflow " : "message ") + m_fnState());
    }
    // Free text is recorded bare, without the state string, because only the beep and the
    // string-id warning are checked for their order.
    void MessageText(const std::string& strText) override { m_events.push_back(strText); }
};

// Drives the view through the same command table its menus use, so enabling and routing are tested
// together with each handler.
class CCommandTest : public CViewTest
{
protected:
    void TearDown() override
    {
        // Every test must leave the global overflow flag cleared. It is reset afterwards so that
        // one failing test does not make every later test fail too.
        EXPECT_EQ(g_bOverflow, 0);
        g_bOverflow = 0;
        CViewTest::TearDown();
    }

    // The next dialog, once it is the active window, goes to fn as its own class.
    template <class TDialog>
    void ExpectDialog(std::function<void(TDialog*)> fn)
    {
        // If another dialog class opens, the test fails and that dialog is rejected, so its modal
        // loop ends and Run can return instead of hanging.
        ExpectActiveModal([fn](QDialog* pDlg) {
            auto* pTyped = qobject_cast<TDialog*>(pDlg);
            if (!pTyped) {
                ADD_FAILURE() << "another dialog opened: " << pDlg->windowTitle().toStdString();
                pDlg->reject();
                return;
            }
            fn(pTyped);
        });
    }

    // Stores the matrices in their slots, refills the form and selects nSelect.
    void Load(std::initializer_list<std::pair<int, CMatrix>> matrices, int nSelect)
    {
        // Slots not listed keep whatever the fixture's document holds. OnUpdate refills the list
        // from the document before the selection is set.
        for (const auto& slot : matrices)
            m_doc.m_matrix[slot.first] = slot.second;
        m_pView->OnUpdate();
        SelectSlot(nSelect);
    }

    // List row n is slot n, with row 0 being slot A.
    void SelectSlot(int n) { Access(m_pView).m_listMatrices->setCurrentRow(n); }
    // The user cannot empty the list's selection; a program can.
    void ClearSelection()
    {
        // Both calls are needed: setCurrentRow(-1) drops the current item, and clearSelection
        // removes any highlight left behind. The assertion confirms the view then reports no slot.
        Access(m_pView).m_listMatrices->setCurrentRow(-1);
        Access(m_pView).m_listMatrices->clearSelection();
        ASSERT_EQ(m_pView->GetSelectedSlot(), -1);
    }
    // The view alone, as the command table sees it without a frame.
    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }
    // Returns whether any target took the command, not whether it changed anything. A grayed
    // Inverse still returns true.
    bool Run(unsigned nId) { return RunCommand(Targets(), nId); }
    bool Enabled(unsigned nId) const { return IsCommandEnabled(Targets(), nId); }

    // Cells are numbered from 1. Text set here stays only in the widget until a command reads the
    // grid.
    void Type(int r, int c, const char* pszText) { m_pView->Cell(r, c)->setText(QString::fromLatin1(pszText)); }
    std::string CellText(int r, int c) const { return m_pView->Cell(r, c)->text().toStdString(); }
    // Row-major from 1: for example, Grid(2, 3) yields (1,1), (1,2), (1,3), (2,1), (2,2), (2,3).
    std::vector<std::string> Grid(int nRows, int nCols) const
    {
        std::vector<std::string> cells;
        for (int r = 1; r <= nRows; ++r) {
            for (int c = 1; c <= nCols; ++c)
                cells.push_back(CellText(r, c));
        }
        return cells;
    }
    // A list line holds the slot letter, a tab, the description, a tab, and the size or
    // "(Undefined)", as in "D\tsrc\t[2x3]".
    std::string Line(int n) const { return Access(m_pView).m_listMatrices->item(n)->text().toStdString(); }

};

TEST_F(CCommandTest, EnableRulesFollowTheWorkingCopy)
{
    // Each enum value serves both as the slot selected and as the index into rgbEnabled.
    enum { kUndefined, k2x3, k3x3 };
    // Square-only commands are enabled just for the 3 x 3 shape, while the Math commands and
    // Update/Restore stay enabled even for an undefined matrix.
    const struct { unsigned nId; bool rgbEnabled[3]; } rules[] = {
        {ID_OPERATIONS_FILLZERO, {false, true, true}},
        {ID_MATRIX_CLONE, {false, true, true}},
        {ID_MATRIX_TOFLOAT, {false, true, true}},
        {ID_MATRIX_TOFRACTION, {false, true, true}},
        {ID_OPERATIONS_NEGATE, {false, true, true}},
        {ID_OPERATIONS_TRANSPOSE, {false, true, true}},
        {ID_OPERATIONS_ROWREDUCE, {false, true, true}},
        {ID_OPERATIONS_ECHELON, {false, true, true}},
        {ID_OPERATIONS_CANONICAL, {false, true, true}},
        {ID_OPERATIONS_CONJUGATE, {false, true, true}},
        {ID_MATH_SCALARMULTIPLY, {false, true, true}},
        {ID_OPERATIONS_FILLIDENTITY, {false, false, true}},
        {ID_OPERATIONS_INVERSE, {false, false, true}},
        {ID_OPERATIONS_DETERMINANT, {false, false, true}},
        {ID_ANALYSIS_RANK, {false, true, true}},
        {ID_ANALYSIS_NULLSPACE, {false, true, true}},
        {ID_ANALYSIS_COLUMNSPACE, {false, true, true}},
        {ID_ANALYSIS_ROWSPACE, {false, true, true}},
        {ID_ANALYSIS_SOLVE, {false, true, true}},
        {ID_ANALYSIS_LU, {false, true, true}},
        {ID_ANALYSIS_TRACE, {false, false, true}},
        {ID_ANALYSIS_POWER, {false, false, true}},
        {ID_ANALYSIS_EIGEN, {false, false, true}},
        {ID_ANALYSIS_CHARPOLY, {false, false, true}},
        {ID_ANALYSIS_DIAGONALIZE, {false, false, true}},
        {ID_MATH_ADD, {true, true, true}},
        {ID_MATH_SUBTRACT, {true, true, true}},
        {ID_MATH_MULTIPLY, {true, true, true}},
        {IDC_UPDATE, {true, true, true}},
        {IDC_RESTORE, {true, true, true}},
    };
    // Slot A is not loaded, so it stays undefined. B gets 2 x 3 and C gets 3 x 3.
    Load({{1, CMatrix(2, 3)}, {2, CMatrix(3, 3)}}, 0);
    for (int nShape : {kUndefined, k2x3, k3x3}) {
        SelectSlot(nShape); // slot A undefined, B 2 x 3, C 3 x 3
        for (const auto& rule : rules)
            EXPECT_EQ(Enabled(rule.nId), rule.rgbEnabled[nShape]) << "command " << rule.nId << ", shape " << nShape;
    }
    // With the frame and application targets null, only the view can answer, so commands it does
    // not handle return false.
    EXPECT_FALSE(Run(ID_FILE_NEW)) << "the application's commands are not the view's";
    EXPECT_FALSE(Run(ID_VIEW_TOOLBAR)) << "nor the frame's";
}

TEST_F(CCommandTest, SetUndefinedAsksTheStoredSlotNotTheWorkingCopy)
{
    // Enablement of Set Undefined is checked against the stored slot, so the working copy is made
    // to disagree with it in each case.
    Load({{1, CMatrix(2, 3)}}, 0);
    Access(m_pView).m_work = CMatrix(3, 3);
    EXPECT_FALSE(Enabled(ID_MATRIX_SETUNDEFINED)) << "slot A undefined, working copy defined";
    SelectSlot(1);
    Access(m_pView).m_work = CMatrix();
    EXPECT_TRUE(Enabled(ID_MATRIX_SETUNDEFINED)) << "slot B defined, working copy undefined";
    ClearSelection();
    EXPECT_FALSE(Enabled(ID_MATRIX_SETUNDEFINED)) << "no selection";
    // With no selection the command must change no slot: B keeps its 2 rows.
    Run(ID_MATRIX_SETUNDEFINED);
    EXPECT_EQ(m_doc.m_matrix[1].m_nRows, 2);
}

TEST_F(CCommandTest, GrayedCommandDoesNothingWhenItArrivesAnyway)
{
    // A 2 x 3 matrix has no inverse, so Inverse is grayed here.
    Load({{0, MatrixFromTexts({{"1", "2", "3"}, {"4", "5", "6"}})}}, 0);
    // The handler claims the command but leaves the working copy, the grid and the alerts
    // untouched.
    EXPECT_TRUE(Run(ID_OPERATIONS_INVERSE));
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 2);
    EXPECT_EQ(Grid(2, 3), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(CCommandTest, FillZeroDiscardsTypedTextNegateReadsIt)
{
    // The fills build new matrices and ignore the typed 9. Negate and Transpose read the grid, so
    // 9 shows up in their results: [[9,2],[3,4]] transposed gives 9, 3, 2, 4.
    const struct { unsigned nId; std::vector<std::string> grid; } cases[] = {
        {ID_OPERATIONS_FILLZERO, {"0", "0", "0", "0"}},
        {ID_OPERATIONS_FILLIDENTITY, {"1", "0", "0", "1"}},
        {ID_OPERATIONS_NEGATE, {"-9", "-2", "-3", "-4"}},
        {ID_OPERATIONS_TRANSPOSE, {"9", "3", "2", "4"}},
    };
    for (const auto& c : cases) {
        // Each case reloads slot A, so one case's result never feeds the next.
        Load({{0, MatrixFromTexts({{"1", "2"}, {"3", "4"}}, "d")}}, 0);
        Type(1, 1, "9");
        Access(m_pView).m_editDescription->setText(QStringLiteral("typed"));
        EXPECT_TRUE(Run(c.nId));
        EXPECT_EQ(Grid(2, 2), c.grid) << c.nId;
        // New matrices come without a description; in-place changes keep the one read.
        const bool bInPlace = c.nId == ID_OPERATIONS_NEGATE;
        EXPECT_EQ(Access(m_pView).m_editDescription->text().toStdString(), bInPlace ? "typed" : "") << c.nId;
        // None of these commands stores into the workbook.
        EXPECT_FALSE(m_doc.IsModified());
    }
}

TEST_F(CCommandTest, SignAndKindChangesNeverTouchTheOverflowFlag)
{
    Load({{0, MatrixFromTexts({{"2.0", "2.5"}, {"1/2", "1+2i"}})}}, 0);
    for (unsigned nId : {ID_OPERATIONS_NEGATE, ID_OPERATIONS_CONJUGATE, ID_MATRIX_TOFLOAT, ID_MATRIX_TOFRACTION}) {
        // The flag is preset to 1 so that either clearing or setting it would show up as a change.
        g_bOverflow = 1;
        Run(nId);
        EXPECT_EQ(g_bOverflow, 1) << nId;
    }
    // Cleared here so the TearDown check passes.
    g_bOverflow = 0;
    EXPECT_TRUE(m_alerts.m_events.empty());
}

struct SOverflowCase {
    // Printed in failure messages and used as the test-name suffix.
    const char* pszName;
    unsigned nId;
    // Wait cursor depth at the warning: Row Reduce and Inverse check inside it,
    // the other reductions, Determinant and the scalar product after it.
    int nWaitAtWarning;
};

// Gives gtest a readable name for the parameter instead of a byte dump.
void PrintTo(const SOverflowCase& c, std::ostream* pOs)
{
    *pOs << c.pszName;
}

class COverflowTest : public CCommandTest, public ::testing::WithParamInterface<SOverflowCase>
{
};

TEST_P(COverflowTest, BeepThenWarningThenRestore)
{
    const SOverflowCase& c = GetParam();
    // The lost product becomes 1/1, so the determinant stays nonzero and Inverse
    // reports nothing of its own.
    const CMatrix stored = MatrixFromTexts({{"65536", "3"}, {"1", "65536"}}, "big");
    Load({{0, stored}}, 0);
    // The form's description marks what was read; only Restore brings back "big".
    Access(m_pView).m_editDescription->setText(QStringLiteral("typed"));
    // The recording alerts replace the fixture's ones only for this run. The old ones are put back
    // before the checks, so later alerts go to m_alerts again.
    COrderAlerts alerts;
    alerts.m_fnState = [this] {
        // Only Restore puts "big" back, because the form's "typed" description is what the command
        // read into the working copy.
        const bool bRestored = Access(m_pView).m_work.m_strDescription == "big";
        return "wait=" + std::to_string(WaitCursorCount()) + (bRestored ? " restored" : " result");
    };
    CAlerts* pOld = SetAlerts(&alerts);
    // Scalar Multiply needs its dialog answered. Multiplying 65536 by 65536 overflows the
    // diagonal.
    if (c.nId == ID_MATH_SCALARMULTIPLY) {
        ExpectDialog<CScalarDlg>([](CScalarDlg* pDlg) {
            pDlg->ScalarEdit()->setText(QStringLiteral("65536"));
            pDlg->accept();
        });
    }
    Run(c.nId);
    SetAlerts(pOld);

    const std::string strAt = "wait=" + std::to_string(c.nWaitAtWarning) + " result";
    // Both alerts must carry the same depth and "result", meaning the beep precedes the warning
    // and both come before the form is restored.
    EXPECT_EQ(alerts.m_events, (std::vector<std::string>{"beep " + strAt, "overflow " + strAt}));
    // The command itself clears the flag after warning.
    EXPECT_EQ(g_bOverflow, 0);
    // The grid shows the stored matrix again, not any partial result.
    EXPECT_EQ(Grid(2, 2), (std::vector<std::string>{"65536", "3", "1", "65536"}));
    EXPECT_EQ(Access(m_pView).m_editDescription->text().toStdString(), "big");
    EXPECT_FALSE(m_doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Commands, COverflowTest,
    ::testing::Values(SOverflowCase{"RowReduce", ID_OPERATIONS_ROWREDUCE, 1},
                      SOverflowCase{"Echelon", ID_OPERATIONS_ECHELON, 0},
                      SOverflowCase{"Canonical", ID_OPERATIONS_CANONICAL, 0},
                      SOverflowCase{"Inverse", ID_OPERATIONS_INVERSE, 1},
                      SOverflowCase{"Determinant", ID_OPERATIONS_DETERMINANT, 0},
                      SOverflowCase{"ScalarMultiply", ID_MATH_SCALARMULTIPLY, 0}),
    [](const ::testing::TestParamInfo<SOverflowCase>& info) { return std::string(info.param.pszName); });

// With no selected slot there is nothing to restore from, so the warning is still given but the
// working copy keeps what was read.
TEST_F(CCommandTest, OverflowWithoutSelectionKeepsTheResult)
{
    Load({{0, MatrixFromTexts({{"65536", "3"}, {"1", "65536"}}, "big")}}, 0);
    ClearSelection();
    Access(m_pView).m_editDescription->setText(QStringLiteral("typed"));
    Run(ID_OPERATIONS_DETERMINANT);
    // The fixture's alerts record the plain "beep" and the loaded warning text rather than the
    // ordered state strings.
    EXPECT_EQ(m_alerts.m_events, (std::vector<std::string>{"beep", LoadString(IDS_OVERFLOW)}));
    EXPECT_EQ(Access(m_pView).m_work.m_strDescription, "typed");
    EXPECT_EQ(Access(m_pView).m_editDescription->text().toStdString(), "typed");
}

TEST_F(CCommandTest, DeterminantShowsItsValueAndChangesNothingElse)
{
    // 1·4 − 2·3 = −2, and (1/2)(1/5) − (1/3)(1/4) = 6/60 − 5/60 = 1/60.
    const struct { TextRows rows; const char* pszText; } cases[] = {
        {{{"1", "2"}, {"3", "4"}}, "Determinant = -2"},
        {{{"1/2", "1/3"}, {"1/4", "1/5"}}, "Determinant = 1/60"},
    };
    for (const auto& c : cases) {
        m_alerts.m_events.clear();
        // The slot holds a blank 2 x 2 and the values are only typed, so the stored entries stay
        // blank while the read copy holds fractions.
        Load({{0, CMatrix(2, 2)}}, 0);
        for (int r = 0; r < 2; ++r) {
            for (int col = 0; col < 2; ++col)
                Type(r + 1, col + 1, c.rows[r][col]);
        }
        Run(ID_OPERATIONS_DETERMINANT);
        EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{c.pszText});
        // The grid was read into the working copy, the workbook left alone.
        EXPECT_EQ(Access(m_pView).m_work.m_elem[1][1].m_kind, kindFraction);
        EXPECT_EQ(m_doc.m_matrix[0].m_elem[1][1].m_kind, kindBlank);
        EXPECT_FALSE(m_doc.IsModified());
    }
}

TEST_F(CCommandTest, InverseOfAnEightByEightAndOfASingularMatrix)
{
    // A diagonal of 2s: its inverse has 1/2 on the diagonal and 0 elsewhere, which exercises the
    // largest form here.
    CMatrix m(8, 8);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c)
            m.m_elem[r][c].SetFraction(r == c ? 2 : 0, 1);
    }
    // Slot B's rows are proportional: 1·4 − 2·2 = 0, so it is singular.
    Load({{0, m}, {1, MatrixFromTexts({{"1", "2"}, {"2", "4"}})}}, 0);
    Run(ID_OPERATIONS_INVERSE);
    EXPECT_EQ(CellText(1, 1), "1/2");
    EXPECT_EQ(CellText(8, 8), "1/2");
    EXPECT_EQ(CellText(8, 7), "0");
    EXPECT_TRUE(m_alerts.m_events.empty());

    SelectSlot(1);
    Run(ID_OPERATIONS_INVERSE);
    // A singular matrix gets a beep and the singular message, and the grid is left as typed.
    EXPECT_EQ(m_alerts.m_events, (std::vector<std::string>{"beep", LoadString(IDS_SINGULAR)}));
    EXPECT_EQ(Grid(2, 2), (std::vector<std::string>{"1", "2", "2", "4"}));
}

TEST_F(CCommandTest, AddThenCancelStillStoresTheForm)
{
    // Storing the form does not wait for the dialog's answer: the typed 5 reaches slot A and marks
    // the workbook modified even though the dialog is cancelled.
    Load({{0, MatrixFromTexts({{"1", "2"}, {"3", "4"}})}}, 0);
    Type(1, 1, "5");
    ExpectDialog<CMathDlg>([](CMathDlg* pDlg) { pDlg->reject(); });
    Run(ID_MATH_ADD);
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[0][0].m_num, 5);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(Grid(2, 2), (std::vector<std::string>{"5", "2", "3", "4"}));
}

struct SMathCase {
    const char* pszName;
    unsigned nCommand;
    // Judging by the cases, 1 gives subtraction and 2 multiplication.
    int nButton; // operator button switched to in the dialog, -1 none
    std::vector<std::string> grid;
};

void PrintTo(const SMathCase& c, std::ostream* pOs)
{
    *pOs << c.pszName;
}

class CMathCommandTest : public CCommandTest, public ::testing::WithParamInterface<SMathCase>
{
};

TEST_P(CMathCommandTest, AppliesTheOperatorSelectedAtOk)
{
    const SMathCase& c = GetParam();
    // The working copy shows C; the operands are the stored A and B.
    Load({{0, MatrixFromTexts({{"1", "2"}, {"3", "4"}})}, {1, MatrixFromTexts({{"5", "6"}, {"7", "8"}})},
          {2, MatrixFromTexts({{"9"}})}},
         2);
    ExpectDialog<CMathDlg>([&c](CMathDlg* pDlg) {
        // The operator is switched before the sources are picked, and the product or difference
        // follows the button checked at OK, not the command that opened the dialog.
        if (c.nButton >= 0)
            pDlg->OperatorButton(c.nButton)->click();
        // Each combo is given focus as a mouse click would before its choice changes. findData
        // picks the item whose data is the slot number.
        pDlg->m_comboSource1->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource1->setCurrentIndex(pDlg->m_comboSource1->findData(0));
        pDlg->m_comboSource2->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource2->setCurrentIndex(pDlg->m_comboSource2->findData(1));
        // Clicking the button named "IDOK" runs the dialog's own OK path rather than calling
        // accept() directly.
        pDlg->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    Run(c.nCommand);
    EXPECT_EQ(Access(m_pView).m_work.m_nRows, 2);
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 2);
    EXPECT_EQ(Grid(2, 2), c.grid);
    // Slot C keeps its 1 x 1 matrix; the result is only in the form.
    EXPECT_EQ(m_doc.m_matrix[2].m_nRows, 1) << "the result waits for Update";
}

INSTANTIATE_TEST_SUITE_P(Operators, CMathCommandTest,
    ::testing::Values(SMathCase{"Add", ID_MATH_ADD, -1, {"6", "8", "10", "12"}},
                      SMathCase{"Subtract", ID_MATH_SUBTRACT, -1, {"-4", "-4", "-4", "-4"}},
                      SMathCase{"Multiply", ID_MATH_MULTIPLY, -1, {"19", "22", "43", "50"}},
                      SMathCase{"AddSwitchedToMultiply", ID_MATH_ADD, 2, {"19", "22", "43", "50"}},
                      SMathCase{"MultiplySwitchedToMinus", ID_MATH_MULTIPLY, 1, {"-4", "-4", "-4", "-4"}}),
    [](const ::testing::TestParamInfo<SMathCase>& info) { return std::string(info.param.pszName); });

TEST_F(CCommandTest, IncompleteMathChoiceChangesNothingFurther)
{
    Load({{0, MatrixFromTexts({{"1", "2"}, {"3", "4"}})}}, 0);
    // Only the first source is chosen, so accepting leaves the grid and the alerts unchanged.
    ExpectDialog<CMathDlg>([](CMathDlg* pDlg) {
        pDlg->m_comboSource1->setCurrentIndex(0);
        pDlg->accept();
    });
    Run(ID_MATH_MULTIPLY);
    EXPECT_EQ(Grid(2, 2), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CCommandTest, SumOverflowWarnsAndRestores)
{
    // 2147483647 + 2147483647 overflows, with slot A chosen as both operands.
    Load({{0, MatrixFromTexts({{"2147483647"}}, "max")}}, 0);
    ExpectDialog<CMathDlg>([](CMathDlg* pDlg) {
        pDlg->m_comboSource1->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource1->setCurrentIndex(0);
        pDlg->m_comboSource2->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource2->setCurrentIndex(0);
        pDlg->accept();
    });
    Run(ID_MATH_ADD);
    EXPECT_EQ(m_alerts.m_events, (std::vector<std::string>{"beep", LoadString(IDS_OVERFLOW)}));
    // After the warning, the form shows the stored value again.
    EXPECT_EQ(CellText(1, 1), "2147483647");
}

TEST_F(CCommandTest, ScalarMultiplyReadsTheFormAndCancelReadsNothing)
{
    Load({{0, MatrixFromTexts({{"1", "2"}, {"3", "4"}}, "s")}}, 0);
    Type(1, 1, "5");
    // Cancel reads nothing: the cell keeps the typed 5 while the working copy's entry still equals
    // the stored one.
    ExpectDialog<CScalarDlg>([](CScalarDlg* pDlg) { pDlg->reject(); });
    Run(ID_MATH_SCALARMULTIPLY);
    EXPECT_EQ(CellText(1, 1), "5") << "typed text stays in the cell";
    EXPECT_TRUE(IdenticalElements(Access(m_pView).m_work.m_elem[0][0], m_doc.m_matrix[0].m_elem[0][0]));

    ExpectDialog<CScalarDlg>([](CScalarDlg* pDlg) {
        pDlg->ScalarEdit()->setText(QStringLiteral("1/2"));
        pDlg->accept();
    });
    // OK reads the form first: 5·1/2 = 5/2, 2·1/2 = 1, 3·1/2 = 3/2, 4·1/2 = 2. The result is new,
    // so its description is empty.
    Run(ID_MATH_SCALARMULTIPLY);
    EXPECT_EQ(Grid(2, 2), (std::vector<std::string>{"5/2", "1", "3/2", "2"}));
    EXPECT_EQ(Access(m_pView).m_editDescription->text().toStdString(), "");
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CCommandTest, CloneCopiesTheFormAndMarksTheWorkbookModified)
{
    Load({{0, MatrixFromTexts({{"1", "2", "3"}, {"4", "5", "6"}}, "src")}}, 0);
    Type(2, 3, "7");
    // The first pass accepts without choosing a target and must leave the workbook unmodified. The
    // second picks index 3, which is slot D.
    for (int nTarget : {-1, 3}) {
        ExpectDialog<CCopyDlg>([nTarget](CCopyDlg* pDlg) {
            if (nTarget >= 0)
                pDlg->TargetBox()->setCurrentIndex(nTarget);
            pDlg->accept();
        });
        Run(ID_MATRIX_CLONE);
        // A clone changes a slot: closing now must ask to save it.
        EXPECT_EQ(m_doc.IsModified(), nTarget >= 0) << nTarget;
    }
    const CMatrix& d = m_doc.m_matrix[3];
    EXPECT_EQ(d.m_nRows, 2);
    EXPECT_EQ(d.m_nCols, 3);
    EXPECT_EQ(d.m_strDescription, "src");
    // The clone comes from the form, so the typed 7 reaches D while slot A keeps its 6.
    EXPECT_EQ(d.m_elem[1][2].m_num, 7) << "unsaved edits are cloned";
    EXPECT_EQ(Line(3), "D\tsrc\t[2x3]");
    // Cloning leaves the selection on A.
    EXPECT_EQ(m_pView->GetSelectedSlot(), 0);
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[1][2].m_num, 6) << "the selected slot is not stored";
    EXPECT_EQ(CellText(2, 3), "7");
    // Only D received the clone.
    for (int n : {1, 2, 4})
        EXPECT_EQ(m_doc.m_matrix[n].m_nRows, 0) << "slot " << n;
}

TEST_F(CCommandTest, SetUndefinedClearsTheSlotButNotTheWorkingCopy)
{
    // Slot B is loaded and selected.
    Load({{1, MatrixFromTexts({{"1", "2", "3"}, {"4", "5", "6"}}, "b")}}, 1);
    ASSERT_TRUE(Enabled(ID_MATRIX_SETUNDEFINED));
    Run(ID_MATRIX_SETUNDEFINED);
    EXPECT_EQ(m_doc.m_matrix[1].m_nRows, 0);
    EXPECT_EQ(m_doc.m_matrix[1].m_nCols, 0);
    // Only the counts are zeroed; the element storage is kept.
    EXPECT_EQ(m_doc.m_matrix[1].m_elem[0][0].m_num, 1) << "entries stay";
    EXPECT_EQ(Line(1), "B\t\t(Undefined)");
    EXPECT_EQ(m_pView->GetSelectedSlot(), 1);
    // The size combos show no choice and the cells are disabled, matching the undefined slot.
    EXPECT_EQ(Access(m_pView).m_comboRows->currentIndex(), -1);
    EXPECT_EQ(Access(m_pView).m_comboColumns->currentIndex(), -1);
    EXPECT_FALSE(m_pView->Cell(1, 1)->isEnabled());
    EXPECT_TRUE(m_doc.IsModified()) << "the slot changed: closing must ask to save";
    EXPECT_FALSE(Enabled(ID_MATRIX_SETUNDEFINED));
    // The working copy is still 2 x 3, so commands enabled for a defined shape stay available.
    EXPECT_TRUE(Enabled(ID_OPERATIONS_FILLZERO)) << "the working copy keeps its counts";

    Run(ID_OPERATIONS_FILLZERO);
    // The fill covers the working copy's 2 x 3 area. Cell (3,1) lies outside it and stays
    // disabled.
    EXPECT_EQ(Grid(2, 3), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(m_pView->Cell(2, 3)->isEnabled());
    EXPECT_FALSE(m_pView->Cell(3, 1)->isEnabled());
}

TEST_F(CCommandTest, UpdateAndRestoreAreRoutedToTheForm)
{
    Load({{0, MatrixFromTexts({{"1"}})}}, 0);
    Type(1, 1, "2");
    // Restore reloads the stored 1 and discards the typed 2.
    EXPECT_TRUE(Run(IDC_RESTORE));
    EXPECT_EQ(CellText(1, 1), "1");
    Type(1, 1, "3");
    // Update stores the typed 3 into slot A, which is what marks the workbook modified.
    EXPECT_TRUE(Run(IDC_UPDATE));
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[0][0].m_num, 3);
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
