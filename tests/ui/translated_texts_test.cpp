// The texts the core composes reach the window translated: each sentence in its
// own context, its parts filled in after the translation, a part that is itself
// such a text translated too, and a user's "%1" left as typed.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/command_table.h"
#include "ui/field_edit.h"
#include "ui/matrix_display.h"
#include "ui/steps_window.h"

namespace {

// Brackets every sentence of the core's contexts, so a test sees what was
// translated and where the parts went.
class CBracketTranslator : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        for (const char* psz : { "StepText", "EntryRefusal", "RowOperationText", "ExchangeError", "AnalysisText", "EigenText" })
            if (qstrcmp(pszContext, psz) == 0)
                return QLatin1Char('[') + QString::fromUtf8(pszSource) + QLatin1Char(']');
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class CTranslatedTextTest : public CViewTest
{
protected:
    void SetUp() override
    {
        CViewTest::SetUp();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        CViewTest::TearDown();
    }

    CBracketTranslator m_translator;
};

TEST_F(CTranslatedTextTest, StepsSayWhyInTheInstalledLanguage)
{
    Access(m_pView).m_work = MatrixFromTexts({ { "0", "2", "4" }, { "1", "1", "1" }, { "3", "5", "7" } });
    m_pView->ShowMatrix(Access(m_pView).m_work);
    RunCommand(CCommandTargets{ nullptr, nullptr, m_pView.get() }, ID_OPERATIONS_SHOWSTEPS);
    auto* pWindow = m_pView->findChild<CStepsWindow*>();
    ASSERT_NE(pWindow, nullptr);
    pWindow->SetOperation(CStepsWindow::RowCanonical);
    QWidget* pPage = pWindow->findChild<CMatrixDisplay*>()->widget();
    QStringList titles, notes;
    for (QLabel* pLabel : pPage->findChildren<QLabel*>(QStringLiteral("title")))
        titles.append(pLabel->text());
    for (QLabel* pLabel : pPage->findChildren<QLabel*>(QStringLiteral("note")))
        notes.append(pLabel->text());
    ASSERT_GE(titles.size(), 2);
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(titles[0].toStdString(), "[start]");
    EXPECT_EQ(titles[1].toStdString(), "R₁ ↔ R₂") << "notation is not translated";
    EXPECT_EQ(notes[0].toStdString(), "[the leading entry of column 1 is in row 2, so it comes up to row 1]");
    // Copy as Text is the shell's form, in English.
    EXPECT_TRUE(pWindow->GetText().startsWith(QStringLiteral("# start\n")));
    pWindow->close();
}

TEST_F(CTranslatedTextTest, RefusalsOfEntriesRowOperationsAndFilesAreTranslatedWithTheirParts)
{
    Access(m_pView).m_work = MatrixFromTexts({ { "1", "2" } });
    m_pView->ShowMatrix(Access(m_pView).m_work);

    // An entry's tooltip; the form that works is a part, not translated.
    CFieldEdit* pCell = m_pView->Cell(1, 1);
    pCell->setFocus(Qt::TabFocusReason);
    pCell->selectAll();
    QTest::keyClicks(pCell, QStringLiteral("3i"));
    EXPECT_EQ(pCell->toolTip().toStdString(),
              "'3i' [is read as a real number by the grid; for an imaginary number write 0+3i]");

    // A refusal within a refusal, and a user's "%1" that stays as typed.
    pCell->setText(QStringLiteral("1"));
    EXPECT_EQ(m_pView->ApplyRowOperationText(QStringLiteral("R1 <- (%1) R1")).toStdString(),
              "Not applied: [the number '%1' [is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)]].");

    // File > Import: the place is a sentence of its own.
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("bad.csv"));
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,2\n3,x\n");
    file.close();
    m_alerts.m_events.clear();
    EXPECT_FALSE(m_pView->ImportFile(strPath));
    ASSERT_EQ(m_alerts.m_events.size(), 2u);
    EXPECT_EQ(m_alerts.m_events[1], "[[" + QFile::encodeName(strPath).toStdString() + " line 2 field 2]: 'x' [is not a number]]");
}

} // namespace
