// The Analysis commands: each opens its result for the matrix in the grid in a
// window of its own, copies it, puts a matrix of it into the grid or a slot, and
// shows its steps; Solve takes B as Math takes its second matrix, Power takes K
// and runs off the window's thread. The grid and the workbook change only when
// a result is put there.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "commands/power_dialog.h"
#include "commands/solve_dialog.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/analysis_window.h"
#include "ui/command_table.h"
#include "ui/field_edit.h"
#include "ui/matrix_display.h"
#include "ui/steps_window.h"

namespace {

// Rank 2: the second row is twice the first.
CMatrix RankTwo()
{
    return MatrixFromTexts({ { "1", "2", "3" }, { "2", "4", "6" }, { "1", "1", "1" } });
}

// x + y + z = 6, x + 2y + 3z = 14, 2x + 3y + 4z = 20: the third is the sum of the others.
CMatrix ThreeEquations()
{
    return MatrixFromTexts({ { "1", "1", "1" }, { "1", "2", "3" }, { "2", "3", "4" } });
}

QStringList LabelTexts(QWidget* pWindow, const char* pszName)
{
    QStringList texts;
    for (QLabel* pLabel :
         pWindow->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>(QLatin1String(pszName)))
        texts.append(pLabel->text());
    return texts;
}

class CAnalysisTest : public CViewTest
{
protected:
    void TearDown() override
    {
        for (QWidget* pWindow : m_pView->findChildren<QDialog*>())
            pWindow->close();
        EXPECT_EQ(g_bOverflow, 0);
        CViewTest::TearDown();
    }

    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }
    bool Run(unsigned nId) { return RunCommand(Targets(), nId); }
    bool Enabled(unsigned nId) const { return IsCommandEnabled(Targets(), nId); }

    // The matrix as the working copy, shown in the grid, and stored in slot A.
    void Show(const CMatrix& m)
    {
        m_doc.m_matrix[0] = m;
        m_pView->RefreshListLine(0);
        Access(m_pView).m_work = m;
        m_pView->ShowMatrix(m);
    }
    void Store(int n, const CMatrix& m)
    {
        m_doc.m_matrix[n] = m;
        m_pView->RefreshListLine(n);
    }
    CAnalysisWindow* Window(unsigned nId) const
    {
        return m_pView->findChild<CAnalysisWindow*>(QStringLiteral("analysis%1").arg(nId));
    }
    CStepsWindow* Steps() const { return m_pView->findChild<CStepsWindow*>(); }

    // Solve with B from slot nSlot, chosen in its dialog (-1: OK without a choice).
    void RunSolve(int nSlot)
    {
        ExpectActiveModal([nSlot](QDialog* pDialog) {
            auto* pSolve = qobject_cast<CSolveDlg*>(pDialog);
            ASSERT_NE(pSolve, nullptr);
            pSolve->SourceBox()->setCurrentIndex(pSolve->SourceBox()->findData(nSlot));
            pSolve->accept();
        });
        Run(ID_ANALYSIS_SOLVE);
    }
    // Power with K typed into its dialog.
    void RunPower(const char* pszPower)
    {
        ExpectActiveModal([pszPower](QDialog* pDialog) {
            auto* pPower = qobject_cast<CPowerDlg*>(pDialog);
            ASSERT_NE(pPower, nullptr);
            pPower->PowerEdit()->setText(QString::fromLatin1(pszPower));
            pPower->accept();
        });
        Run(ID_ANALYSIS_POWER);
    }

