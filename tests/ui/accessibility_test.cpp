// Keyboard and screen readers: in every window Tab visits each control once, in
// reading order, and comes back to the first; each control is named as its
// label says, without mnemonics or keys; each window says it is one. All read
// through Qt's accessibility interface, as a screen reader gets them.
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolBar>

#include "commands/copy_dialog.h"
#include "commands/math_dialog.h"
#include "commands/power_dialog.h"
#include "commands/row_operation_dialog.h"
#include "commands/scalar_dialog.h"
#include "commands/solve_dialog.h"
#include "framework/help_engine.h"
#include "framework/help_window.h"
#include "tests/support/builders.h"
#include "tests/ui/shell_fixture.h"
#include "ui/about_dialog.h"
#include "ui/analysis_window.h"
#include "ui/command_table.h"
#include "ui/exact_result_window.h"
#include "ui/field_edit.h"
#include "ui/own_steps_window.h"
#include "ui/steps_window.h"

namespace {

using Names = std::vector<std::string>;

// What a screen reader calls a control: its accessible name. A drop-down list
// on Linux gives its current item as its name and leaves its name to the label
// related to it (its buddy), so for one that has such a label, the label's.
std::string SpokenName(QWidget* pWnd)
{
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pWnd);
    if (!pIface)
        return "(no interface)";
    if (pIface->role() == QAccessible::ComboBox) {
        const auto labels = pIface->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.constFirst().first->text(QAccessible::Name).toStdString();
    }
    return pIface->text(QAccessible::Name).toStdString();
}

// The controls of pWindow Tab may stop at: visible, enabled, taking the focus by Tab.
std::set<QWidget*> TabStops(QWidget* pWindow)
{
    std::set<QWidget*> stops;
    for (QWidget* pWnd : pWindow->findChildren<QWidget*>())
        if (pWnd->window() == pWindow && (pWnd->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && pWnd->isVisible() &&
            pWnd->isEnabled() && !pWnd->focusProxy())
            stops.insert(pWnd);
    return stops;
}

void PressTab(bool bForward)
{
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    QKeyEvent press(QEvent::KeyPress, bForward ? Qt::Key_Tab : Qt::Key_Backtab,
                    bForward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(pFocus, &press);
}

// Presses Tab (or Shift+Tab) from pFirst until the focus is back on it, and
// gives the names of the controls it stopped at, pFirst's first. A control
// met twice before coming back (a loop) ends the walk with a failure. Tab
// inside a control (a help page's links) is pressed through.
Names TabRound(QWidget* pFirst, bool bForward = true)
{
    pFirst->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), pFirst) << SpokenName(pFirst);
    Names names{ SpokenName(pFirst) };
    std::set<QWidget*> seen{ pFirst };
    QWidget* pFocus = pFirst;
    for (int nPresses = 0; nPresses < 500; ++nPresses) {
        PressTab(bForward);
        QWidget* pNext = QApplication::focusWidget();
        if (pNext == pFirst)
            return names;
        if (pNext == pFocus)
            continue;
        pFocus = pNext;
        if (!pFocus || !seen.insert(pFocus).second) {
            ADD_FAILURE() << "Tab runs in a loop at " << (pFocus ? SpokenName(pFocus) : "(no focus)")
                          << " and never comes back to " << names.front();
            return names;
        }
        names.push_back(SpokenName(pFocus));
    }
    ADD_FAILURE() << "Tab never leaves " << SpokenName(pFocus);
    return names;
}

// The window's whole Tab round from pFirst is expected, Shift+Tab goes it
// backwards, and no control that takes Tab is left out.
void ExpectTabRound(QWidget* pFirst, const Names& expected)
{
    QWidget* pWindow = pFirst->window();
    const std::string strWindow = pWindow->windowTitle().toStdString();
    EXPECT_EQ(TabRound(pFirst), expected) << strWindow;
    Names backwards(expected.rbegin(), expected.rend() - 1);
    backwards.insert(backwards.begin(), expected.front());
    EXPECT_EQ(TabRound(pFirst, false), backwards) << strWindow << ", Shift+Tab";
    EXPECT_EQ(TabStops(pWindow).size(), expected.size()) << strWindow << ": a control Tab never reaches";
    for (QWidget* pStop : TabStops(pWindow)) {
        const std::string strName = SpokenName(pStop);
        EXPECT_FALSE(strName.empty()) << strWindow << ": an unnamed " << pStop->metaObject()->className();
        EXPECT_EQ(strName.find_first_of("&\t"), std::string::npos) << strWindow << ": " << strName;
    }
}

