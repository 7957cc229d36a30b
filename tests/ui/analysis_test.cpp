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
#include <QTableWidget>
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
    // The second row is twice the first and the third is independent of it, so rank 2 and nullity
    // 1; the diagonal 1 + 4 + 1 gives the trace 6, and x1 + 2x2 + 3x3 = 0 with x1 + x2 + x3 = 0
    // gives x2 = -2x3 and x1 = x3, the null space vector (1, -2, 1) the cases expect.
    return MatrixFromTexts({ { "1", "2", "3" }, { "2", "4", "6" }, { "1", "1", "1" } });
}

// x + y + z = 6, x + 2y + 3z = 14, 2x + 3y + 4z = 20: the third is the sum of the others.
CMatrix ThreeEquations()
{
    // Row 3 is row 1 plus row 2, so rank 2; with B = (6, 14, 20), where 20 = 6 + 14, the system is
    // consistent, and setting x3 = 0 leaves x + y = 6, x + 2y = 14, so y = 8 and x = -2, the
    // particular solution (-2, 8, 0).
    return MatrixFromTexts({ { "1", "1", "1" }, { "1", "2", "3" }, { "2", "3", "4" } });
}

// The object names "title" and "matrix" are how the tests tell a heading label from a rendered
// matrix inside a result or steps window.
QStringList LabelTexts(QWidget* pWindow, const char* pszName)
{
    QStringList texts;
    // Only labels under the CMatrixDisplay's content widget are read, in the order findChildren
    // returns them; labels elsewhere in the window, such as notes beside the buttons, are not
    // included.
    for (QLabel* pLabel :
         pWindow->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>(QLatin1String(pszName)))
        texts.append(pLabel->text());
    // An empty list means the display holds no label of that name, as when a subspace is only {0}
    // and no matrix is drawn.
    return texts;
}

// Runs commands against the view that CViewTest builds, with m_doc as its workbook and m_alerts
// recording any message box.
class CAnalysisTest : public CViewTest
{
protected:
    // Result and steps windows are children of the view, so closing every QDialog child here ends
    // workers and windows before the view is torn down by the base class.
    void TearDown() override
    {
        for (QWidget* pWindow : m_pView->findChildren<QDialog*>())
            pWindow->close();
        // The global overflow flag must still be zero after each test, whatever the command
        // computed.
        EXPECT_EQ(g_bOverflow, 0);
        CViewTest::TearDown();
    }

    // Only the view is set among the targets, so each command here is routed to the view.
    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }
    // The return value is whatever RunCommand reports; most tests ignore it and check the window
    // instead.
    bool Run(unsigned nId) { return RunCommand(Targets(), nId); }
    // Uses the same targets as Run, so an enabled command is one Run would route.
    bool Enabled(unsigned nId) const { return IsCommandEnabled(Targets(), nId); }

    // The matrix as the working copy, shown in the grid, and stored in slot A.
    void Show(const CMatrix& m)
    {
        // Slot A is written before its list line is refreshed, so the list shows the new size; the
        // working copy and the grid are set after it so the three agree.
        m_doc.m_matrix[0] = m;
        m_pView->RefreshListLine(0);
        Access(m_pView).m_work = m;
        m_pView->ShowMatrix(m);
    }
    // Stores into slot n without touching the grid or the working copy, as a matrix saved with
    // Update earlier would sit.
    void Store(int n, const CMatrix& m)
    {
        m_doc.m_matrix[n] = m;
        m_pView->RefreshListLine(n);
    }
    CAnalysisWindow* Window(unsigned nId) const
    {
        // Each command's window carries the object name "analysis" followed by its command id, so
        // this finds at most the one window a command keeps; null means the command opened none.
        return m_pView->findChild<CAnalysisWindow*>(QStringLiteral("analysis%1").arg(nId));
    }
    // Returns the first steps window found; the tests flush deferred deletions after reopening it
    // so an old one is not returned.
    CStepsWindow* Steps() const { return m_pView->findChild<CStepsWindow*>(); }

    // An eigen command, run on the worker and waited for.
    CAnalysisWindow* RunEigen(unsigned nId)
    {
        // Eigen commands hand the work to a worker, so right after Run the window must report
        // computing and keep Put disabled until the result arrives.
        Run(nId);
        CAnalysisWindow* pWindow = Window(nId);
        if (!pWindow)
            return nullptr;
        EXPECT_TRUE(pWindow->IsComputing());
        EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
        // Null stands for either no window or a worker still running after the wait.
        return WaitDone(pWindow) ? pWindow : nullptr;
    }
    // The eigenvalues' table as the window shows it, hidden columns left out.
    static QList<QStringList> TableRows(const CAnalysisWindow* pWindow)
    {
        // The table is read only while it is visible to the window, which is checked on each row;
        // a hidden table, as for the characteristic polynomial, gives an empty list.
        const QTableWidget* pTable = pWindow->GetValuesTable();
        QList<QStringList> rows;
        for (int i = 0; pTable->isVisibleTo(pWindow) && i < pTable->rowCount(); ++i) {
            QStringList row;
            // Hidden columns are skipped, so a floating-point matrix, whose decimals column is
            // hidden beside values that already are decimals, yields rows of three cells instead
            // of four.
            for (int j = 0; j < pTable->columnCount(); ++j)
                if (!pTable->isColumnHidden(j))
                    row.append(pTable->item(i, j)->text());
            rows.append(row);
        }
        return rows;
    }

    // Solve with B from slot nSlot, chosen in its dialog (-1: OK without a choice).
    void RunSolve(int nSlot)
    {
        // The handler must be registered before Run, because the dialog is modal and Run only
        // returns once it closes.
        ExpectActiveModal([nSlot](QDialog* pDialog) {
            auto* pSolve = qobject_cast<CSolveDlg*>(pDialog);
            ASSERT_NE(pSolve, nullptr);
            // findData(-1) matches no item, so passing -1 selects index -1 and the dialog is
            // accepted with nothing chosen.
            pSolve->SourceBox()->setCurrentIndex(pSolve->SourceBox()->findData(nSlot));
            pSolve->accept();
        });
        Run(ID_ANALYSIS_SOLVE);
    }
    // Power with K typed into its dialog.
    void RunPower(const char* pszPower)
    {
        // Registered before Run for the same reason as in RunSolve; the text is set as if typed,
        // then the dialog accepted.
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
        // Polls the event loop in slices of 10 ms for up to 20 s, because the worker's result is
        // delivered as a queued event to this thread.
        QElapsedTimer timer;
        timer.start();
        while (pWindow->IsComputing() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // False when the worker is still running after the time limit, so callers can assert on
        // it.
        return !pWindow->IsComputing();
    }
};