    // A worker's result arrives through the event loop.
    template <class TWindow>
    static bool WaitDone(TWindow* pWindow)
    {
        QElapsedTimer timer;
        timer.start();
        while (pWindow->IsComputing() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !pWindow->IsComputing();
    }
};

TEST_F(CAnalysisTest, EachCommandShowsItsResultAndCopiesIt)
{
    const struct { unsigned nId; const char* pszTitle; const char* pszText; } cases[] = {
        { ID_ANALYSIS_RANK, "Rank and Nullity", "# rank = 2\n\n# nullity = 1 (3 columns less the rank)\n" },
        { ID_ANALYSIS_TRACE, "Trace", "6\n" },
        // x3 free: x1 = x3, x2 = -2 x3.
        { ID_ANALYSIS_NULLSPACE, "Null Space", "1\n-2\n1\n" },
        // The pivot columns of A itself.
        { ID_ANALYSIS_COLUMNSPACE, "Column Space", "1\t2\n2\t4\n1\t1\n" },
        { ID_ANALYSIS_ROWSPACE, "Row Space", "1\t0\t-1\n0\t1\t2\n" },
        // Row 2 is cleared by row 1, so row 3 is swapped up for the second pivot.
        { ID_ANALYSIS_LU, "LU Factorization",
          "# P A = L U\n\n# P, a permutation\n1\t0\t0\n0\t0\t1\n0\t1\t0\n\n"
          "# L, lower triangular with ones on the diagonal\n1\t0\t0\n1\t1\t0\n2\t0\t1\n\n"
          "# U, in row echelon form\n1\t2\t3\n0\t-1\t-2\n0\t0\t0\n" },
    };
    // Typed but not stored: the command reads the grid, which holds RankTwo.
    CMatrix stored = RankTwo();
    stored.m_elem[2][2] = Fraction(7);
    Show(stored);
    m_pView->Cell(3, 3)->setText(QStringLiteral("1"));
    for (const auto& c : cases) {
        ASSERT_TRUE(Enabled(c.nId)) << c.pszTitle;
        Run(c.nId);
        CAnalysisWindow* pWindow = Window(c.nId);
        ASSERT_NE(pWindow, nullptr) << c.pszTitle;
        EXPECT_TRUE(pWindow->isVisible());
        EXPECT_EQ(pWindow->windowTitle(), QString::fromLatin1(c.pszTitle));
        EXPECT_FALSE(pWindow->IsComputing());
        EXPECT_EQ(pWindow->GetText(), QString::fromLatin1(c.pszText)) << c.pszTitle;
        pWindow->OnCopyText();
        EXPECT_EQ(QApplication::clipboard()->text(), pWindow->GetText());
    }
    // One window per command, all open together.
    EXPECT_EQ(m_pView->findChildren<CAnalysisWindow*>().size(), 6);
    EXPECT_EQ(Window(ID_ANALYSIS_LU)->GetPartNames(), QStringList({ "P", "L", "U" }));
    EXPECT_EQ(LabelTexts(Window(ID_ANALYSIS_RANK), "title"),
              QStringList({ "rank = 2", "nullity = 1 (3 columns less the rank)" }));

    // LaTeX: statements in an align* block, a lone matrix as a bmatrix.
    EXPECT_EQ(Window(ID_ANALYSIS_RANK)->GetLatex(),
              QStringLiteral("\\begin{align*}\n\\operatorname{rank} A &= 2 \\\\\n\\operatorname{nullity} A &= 1\n"
                             "\\end{align*}\n"));
    EXPECT_EQ(Window(ID_ANALYSIS_TRACE)->GetLatex(),
              QStringLiteral("\\begin{align*}\n\\operatorname{tr} A &= 6\n\\end{align*}\n"));
    EXPECT_TRUE(Window(ID_ANALYSIS_NULLSPACE)->GetLatex().startsWith(QStringLiteral("\\begin{bmatrix}")));
    const QString strLu = Window(ID_ANALYSIS_LU)->GetLatex();
    EXPECT_TRUE(strLu.startsWith(QStringLiteral("\\begin{align*}\nP A &= L U \\\\\nP &= \\begin{bmatrix}")))
        << strLu.toStdString();
    Window(ID_ANALYSIS_LU)->OnCopyLatex();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/x-tex")), strLu.toUtf8());

    // Neither the grid, the working copy nor the workbook changed, and nobody was alerted.
    EXPECT_EQ(m_pView->Cell(3, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(Access(m_pView).m_work.m_elem[2][2].m_num, 7);
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[2][2].m_num, 7);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Running a command again replaces its window.
    QPointer<CAnalysisWindow> pOld = Window(ID_ANALYSIS_RANK);
    Run(ID_ANALYSIS_RANK);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
    EXPECT_EQ(m_pView->findChildren<CAnalysisWindow*>().size(), 6);
}

TEST_F(CAnalysisTest, ASubspaceOfOnlyZeroIsSaidInWords)
{
    const CMatrix identity = MatrixFromTexts({ { "1", "0" }, { "0", "1" } });
    const CMatrix zero = MatrixFromTexts({ { "0", "0", "0" }, { "0", "0", "0" } });
    const struct { CMatrix m; unsigned nId; const char* pszTitle; const char* pszLatex; } cases[] = {
        { identity, ID_ANALYSIS_NULLSPACE, "The null space is {0}: A x = 0 only for x = 0.",
          "\\operatorname{null} A &= \\{0\\}" },
        { zero, ID_ANALYSIS_COLUMNSPACE, "The column space is {0}: every entry of A is zero.",
          "\\operatorname{col} A &= \\{0\\}" },
        { zero, ID_ANALYSIS_ROWSPACE, "The row space is {0}: every entry of A is zero.",
          "\\operatorname{row} A &= \\{0\\}" },
    };
    for (const auto& c : cases) {
        Show(c.m);
        Run(c.nId);
        CAnalysisWindow* pWindow = Window(c.nId);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ QString::fromLatin1(c.pszTitle) });
        EXPECT_TRUE(LabelTexts(pWindow, "matrix").isEmpty());
        EXPECT_EQ(pWindow->GetText(), QStringLiteral("# ") + QString::fromLatin1(c.pszTitle) + QLatin1Char('\n'));
        EXPECT_TRUE(pWindow->GetLatex().contains(QString::fromLatin1(c.pszLatex))) << pWindow->GetLatex().toStdString();
        // Nothing to put anywhere.
        EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
        EXPECT_FALSE(pWindow->GetSlotButton()->isEnabled());
    }
}

