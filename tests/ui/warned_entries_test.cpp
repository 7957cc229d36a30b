// Trusting what the grid gives: a typed text the grid would read other than it
// says is marked on its cell and said before a command reads it, with the choice
// to go back or go on; an entry the grid shows gives every digit while its cell
// still shows it, and a typed text is read as before.
#include <cmath>
#include <string>
#include <vector>

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "commands/math_dialog.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/command_table.h"
#include "ui/field_edit.h"

namespace {

class CWarnedEntryTest : public CViewTest
{
protected:
    CFieldEdit* Cell(int r, int c) const { return m_pView->Cell(r, c); }

    // The user clears the cell and types, as at the keyboard.
    void TypeInto(int r, int c, const char* pszText)
    {
        CFieldEdit* pCell = Cell(r, c);
        pCell->setFocus(Qt::TabFocusReason);
        pCell->selectAll();
        QTest::keyClick(pCell, Qt::Key_Delete);
        QTest::keyClicks(pCell, QString::fromLatin1(pszText));
    }

    // A 1 x 2 matrix of small integers in slot A, shown.
    void ShowSmallMatrix()
    {
        m_doc.m_matrix[0] = MakeMatrix(1, 2, { Fraction(1), Fraction(2) });
        m_pView->OnUpdate();
    }

    bool Run(unsigned nId) { return RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, nId); }

    // The next dialog is the warned-entry question: its text is kept, and the
    // button labelled strButton is clicked.
    void AnswerWarning(const char* pszButton, QString* pstrText)
    {
        ExpectActiveModal([pszButton, pstrText](QDialog* pDialog) {
            auto* pBox = qobject_cast<QMessageBox*>(pDialog);
            ASSERT_NE(pBox, nullptr);
            *pstrText = pBox->text();
            EXPECT_EQ(pBox->icon(), QMessageBox::Warning);
            EXPECT_EQ(pBox->defaultButton()->text(), QStringLiteral("Go &Back"));
            for (QAbstractButton* pButton : pBox->buttons())
                if (pButton->text() == QString::fromLatin1(pszButton)) {
                    pButton->click();
                    return;
                }
            ADD_FAILURE() << "no button " << pszButton;
            pBox->reject();
        });
    }

    // What a cell is painted with, inside its border.
    QColor Background(int r, int c) const { return Cell(r, c)->grab().toImage().pixelColor(2, 2); }
};

struct CWarnedCase
{
    const char* pszTyped;
    const char* pszWhy;      // the reason and the form that works, in the tooltip
    const char* pszGridReads; // the value the grid gives, as it shows it
};

// The four texts of the issue: each is marked at once, said before Update, and
// Go Back stores nothing while Go On stores the grid's value, as before.
TEST_F(CWarnedEntryTest, AWarnedEntryIsMarkedAndSaidBeforeUpdateReadsIt)
{
    const CWarnedCase cases[] = {
        { "3i", "'3i' is read as a real number by the grid; for an imaginary number write 0+3i", "3.0" },
        { "1 + 2i", "'1 + 2i' holds blanks, which the grid does not read; write 1+2i", "1.0" },
        { "2/0", "'2/0' has a zero denominator", "2" },
        { "abc", "'abc' is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)", "0" },
    };
    for (const CWarnedCase& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        ShowSmallMatrix();
        m_doc.SetModifiedFlag(false);
        const QColor crPlain = Background(1, 1);
        TypeInto(1, 2, c.pszTyped);

        // On the cell: tinted, and the reason with the working form as its tooltip.
        EXPECT_EQ(Cell(1, 2)->GetWarning().toStdString(), c.pszWhy);
        EXPECT_EQ(Cell(1, 2)->toolTip().toStdString(), c.pszWhy);
        EXPECT_NE(Background(1, 2), crPlain);
        EXPECT_EQ(Background(1, 1), crPlain);

        // Go Back: nothing stored, the cursor in the cell with its text selected.
        QString strText;
        AnswerWarning("Go &Back", &strText);
        QTest::mouseClick(Access(m_pView).m_buttonUpdate, Qt::LeftButton);
        EXPECT_EQ(strText.toStdString(), std::string("Row 1, column 2: ") + c.pszWhy + "\n\nThe grid reads it as " +
                                             c.pszGridReads + ".\n\nGo on with the values the grid reads, or go "
                                                              "back and correct the entry?");
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[0][1], Fraction(2)));
        EXPECT_EQ(m_pView->focusWidget(), Cell(1, 2)); // the focus as the view gets active again
        EXPECT_EQ(Cell(1, 2)->selectedText().toStdString(), c.pszTyped);

        // Go On: the grid's value, as it always read it.
        AnswerWarning("&Go On", &strText);
        QTest::mouseClick(Access(m_pView).m_buttonUpdate, Qt::LeftButton);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(Cell(1, 2)->text().toStdString(), c.pszGridReads);
        EXPECT_TRUE(Cell(1, 2)->GetWarning().isEmpty());
        EXPECT_EQ(Background(1, 2), crPlain);
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Texts read as they say, an empty cell (read as 0, as documented) and the
// texts the grid shows itself are never marked: no question comes (the fixture
// fails on an unexpected dialog).
TEST_F(CWarnedEntryTest, CorrectEntriesAreNotWarned)
{
    m_doc.m_matrix[0] = MakeMatrix(3, 4, { Fraction(1), Fraction(1), Fraction(1), Fraction(1),
                                        Fraction(1), Fraction(1), Fraction(1), Fraction(1),
                                        Float(0.0, 3.0), Float(std::nan("")), Blank(), Fraction(1) });
    m_pView->OnUpdate();
    const char* typed[] = { "0+3i", "1+2i", "0,3", "2/4", "-2.5", "1e-3", "6/-4", "+7" };
    for (int i = 0; i < 8; ++i)
        TypeInto(1 + i / 4, 1 + i % 4, typed[i]);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_TRUE(Cell(r, c)->GetWarning().isEmpty()) << r << "," << c << ": " << Cell(r, c)->text().toStdString();
    EXPECT_TRUE(Run(IDC_UPDATE));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[0][0], Float(0.0, 3.0)));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[0][3], Fraction(1, 2)));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[1][0], Float(-2.5)));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[2][2], Fraction(0)));
    EXPECT_TRUE(m_alerts.m_events.empty());
}

