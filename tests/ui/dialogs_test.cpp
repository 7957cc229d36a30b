// The operand dialogs, run modally as the commands run them, driven through
// their real controls.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "commands/copy_dialog.h"
#include "commands/math_dialog.h"
#include "commands/scalar_dialog.h"
#include "matrix/document.h"
#include "tests/ui/gui_fixture.h"

namespace {

// Collects every entry's text in list order, so a whole list can be checked with one EXPECT_EQ; an
// empty box gives an empty vector.
std::vector<std::string> Entries(const QComboBox* pCombo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < pCombo->count(); ++i)
        entries.push_back(pCombo->itemText(i).toStdString());
    return entries;
}

// Sends a key to whatever has the focus, as the keyboard would.
void PressKey(int nKey, const QString& strText = QString())
{
    // ASSERT_NE returns from this void helper at once when nothing holds the focus, so no event is
    // sent to a null widget.
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    // Press and release go straight to the focus widget through sendEvent, which delivers them at
    // once rather than through the event queue.
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, strText);
    QApplication::sendEvent(pFocus, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier, strText);
    QApplication::sendEvent(pFocus, &release);
}

// Each character is sent as key code 0 carrying its text, which a line edit inserts as typed; only
// Latin-1 characters can be sent this way.
void TypeText(const std::string& strText)
{
    for (char ch : strText)
        PressKey(0, QString(QChar::fromLatin1(ch)));
}

// Gives "(none)" instead of dereferencing null, so a lost focus shows up as a readable mismatch.
QString FocusName()
{
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus ? pFocus->objectName() : QStringLiteral("(none)");
}

// Fixture whose document defines four slots: A (slot 0) 2x3, B (slot 1) 3x2, E (slot 4) 2x3 and F
// (slot 5) 3x3. The other slots are left as constructed, so the dialogs' lists show just these
// four.
class CDialogTest : public CGuiTest
{
protected:
    void SetUp() override
    {
        CGuiTest::SetUp();
        // The shapes pair up by operator: A fits E for + and -, and A times B or F works because
        // both have 3 rows.
        m_doc.m_matrix[0] = CMatrix(2, 3); // A
        m_doc.m_matrix[1] = CMatrix(3, 2); // B
        m_doc.m_matrix[4] = CMatrix(2, 3); // E
        m_doc.m_matrix[5] = CMatrix(3, 3); // F
    }

    // Chooses the Source 1 entry of slot nSlot the way a click in the list does:
    // the box takes the focus, then the entry is picked.
    static void ChooseSource1(CMathDlg* pDlg, int nSlot)
    {
        // The focus comes first. Source 1 taking the focus empties Source 2, as the
        // dropped-operand test shows, so picking the entry afterwards keeps the sequence a click
        // produces.
        pDlg->m_comboSource1->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource1->setCurrentIndex(pDlg->m_comboSource1->findData(nSlot));
    }

    // Gives Source 2 the focus from elsewhere, as a click or Tab does.
    static void VisitSource2(CMathDlg* pDlg)
    {
        // The focus is moved to OK first so that Source 2 gets a real focus-in even if it already
        // held the focus. Its list is built at that visit from Source 1 and the checked operator.
        pDlg->findChild<QPushButton*>(QStringLiteral("IDOK"))->setFocus(Qt::TabFocusReason);
        pDlg->m_comboSource2->setFocus(Qt::MouseFocusReason);
    }

    // Handed to each CMathDlg through m_pDoc; its slots are what the Source lists offer.
    CTessarinDoc m_doc;
};