TEST_F(CAnalysisTest, SolveSaysWhetherThereIsOneSolutionNoneOrInfinitelyMany)
{
    const char* const pszHeading = "# A X = B: A the matrix in the grid, B the stored matrix B\n\n";
    const struct { CMatrix a; CMatrix b; const char* pszText; QStringList parts; } cases[] = {
        { ThreeEquations(), MatrixFromTexts({ { "6" }, { "14" }, { "20" } }),
          "# Infinitely many solutions: rank A = 2, less than the 3 unknowns.\n\n"
          "# X0, a particular solution (every free variable 0)\n-2\n8\n0\n\n"
          "# N, a basis of the null space of A: its column v1\n1\n-2\n1\n\n"
          "# Every solution: X = X0 + t1 v1, for any number t1.\n",
          { "X0", "N" } },
        // 20 + 1: the third equation no longer agrees with the sum of the others.
        { ThreeEquations(), MatrixFromTexts({ { "6" }, { "14" }, { "21" } }),
          "# No solution: row 3 of the reduced [A|B] reads 0 = 1.\n", {} },
        // Two right-hand sides at once.
        { MatrixFromTexts({ { "2", "1" }, { "1", "1" } }), MatrixFromTexts({ { "3", "1" }, { "2", "0" } }),
          "# One solution X\n1\t1\n1\t-1\n", { "X" } },
        // x1 + x2 + x3 + x4 = 2 for two right-hand sides: X0 + N T, T any 3 x 2 matrix.
        { MatrixFromTexts({ { "1", "1", "1", "1" } }), MatrixFromTexts({ { "2", "4" } }),
          "# Infinitely many solutions: rank A = 1, less than the 4 unknowns.\n\n"
          "# X0, a particular solution (every free variable 0)\n2\t4\n0\t0\n0\t0\n0\t0\n\n"
          "# N, a basis of the null space of A: its columns v1 to v3\n-1\t-1\t-1\n1\t0\t0\n0\t1\t0\n0\t0\t1\n\n"
          "# Every solution: X = X0 + N T, for any 3 x 2 matrix T.\n",
          { "X0", "N" } },
    };
    for (const auto& c : cases) {
        Show(c.a);
        Store(1, c.b);
        RunSolve(1);
        CAnalysisWindow* pWindow = Window(ID_ANALYSIS_SOLVE);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("Solve A X = B"));
        EXPECT_EQ(pWindow->GetText(), QString::fromLatin1(pszHeading) + QString::fromLatin1(c.pszText));
        EXPECT_EQ(pWindow->GetPartNames(), c.parts);
    }
    // The general solution in LaTeX, as a student writes it.
    Show(ThreeEquations());
    Store(1, MatrixFromTexts({ { "6" }, { "14" }, { "20" } }));
    RunSolve(1);
    EXPECT_TRUE(Window(ID_ANALYSIS_SOLVE)->GetLatex().contains(QStringLiteral("X &= X_0 + t_1 v_1\n")));
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CAnalysisTest, SolveOffersTheStoredMatricesWithAsManyRowsAsA)
{
    Show(ThreeEquations());
    Store(1, MatrixFromTexts({ { "6" }, { "14" }, { "20" } }));
    Store(2, MatrixFromTexts({ { "1", "2" }, { "3", "4" } }));
    Store(3, MatrixFromTexts({ { "1", "0" }, { "0", "1" }, { "1", "1" } }));
    ExpectActiveModal([this](QDialog* pDialog) {
        auto* pSolve = qobject_cast<CSolveDlg*>(pDialog);
        ASSERT_NE(pSolve, nullptr);
        ExpectModalFrame(pSolve, true);
        QStringList items;
        for (int n = 0; n < pSolve->SourceBox()->count(); ++n)
            items.append(pSolve->SourceBox()->itemText(n));
        // A itself may be B, as Math offers Source 1 again; C has 2 rows.
        EXPECT_EQ(items, QStringList({ "A [3x3]", "B [3x1]", "D [3x2]" }));
        EXPECT_EQ(pSolve->SourceBox()->currentIndex(), -1);
        pSolve->findChild<QPushButton*>(QStringLiteral("IDC_HELP_SOLVE"))->click();
        EXPECT_EQ(m_helpRequests, std::vector<unsigned>{ HID_BASE_RESOURCE + IDD_SOLVE });
        pSolve->accept(); // OK without a choice
    });
    Run(ID_ANALYSIS_SOLVE);
    EXPECT_EQ(Window(ID_ANALYSIS_SOLVE), nullptr);
    ExpectActiveModal([](QDialog* pDialog) { pDialog->reject(); });
    Run(ID_ANALYSIS_SOLVE);
    EXPECT_EQ(Window(ID_ANALYSIS_SOLVE), nullptr);

    // No slot fits: the dialog says why its list is empty.
    Show(MatrixFromTexts({ { "1", "2", "3", "4" }, { "1", "2", "3", "4" }, { "1", "2", "3", "4" },
                           { "1", "2", "3", "4" } }));
    ExpectActiveModal([](QDialog* pDialog) {
        auto* pSolve = qobject_cast<CSolveDlg*>(pDialog);
        ASSERT_NE(pSolve, nullptr);
        EXPECT_EQ(pSolve->SourceBox()->count(), 1); // A, the grid's own slot
        pDialog->reject();
    });
    Run(ID_ANALYSIS_SOLVE);
    m_doc.m_matrix[0].SetUndefined();
    ExpectActiveModal([](QDialog* pDialog) {
        auto* pSolve = qobject_cast<CSolveDlg*>(pDialog);
        ASSERT_NE(pSolve, nullptr);
        EXPECT_EQ(pSolve->SourceBox()->count(), 0);
        QStringList texts;
        for (QLabel* pLabel : pSolve->findChildren<QLabel*>())
            texts.append(pLabel->text());
        EXPECT_TRUE(texts.contains(
            QStringLiteral("No stored matrix has as many rows as A (4): store B with Update first.")));
        pDialog->reject();
    });
    Run(ID_ANALYSIS_SOLVE);
    EXPECT_EQ(Window(ID_ANALYSIS_SOLVE), nullptr);
}