QAccessible::Role Role(QWidget* pWnd)
{
    return QAccessible::queryAccessibleInterface(pWnd)->role();
}

class CAccessibilityTest : public CViewTest
{
protected:
    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }

    // The matrix in slot A, selected and shown in the grid.
    void Load(const CMatrix& m)
    {
        m_doc.m_matrix[0] = m;
        m_pView->OnUpdate();
        Access(m_pView).m_listMatrices->setCurrentRow(0);
        m_pView->ShowMatrix(m);
    }

    // A window of the form's, shown and active, with its Tab round from pFirst.
    void ExpectWindow(QWidget* pWindow, QWidget* pFirst, const Names& expected)
    {
        ASSERT_NE(pWindow, nullptr);
        ASSERT_TRUE(ShowActive(pWindow)) << pWindow->windowTitle().toStdString();
        EXPECT_EQ(Role(pWindow), QAccessible::Dialog) << pWindow->windowTitle().toStdString();
        ExpectTabRound(pFirst, expected);
        pWindow->close();
    }

    // Runs the modal dialog and checks its round from its first focus.
    void ExpectDialog(QDialog& dlg, const char* pszFirstFocus, const Names& expected)
    {
        ExpectActiveModal([&](QDialog* pDlg) {
            EXPECT_EQ(Role(pDlg), QAccessible::Dialog);
            QWidget* pFocus = QApplication::focusWidget();
            ASSERT_NE(pFocus, nullptr);
            EXPECT_EQ(SpokenName(pFocus), pszFirstFocus) << pDlg->windowTitle().toStdString();
            ExpectTabRound(pFocus, expected);
            pDlg->reject();
        });
        dlg.exec();
    }
};

TEST_F(CAccessibilityTest, TheFormReadsGridSizeListDescriptionButtons)
{
    Load(MatrixFromTexts({ { "1", "2", "3" }, { "4", "5", "6" } }));
    ExpectTabRound(m_pView->Cell(1, 1), { "Row 1, column 1", "Row 1, column 2", "Row 1, column 3", "Row 2, column 1",
                                          "Row 2, column 2", "Row 2, column 3", "Rows", "Columns", "Matrices",
                                          "Description", "Update", "Restore" });
}

