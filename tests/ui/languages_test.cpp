// The window in the user's language: Tessarin's own texts (menus, dialogs, the
// string table) and Qt's (standard buttons, key names) in German, and the note
// for a locale that writes decimals with a comma, which the grid reads as the
// separator of a complex number's parts.
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "commands/scalar_dialog.h"
#include "framework/recent_files.h"
#include "framework/translations.h"
#include "tests/support/builders.h"
#include "tests/ui/shell_fixture.h"
#include "ui/command_table.h"
#include "ui/field_edit.h"

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// The tests' own language comes back after each test.
class CGermanTest : public CShellTest
{
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        ASSERT_TRUE(InstallTranslators(kGerman));
    }

    void TearDown() override
    {
        CShellTest::TearDown();
        InstallTranslators(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(CGermanTest, WindowSpeaksGerman)
{
    StartApp();
    EXPECT_EQ(Frame()->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(Action(ID_OPERATIONS_CANONICAL)->text(), QStringLiteral("Auf &reduzierte Zeilenstufenform bringen"));
    EXPECT_EQ(Action(ID_OPERATIONS_CANONICAL)->statusTip(),
              QStringLiteral("Die aktuelle Matrix auf reduzierte Zeilenstufenform bringen"));
    // Key names come from Qt's translation.
    EXPECT_EQ(Action(ID_FILE_NEW)->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
    // The string table.
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Unbenannt"));
    EXPECT_EQ(Frame()->findChild<QLabel*>(QStringLiteral("messagePane"))->text(),
              QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten"));
    EXPECT_EQ(View()->findChild<QPushButton*>(QStringLiteral("update"))->text(), QStringLiteral("&Übernehmen"));
    EXPECT_EQ(View()->findChild<QListWidget*>(QStringLiteral("matrixList"))->item(1)->text(),
              QStringLiteral("B\t\t(Undefiniert)"));

    CScalarDlg scalar(Frame());
    EXPECT_EQ(scalar.windowTitle(), QStringLiteral("Skalarmultiplikation"));
    EXPECT_EQ(scalar.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->text(), QStringLiteral("Abbrechen"));

    // The save question: the string table's text with Qt's own buttons.
    ChangeWorkbook();
    ExpectModal([](QDialog* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->text(), QStringLiteral("Änderungen an Unbenannt speichern?"));
        EXPECT_EQ(pBox->button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(pBox->button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
        pBox->button(QMessageBox::Cancel)->click();
    });
    Action(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(Doc().IsModified());
}

// "2,5" in the grid is 2 + 5i, whatever the locale: a user whose locale writes
// two and a half that way is told so once, before the grid is read.
TEST_F(CGermanTest, DecimalCommaIsExplainedOnce)
{
    StartApp();
    Doc().m_matrix[0] = MakeMatrix(1, 2, { Fraction(1), Fraction(2) });
    View()->OnUpdate();
    CFieldEdit* pCell = View()->Cell(1, 2);
    pCell->setFocus(Qt::TabFocusReason);
    pCell->selectAll();
    QTest::keyClicks(pCell, QStringLiteral("2,5"));
    QPushButton* pUpdate = View()->findChild<QPushButton*>(QStringLiteral("update"));

    // Go Back: nothing read, the cell's text selected for correcting.
    QString strText;
    ExpectActiveModal([&strText](QDialog* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        ASSERT_NE(pBox, nullptr);
        strText = pBox->text();
        EXPECT_EQ(pBox->defaultButton()->text(), QStringLiteral("&Zurück"));
        pBox->defaultButton()->click();
    });
    QTest::mouseClick(pUpdate, Qt::LeftButton);
    EXPECT_TRUE(strText.startsWith(QStringLiteral("Zeile 1, Spalte 2: 2,5 wird als die komplexe Zahl 2 + 5i gelesen.")))
        << strText.toStdString();
    EXPECT_TRUE(strText.contains(QStringLiteral("2.5"))) << strText.toStdString();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(pCell->selectedText(), QStringLiteral("2,5"));

    // Said once, for this run and the next: the grid reads 2 + 5i as always.
    QTest::mouseClick(pUpdate, Qt::LeftButton);
    EXPECT_TRUE(IdenticalElements(Doc().m_matrix[0].m_elem[0][1], Float(2.0, 5.0)));
    EXPECT_TRUE(ReadBytes(CRecentFileList::DefaultProfilePath()).contains("DecimalCommaNoticeGiven=1"));
}

// Where the locale writes a decimal point, or the comma is no decimal comma, nothing is said.
TEST_F(CGermanTest, NoDecimalCommaNoteWithoutCause)
{
    struct Case
    {
        QLocale locale;
        const char* pszTyped;
    };
    const Case cases[] = {
        { QLocale(QLocale::English, QLocale::UnitedStates), "2,5" },
        { kGerman, "2.5" },
        { kGerman, "1+2i" },
    };
    StartApp();
    Doc().m_matrix[0] = MakeMatrix(1, 1, { Fraction(1) });
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        View()->OnUpdate();
        View()->Cell(1, 1)->setFocus(Qt::TabFocusReason);
        View()->Cell(1, 1)->selectAll();
        QTest::keyClicks(View()->Cell(1, 1), QString::fromLatin1(c.pszTyped));
        QTest::mouseClick(View()->findChild<QPushButton*>(QStringLiteral("update")), Qt::LeftButton);
    }
    EXPECT_FALSE(ReadBytes(CRecentFileList::DefaultProfilePath()).contains("DecimalCommaNoticeGiven"));
}

} // namespace