TEST_F(CAnalysisTest, EachCommandShowsItsResultAndCopiesIt)
{
    // Each case pairs a command with its window title and with the text Copy places on the
    // clipboard, where headings start with "# " and matrices have tab-separated rows.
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
    // Slot A and the working copy get 7 at entry (3, 3) while the grid is then retyped to 1, so a
    // result matching RankTwo proves the commands read the grid and nothing else.
    stored.m_elem[2][2] = Fraction(7);
    Show(stored);
    // Cell indices are counted from 1, so Cell(3, 3) is m_elem[2][2].
    m_pView->Cell(3, 3)->setText(QStringLiteral("1"));
    for (const auto& c : cases) {
        ASSERT_TRUE(Enabled(c.nId)) << c.pszTitle;
        // Windows are not closed between cases, so each command adds its own window to those
        // already open.
        Run(c.nId);
        CAnalysisWindow* pWindow = Window(c.nId);
        ASSERT_NE(pWindow, nullptr) << c.pszTitle;
        EXPECT_TRUE(pWindow->isVisible());
        EXPECT_EQ(pWindow->windowTitle(), QString::fromLatin1(c.pszTitle));
        EXPECT_FALSE(pWindow->IsComputing());
        EXPECT_EQ(pWindow->GetText(), QString::fromLatin1(c.pszText)) << c.pszTitle;
        // Copy must put exactly the window's text on the clipboard, checked for every command.
        pWindow->OnCopyText();
        EXPECT_EQ(QApplication::clipboard()->text(), pWindow->GetText());
    }
    // One window per command, all open together.
    EXPECT_EQ(m_pView->findChildren<CAnalysisWindow*>().size(), 6);
    // The LU window offers its three factors by name, in the order the text lists them.
    EXPECT_EQ(Window(ID_ANALYSIS_LU)->GetPartNames(), QStringList({ "P", "L", "U" }));
    // Labels carry the headings without the "# " prefix the copied text adds.
    EXPECT_EQ(LabelTexts(Window(ID_ANALYSIS_RANK), "title"),
              QStringList({ "rank = 2", "nullity = 1 (3 columns less the rank)" }));

    // LaTeX: statements in an align* block, a lone matrix as a bmatrix.
    EXPECT_EQ(Window(ID_ANALYSIS_RANK)->GetLatex(),
              QStringLiteral("\\begin{align*}\n\\operatorname{rank} A &= 2 \\\\\n\\operatorname{nullity} A &= 1\n"
                             "\\end{align*}\n"));
    // Trace is a single statement, so its align* block has one line and no line break.
    EXPECT_EQ(Window(ID_ANALYSIS_TRACE)->GetLatex(),
              QStringLiteral("\\begin{align*}\n\\operatorname{tr} A &= 6\n\\end{align*}\n"));
    // The null space is a lone matrix, so its LaTeX is a bmatrix with no align* around it.
    EXPECT_TRUE(Window(ID_ANALYSIS_NULLSPACE)->GetLatex().startsWith(QStringLiteral("\\begin{bmatrix}")));
    const QString strLu = Window(ID_ANALYSIS_LU)->GetLatex();
    EXPECT_TRUE(strLu.startsWith(QStringLiteral("\\begin{align*}\nP A &= L U \\\\\nP &= \\begin{bmatrix}")))
        << strLu.toStdString();
    // The LaTeX copy goes on the clipboard as text/x-tex, UTF-8 encoded, byte for byte equal to
    // GetLatex.
    Window(ID_ANALYSIS_LU)->OnCopyLatex();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/x-tex")), strLu.toUtf8());

    // Neither the grid, the working copy nor the workbook changed, and nobody was alerted.
    EXPECT_EQ(m_pView->Cell(3, 3)->text(), QStringLiteral("1"));
    // The 7 stored before the grid was retyped is still there: no command wrote back into the
    // working copy or slot A.
    EXPECT_EQ(Access(m_pView).m_work.m_elem[2][2].m_num, 7);
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[2][2].m_num, 7);
    // Showing results alone never marks the workbook modified; only putting a result into a slot
    // does.
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Running a command again replaces its window.
    QPointer<CAnalysisWindow> pOld = Window(ID_ANALYSIS_RANK);
    Run(ID_ANALYSIS_RANK);
    // The old window is deleted through the deferred-delete queue, which is flushed here so the
    // QPointer can observe it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
    // The new Rank window took the old one's place, so the count stays at six.
    EXPECT_EQ(m_pView->findChildren<CAnalysisWindow*>().size(), 6);
}

// When a subspace is only the zero vector there is no basis matrix to draw, so the window states
// the fact in words instead.
TEST_F(CAnalysisTest, ASubspaceOfOnlyZeroIsSaidInWords)
{
    // The identity has only x = 0 in its null space, and the all-zero 2 x 3 matrix has column and
    // row spaces of only zero.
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
    // Each case runs on a freshly shown matrix, so the window named by the command is the one just
    // opened or replaced.
    for (const auto& c : cases) {
        Show(c.m);
        Run(c.nId);
        CAnalysisWindow* pWindow = Window(c.nId);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ QString::fromLatin1(c.pszTitle) });
        EXPECT_TRUE(LabelTexts(pWindow, "matrix").isEmpty());
        // The copied text holds the sentence alone, with the usual "# " and a final newline.
        EXPECT_EQ(pWindow->GetText(), QStringLiteral("# ") + QString::fromLatin1(c.pszTitle) + QLatin1Char('\n'));
        EXPECT_TRUE(pWindow->GetLatex().contains(QString::fromLatin1(c.pszLatex))) << pWindow->GetLatex().toStdString();
        // Nothing to put anywhere.
        EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
        EXPECT_FALSE(pWindow->GetSlotButton()->isEnabled());
    }
}