TEST_F(CDialogTest, MathSource1ListsDefinedSlotsWithTheirIndexes)
{
    CMathDlg dlg;
    dlg.m_pDoc = &m_doc;
    dlg.m_chOperator = '+';
    // ExpectActiveModal runs the lambda once the dialog is up inside exec(); the lambda must
    // accept or reject it, or exec() would not return.
    ExpectActiveModal([&](QDialog*) {
        EXPECT_EQ(Entries(dlg.m_comboSource1), (std::vector<std::string>{"A [2x3]", "B [3x2]", "E [2x3]", "F [3x3]"}));
        const int rgnSlots[] = {0, 1, 4, 5};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dlg.m_comboSource1->itemData(i).toInt(), rgnSlots[i]);
        // Nothing is preselected, so an untouched Source 1 leaves the operation incomplete.
        EXPECT_EQ(dlg.m_comboSource1->currentIndex(), -1);
        // The first tab stop holds the focus, and with no Source 1 it stays empty.
        EXPECT_EQ(FocusName(), QStringLiteral("IDC_SOURCE2"));
        EXPECT_EQ(dlg.m_comboSource2->count(), 0);
        dlg.reject();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

// With no slot defined, Source 1 is empty, and accepting still returns Accepted but marks the
// result incomplete with m_bIncomplete set to 1.
TEST_F(CDialogTest, MathWithNoDefinedSlotCanOnlyBeIncomplete)
{
    CTessarinDoc emptyDoc;
    CMathDlg dlg;
    dlg.m_pDoc = &emptyDoc;
    dlg.m_chOperator = '*';
    ExpectActiveModal([&](QDialog*) {
        EXPECT_EQ(dlg.m_comboSource1->count(), 0);
        dlg.accept();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_bIncomplete, 1);
}

// One Source 2 expectation: nClick indexes the operator buttons as OperatorButton does (0 plus, 1
// minus, 2 multiply), and offered lists Source 2's texts in order.
struct SSource2Case {
    int nSource1;
    char chCommand;  // the operator the command hands in
    int nClick;      // operator button clicked before visiting Source 2, -1 none
    std::vector<std::string> offered;
};

void PrintTo(const SSource2Case& c, std::ostream* pOs)
{
    *pOs << "slot " << c.nSource1 << " '" << c.chCommand << "' click " << c.nClick;
}

// Builds a readable test name from the slot letter, the command's operator and any clicked button;
// for example {0, '+', 2} becomes "APlusThenMultiply".
std::string Source2CaseName(const ::testing::TestParamInfo<SSource2Case>& info)
{
    static const char* const s_rgszOperators[3] = {"Plus", "Minus", "Multiply"};
    const char chCommand = info.param.chCommand;
    // The slot number is turned into a letter by offset from 'A', so slot 5 gives "F".
    std::string strName(1, static_cast<char>('A' + info.param.nSource1));
    // Any operator other than '+' or '-' is named Multiply.
    strName += s_rgszOperators[chCommand == '+' ? 0 : chCommand == '-' ? 1 : 2];
    if (info.param.nClick >= 0)
        strName += std::string("Then") + s_rgszOperators[info.param.nClick];
    return strName;
}

class CMathSource2Test : public CDialogTest, public ::testing::WithParamInterface<SSource2Case>
{
};

TEST_P(CMathSource2Test, OffersOnlyFittingShapes)
{
    const SSource2Case& c = GetParam();
    CMathDlg dlg;
    dlg.m_pDoc = &m_doc;
    dlg.m_chOperator = c.chCommand;
    ExpectActiveModal([&](QDialog*) {
        // The order of steps matters: clicking an operator after the visit would empty Source 2
        // again.
        ChooseSource1(&dlg, c.nSource1);
        if (c.nClick >= 0)
            dlg.OperatorButton(c.nClick)->click();
        VisitSource2(&dlg);
        EXPECT_EQ(Entries(dlg.m_comboSource2), c.offered);
        EXPECT_EQ(dlg.m_comboSource2->currentIndex(), -1);
        // Item data, not position, names the slot.
        for (int i = 0; i < dlg.m_comboSource2->count(); ++i)
            EXPECT_EQ(dlg.m_comboSource2->itemData(i).toInt(), dlg.m_comboSource2->itemText(i).at(0).toLatin1() - 'A');
        dlg.reject();
    });
    dlg.exec();
}

// Plus and minus offer only slots of Source 1's own shape, and multiply offers those whose row
// count equals Source 1's column count. For example, B is 3x2, so B times anything needs 2 rows,
// which only A and E have.
INSTANTIATE_TEST_SUITE_P(Shapes, CMathSource2Test,
    ::testing::Values(
        SSource2Case{0, '+', -1, {"A [2x3]", "E [2x3]"}},
        SSource2Case{0, '-', -1, {"A [2x3]", "E [2x3]"}},
        SSource2Case{0, '*', -1, {"B [3x2]", "F [3x3]"}},
        SSource2Case{1, '*', -1, {"A [2x3]", "E [2x3]"}},
        SSource2Case{1, '+', -1, {"B [3x2]"}},
        SSource2Case{5, '+', -1, {"F [3x3]"}},
        SSource2Case{5, '*', -1, {"B [3x2]", "F [3x3]"}},
        // The button selected at the visit counts, not the command's operator.
        SSource2Case{0, '+', 2, {"B [3x2]", "F [3x3]"}},
        SSource2Case{0, '*', 1, {"A [2x3]", "E [2x3]"}}),
    Source2CaseName);

TEST_F(CDialogTest, MathPresetsTheCommandsOperator)
{
    // An operator of 0 expects no button checked, shown as nChecked -1.
    const struct { char ch; int nChecked; } cases[] = {{'+', 0}, {'-', 1}, {'*', 2}, {0, -1}};
    for (const auto& c : cases) {
        CMathDlg dlg;
        dlg.m_pDoc = &m_doc;
        dlg.m_chOperator = c.ch;
        ExpectActiveModal([&](QDialog*) {
            for (int n = 0; n < 3; ++n)
                EXPECT_EQ(dlg.OperatorButton(n)->isChecked(), n == c.nChecked) << "operator " << c.ch << ", button " << n;
            dlg.reject();
        });
        dlg.exec();
    }
}

TEST_F(CDialogTest, MathOkHandsBackSlotsAndTheSelectedOperator)
{
    CMathDlg dlg;
    dlg.m_pDoc = &m_doc;
    dlg.m_chOperator = '+';
    ExpectActiveModal([&](QDialog*) {
        ChooseSource1(&dlg, 0);
        dlg.OperatorButton(2)->click();
        VisitSource2(&dlg);
        // F is found by its slot number in the item data, not by its position in the list.
        dlg.m_comboSource2->setCurrentIndex(dlg.m_comboSource2->findData(5));
        dlg.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_bIncomplete, 0);
    EXPECT_EQ(dlg.m_nSource1, 0);
    EXPECT_EQ(dlg.m_nSource2, 5);
    // OK overwrites m_chOperator with the operator of the checked button ('*'), not the '+' the
    // command handed in.
    EXPECT_EQ(dlg.m_chOperator, '*');
}

TEST_F(CDialogTest, MathSecondOperandIsDroppedWhenTheFirstOrTheOperatorMayChange)
{
    // Going back to Source 1, or clicking any operator button (the same one
    // included), empties Source 2; OK then closes as incomplete.
    for (int nWay = 0; nWay < 3; ++nWay) {
        CMathDlg dlg;
        dlg.m_pDoc = &m_doc;
        dlg.m_chOperator = '+';
        ExpectActiveModal([&](QDialog*) {
            ChooseSource1(&dlg, 0);
            VisitSource2(&dlg);
            // With A and '+', index 1 is E, since the list is A then E; the ASSERT stops the case
            // if that ordering changes.
            dlg.m_comboSource2->setCurrentIndex(1);
            ASSERT_EQ(dlg.m_comboSource2->currentText(), QStringLiteral("E [2x3]"));
            if (nWay == 0)
                dlg.m_comboSource1->setFocus(Qt::TabFocusReason);
            else
                dlg.OperatorButton(nWay == 1 ? 0 : 1)->click();
            EXPECT_EQ(dlg.m_comboSource2->count(), 0) << "way " << nWay;
            dlg.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_bIncomplete, 1) << "way " << nWay;
    }
}

// Source 2 regaining the focus from its own drop-down, with PopupFocusReason, must not rebuild the
// list; the choice survives and E comes back as slot 4.
TEST_F(CDialogTest, MathSource2KeepsItsChoiceWhenItsOwnListCloses)
{
    CMathDlg dlg;
    dlg.m_pDoc = &m_doc;
    dlg.m_chOperator = '+';
    ExpectActiveModal([&](QDialog*) {
        ChooseSource1(&dlg, 0);
        VisitSource2(&dlg);
        dlg.m_comboSource2->setCurrentIndex(1);
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(dlg.m_comboSource2, &back);
        EXPECT_EQ(dlg.m_comboSource2->currentText(), QStringLiteral("E [2x3]"));
        dlg.accept();
    });
    dlg.exec();
    EXPECT_EQ(dlg.m_bIncomplete, 0);
    EXPECT_EQ(dlg.m_nSource2, 4);
}

TEST_F(CDialogTest, CopyOffersAllSixteenLettersAndHandsBackTheIndex)
{
    // A case with nChoose -1 picks nothing, so OK hands back the constructed value of -1; the
    // other cases expect the index itself, from 0 to 15 for A to P.
    const struct { int nChoose; short nTarget; } cases[] = {{-1, -1}, {3, 3}, {15, 15}};
    for (const auto& c : cases) {
        CCopyDlg dlg;
        EXPECT_EQ(dlg.m_nTarget, -1);
        ExpectActiveModal([&](QDialog*) {
            QComboBox* pTarget = dlg.TargetBox();
            ASSERT_EQ(pTarget->count(), 16);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(pTarget->itemText(i), QString(QChar('A' + i)));
            EXPECT_EQ(pTarget->currentIndex(), -1);
            if (c.nChoose >= 0)
                pTarget->setCurrentIndex(c.nChoose);
            dlg.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_nTarget, c.nTarget);
    }
}

TEST_F(CDialogTest, ScalarHandsBackItsTextAsTyped)
{
    // The empty string is included: pressing Return with nothing typed still accepts, and it hands
    // back "".
    for (const std::string strTyped : {"2/3", "1.5", "1+2i", ""}) {
        CScalarDlg dlg;
        ExpectActiveModal([&](QDialog*) {
            // The scalar edit holds the focus on opening, so typing reaches it without a click.
            EXPECT_EQ(FocusName(), QStringLiteral("IDC_SCALAR"));
            TypeText(strTyped);
            // Return accepts the dialog without any button being clicked.
            PressKey(Qt::Key_Return, QStringLiteral("\r"));
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_strScalar, strTyped);
    }
}

// Both the Cancel button and Escape reject, and the members keep their constructed values even
// after text was typed or an entry chosen.
TEST_F(CDialogTest, CancelLeavesTheMembersAsConstructed)
{
    CScalarDlg scalar;
    ExpectActiveModal([&](QDialog*) {
        TypeText("7");
        scalar.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->click();
    });
    EXPECT_EQ(scalar.exec(), QDialog::Rejected);
    EXPECT_EQ(scalar.m_strScalar, "");

    CCopyDlg copy;
    ExpectActiveModal([&](QDialog*) {
        copy.TargetBox()->setCurrentIndex(2);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(copy.exec(), QDialog::Rejected);
    EXPECT_EQ(copy.m_nTarget, -1);
}

// Caption and frame, tab order from the first focus round to it again, and the Help
// button, which asks for its own topic and leaves the dialog open.
TEST_F(CDialogTest, CaptionsTabOrderAndHelp)
{
    // All three dialogs are built before the case table because each case holds a pointer to its
    // dialog.
    CMathDlg math;
    math.m_pDoc = &m_doc;
    math.m_chOperator = '+';
    CCopyDlg copy;
    CScalarDlg scalar;
    const struct {
        QDialog* pDlg;
        const char* pszCaption;
        std::vector<const char*> tabOrder;
        const char* pszHelp;
        unsigned nContext;
    } cases[] = {
        // Reading order from the first focus: the operator group is one stop, its checked button.
        {&math, "Math", {"IDC_SOURCE2", "IDC_HELP_MATH", "IDCANCEL", "IDOK", "IDC_SOURCE1", "IDC_PLUS", "IDC_SOURCE2"}, "IDC_HELP_MATH", 131274},
        {&copy, "Copy a matrix", {"IDOK", "IDC_TARGET", "IDC_HELP_COPY", "IDCANCEL", "IDOK"}, "IDC_HELP_COPY", 131275},
        {&scalar, "Scalar Multiply", {"IDC_SCALAR", "IDC_HELP_SCALAR", "IDCANCEL", "IDOK", "IDC_SCALAR"}, "IDC_HELP_SCALAR", 131277},
    };
    for (const auto& c : cases) {
        // Cleared for each dialog so that exactly one help request, from that dialog's own button,
        // is expected.
        m_helpRequests.clear();
        ExpectActiveModal([&](QDialog* pDlg) {
            EXPECT_EQ(pDlg->windowTitle().toStdString(), c.pszCaption);
            ExpectModalFrame(pDlg, true);
            for (size_t i = 0; i < c.tabOrder.size(); ++i) {
                EXPECT_EQ(FocusName().toStdString(), c.tabOrder[i]) << c.pszCaption << ", stop " << i;
                PressKey(Qt::Key_Tab);
            }
            // Every control lies inside the dialog.
            for (QWidget* pChild : pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(pDlg->rect().contains(pChild->geometry())) << c.pszCaption << ": " << pChild->objectName().toStdString();
            pDlg->findChild<QPushButton*>(QString::fromLatin1(c.pszHelp))->click();
            EXPECT_EQ(m_helpRequests, std::vector<unsigned>{c.nContext});
            // The Help click leaves the dialog visible, so it still has to be rejected here for
            // exec() to return.
            EXPECT_TRUE(pDlg->isVisible());
            pDlg->reject();
        });
        EXPECT_EQ(c.pDlg->exec(), QDialog::Rejected);
    }
}

} // namespace