// Every command that reads the grid asks first; going back runs nothing. Once
// the user goes on, the same texts are not asked about again, but a new one is.
TEST_F(CWarnedEntryTest, CommandsAskOnceAndGoingBackRunsNothing)
{
    m_doc.m_matrix[0] = MakeMatrix(2, 2, { Fraction(1), Fraction(2), Fraction(3), Fraction(4) });
    m_pView->OnUpdate();
    TypeInto(1, 2, "3i");
    TypeInto(2, 1, "1+i");

    for (unsigned nId : { ID_OPERATIONS_NEGATE, ID_OPERATIONS_DETERMINANT, ID_MATRIX_TOFLOAT, IDC_UPDATE }) {
        QString strText;
        AnswerWarning("Go &Back", &strText);
        EXPECT_TRUE(Run(nId));
        EXPECT_NE(strText.indexOf(QStringLiteral("One more entry is marked in the grid.")), -1) << nId;
        EXPECT_EQ(Cell(1, 2)->text(), QStringLiteral("3i")) << nId;
        EXPECT_EQ(Cell(2, 1)->text(), QStringLiteral("1+i")) << nId;
    }
    EXPECT_TRUE(m_alerts.m_events.empty()); // no determinant shown

    QString strText;
    AnswerWarning("&Go On", &strText);
    EXPECT_TRUE(Run(ID_OPERATIONS_DETERMINANT));
    ASSERT_EQ(m_alerts.m_events.size(), 1u);
    EXPECT_EQ(m_alerts.m_events[0], "Determinant = 1.0"); // 1*4 - 3.0*1.0
    // Asked once: the cells stay marked, a second Determinant just runs.
    EXPECT_FALSE(Cell(1, 2)->GetWarning().isEmpty());
    EXPECT_TRUE(Run(ID_OPERATIONS_DETERMINANT));
    EXPECT_EQ(m_alerts.m_events.size(), 2u);
    // A changed text is asked about again.
    TypeInto(1, 2, "5i");
    AnswerWarning("Go &Back", &strText);
    EXPECT_TRUE(Run(ID_OPERATIONS_DETERMINANT));
    EXPECT_TRUE(strText.startsWith(QStringLiteral("Row 1, column 2: '5i' ")));
    EXPECT_EQ(m_alerts.m_events.size(), 2u);
}

// Fill Zero and Fill Identity read no entry and never ask; Restore throws the
// marked text away.
TEST_F(CWarnedEntryTest, CommandsThatReadNoEntryDoNotAsk)
{
    m_doc.m_matrix[0] = MakeMatrix(2, 2, { Fraction(1), Fraction(2), Fraction(3), Fraction(4) });
    m_pView->OnUpdate();
    for (unsigned nId : { ID_OPERATIONS_FILLZERO, ID_OPERATIONS_FILLIDENTITY, IDC_RESTORE }) {
        TypeInto(1, 2, "3i");
        ASSERT_FALSE(Cell(1, 2)->GetWarning().isEmpty());
        EXPECT_TRUE(Run(nId));
        EXPECT_NE(Cell(1, 2)->text(), QStringLiteral("3i")) << nId;
        EXPECT_TRUE(Cell(1, 2)->GetWarning().isEmpty()) << nId;
    }
}