// Each case checks which of the three outcomes is reported and which named matrices the window
// offers to put.
TEST_F(CAnalysisTest, SolveSaysWhetherThereIsOneSolutionNoneOrInfinitelyMany)
{
    // Every Solve text opens with this heading before the outcome, whatever the outcome.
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
    // A goes to the grid and B into slot B (index 1), which is the slot chosen in the dialog.
    for (const auto& c : cases) {
        Show(c.a);
        Store(1, c.b);
        RunSolve(1);
        CAnalysisWindow* pWindow = Window(ID_ANALYSIS_SOLVE);
        ASSERT_NE(pWindow, nullptr);
        // The title is the same for every outcome; only the text and the parts differ.
        EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("Solve A X = B"));
        EXPECT_EQ(pWindow->GetText(), QString::fromLatin1(pszHeading) + QString::fromLatin1(c.pszText));
        // No solution gives no parts; one solution gives X; infinitely many give X0 and the
        // null-space basis N. For A = [[2, 1], [1, 1]], the inverse is [[1, -1], [-1, 2]], and
        // times B = [[3, 1], [2, 0]] it gives X = [[1, 1], [1, -1]].
        EXPECT_EQ(pWindow->GetPartNames(), c.parts);
    }
    // The general solution in LaTeX, as a student writes it.
    Show(ThreeEquations());
    Store(1, MatrixFromTexts({ { "6" }, { "14" }, { "20" } }));
    RunSolve(1);
    EXPECT_TRUE(Window(ID_ANALYSIS_SOLVE)->GetLatex().contains(QStringLiteral("X &= X_0 + t_1 v_1\n")));
    // Inconsistent systems are reported inside the window, so no message box was shown in any
    // case.
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

// Slots are offered as B only when their row count equals that of the matrix in the grid.
TEST_F(CAnalysisTest, SolveOffersTheStoredMatricesWithAsManyRowsAsA)
{
    // The grid's matrix has 3 rows: slots A (3 x 3), B (3 x 1) and D (3 x 2) qualify, C (2 x 2)
    // does not.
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
        // No slot is chosen in advance, so accepting at once means no choice.
        EXPECT_EQ(pSolve->SourceBox()->currentIndex(), -1);
        // The help button requests the topic id formed from HID_BASE_RESOURCE plus the dialog's
        // id, recorded in m_helpRequests.
        pSolve->findChild<QPushButton*>(QStringLiteral("IDC_HELP_SOLVE"))->click();
        EXPECT_EQ(m_helpRequests, std::vector<unsigned>{ HID_BASE_RESOURCE + IDD_SOLVE });
        pSolve->accept(); // OK without a choice
    });
    Run(ID_ANALYSIS_SOLVE);
    // OK with no slot chosen opens no result window, just as Cancel does next.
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
    // With slot A emptied no stored matrix has 4 rows; the grid still shows the 4 x 4, so A in the
    // message means the grid's matrix.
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
    // Cancelling an empty dialog opens no window either.
    EXPECT_EQ(Window(ID_ANALYSIS_SOLVE), nullptr);
}

// A result is put either into a slot, which marks the workbook modified, or into the grid, which
// replaces the working copy and closes the window.
TEST_F(CAnalysisTest, AResultGoesIntoTheGridOrASlotWhenItFits)
{
    Show(RankTwo());
    Run(ID_ANALYSIS_NULLSPACE);
    CAnalysisWindow* pWindow = Window(ID_ANALYSIS_NULLSPACE);
    ASSERT_NE(pWindow, nullptr);
    // The null space of RankTwo is a 3 x 1 matrix of whole numbers, so Put into a slot is enabled.
    ASSERT_TRUE(pWindow->GetSlotButton()->isEnabled());

    // Into slot C, as Clone stores: the grid keeps what it shows.
    pWindow->OnPutIntoSlot(2);
    EXPECT_EQ(m_doc.m_matrix[2].m_nRows, 3);
    EXPECT_EQ(m_doc.m_matrix[2].m_nCols, 1);
    EXPECT_EQ(m_doc.m_matrix[2].m_elem[1][0].m_num, -2);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_NE(Access(m_pView).m_listMatrices->item(2)->text().indexOf(QStringLiteral("[3x1]")), -1);
    // The grid still shows RankTwo: entry (1, 2) is 2, so putting into a slot leaves the grid
    // alone.
    EXPECT_EQ(m_pView->Cell(1, 2)->text(), QStringLiteral("2"));
    // The window stays open after putting into a slot, so other results can still be put from it.
    EXPECT_TRUE(pWindow->isVisible());

    // Into the grid: the window's work is done.
    QPointer<CAnalysisWindow> pGuard = pWindow;
    pWindow->GetPutButton()->click();
    EXPECT_EQ(m_pView->Cell(2, 1)->text(), QStringLiteral("-2"));
    // The grid now holds a 3 x 1 matrix, so column 2 is outside it and its cell is disabled.
    EXPECT_FALSE(m_pView->Cell(1, 2)->isEnabled());
    EXPECT_EQ(Access(m_pView).m_work.m_nCols, 1);
    // Either deleted or hidden counts as the window's work being done.
    EXPECT_TRUE(pGuard.isNull() || !pGuard->isVisible());

    // LU: the Matrix list chooses which factor goes.
    Show(RankTwo());
    Run(ID_ANALYSIS_LU);
    // The chosen part decides what Put sends: U = [[1, 2, 3], [0, -1, -2], [0, 0, 0]], so cell (2,
    // 2) reads -1 and cell (3, 3) reads 0.
    Window(ID_ANALYSIS_LU)->ChoosePart(QStringLiteral("U"));
    Window(ID_ANALYSIS_LU)->GetPutButton()->click();
    EXPECT_EQ(m_pView->Cell(2, 2)->text(), QStringLiteral("-1"));
    EXPECT_EQ(m_pView->Cell(3, 3)->text(), QStringLiteral("0"));

    // Fibonacci numbers past 32 bits cannot go: the window says which entry.
    Show(MatrixFromTexts({ { "1", "1" }, { "1", "0" } }));
    // [[1, 1], [1, 0]]^50 is [[F51, F50], [F50, F49]] with F49 = 7778742049, so every entry is
    // past 2^32 and none fits the workbook's entries.
    RunPower("50");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    EXPECT_EQ(pWindow->GetText(), QStringLiteral("20365011074\t12586269025\n12586269025\t7778742049\n"));
    // Neither put is offered when the result does not fit.
    EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
    EXPECT_FALSE(pWindow->GetSlotButton()->isEnabled());
    const QLabel* pNote = nullptr;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        if (pLabel->text().startsWith(QStringLiteral("A^50 does not fit")))
            pNote = pLabel;
    ASSERT_NE(pNote, nullptr);
    // The note names the entry, counted from 1, that does not fit; entry (1, 1) holds F51 =
    // 20365011074.
    EXPECT_TRUE(pNote->text().contains(QStringLiteral("entry (1, 1)")));
    // Calling the slot handler directly is refused too: slot D stays undefined.
    pWindow->OnPutIntoSlot(3);
    EXPECT_FALSE(m_doc.m_matrix[3].IsDefined());
}