TEST_F(CAnalysisTest, AResultGoesIntoTheGridOrASlotWhenItFits)
{
    Show(RankTwo());
    Run(ID_ANALYSIS_NULLSPACE);
    CAnalysisWindow* pWindow = Window(ID_ANALYSIS_NULLSPACE);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(pWindow->GetSlotButton()->isEnabled());

    // Into slot C, as Clone stores: the grid keeps what it shows.
    pWindow->OnPutIntoSlot(2);
    EXPECT_EQ(m_doc.m_matrix[2].m_nRows, 3);
    EXPECT_EQ(m_doc.m_matrix[2].m_nCols, 1);
    EXPECT_EQ(m_doc.m_matrix[2].m_elem[1][0].m_num, -2);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_NE(Access(m_pView).m_listMatrices->item(2)->text().indexOf(QStringLiteral("[3x1]")), -1);
    EXPECT_EQ(m_pView->Cell(1, 2)->text(), QStringLiteral("2"));
    EXPECT_TRUE(pWindow->isVisible());

    // Into the grid: the window's work is done.
    QPointer<CAnalysisWindow> pGuard = pWindow;
    pWindow->GetPutButton()->click();
    EXPECT_EQ(m_pView->Cell(2, 1)->text(), QStringLiteral("-2"));
    EXPECT_FALSE(m_pView->Cell(1, 2)->isEnabled());
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 1);
    EXPECT_TRUE(pGuard.isNull() || !pGuard->isVisible());

    // LU: the Matrix list chooses which factor goes.
    Show(RankTwo());
    Run(ID_ANALYSIS_LU);
    Window(ID_ANALYSIS_LU)->ChoosePart(QStringLiteral("U"));
    Window(ID_ANALYSIS_LU)->GetPutButton()->click();
    EXPECT_EQ(m_pView->Cell(2, 2)->text(), QStringLiteral("-1"));
    EXPECT_EQ(m_pView->Cell(3, 3)->text(), QStringLiteral("0"));

    // Fibonacci numbers past 32 bits cannot go: the window says which entry.
    Show(MatrixFromTexts({ { "1", "1" }, { "1", "0" } }));
    RunPower("50");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    EXPECT_EQ(pWindow->GetText(), QStringLiteral("20365011074\t12586269025\n12586269025\t7778742049\n"));
    EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
    EXPECT_FALSE(pWindow->GetSlotButton()->isEnabled());
    const QLabel* pNote = nullptr;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        if (pLabel->text().startsWith(QStringLiteral("A^50 does not fit")))
            pNote = pLabel;
    ASSERT_NE(pNote, nullptr);
    EXPECT_TRUE(pNote->text().contains(QStringLiteral("entry (1, 1)")));
    pWindow->OnPutIntoSlot(3);
    EXPECT_FALSE(m_doc.m_matrix[3].IsDefined());
}

