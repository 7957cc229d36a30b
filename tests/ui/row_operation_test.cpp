// Row Operation: the student's own row operations applied to the grid, refused
// with a reason when they are not elementary, each one Undo, and kept as the
// student's steps with the echelon forms and the determinant's running factor.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "commands/row_operation_dialog.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/field_edit.h"
#include "ui/matrix_display.h"
#include "ui/own_steps_window.h"

namespace {

class CRowOperationTest : public CViewTest
{
protected:
    // Only the third target, the view, is given; the first two are null.
    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }
    // Sets both the view's working copy and the shown cells, so the two agree before an operation
    // is applied.
    void Show(const CMatrix& m)
    {
        Access(m_pView).m_work = m;
        m_pView->ShowMatrix(m);
    }
    // The grid's texts, row by row.
    QList<QStringList> Grid() const
    {
        QList<QStringList> rows;
        const CMatrix& m = m_pView->GetWorkingCopy();
        for (int r = 1; r <= m.m_nRows; ++r) {
            QStringList row;
            for (int c = 1; c <= m.m_nCols; ++c)
                row.append(m_pView->Cell(r, c)->text());
            rows.append(row);
        }
        return rows;
    }
    // Returns null until the steps window has been opened.
    COwnStepsWindow* StepsWindow() const { return m_pView->findChild<COwnStepsWindow*>(); }
    // Titles assumes the steps window exists and reads the block titles in the order its display
    // lays them out.
    QStringList Titles() const
    {
        QStringList titles;
        for (QLabel* pLabel :
             StepsWindow()->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>(QStringLiteral("title")))
            titles.append(pLabel->text());
        return titles;
    }
};

const CMatrix kThree = MatrixFromTexts({ { "1", "2", "3" }, { "2", "4", "1" }, { "4", "5", "6" } });