// K comes from a dialog, the power is computed by a worker, and Put is enabled only once the
// worker is done.
TEST_F(CAnalysisTest, PowerAsksForKAndComputesOffTheWindowsThread)
{
    const struct { const char* pszPower; const char* pszText; } cases[] = {
        { "3", "13\t8\n8\t5\n" },
        { "0", "1\t0\n0\t1\n" },
        // The inverse is [1 -1; -1 2].
        { "-2", "2\t-3\n-3\t5\n" },
        { "1", "2\t1\n1\t1\n" },
    };
    // A = [[2, 1], [1, 1]] has determinant 1: A^2 = [[5, 3], [3, 2]], A^3 = [[13, 8], [8, 5]], and
    // the inverse [[1, -1], [-1, 2]] squared gives [[2, -3], [-3, 5]].
    Show(MatrixFromTexts({ { "2", "1" }, { "1", "1" } }));
    for (const auto& c : cases) {
        // K = 1 is run last so the next dialog, which offers the last K, opens with "1".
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
        // Accepting with invalid text leaves the dialog open instead of closing it.
        pPower->accept(); // refused: the dialog stays
        EXPECT_TRUE(pPower->isVisible());
        pPower->PowerEdit()->clear();
        // Twenty characters are typed but the edit keeps 19, the sign and 18 digits, so the final
        // 9 is dropped and the number stays whole.
        QTest::keyClicks(pPower->PowerEdit(), QStringLiteral("-1234567890123456789"));
        EXPECT_EQ(pPower->PowerEdit()->text(), QStringLiteral("-123456789012345678"));
        EXPECT_TRUE(pPower->OkButton()->isEnabled());
        // Rejecting runs no power, so the windows from the loop are unchanged.
        pDialog->reject();
    });
    Run(ID_ANALYSIS_POWER);

    // A singular matrix has no negative power: said in the window, no message box.
    Show(MatrixFromTexts({ { "1", "2" }, { "2", "4" } }));
    RunPower("-1");
    CAnalysisWindow* pWindow = Window(ID_ANALYSIS_POWER);
    EXPECT_FALSE(pWindow->IsComputing());
    // The refusal is the window's only heading, and it goes in the window, not into a message box.
    EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ "A is singular: it has no inverse, so no power -1." });
    EXPECT_TRUE(m_alerts.m_events.empty());

    // Too large: refused, not computed for ever.
    Show(MatrixFromTexts({ { "2" } }));
    // 2^2000000 needs 2000001 bits, past the limit of 1048576, so the window reports it instead of
    // computing.
    RunPower("2000000");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ "A^2000000 is too large: its entries would pass 1048576 bits." });

    // Entries of thousands of digits are shown shortened and copied whole.
    Show(MatrixFromTexts({ { "1", "1" }, { "1", "0" } }));
    // [[1, 1], [1, 0]]^10000 has F10001 in its first entry, a number of 2090 digits.
    RunPower("10000");
    pWindow = Window(ID_ANALYSIS_POWER);
    ASSERT_TRUE(WaitDone(pWindow));
    // Shown entries are cut short with a note of how many characters they have, while the copied
    // text keeps them whole.
    const QString strShown = LabelTexts(pWindow, "matrix").join(QString());
    EXPECT_TRUE(strShown.contains(QStringLiteral("characters]"))) << strShown.left(200).toStdString();
    const QString strFirst = pWindow->GetText().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(strFirst.size(), 2090); // F(10001)
    // The shortened entry starts with the matrix's left bar and the first 20 digits of the whole
    // value.
    EXPECT_TRUE(strShown.startsWith(QStringLiteral("| ") + strFirst.left(20)));
    // The display of the 2 x 2 result stays below twice the per-entry limit, so each entry is cut
    // down.
    EXPECT_LT(strShown.size(), 2 * CAnalysis::kShownEntryMax);

    // Closed while computing: the result is dropped.
    RunPower("20000");
    pWindow = Window(ID_ANALYSIS_POWER);
    EXPECT_TRUE(pWindow->IsComputing());
    pWindow->close();
    QElapsedTimer timer;
    timer.start();
    // Events are processed for 500 ms so that a late result from the worker, if any, would be
    // delivered.
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The closed window is gone and the dropped result reopened nothing and alerted nothing.
    EXPECT_EQ(Window(ID_ANALYSIS_POWER), nullptr);
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Matrices with floating-point entries are solved numerically, and the window says what tolerance
// decided the rank.
TEST_F(CAnalysisTest, FloatingPointResultsSayTheTolerance)
{
    // Row 1 is 1.5 times row 2, so the rank is 1; a third heading gives the singular value bound
    // used.
    Show(MatrixFromTexts({ { "1.5", "3" }, { "1", "2" } }));
    Run(ID_ANALYSIS_RANK);
    const QStringList titles = LabelTexts(Window(ID_ANALYSIS_RANK), "title");
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0], QStringLiteral("rank = 1"));
    EXPECT_TRUE(titles[2].startsWith(QStringLiteral("In floating point: singular values at most ")));

    // With a float entry the ranks are found numerically: A has rank 1, while B = (1, 2) against
    // equal rows gives [A|B] rank 2, hence no solution.
    Show(MatrixFromTexts({ { "1.0", "1" }, { "1", "1" } }));
    Store(1, MatrixFromTexts({ { "1" }, { "2" } }));
    RunSolve(1);
    EXPECT_TRUE(LabelTexts(Window(ID_ANALYSIS_SOLVE), "title")
                    .contains(QStringLiteral("No solution: rank A = 1 but rank [A|B] = 2.")));
}