TEST_F(CAnalysisTest, PowerAsksForKAndComputesOffTheWindowsThread)
{
    const struct { const char* pszPower; const char* pszText; } cases[] = {
        { "3", "13\t8\n8\t5\n" },
        { "0", "1\t0\n0\t1\n" },
        // The inverse is [1 -1; -1 2].
        { "-2", "2\t-3\n-3\t5\n" },
        { "1", "2\t1\n1\t1\n" },
    };
    Show(MatrixFromTexts({ { "2", "1" }, { "1", "1" } }));
    for (const auto& c : cases) {
        RunPower(c.pszPower);
        CAnalysisWindow* pWindow = Window(ID_ANALYSIS_POWER);
        ASSERT_NE(pWindow, nullptr);
        // Nothing to copy or put before the worker is done.
        EXPECT_TRUE(pWindow->IsComputing());
        EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
        ASSERT_TRUE(WaitDone(pWindow));
        EXPECT_EQ(pWindow->GetText(), QString::fromLatin1(c.pszText)) << c.pszPower;
        EXPECT_TRUE(pWindow->GetPutButton()->isEnabled());
    }

    // The dialog offers the last K and takes whole numbers only.
    ExpectActiveModal([](QDialog* pDialog) {
        auto* pPower = qobject_cast<CPowerDlg*>(pDialog);
        ASSERT_NE(pPower, nullptr);
        ExpectModalFrame(pPower, true);
        EXPECT_EQ(pPower->PowerEdit()->text(), QStringLiteral("1"));
        for (const char* pszText : { "", "-", "1.5", "1e3", "x" }) {
            pPower->PowerEdit()->setText(QString::fromLatin1(pszText));
            EXPECT_FALSE(pPower->OkButton()->isEnabled()) << pszText;
        }
        pPower->accept(); // refused: the dialog stays
        EXPECT_TRUE(pPower->isVisible());
        pPower->PowerEdit()->clear();
        QTest::keyClicks(pPower->PowerEdit(), QStringLiteral("-1234567890123456789"));
        EXPECT_EQ(pPower->PowerEdit()->text(), QStringLiteral("-123456789012345678"));
        EXPECT_TRUE(pPower->OkButton()->isEnabled());
        pDialog->reject();
    });
    Run(ID_ANALYSIS_POWER);

    // A singular matrix has no negative power: said in the window, no message box.
    Show(MatrixFromTexts({ { "1", "2" }, { "2", "4" } }));
    RunPower("-1");
    CAnalysisWindow* pWindow = Window(ID_ANALYSIS_POWER);
    EXPECT_FALSE(pWindow->IsComputing());
    EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ "A is singular: it has no inverse, so no power -1." });
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Too large: refused, not computed for ever.
    Show(MatrixFromTexts({ { "2" } }));
    RunPower("2000000");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ "A^2000000 is too large: its entries would pass 1048576 bits." });

    // Entries of thousands of digits are shown shortened and copied whole.
    Show(MatrixFromTexts({ { "1", "1" }, { "1", "0" } }));
    RunPower("10000");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    const QString strShown = LabelTexts(pWindow, "matrix").join(QString());
    EXPECT_TRUE(strShown.contains(QStringLiteral("characters]"))) << strShown.left(200).toStdString();
    const QString strFirst = pWindow->GetText().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(strFirst.size(), 2090); // F(10001)
    EXPECT_TRUE(strShown.startsWith(QStringLiteral("| ") + strFirst.left(20)));
    EXPECT_LT(strShown.size(), 2 * CAnalysis::kShownEntryMax);

    // Closed while computing: the result is dropped.
    RunPower("20000");
    pWindow = Window(ID_ANALYSIS_POWER);
    EXPECT_TRUE(pWindow->IsComputing());
    pWindow->close();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Window(ID_ANALYSIS_POWER), nullptr);
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CAnalysisTest, FloatingPointResultsSayTheTolerance)
{
    Show(MatrixFromTexts({ { "1.5", "3" }, { "1", "2" } }));
    Run(ID_ANALYSIS_RANK);
    const QStringList titles = LabelTexts(Window(ID_ANALYSIS_RANK), "title");
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0], QStringLiteral("rank = 1"));
    EXPECT_TRUE(titles[2].startsWith(QStringLiteral("In floating point: singular values at most ")));

    Show(MatrixFromTexts({ { "1.0", "1" }, { "1", "1" } }));
    Store(1, MatrixFromTexts({ { "1" }, { "2" } }));
    RunSolve(1);
    EXPECT_TRUE(LabelTexts(Window(ID_ANALYSIS_SOLVE), "title")
                    .contains(QStringLiteral("No solution: rank A = 1 but rank [A|B] = 2.")));
}