// A float shows six decimals; while its cell is left alone, operations and
// Update get the entry itself, every digit, below 5e-7 too.
TEST_F(CWarnedEntryTest, AShownFloatGivesEveryDigitToOperationsAndUpdate)
{
    const double third = 1.0 / 3.0, tiny = 1.25e-7, big = 123456.7890123456;
    m_doc.m_matrix[0] = MakeMatrix(2, 2, { Float(third), Float(tiny), Float(big, -third), Fraction(1, 3) });
    m_pView->OnUpdate();
    EXPECT_EQ(Cell(1, 1)->text(), QStringLiteral("0.333333"));
    EXPECT_EQ(Cell(1, 2)->text(), QStringLiteral("0.0"));

    ASSERT_TRUE(Run(ID_OPERATIONS_NEGATE));
    const CMatrix& work = m_pView->GetWorkingCopy();
    EXPECT_TRUE(IdenticalElements(work.m_elem[0][0], Float(-third, -0.0)));
    EXPECT_TRUE(IdenticalElements(work.m_elem[0][1], Float(-tiny, -0.0)));
    EXPECT_TRUE(IdenticalElements(work.m_elem[1][0], Float(-big, third)));
    EXPECT_TRUE(IdenticalElements(work.m_elem[1][1], Fraction(-1, 3)));

    // A computed float (1/3 converted) reaches the workbook whole through Update,
    // and Negate again gives back the stored entries bit for bit.
    ASSERT_TRUE(Run(ID_MATRIX_TOFLOAT));
    ASSERT_TRUE(Run(IDC_UPDATE));
    const CMatrix& a = m_doc.m_matrix[0];
    EXPECT_TRUE(IdenticalElements(a.m_elem[1][1], Float(-1.0 / 3.0)));
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][1], Float(-tiny, -0.0)));
    ASSERT_TRUE(Run(ID_OPERATIONS_NEGATE));
    EXPECT_TRUE(IdenticalElements(m_pView->GetWorkingCopy().m_elem[0][0], Float(third)));
    EXPECT_TRUE(IdenticalElements(m_pView->GetWorkingCopy().m_elem[0][1], Float(tiny)));
}

// Math stores the grid first, then computes from the stored slots: a shown
// float keeps its digits through both.
TEST_F(CWarnedEntryTest, MathGetsEveryDigitOfAShownFloat)
{
    const double third = 1.0 / 3.0;
    m_doc.m_matrix[0] = MakeMatrix(1, 1, { Float(third) });
    m_pView->OnUpdate();
    ExpectActiveModal([](QDialog* pDialog) {
        auto* pDlg = qobject_cast<CMathDlg*>(pDialog);
        ASSERT_NE(pDlg, nullptr);
        // A + A.
        pDlg->m_comboSource1->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource1->setCurrentIndex(pDlg->m_comboSource1->findData(0));
        pDlg->m_comboSource2->setFocus(Qt::MouseFocusReason);
        pDlg->m_comboSource2->setCurrentIndex(pDlg->m_comboSource2->findData(0));
        pDlg->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    ASSERT_TRUE(Run(ID_MATH_ADD));
    EXPECT_TRUE(IdenticalElements(m_doc.m_matrix[0].m_elem[0][0], Float(third)));
    EXPECT_TRUE(IdenticalElements(m_pView->GetWorkingCopy().m_elem[0][0], Float(third + third)));
}

// Any text the user types is read from the text, exactly as before, even where
// the cell showed a float with more digits.
TEST_F(CWarnedEntryTest, ATypedTextIsParsedAsBefore)
{
    m_doc.m_matrix[0] = MakeMatrix(1, 4, { Float(1.0 / 3.0), Float(1.0 / 3.0), Float(1.0 / 3.0), Float(2.5) });
    m_pView->OnUpdate();
    TypeInto(1, 1, "0.3333333");
    TypeInto(1, 2, "2/4");
    TypeInto(1, 3, "0.33333"); // shorter than shown
    TypeInto(1, 4, "7");
    ASSERT_TRUE(Run(IDC_UPDATE));
    const CMatrix& a = m_doc.m_matrix[0];
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][0], Float(0.3333333)));
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][1], Fraction(1, 2)));
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][2], Float(0.33333)));
    EXPECT_TRUE(IdenticalElements(a.m_elem[0][3], Fraction(7)));
}

} // namespace