// Show Steps from a result window opens the steps window on the same operation and the same B
// slot.
TEST_F(CAnalysisTest, ShowStepsFollowsTheResultWindow)
{
    Show(ThreeEquations());
    Store(1, MatrixFromTexts({ { "6" }, { "14" }, { "20" } }));
    RunSolve(1);
    // The button is found by its text, mnemonic included, and clicked.
    for (QPushButton* pButton : Window(ID_ANALYSIS_SOLVE)->findChildren<QPushButton*>())
        if (pButton->text() == QStringLiteral("Show &Steps"))
            pButton->click();
    CStepsWindow* pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Solve);
    EXPECT_EQ(pSteps->GetSlotB(), 1);
    const QStringList titles = LabelTexts(pSteps, "title");
    ASSERT_FALSE(titles.isEmpty());
    // A has 3 columns, so B starts at column 4 of the augmented matrix.
    EXPECT_EQ(titles.front(), QStringLiteral("start: [A|B], B from column 4"));
    EXPECT_TRUE(titles.contains(QStringLiteral("result")));
    EXPECT_EQ(titles.back(), QStringLiteral("Every solution: X = X0 + t1 v1, for any number t1."));
    // The bar before B.
    EXPECT_EQ(LabelTexts(pSteps, "matrix").front(),
              QStringLiteral("| 1  1  1 |  6 |\n| 1  2  3 | 14 |\n| 2  3  4 | 20 |"));
    EXPECT_TRUE(pSteps->GetText().startsWith(QStringLiteral("# start: [A|B], B from column 4\n1\t1\t1\t6\n")));
    EXPECT_TRUE(pSteps->GetText().endsWith(QStringLiteral("\n# Every solution: X = X0 + t1 v1, for any number t1.\n")));
    // In LaTeX the bar is a column spec: three centered columns for A, a rule, one for B.
    EXPECT_TRUE(pSteps->GetLatex().contains(QStringLiteral("\\begin{array}{ccc|c}")));

    // Power in the same window: K beside it, the steps found on the worker.
    pSteps->SetPower(3);
    pSteps->SetOperation(CStepsWindow::Power);
    EXPECT_TRUE(pSteps->IsComputing());
    ASSERT_TRUE(WaitDone(pSteps));
    // A^3 is built by multiplying by A^1 each time: A^2 = A^1 A^1, then A^3 = A^1 A^2.
    EXPECT_EQ(LabelTexts(pSteps, "title"),
              QStringList({ "A^2 = A^1 A^1", "A^3 = A^1 A^2", "result", "A^3" }));

    // Show Steps from the menu keeps the operation and its K.
    Show(MatrixFromTexts({ { "1", "1" }, { "0", "1" } }));
    // Running Show Steps again replaces the steps window; the deferred delete of the old one is
    // flushed so Steps finds the new one.
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Power);
    ASSERT_TRUE(WaitDone(pSteps));
    // The kept K of 3 applies to the new matrix: [[1, 1], [0, 1]]^3 = [[1, 3], [0, 1]].
    EXPECT_TRUE(pSteps->GetText().endsWith(QStringLiteral("# A^3\n1\t3\n0\t1\n"))) << pSteps->GetText().toStdString();

    // A 2 x 3 has no trace or power; no stored matrix has 2 rows for Solve.
    Show(MatrixFromTexts({ { "1", "2", "3" }, { "4", "5", "6" } }));
    // Slot A is emptied and slot B cleared, so no stored matrix has the 2 rows Solve would need.
    m_doc.m_matrix[0].SetUndefined();
    Store(1, CMatrix());
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pSteps = Steps();
    // With the last operation impossible for a 2 x 3 matrix, the window falls back to
    // RowCanonical.
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::RowCanonical);
    // The combo box's items are indexed by the operation values, so each impossible operation's
    // item is disabled in the model.
    auto* pModel = qobject_cast<QStandardItemModel*>(pSteps->findChild<QComboBox*>()->model());
    for (int n : { CStepsWindow::Trace, CStepsWindow::Power, CStepsWindow::Solve })
        EXPECT_FALSE(pModel->item(n)->isEnabled()) << n;
    pSteps->SetOperation(CStepsWindow::Lu);
    // LU needs no square matrix, so it runs and its matrices are labeled with the factor's name.
    EXPECT_TRUE(LabelTexts(pSteps, "matrix").join(QString()).contains(QStringLiteral("L: ")));
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// [[1, 2], [3, 4]]: det(xI - A) = x^2 - 5x - 2, irreducible, eigenvalues (5 -+ sqrt 33)/2.
CMatrix Irrational()
{
    // The trace is 5 and the determinant 4 - 6 = -2, so the discriminant is 25 + 8 = 33, not a
    // square.
    return MatrixFromTexts({ { "1", "2" }, { "3", "4" } });
}