TEST_F(CAnalysisTest, ShowStepsFollowsTheResultWindow)
{
    Show(ThreeEquations());
    Store(1, MatrixFromTexts({ { "6" }, { "14" }, { "20" } }));
    RunSolve(1);
    for (QPushButton* pButton : Window(ID_ANALYSIS_SOLVE)->findChildren<QPushButton*>())
        if (pButton->text() == QStringLiteral("Show &Steps"))
            pButton->click();
    CStepsWindow* pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Solve);
    EXPECT_EQ(pSteps->GetSlotB(), 1);
    const QStringList titles = LabelTexts(pSteps, "title");
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.front(), QStringLiteral("start: [A|B], B from column 4"));
    EXPECT_TRUE(titles.contains(QStringLiteral("result")));
    EXPECT_EQ(titles.back(), QStringLiteral("Every solution: X = X0 + t1 v1, for any number t1."));
    // The bar before B.
    EXPECT_EQ(LabelTexts(pSteps, "matrix").front(),
              QStringLiteral("| 1  1  1 |  6 |\n| 1  2  3 | 14 |\n| 2  3  4 | 20 |"));
    EXPECT_TRUE(pSteps->GetText().startsWith(QStringLiteral("# start: [A|B], B from column 4\n1\t1\t1\t6\n")));
    EXPECT_TRUE(pSteps->GetText().endsWith(QStringLiteral("\n# Every solution: X = X0 + t1 v1, for any number t1.\n")));
    EXPECT_TRUE(pSteps->GetLatex().contains(QStringLiteral("\\begin{array}{ccc|c}")));

    // Power in the same window: K beside it, the steps found on the worker.
    pSteps->SetPower(3);
    pSteps->SetOperation(CStepsWindow::Power);
    EXPECT_TRUE(pSteps->IsComputing());
    ASSERT_TRUE(WaitDone(pSteps));
    EXPECT_EQ(LabelTexts(pSteps, "title"),
              QStringList({ "A^2 = A^1 A^1", "A^3 = A^1 A^2", "result", "A^3" }));

    // Show Steps from the menu keeps the operation and its K.
    Show(MatrixFromTexts({ { "1", "1" }, { "0", "1" } }));
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Power);
    ASSERT_TRUE(WaitDone(pSteps));
    EXPECT_TRUE(pSteps->GetText().endsWith(QStringLiteral("# A^3\n1\t3\n0\t1\n"))) << pSteps->GetText().toStdString();

    // A 2 x 3 has no trace or power; no stored matrix has 2 rows for Solve.
    Show(MatrixFromTexts({ { "1", "2", "3" }, { "4", "5", "6" } }));
    m_doc.m_matrix[0].SetUndefined();
    Store(1, CMatrix());
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pSteps = Steps();
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::RowCanonical);
    auto* pModel = qobject_cast<QStandardItemModel*>(pSteps->findChild<QComboBox*>()->model());
    for (int n : { CStepsWindow::Trace, CStepsWindow::Power, CStepsWindow::Solve })
        EXPECT_FALSE(pModel->item(n)->isEnabled()) << n;
    pSteps->SetOperation(CStepsWindow::Lu);
    EXPECT_TRUE(LabelTexts(pSteps, "matrix").join(QString()).contains(QStringLiteral("L: ")));
    EXPECT_TRUE(m_alerts.m_events.empty());
}

} // namespace