TEST_F(CAccessibilityTest, ResultWindowsReachTheirMatricesAndEveryButton)
{
    // Show Steps: Tab ran round the two Copy buttons and the area alone.
    Load(MatrixFromTexts({ { "2", "4" }, { "1", "3" } }));
    m_pView->OnOperationsShowSteps();
    auto* pSteps = m_pView->findChild<CStepsWindow*>();
    ASSERT_NE(pSteps, nullptr);
    pSteps->SetOperation(CStepsWindow::Determinant);
    ExpectWindow(pSteps, pSteps->findChild<QComboBox*>(),
                 { "Operation:", "Steps", "| 2  4 |\n| 1  3 |", "| 2 |", "| 2 |", "Copy as Text", "Copy as LaTeX",
                   "Close", "Help" });

    // Exact Result, with the check box a common denominator brings.
    const CMatrix sevenths = MatrixFromTexts({ { "1/7", "2/7", "3/7" }, { "4/7", "5/7", "6/7" } });
    auto* pExact = new CExactResultWindow(QStringLiteral("Inverse"), CBigMatrix(sevenths), false, true, sevenths,
                                          [](const CMatrix&) {}, m_pView.get());
    ExpectWindow(pExact, pExact->findChild<CMatrixDisplay*>(),
                 { "Exact result", "| 1  2  3 |\n| 4  5  6 |", "Every entry whole", "Copy as Text", "Copy as LaTeX", "Put into Grid",
                   "Close", "Help" });

    // An analysis with a choice of matrix to put.
    Load(MatrixFromTexts({ { "0", "1" }, { "1", "1" } }));
    ASSERT_TRUE(RunCommand(Targets(), ID_ANALYSIS_LU));
    auto* pLu = m_pView->findChild<CAnalysisWindow*>(QStringLiteral("analysis%1").arg(ID_ANALYSIS_LU));
    ASSERT_NE(pLu, nullptr);
    const Names luMatrices = [&] {
        Names names;
        for (QLabel* pLabel : pLu->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>(QStringLiteral("matrix")))
            names.push_back(pLabel->text().toStdString());
        return names;
    }();
    ASSERT_FALSE(luMatrices.empty());
    Names luRound{ "Result" };
    luRound.insert(luRound.end(), luMatrices.begin(), luMatrices.end());
    luRound.insert(luRound.end(), { "Matrix:", "Copy as Text", "Copy as LaTeX", "Put into Grid", "Put into Slot",
                                    "Show Steps", "Close", "Help" });
    ExpectWindow(pLu, pLu->findChild<CMatrixDisplay*>(), luRound);

    // My Row Operations after one swap.
    EXPECT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R1 <-> R2")), QString());
    m_pView->OnOperationsOwnSteps();
    auto* pOwn = m_pView->findChild<COwnStepsWindow*>();
    ExpectWindow(pOwn, pOwn->findChild<CMatrixDisplay*>(),
                 { "Row operations", "| 0  1 |\n| 1  1 |", "| 1  1 |\n| 0  1 |", "Copy as Text", "Copy as LaTeX",
                   "Close", "Help" });
}

TEST_F(CAccessibilityTest, DialogsReadAsTheyAreLaidOut)
{
    m_doc.m_matrix[0] = CMatrix(2, 2);
    CMathDlg math;
    math.m_pDoc = &m_doc;
    math.m_chOperator = '+';
    // The operator group is one stop, its checked button; the first focus stays Source 2's.
    ExpectDialog(math, "Source 2:", { "Source 2:", "Help", "Cancel", "OK", "Source 1:", "Plus" });

    CCopyDlg copy;
    ExpectDialog(copy, "OK", { "OK", "Copy the currently selected matrix to:", "Help", "Cancel" });

    CScalarDlg scalar;
    ExpectDialog(scalar, "Multiply by", { "Multiply by", "Help", "Cancel", "OK" });

    CPowerDlg power;
    ExpectDialog(power, "A to the power K:", { "A to the power K:", "OK", "Cancel", "Help" });

    CSolveDlg solve;
    solve.m_pDoc = &m_doc;
    solve.m_nRowsA = 2;
    solve.m_nColsA = 2;
    ExpectDialog(solve, "B:", { "B:", "OK", "Cancel", "Help" });

    CRowOperationDlg rowOperation(3, [](const QString&) { return QString(); });
    ExpectDialog(rowOperation, "Operation:",
                 { "Operation:", "Kind:", "Row:", "With row:", "Factor:", "Apply", "Cancel", "Help" });

    CAboutDlg about;
    ExpectActiveModal([&](QDialog* pDlg) {
        EXPECT_EQ(Role(pDlg), QAccessible::Dialog);
        ExpectTabRound(pDlg->findChild<QPushButton*>(), { "OK" });
        pDlg->reject();
    });
    about.exec();
}

// Pixels of rc that differ plainly (not by a shade) between two pictures.
int PlainlyChangedPixels(const QImage& a, const QImage& b, const QRect& rc)
{
    int nChanged = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            if (std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) + std::abs(ca.blue() - cb.blue()) > 96)
                ++nChanged;
        }
    return nChanged;
}