TEST_F(CAnalysisTest, EigenCommandsShowIrrationalEigenvaluesExactly)
{
    Show(Irrational());
    // The eigenvalues are shown as exact expressions with a square root, beside decimals and the
    // two multiplicities.
    CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_EIGEN);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("Eigenvalues and Eigenvectors"));
    // Columns read: exact value, decimal value, algebraic multiplicity, geometric multiplicity;
    // rows run from the smaller eigenvalue to the larger.
    EXPECT_EQ(TableRows(pWindow),
              QList<QStringList>({ { "5/2 - \u221a33/2", "-0.3722813232690143", "1", "1" },
                                   { "5/2 + \u221a33/2", "5.372281323269014", "1", "1" } }));
    // Rows are headed λ1, λ2 in the order of the eigenvalues.
    EXPECT_EQ(pWindow->GetValuesTable()->verticalHeaderItem(1)->text(), QStringLiteral("\u03bb2"));
    EXPECT_EQ(LabelTexts(pWindow, "title"),
              QStringList({ "Characteristic polynomial: det(xI - A) = x^2 - 5x - 2",
                            "\u03bb1 = 5/2 - \u221a33/2: eigenspace of dimension 1, a basis the columns of V1",
                            "\u03bb2 = 5/2 + \u221a33/2: eigenspace of dimension 1, a basis the columns of V2" }));
    // As tessarin-cli eigen writes it, after the polynomial.
    EXPECT_EQ(pWindow->GetText(),
              QStringLiteral("# det(xI - A) = x^2 - 5x - 2\n\n"
                             "# eigenvalue 5/2 - \u221a33/2 \u2248 -0.3722813232690143, algebraic multiplicity 1, "
                             "geometric multiplicity 1\n-1/2 - \u221a33/6\n1\n\n"
                             "# eigenvalue 5/2 + \u221a33/2 \u2248 5.372281323269014, algebraic multiplicity 1, "
                             "geometric multiplicity 1\n-1/2 + \u221a33/6\n1\n"));
    EXPECT_TRUE(pWindow->GetLatex().startsWith(
        QStringLiteral("\\begin{align*}\n&\\det(xI - A) = x^{2} - 5x - 2\\\\\n&\\lambda = \\frac{5}{2} - "
                       "\\frac{\\sqrt{33}}{2}")))
        << pWindow->GetLatex().toStdString();
    // A vector with a square root has no place in the workbook: said, not offered.
    EXPECT_EQ(pWindow->GetPartNames(), QStringList({ "V1", "V2" }));
    // Irrational entries cannot be stored as fractions, so both puts are disabled and a note
    // explains why.
    EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
    EXPECT_FALSE(pWindow->GetSlotButton()->isEnabled());
    bool bNote = false;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        bNote = bNote || pLabel->text().startsWith(QStringLiteral("V1 holds irrational numbers"));
    EXPECT_TRUE(bNote);

    pWindow = RunEigen(ID_ANALYSIS_DIAGONALIZE);
    ASSERT_NE(pWindow, nullptr);
    // P holds the eigenvectors as columns in the order of D's diagonal, the same order as the
    // table.
    EXPECT_EQ(pWindow->GetText(), QStringLiteral("# P\n-1/2 - \u221a33/6\t-1/2 + \u221a33/6\n1\t1\n\n"
                                                 "# D\n5/2 - \u221a33/2\t0\n0\t5/2 + \u221a33/2\n"));
    EXPECT_TRUE(pWindow->GetLatex().contains(QStringLiteral("A = P D P^{-1}")));
    // Two matrices are drawn, P and D, while the table of eigenvalues stays beside them.
    EXPECT_EQ(LabelTexts(pWindow, "matrix").size(), 2);
    EXPECT_EQ(TableRows(pWindow).size(), 2);

    pWindow = RunEigen(ID_ANALYSIS_CHARPOLY);
    ASSERT_NE(pWindow, nullptr);
    // The characteristic polynomial window has no table of eigenvalues.
    EXPECT_TRUE(TableRows(pWindow).isEmpty());
    EXPECT_EQ(pWindow->GetText(),
              QStringLiteral("# Characteristic polynomial: det(xI - A) = x^2 - 5x - 2\n\n"
                             "# Irreducible over the rationals: it has no factor of lower degree with rational "
                             "coefficients.\n\n# Minimal polynomial: x^2 - 5x - 2\n"));
    EXPECT_EQ(pWindow->GetLatex(), QStringLiteral("\\begin{align*}\n\\det(xI - A) &= x^{2} - 5x - 2 \\\\\n"
                                                  "&\\text{irreducible over } \\mathbb{Q} \\\\\n"
                                                  "m_A(x) &= x^{2} - 5x - 2\n\\end{align*}\n"));
    // Eigen, Diagonalize and Characteristic Polynomial each keep a window, three in all.
    EXPECT_EQ(m_pView->findChildren<CAnalysisWindow*>().size(), 3);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// The factorization may list its factors in either order, so each case gives every accepted form.
TEST_F(CAnalysisTest, CharacteristicPolynomialFactorsOverTheRationals)
{
    // [[1/2, 1], [0, 1/3]] is triangular, so its polynomial is (x - 1/2)(x - 1/3) = x^2 - (5/6)x +
    // 1/6, which is (1/6)(2x - 1)(3x - 1) with integer factors.
    const struct { CMatrix a; const char* pszPolynomial; QStringList factored; const char* pszMinimal; } cases[] = {
        // Fractions: the primitive factors need the constant 1/6 in front to equal det(xI - A).
        { MatrixFromTexts({ { "1/2", "1" }, { "0", "1/3" } }), "x^2 - (5/6)x + 1/6",
          { "(1/6)(2x - 1)(3x - 1)", "(1/6)(3x - 1)(2x - 1)" }, "x^2 - (5/6)x + 1/6" },
        // 2I: a repeated factor, and a minimal polynomial of lower degree.
        { MatrixFromTexts({ { "2", "0" }, { "0", "2" } }), "x^2 - 4x + 4", { "(x - 2)^2" }, "x - 2" },
        { MatrixFromTexts({ { "2", "1", "0" }, { "0", "2", "0" }, { "0", "0", "5" } }), "x^3 - 9x^2 + 24x - 20",
          { "(x - 5)(x - 2)^2", "(x - 2)^2(x - 5)" }, "x^3 - 9x^2 + 24x - 20" },
    };
    // Each case checks three headings: the polynomial, its factors, and the minimal polynomial.
    for (const auto& c : cases) {
        Show(c.a);
        CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_CHARPOLY);
        ASSERT_NE(pWindow, nullptr);
        const QStringList titles = LabelTexts(pWindow, "title");
        ASSERT_EQ(titles.size(), 3) << c.pszPolynomial;
        EXPECT_EQ(titles[0], QStringLiteral("Characteristic polynomial: det(xI - A) = ") + c.pszPolynomial);
        QStringList accepted;
        for (const QString& str : c.factored)
            accepted.append(QStringLiteral("Factored over the rationals: ") + str);
        EXPECT_TRUE(accepted.contains(titles[1])) << titles[1].toStdString();
        // 2I is annihilated by x - 2 alone, while the Jordan block of 2 in the 3 x 3 case needs (x
        // - 2)^2, so there the minimal polynomial equals the characteristic one.
        EXPECT_EQ(titles[2], QStringLiteral("Minimal polynomial: ") + c.pszMinimal);
    }

    // A float entry: no exact polynomial, and the window says where and what to do instead.
    Show(MatrixFromTexts({ { "1", "2" }, { "3", "4.5" } }));
    CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_CHARPOLY);
    ASSERT_NE(pWindow, nullptr);
    const QStringList titles = LabelTexts(pWindow, "title");
    ASSERT_EQ(titles.size(), 1);
    EXPECT_TRUE(titles[0].startsWith(QStringLiteral("The characteristic polynomial is found exactly, for a matrix of "
                                                    "fractions: entry (2, 2) is a floating-point number.")))
        << titles[0].toStdString();
}

