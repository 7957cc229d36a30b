// Show Steps: the window opens for the matrix in the grid, shows each step,
// copies text and LaTeX, and changes neither the grid nor the workbook.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>

#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/field_edit.h"
#include "ui/matrix_display.h"
#include "ui/steps_window.h"

namespace {

bool SameMatrixForTest(const CMatrix& a, const CMatrix& b)
{
    bool bSame = a.m_nRows == b.m_nRows && a.m_nCols == b.m_nCols && a.m_strDescription == b.m_strDescription;
    for (int i = 0; i < CMatrix::kMaxSize; ++i)
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            bSame = bSame && IdenticalElements(a.m_elem[i][j], b.m_elem[i][j]);
    return bSame;
}

class CStepsWindowTest : public CViewTest
{
protected:
    // The matrix as the working copy, shown in the grid.
    void Show(const CMatrix& m)
    {
        Access(m_pView).m_work = m;
        m_pView->ShowMatrix(m);
    }
    CStepsWindow* Window() const { return m_pView->findChild<CStepsWindow*>(); }
    QStringList Titles() const
    {
        QStringList titles;
        for (QLabel* pLabel : Window()->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>(QStringLiteral("title")))
            titles.append(pLabel->text());
        return titles;
    }
    void Click(const QString& strText) const
    {
        for (QPushButton* pButton : Window()->findChildren<QPushButton*>())
            if (pButton->text() == strText) {
                pButton->click();
                return;
            }
        ADD_FAILURE() << "no button " << strText.toStdString();
    }
};

TEST_F(CStepsWindowTest, ShowsTheStepsOfTheGridAndCopiesThem)
{
    Show(MatrixFromTexts({ { "0", "0", "1" }, { "0", "2", "3" }, { "4", "5", "6" } }));
    // Typed but not stored: the steps are those of the grid.
    m_pView->Cell(3, 3)->setText(QStringLiteral("7"));
    const CMatrix work = Access(m_pView).m_work;
    const CMatrix slot = m_doc.m_matrix[0];

    ASSERT_TRUE(RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->GetOperation(), CStepsWindow::RowCanonical);
    // Titled as a textbook writes them.
    EXPECT_EQ(Titles(), QStringList({ QStringLiteral("start"), QStringLiteral("R\u2081 \u2194 R\u2083"),
                                      QStringLiteral("R\u2081 \u2190 (1/4)R\u2081"),
                                      QStringLiteral("R\u2082 \u2190 (1/2)R\u2082"),
                                      QStringLiteral("R\u2082 \u2190 R\u2082 \u2212 (3/2)R\u2083"),
                                      QStringLiteral("R\u2081 \u2190 R\u2081 \u2212 (7/4)R\u2083"),
                                      QStringLiteral("R\u2081 \u2190 R\u2081 \u2212 (5/4)R\u2082"),
                                      QStringLiteral("result") }));

    Click(QStringLiteral("Copy as &Text"));
    const QString strText = QApplication::clipboard()->text();
    EXPECT_TRUE(strText.startsWith(QStringLiteral("# start\n0\t0\t1\n0\t2\t3\n4\t5\t7\n\n# R1 <-> R3\n")));
    EXPECT_TRUE(strText.endsWith(QStringLiteral("\n\n# result\n1\t0\t0\n0\t1\t0\n0\t0\t1\n")));
    Click(QStringLiteral("Copy as &LaTeX"));
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(pData->text().startsWith(QStringLiteral("\\begin{align*}\n")));
    EXPECT_TRUE(pData->text().contains(QStringLiteral("\\xrightarrow{R_2 \\leftarrow R_2 - \\tfrac{3}{2} R_3}")));
    EXPECT_EQ(pData->data(QStringLiteral("text/x-tex")), pData->text().toUtf8());

    // Another operation, chosen in the window.
    Window()->findChild<QComboBox*>()->setCurrentIndex(CStepsWindow::Determinant);
    EXPECT_EQ(Titles(), QStringList({ QStringLiteral("start"), QStringLiteral("det M1,1 = (2)(7) - (5)(3) = -1"),
                                      QStringLiteral("det M1,2 = (0)(7) - (4)(3) = -12"),
                                      QStringLiteral("det M1,3 = (0)(5) - (4)(2) = -8"),
                                      QStringLiteral("det = (0)(-1) - (0)(-12) + (1)(-8) = -8"),
                                      QStringLiteral("result") }));

    // Neither the grid, the working copy nor the workbook changed.
    EXPECT_EQ(m_pView->Cell(3, 3)->text(), QStringLiteral("7"));
    EXPECT_TRUE(SameMatrixForTest(work, Access(m_pView).m_work));
    EXPECT_TRUE(SameMatrixForTest(slot, m_doc.m_matrix[0]));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_alerts.m_events.empty());

    // A second Show Steps replaces the window and keeps the operation.
    QPointer<CStepsWindow> pFirst = Window();
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetOperation(), CStepsWindow::Determinant);
    Window()->close();
}