// An empty returned reason means the operation was accepted. For example, "r2<-r2-2r1" gives
// (2,4,1) − 2(1,2,3) = (0,0,−5), and "R3 <- R3 + (-3/2) R2" gives (4,5,6) − (3/2)(2,4,1) =
// (1,−1,9/2).
TEST_F(CRowOperationTest, EachWrittenFormChangesExactlyItsRow)
{
    const struct
    {
        const char* pszText;
        QList<QStringList> grid;
    } cases[] = {
        { "R1 <-> R3", { { "4", "5", "6" }, { "2", "4", "1" }, { "1", "2", "3" } } },
        { "R2 <- (1/2) R2", { { "1", "2", "3" }, { "1", "2", "1/2" }, { "4", "5", "6" } } },
        { "R2 <- R2 / 2", { { "1", "2", "3" }, { "1", "2", "1/2" }, { "4", "5", "6" } } },
        { "R3 <- R3 - 3 R1", { { "1", "2", "3" }, { "2", "4", "1" }, { "1", "-1", "-3" } } },
        { "R3 <- R3 + (-3/2) R2", { { "1", "2", "3" }, { "2", "4", "1" }, { "1", "-1", "9/2" } } },
        { "r2<-r2-2r1", { { "1", "2", "3" }, { "0", "0", "-5" }, { "4", "5", "6" } } },
        { "R\u2083 \u2190 R\u2083 \u2212 4R\u2081", { { "1", "2", "3" }, { "2", "4", "1" }, { "0", "-3", "-6" } } },
    };
    for (const auto& c : cases) {
        Show(kThree);
        EXPECT_EQ(m_pView->ApplyRowOperationText(QString::fromUtf8(c.pszText)), QString()) << c.pszText;
        EXPECT_EQ(Grid(), c.grid) << c.pszText;
        // The count stays at 1 across the loop, so showing kThree again each time starts the steps
        // afresh.
        EXPECT_EQ(m_pView->GetOwnSteps().m_ops.size(), 1u) << c.pszText;
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Each refusal must return a reason containing the expected phrase, leave the grid exactly as
// kThree and record no step.
TEST_F(CRowOperationTest, WhatIsNotElementaryIsRefusedWithItsReasonAndChangesNothing)
{
    const struct
    {
        const char* pszText;
        const char* pszReason; // a part of the reason
    } cases[] = {
        { "R2 <- 0 R2", "by 0" },
        { "R2 <- R2 / 0", "by 0" },
        { "R1 <- R1 + 2 R1", "to itself" },
        { "R4 <-> R1", "no row 4" },
        { "R1 <- R2", "replaces a row" },
        { "swap 1 and 2", "expected a row" },
    };
    for (const auto& c : cases) {
        Show(kThree);
        const QString strWhy = m_pView->ApplyRowOperationText(QString::fromUtf8(c.pszText));
        EXPECT_TRUE(strWhy.contains(QString::fromUtf8(c.pszReason))) << c.pszText << ": " << strWhy.toStdString();
        EXPECT_EQ(Grid(), QList<QStringList>({ { "1", "2", "3" }, { "2", "4", "1" }, { "4", "5", "6" } }));
        EXPECT_TRUE(m_pView->GetOwnSteps().IsEmpty());
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CRowOperationTest, AnOverflowWarnsAndLeavesTheGridAsItWas)
{
    // 2147483647 is the largest 32-bit int, so doubling row 1 overflows.
    Show(MatrixFromTexts({ { "2147483647", "1" }, { "1", "1" } }));
    const QString strWhy = m_pView->ApplyRowOperationText(QStringLiteral("R1 <- 2 R1"));
    EXPECT_FALSE(strWhy.isEmpty());
    // The beep comes before the overflow message, and the test checks them in that order.
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>({ "beep", LoadString(IDS_OVERFLOW) }));
    EXPECT_EQ(Grid(), QList<QStringList>({ { "2147483647", "1" }, { "1", "1" } }));
    EXPECT_TRUE(m_pView->GetOwnSteps().IsEmpty());
    // The overflow flag is expected to be cleared again, so it does not carry over into the next
    // operation.
    EXPECT_EQ(g_bOverflow, 0);
}

TEST_F(CRowOperationTest, EachOperationIsOneUndoUntilACellIsTypedIn)
{
    Show(kThree);
    ASSERT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R2 <- R2 - 2 R1")), QString());
    ASSERT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R2 <-> R3")), QString());
    const QList<QStringList> afterFirst = { { "1", "2", "3" }, { "0", "0", "-5" }, { "4", "5", "6" } };

    // Typing in the description is undone there first.
    QLineEdit* pDescription = Access(m_pView).m_editDescription;
    pDescription->setFocus();
    QTest::keyClicks(pDescription, QStringLiteral("x"));
    // With the description focused, Undo undoes the typing there and leaves both recorded
    // operations in place.
    RunCommand(Targets(), ID_EDIT_UNDO);
    EXPECT_EQ(pDescription->text(), QString());
    EXPECT_EQ(m_pView->GetOwnSteps().m_ops.size(), 2u);

    ASSERT_TRUE(IsCommandEnabled(Targets(), ID_EDIT_UNDO));
    // Each Undo then takes back one operation and drops its step, newest first.
    ASSERT_TRUE(RunCommand(Targets(), ID_EDIT_UNDO));
    EXPECT_EQ(Grid(), afterFirst);
    EXPECT_EQ(m_pView->GetOwnSteps().m_ops.size(), 1u);
    ASSERT_TRUE(RunCommand(Targets(), ID_EDIT_UNDO));
    EXPECT_EQ(Grid(), QList<QStringList>({ { "1", "2", "3" }, { "2", "4", "1" }, { "4", "5", "6" } }));
    EXPECT_TRUE(m_pView->GetOwnSteps().IsEmpty());

    // Typed in a cell: Undo is the cell's own, and the next operation starts new steps from the grid.
    ASSERT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R1 <-> R2")), QString());
    m_pView->Cell(1, 1)->setFocus();
    m_pView->Cell(1, 1)->selectAll();
    // After R1 <-> R2, Cell(1, 1) holds "2"; the "7" replaces it.
    QTest::keyClicks(m_pView->Cell(1, 1), QStringLiteral("7"));
    RunCommand(Targets(), ID_EDIT_UNDO);
    // Undo restores the cell's "2" while row 2 still starts with "1", showing that Undo reverted
    // the typing but not the swap.
    EXPECT_EQ(m_pView->Cell(1, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(m_pView->Cell(2, 1)->text(), QStringLiteral("1"));
    QTest::keyClicks(m_pView->Cell(1, 1), QStringLiteral("9"));
    ASSERT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R1 <- R1 / 3")), QString());
    EXPECT_EQ(m_pView->GetOwnSteps().m_ops.size(), 1u);
    // The new steps start from the grid as typed, so the start matrix holds the 9.
    EXPECT_EQ(m_pView->GetOwnSteps().m_start.m_elem[0][0].m_num, 9);
}

TEST_F(CRowOperationTest, TheStudentsStepsSayTheFormsAndTheDeterminantFactor)
{
    // det = 0·(8−4) − 2·(8−2) + 4·(4−2) = −4. The swap makes the factor −1, and halving row 2
    // makes it −1/2. The grid ends at (1,1,1), (0,1,2), (0,0,2), whose determinant is 2.
    Show(MatrixFromTexts({ { "0", "2", "4" }, { "1", "1", "1" }, { "2", "4", "8" } }));
    const CElement detStart = m_pView->GetWorkingCopy().Determinant();
    ASSERT_TRUE(RunCommand(Targets(), ID_OPERATIONS_OWNSTEPS));
    ASSERT_NE(StepsWindow(), nullptr);
    EXPECT_TRUE(StepsWindow()->GetText().isEmpty());

    for (const char* pszText : { "R1 <-> R2", "R3 <- R3 - 2 R1", "R2 <- (1/2) R2", "R3 <- R3 - 2 R2" })
        ASSERT_EQ(m_pView->ApplyRowOperationText(QString::fromLatin1(pszText)), QString()) << pszText;
    EXPECT_TRUE(StepsWindow()->GetStatus().contains(QStringLiteral("row echelon form, not yet reduced")));
    EXPECT_TRUE(StepsWindow()->GetStatus().contains(QStringLiteral("factor so far is -1/2")));
    EXPECT_EQ(Titles(), QStringList({ QStringLiteral("start"), QStringLiteral("R\u2081 \u2194 R\u2082"),
                                      QStringLiteral("R\u2083 \u2190 R\u2083 \u2212 2R\u2081"),
                                      QStringLiteral("R\u2082 \u2190 (1/2)R\u2082"),
                                      QStringLiteral("R\u2083 \u2190 R\u2083 \u2212 2R\u2082") }));
    // det(start) = det(grid) / factor, exactly.
    const CElement detNow = m_pView->GetWorkingCopy().Determinant();
    // 2 × (−2) = −4, which equals detStart.
    EXPECT_TRUE(IdenticalElements(detStart, detNow * CElement::MakeFraction(-2)));

    // These four steps reduce the grid to the identity, giving eight operations in all.
    for (const char* pszText : { "R3 <- (1/2) R3", "R2 <- R2 - 2 R3", "R1 <- R1 - R3", "R1 <- R1 - R2" })
        ASSERT_EQ(m_pView->ApplyRowOperationText(QString::fromLatin1(pszText)), QString()) << pszText;
    EXPECT_TRUE(StepsWindow()->GetStatus().startsWith(QStringLiteral("The grid is in reduced row echelon form.")));
    EXPECT_EQ(m_pView->Cell(1, 1)->text(), QStringLiteral("1"));
    EXPECT_TRUE(m_pView->Cell(3, 3)->text() == QStringLiteral("1"));
    EXPECT_TRUE(Access(m_pView).m_strNote.startsWith(QStringLiteral("The grid is in reduced row echelon form.")));

    const QString strText = StepsWindow()->GetText();
    // The plain text puts each block under "# title", with rows of tab-separated entries and a
    // blank line between blocks.
    EXPECT_TRUE(strText.startsWith(QStringLiteral("# start\n0\t2\t4\n1\t1\t1\n2\t4\t8\n\n# R1 <-> R2\n")));
    // A subtraction is written in the plain text as adding a negative factor.
    EXPECT_TRUE(strText.contains(QStringLiteral("# R3 <- R3 + (-2) R1\n")));
    EXPECT_TRUE(StepsWindow()->GetLatex().contains(QStringLiteral("R_1 \\leftrightarrow R_2")));

    // Update stores the same matrix and keeps them; another matrix in the grid ends them.
    m_pView->OnMatrixUpdate();
    EXPECT_EQ(m_pView->GetOwnSteps().m_ops.size(), 8u);
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[2][2].m_num, 1);
    RunCommand(Targets(), ID_OPERATIONS_TRANSPOSE);
    // Transpose clears the steps, leaving only the start block in the window.
    EXPECT_TRUE(m_pView->GetOwnSteps().IsEmpty());
    EXPECT_EQ(Titles().size(), 1);
}

TEST_F(CRowOperationTest, TheDialogKeepsARefusedTextWithItsReasonAndAppliesTheCorrectedOne)
{
    Show(kThree);
    ExpectModal([](QDialog* pDialog) {
        auto* pDlg = qobject_cast<CRowOperationDlg*>(pDialog);
        ASSERT_NE(pDlg, nullptr);
        // The pickers write the text a student would type.
        pDlg->KindCombo()->setCurrentIndex(0);
        pDlg->RowCombo()->setCurrentIndex(0);
        pDlg->OtherCombo()->setCurrentIndex(2);
        EXPECT_EQ(pDlg->OperationEdit()->text(), QStringLiteral("R1 <-> R3"));
        pDlg->KindCombo()->setCurrentIndex(1);
        pDlg->FactorEdit()->setText(QStringLiteral("0"));
        // setText does not emit textEdited, which Qt sends only for user edits, so the test emits
        // it to make the dialog rewrite the operation text.
        emit pDlg->FactorEdit()->textEdited(QStringLiteral("0"));
        EXPECT_EQ(pDlg->OperationEdit()->text(), QStringLiteral("R1 <- (0) R1"));
        // Accepting a refused text keeps the dialog open with the reason shown, and the text stays
        // for the student to correct.
        pDlg->accept();
        EXPECT_TRUE(pDlg->isVisible());
        EXPECT_TRUE(pDlg->ReasonLabel()->text().contains(QStringLiteral("by 0")));
        pDlg->OperationEdit()->setText(QStringLiteral("R3 <- R3 - 4 R1"));
        pDlg->accept();
        EXPECT_FALSE(pDlg->isVisible());
    });
    ASSERT_TRUE(RunCommand(Targets(), ID_OPERATIONS_ROWOPERATION));
    // Row 3 becomes (4,5,6) − 4(1,2,3) = (0,−3,−6).
    EXPECT_EQ(Grid(), QList<QStringList>({ { "1", "2", "3" }, { "2", "4", "1" }, { "0", "-3", "-6" } }));
}

} // namespace