// Diagonalizable matrices with rational eigenvalues give P and D that can be stored; otherwise the
// window names the eigenvalue that lacks eigenvectors.
TEST_F(CAnalysisTest, DiagonalizeGivesPAndDOrSaysWhichEigenvalueFallsShort)
{
    // Rational eigenvalues 1 and 3: P and D go into the workbook.
    Show(MatrixFromTexts({ { "2", "1" }, { "1", "2" } }));
    CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_DIAGONALIZE);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetText(), QStringLiteral("# P\n-1\t1\n1\t1\n\n# D\n1\t0\n0\t3\n"));
    EXPECT_EQ(pWindow->GetPartNames(), QStringList({ "P", "D" }));
    ASSERT_TRUE(pWindow->GetSlotButton()->isEnabled());
    // The default part is P, put into slot B; then D is chosen and put into slot C.
    pWindow->OnPutIntoSlot(1);
    pWindow->ChoosePart(QStringLiteral("D"));
    pWindow->OnPutIntoSlot(2);
    // A P = P D, entry by entry: the columns of P are eigenvectors.
    const CMatrix& p = m_doc.m_matrix[1];
    const CMatrix& d = m_doc.m_matrix[2];
    ASSERT_EQ(p.m_nRows, 2);
    ASSERT_EQ(d.m_nCols, 2);
    const long a[2][2] = { { 2, 1 }, { 1, 2 } };
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            long ap = 0, pd = 0;
            for (int k = 0; k < 2; ++k) {
                ap += a[i][k] * p.m_elem[k][j].m_num;
                pd += p.m_elem[i][k].m_num * d.m_elem[k][j].m_num;
            }
            EXPECT_EQ(ap, pd) << i << ", " << j;
        }

    // The table's third and fourth cells are the algebraic and geometric multiplicity, whose
    // difference is the shortfall the heading names.
    const struct { CMatrix a; const char* pszReason; QList<QStringList> table; } cases[] = {
        { MatrixFromTexts({ { "3", "1" }, { "0", "3" } }),
          "A is not diagonalizable: the eigenvalue 3 has algebraic multiplicity 2 but only 1 independent eigenvector.",
          { { "3", "3", "2", "1" } } },
        { MatrixFromTexts(
              { { "2", "1", "0", "0" }, { "0", "2", "0", "0" }, { "0", "0", "2", "0" }, { "0", "0", "0", "-1" } }),
          "A is not diagonalizable: the eigenvalue 2 has algebraic multiplicity 3 but only 2 independent eigenvectors.",
          { { "-1", "-1", "1", "1" }, { "2", "2", "3", "2" } } },
    };
    for (const auto& c : cases) {
        Show(c.a);
        pWindow = RunEigen(ID_ANALYSIS_DIAGONALIZE);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(LabelTexts(pWindow, "title"), QStringList{ QString::fromUtf8(c.pszReason) });
        EXPECT_EQ(TableRows(pWindow), c.table);
        EXPECT_EQ(pWindow->GetText(), QStringLiteral("# ") + QString::fromUtf8(c.pszReason) + QLatin1Char('\n'));
        // A matrix that cannot be diagonalized offers no P or D, so nothing can be put.
        EXPECT_TRUE(pWindow->GetPartNames().isEmpty());
        EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());
    }
}

TEST_F(CAnalysisTest, RootsOfACubicAndFloatMatricesAreDecimals)
{
    // The companion matrix of x^3 - 3x + 1, irreducible: its roots are 2 cos(2 pi k / 9).
    Show(MatrixFromTexts({ { "0", "0", "-1" }, { "1", "0", "3" }, { "0", "1", "0" } }));
    CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_EIGEN);
    ASSERT_NE(pWindow, nullptr);
    QList<QStringList> rows = TableRows(pWindow);
    ASSERT_EQ(rows.size(), 3);
    const char* const pszDecimals[] = { "-1.879385241571", "0.347296355333", "1.532088886237" };
    for (int i = 0; i < 3; ++i) {
        // Each root is named by its polynomial, while the decimal column tells them apart in
        // ascending order.
        EXPECT_EQ(rows[i][0], QStringLiteral("a root of x^3 - 3x + 1"));
        EXPECT_TRUE(rows[i][1].startsWith(QString::fromLatin1(pszDecimals[i]))) << rows[i][1].toStdString();
    }
    // The second heading gives λ1 with its decimal, since there is no closed form to show.
    EXPECT_TRUE(LabelTexts(pWindow, "title")[1].startsWith(QStringLiteral("\u03bb1 \u2248 -1.879385241571")));

    // Floats: Eigen's solver, the decimals are the values, the tolerance is said.
    Show(MatrixFromTexts({ { "2.0", "1" }, { "1", "2" } }));
    pWindow = RunEigen(ID_ANALYSIS_EIGEN);
    ASSERT_NE(pWindow, nullptr);
    rows = TableRows(pWindow);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 3); // no column of decimals beside decimals
    // The numerical value of the eigenvalue 1 may come out a little below 1 or exactly 1.
    EXPECT_TRUE(rows[0][0].startsWith(QStringLiteral("0.99999999999999")) || rows[0][0] == QStringLiteral("1"))
        << rows[0][0].toStdString();
    EXPECT_TRUE(LabelTexts(pWindow, "title").back().startsWith(QStringLiteral("In floating point: ")));
    EXPECT_TRUE(pWindow->GetText().contains(QStringLiteral("\n# In floating point: ")));

    // Floating-point P and D fit the grid.
    pWindow = RunEigen(ID_ANALYSIS_DIAGONALIZE);
    ASSERT_NE(pWindow, nullptr);
    pWindow->ChoosePart(QStringLiteral("D"));
    ASSERT_TRUE(pWindow->GetPutButton()->isEnabled());
    pWindow->GetPutButton()->click();
    const CMatrix& d = Access(m_pView).m_work;
    EXPECT_EQ(d.m_elem[1][1].m_kind, kindFloat);
    // D's diagonal entry for eigenvalue 3 is a float within 1e-12 of 3, while the off-diagonal
    // entry is exactly 0.
    EXPECT_NEAR(d.m_elem[1][1].m_re, 3.0, 1e-12);
    EXPECT_EQ(d.m_elem[0][1].m_re, 0.0);
}