// The list shows where the focus is when Tab brings it there, in the program's
// style and in another: its current line is framed, plainly, not a shade
// darker as a style alone draws it.
TEST_F(CAccessibilityTest, TheListShowsItHasTheFocus)
{
    QListWidget* pList = Access(m_pView).m_listMatrices;
    const QString strStyle = QApplication::style()->name();
    for (const QString& strOther : { strStyle, QStringLiteral("Windows") }) {
        QApplication::setStyle(strOther);
        Access(m_pView).m_comboRows->setFocus(Qt::TabFocusReason);
        const QImage without = pList->grab().toImage();
        pList->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(pList->hasFocus());
        const QImage with = pList->grab().toImage();
        const QRect rcLine =
            pList->visualItemRect(pList->currentItem()).translated(pList->viewport()->pos()) & pList->viewport()->geometry();
        // At least a line's length of the frame round it stands out.
        EXPECT_GE(PlainlyChangedPixels(with, without, rcLine), rcLine.width()) << strOther.toStdString();
    }
    QApplication::setStyle(strStyle);
}

// The boxes that said only "combo box" have names as their labels say, and say
// them while they are still empty; a label that names one is its buddy.
TEST_F(CAccessibilityTest, EmptyBoxesAreNamedAsTheirLabels)
{
    CMathDlg math;
    CCopyDlg copy;
    CScalarDlg scalar;
    const struct
    {
        QWidget* pControl;
        const char* pszName;
        const char* pszLabel;
    } cases[] = {
        { math.m_comboSource1, "Source 1", "Source 1:" },
        { math.m_comboSource2, "Source 2", "Source 2:" },
        { copy.TargetBox(), "Copy to", "Copy the currently selected matrix to:" },
        { scalar.findChild<QLineEdit*>(QStringLiteral("IDC_SCALAR")), "Multiply by", "Multiply by:" },
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.pControl, nullptr) << c.pszName;
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(c.pControl);
        EXPECT_EQ(pIface->text(QAccessible::Name).toStdString(), c.pszName);
        const auto labels = pIface->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << c.pszName;
        EXPECT_EQ(labels.constFirst().first->text(QAccessible::Name).toStdString(), c.pszLabel);
    }
}

// The help window is a window, not a filler, whose buttons and page Tab reaches.
TEST_F(CAccessibilityTest, HelpWindowIsAWindow)
{
    CHelpWindow window([](unsigned) { return QStringLiteral("index.html"); });
    window.ShowContext(HELP_CONTEXT_INDEX);
    ASSERT_TRUE(WaitUntilActive(&window));
    EXPECT_EQ(Role(&window), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), QStringLiteral("Tessarin Help"));
    QToolBar* pToolBar = window.findChild<QToolBar*>();
    ASSERT_NE(pToolBar, nullptr);
    // Back and Forward wait for a page to go back or forward to.
    ExpectTabRound(pToolBar->widgetForAction(pToolBar->actions().constFirst()), { "Contents", "Help topic" });
    window.close();
}

class CToolbarAccessibilityTest : public CShellTest
{
};

// A toolbar button is named as its command, without the key after a tab.
TEST_F(CToolbarAccessibilityTest, ButtonsAreNamedWithoutTheirKeys)
{
    StartApp();
    EXPECT_EQ(Role(Frame()), QAccessible::Window);
    const struct
    {
        unsigned nId;
        const char* pszName;
    } cases[] = { { ID_FILE_NEW, "New" }, { ID_FILE_OPEN, "Open" }, { ID_FILE_SAVE, "Save" },
                  { ID_EDIT_CUT, "Cut" }, { ID_OPERATIONS_INVERSE, "Inverse" } };
    for (const auto& c : cases) {
        ASSERT_NE(ToolButton(c.nId), nullptr) << c.pszName;
        EXPECT_EQ(SpokenName(ToolButton(c.nId)), c.pszName);
    }
    for (QAction* pAction : Frame()->GetToolBar()->actions()) {
        if (pAction->isSeparator())
            continue;
        const std::string strName = SpokenName(Frame()->GetToolBar()->widgetForAction(pAction));
        EXPECT_FALSE(strName.empty());
        EXPECT_EQ(strName.find_first_of("&\t"), std::string::npos) << strName;
    }
}

} // namespace