TEST_F(CStepsWindowTest, SingularAndOverflowAreToldInTheWindow)
{
    Show(MatrixFromTexts({ { "1", "2" }, { "2", "4" } }));
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    ASSERT_NE(Window(), nullptr);
    Window()->SetOperation(CStepsWindow::Inverse);
    EXPECT_EQ(Titles(), QStringList({ QStringLiteral("start"), QStringLiteral("det = 0"),
                                      QStringLiteral("det = 0: the matrix is singular and has no inverse"),
                                      QString::fromLatin1(LoadString(IDS_SINGULAR)) }));
    // No message box over the window, and the flag the commands test is left alone.
    EXPECT_TRUE(m_alerts.m_events.empty());

    EXPECT_FALSE(Window()->findChild<QLabel*>(QStringLiteral("overflow"))->isVisibleTo(Window()));

    // Where the command overflows, the steps are exact and the top says where
    // the 32-bit fractions fail.
    Show(MatrixFromTexts({ { "65536", "0" }, { "0", "65536" } }));
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    EXPECT_EQ(Window()->GetOperation(), CStepsWindow::Inverse);
    const QLabel* pOverflow = Window()->findChild<QLabel*>(QStringLiteral("overflow"));
    EXPECT_TRUE(pOverflow->isVisibleTo(Window()));
    EXPECT_TRUE(pOverflow->text().contains(QStringLiteral("from step 1 on (det = 4294967296)"))) << pOverflow->text().toStdString();
    EXPECT_EQ(Titles().back(), QStringLiteral("result"));
    EXPECT_TRUE(Window()->GetText().endsWith(QStringLiteral("# result\n1/65536\t0\n0\t1/65536\n")));
    EXPECT_EQ(g_bOverflow, 0);
    EXPECT_TRUE(m_alerts.m_events.empty());

    // A matrix that is not square offers the reductions only.
    Show(MatrixFromTexts({ { "1", "2", "3" } }));
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    EXPECT_EQ(Window()->GetOperation(), CStepsWindow::RowCanonical);
    Window()->close();
}

// Entries -9..9 whose Row Canonical Reduce overflows 32 bits midway: every step
// shown is exact, the last is the identity (the matrix is nonsingular), and the
// top names the step where the 32-bit fractions go wrong.
TEST_F(CStepsWindowTest, AnEightByEightWhoseReductionOverflowsShowsExactSteps)
{
    Show(OverflowingEightByEight());
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    ASSERT_NE(Window(), nullptr);
    Window()->SetOperation(CStepsWindow::RowCanonical);
    const QLabel* pOverflow = Window()->findChild<QLabel*>(QStringLiteral("overflow"));
    EXPECT_TRUE(pOverflow->isVisibleTo(Window()));
    EXPECT_TRUE(pOverflow->text().contains(
        QStringLiteral("from step 26 on (R7 \u2190 R7 + (-15021/102826) R6)"))) << pOverflow->text().toStdString();
    // The named step is shown, and the result is the identity.
    EXPECT_TRUE(Titles().contains(QStringLiteral("R\u2087 \u2190 R\u2087 \u2212 (15021/102826)R\u2086")));
    QString strIdentity;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            strIdentity += QLatin1String(i == j ? "1" : "0") + QLatin1String(j < 7 ? "\t" : "\n");
    EXPECT_TRUE(Window()->GetText().endsWith(QStringLiteral("# result\n") + strIdentity));
    EXPECT_EQ(g_bOverflow, 0);
    EXPECT_TRUE(m_alerts.m_events.empty());
    Window()->close();
}

// Each row operation says why it was chosen and marks the entries it changed;
// the determinant is also offered by row reduction and along the line with the
// most zeros, for square matrices only.
TEST_F(CStepsWindowTest, StepsSayWhyAndMarkWhatChangedAndTheDeterminantHasThreeWays)
{
    Show(MatrixFromTexts({ { "2", "1", "0" }, { "4", "3", "0" }, { "1", "5", "7" } }));
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    ASSERT_NE(Window(), nullptr);
    Window()->SetOperation(CStepsWindow::RowEchelon);
    auto* pPage = Window()->findChild<CMatrixDisplay*>()->widget();
    QStringList notes;
    for (QLabel* pLabel : pPage->findChildren<QLabel*>(QStringLiteral("note")))
        notes.append(pLabel->text());
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_TRUE(notes.front().contains(QStringLiteral("column 1"))) << notes.front().toStdString();
    // R2 <- R2 - 2 R1 changes row 2's first two entries only: 0 stays 0.
    const QList<QLabel*> matrices = pPage->findChildren<QLabel*>(QStringLiteral("matrix"));
    ASSERT_GE(matrices.size(), 2);
    EXPECT_EQ(matrices[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(matrices[1]->text().count(QStringLiteral("<b><u>")), 2) << matrices[1]->text().toStdString();
    EXPECT_TRUE(matrices[1]->text().contains(QStringLiteral("<b><u>0</u></b>  <b><u>1</u></b>  0 |")))
        << matrices[1]->text().toStdString();

    Window()->SetOperation(CStepsWindow::DeterminantByRows);
    EXPECT_TRUE(Window()->GetText().endsWith(QStringLiteral("# result\n14\n"))) << Window()->GetText().toStdString();
    Window()->SetOperation(CStepsWindow::DeterminantAlongLine);
    EXPECT_TRUE(Window()->GetText().contains(QStringLiteral("column 3"))) << Window()->GetText().toStdString();
    EXPECT_TRUE(Window()->GetText().endsWith(QStringLiteral("# result\n14\n")));

    Show(MatrixFromTexts({ { "1", "2", "3" }, { "4", "5", "6" } }));
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    auto* pModel = qobject_cast<QStandardItemModel*>(Window()->findChild<QComboBox*>()->model());
    ASSERT_NE(pModel, nullptr);
    for (int n : { CStepsWindow::Determinant, CStepsWindow::DeterminantByRows, CStepsWindow::DeterminantAlongLine })
        EXPECT_FALSE(pModel->item(n)->isEnabled()) << n;
    Window()->close();
}

} // namespace