// The eigen steps run on the worker: the characteristic matrix, its determinant, then row
// reduction of each λI - A.
TEST_F(CAnalysisTest, EigenStepsShowTheWork)
{
    Show(Irrational());
    CAnalysisWindow* pWindow = RunEigen(ID_ANALYSIS_EIGEN);
    ASSERT_NE(pWindow, nullptr);
    for (QPushButton* pButton : pWindow->findChildren<QPushButton*>())
        if (pButton->text() == QStringLiteral("Show &Steps"))
            pButton->click();
    CStepsWindow* pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Eigen);
    EXPECT_TRUE(pSteps->IsComputing());
    ASSERT_TRUE(WaitDone(pSteps));
    QStringList titles = LabelTexts(pSteps, "title");
    ASSERT_GE(titles.size(), 4);
    EXPECT_EQ(titles.mid(0, 2), QStringList({ "xI - A", "det(xI - A) = x^2 - 5x - 2" }));
    // For λ1, R1 of λI - A starts with λ1 - 1 = 3/2 - √33/2, and clearing the -3 below it takes
    // 3/(λ1 - 1) = -3/4 - √33/4 times R1.
    EXPECT_TRUE(titles.contains(QStringLiteral("R2 \u2190 R2 + (-3/4 - \u221a33/4) R1")))
        << titles.join('\n').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("result")));
    EXPECT_TRUE(pSteps->GetText().startsWith(QStringLiteral("# xI - A\nx - 1\t-2\n-3\tx - 4\n")));
    // The copy ends with the second eigenvector, the last part of the result.
    EXPECT_TRUE(pSteps->GetText().endsWith(QStringLiteral("-1/2 + \u221a33/6\n1\n")));
    EXPECT_TRUE(pSteps->GetLatex().contains(QStringLiteral("\\xrightarrow{")));

    // The characteristic polynomial's work is xI - A; its result follows.
    pSteps->SetOperation(CStepsWindow::Charpoly);
    ASSERT_TRUE(WaitDone(pSteps));
    titles = LabelTexts(pSteps, "title");
    EXPECT_EQ(titles.mid(0, 3),
              QStringList({ "xI - A", "result", "Characteristic polynomial: det(xI - A) = x^2 - 5x - 2" }));
    // Shown entries are right-aligned within each column.
    EXPECT_EQ(LabelTexts(pSteps, "matrix").front(), QStringLiteral("| x - 1     -2 |\n|    -3  x - 4 |"));
    EXPECT_TRUE(pSteps->GetLatex().startsWith(QStringLiteral("\\begin{align*}\nxI - A &= \\begin{bmatrix} x - 1 & -2 "
                                                             "\\\\ -3 & x - 4 \\end{bmatrix}\n\\end{align*}\n"
                                                             "\\begin{align*}\n\\det(xI - A)")));

    // Floating point has no steps to show, and says so before the result.
    Show(MatrixFromTexts({ { "2.0", "1" }, { "1", "2" } }));
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    EXPECT_EQ(pSteps->GetOperation(), CStepsWindow::Charpoly);
    pSteps->SetOperation(CStepsWindow::Diagonalize);
    ASSERT_TRUE(WaitDone(pSteps));
    titles = LabelTexts(pSteps, "title");
    ASSERT_FALSE(titles.isEmpty());
    // The float note comes first, then the result heading.
    EXPECT_TRUE(titles.front().startsWith(QStringLiteral("In floating point there are no steps to show")));
    EXPECT_EQ(titles[1], QStringLiteral("result"));

    // Not square: none of the three.
    Show(MatrixFromTexts({ { "1", "2", "3" }, { "4", "5", "6" } }));
    // Eigen commands need a square matrix, so they are disabled for this 2 x 3.
    EXPECT_FALSE(Enabled(ID_ANALYSIS_EIGEN));
    Run(ID_OPERATIONS_SHOWSTEPS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same items are disabled in the steps window, and it falls back to RowCanonical.
    auto* pModel = qobject_cast<QStandardItemModel*>(Steps()->findChild<QComboBox*>()->model());
    for (int n : { CStepsWindow::Eigen, CStepsWindow::Charpoly, CStepsWindow::Diagonalize })
        EXPECT_FALSE(pModel->item(n)->isEnabled()) << n;
    EXPECT_EQ(Steps()->GetOperation(), CStepsWindow::RowCanonical);
}

// Very long eigen steps keep every matrix in the copy but show only the headings of later row
// operations.
TEST_F(CAnalysisTest, LongEigenStepsLeaveOutTheRowOperationsMatricesOnly)
{
    // An irreducible x^8 + ...: A - aI over Q(a) fills megabytes of text.
    Show(OverflowingEightByEight());
    Run(ID_OPERATIONS_SHOWSTEPS);
    CStepsWindow* pSteps = Steps();
    ASSERT_NE(pSteps, nullptr);
    pSteps->SetOperation(CStepsWindow::Eigen);
    ASSERT_TRUE(WaitDone(pSteps));
    // Each title with whether a matrix follows it.
    QList<std::pair<QString, bool>> blocks;
    // Labels are paired in the order findChildren returns them: a non-title label marks the latest
    // title as having a matrix.
    for (QLabel* pLabel : pSteps->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>()) {
        if (pLabel->objectName() == QStringLiteral("title"))
            blocks.append({ pLabel->text(), false });
        else if (!blocks.isEmpty())
            blocks.back().second = true;
    }
    // Indices of the note and of the pivot heading stay -1 if not found, which the asserts below
    // catch.
    qsizetype nNote = -1, nPivots = -1;
    int nLeftOut = 0, nRowSteps = 0;
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        if (blocks[k].first.startsWith(QStringLiteral("From here on the matrices of the row operations are left out")))
            nNote = k;
        if (blocks[k].first.startsWith(QStringLiteral("pivot columns")))
            nPivots = k;
        // Row operation headings start with R, as in "R2 ← R2 + ...", and are counted with those
        // that lost their matrix.
        if (blocks[k].first.startsWith(QLatin1Char('R'))) {
            ++nRowSteps;
            nLeftOut += blocks[k].second ? 0 : 1;
        }
    }
    ASSERT_GT(nNote, 0);
    // At least two blocks lie between the note and the pivot heading.
    ASSERT_GT(nPivots, nNote + 2);
    EXPECT_GT(nLeftOut, 0);
    // The reduced form, the eigenvector and the result keep their matrices.
    EXPECT_TRUE(blocks[nPivots - 1].second) << blocks[nPivots - 1].first.toStdString();
    EXPECT_TRUE(blocks[nPivots + 1].second);
    EXPECT_TRUE(blocks.back().second);
    // The copy has every step, matrix and all.
    EXPECT_EQ(pSteps->GetText().count(QStringLiteral("\n# R")), nRowSteps);
    // The copy is over 2.5 times the display limit, so the matrices left out on screen are kept in
    // the text.
    EXPECT_GT(pSteps->GetText().size(), 10 * CAnalysis::kShownStepsMax / 4);
}

} // namespace
