// Exact Result: after an operation's overflow warning (its text and order kept),
// the exact result in a window of its own, every entry whole, copied as text and
// LaTeX, and put into the grid when it fits.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include "algorithms/unbounded.h"
#include "exchange/exact_text.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/command_table.h"
#include "ui/exact_result_window.h"
#include "ui/field_edit.h"
#include "ui/matrix_display.h"

namespace {

// 8 x 8, entries -99..99: the 32-bit inverse overflows; PARI/GP gives the same exact one.
const int kEight[8][8] = {
    { -72, 58, 80, 94, 67, 35, -36, -30 }, { 89, -34, -25, 88, -81, 69, 16, -22 },
    { 20, 76, 2, 1, -69, -32, -42, -19 },  { -8, -33, -7, 62, 62, 33, -61, -58 },
    { 42, 71, 70, -29, -57, -97, 67, -82 }, { -68, 53, -13, -92, -78, -29, -47, -2 },
    { 4, 50, 13, 56, -75, 65, 76, -71 },   { 49, 51, 64, 63, -6, -53, -75, 92 },
};

class CExactResultTest : public CViewTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(g_bOverflow, 0);
        g_bOverflow = 0;
        CViewTest::TearDown();
    }
    CCommandTargets Targets() const { return CCommandTargets{ nullptr, nullptr, m_pView.get() }; }
    bool Run(unsigned nId) { return RunCommand(Targets(), nId); }
    bool Enabled(unsigned nId) const { return IsCommandEnabled(Targets(), nId); }
    CExactResultWindow* Window() const { return m_pView->findChild<CExactResultWindow*>(); }
    void Load(const CMatrix& m)
    {
        m_doc.m_matrix[0] = m;
        m_pView->OnUpdate();
        Access(m_pView).m_listMatrices->setCurrentRow(0);
    }
    std::string CellText(int r, int c) const { return m_pView->Cell(r, c)->text().toStdString(); }
};

TEST_F(CExactResultTest, AnEightByEightInverseThatOverflowedIsShownExactly)
{
    CMatrix m(8, 8);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            m.m_elem[i][j] = Fraction(kEight[i][j]);
    Load(m);
    EXPECT_FALSE(Enabled(ID_OPERATIONS_EXACTRESULT));

    Run(ID_OPERATIONS_INVERSE);
    // The warning as before: beep, message, and the grid back to the stored matrix.
    EXPECT_EQ(m_alerts.m_events, (std::vector<std::string>{ "beep", LoadString(IDS_OVERFLOW) }));
    EXPECT_EQ(CellText(1, 1), "-72");
    EXPECT_EQ(CellText(8, 8), "92");
    ASSERT_TRUE(Enabled(ID_OPERATIONS_EXACTRESULT));

    Run(ID_OPERATIONS_EXACTRESULT);
    CExactResultWindow* pWindow = Window();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(m_alerts.m_events.size(), 2u);
    const CBigMatrix inverse = CBigMatrix(m).Inverse();
    auto shownText = [pWindow] {
        QString str;
        for (QLabel* pLabel : pWindow->findChild<CMatrixDisplay*>()->widget()->findChildren<QLabel*>())
            str += pLabel->text() + QLatin1Char('\n');
        return str;
    };
    // The 64 entries share one denominator: shown and copied as (1/d) times integers.
    EXPECT_TRUE(pWindow->GetText().startsWith(QStringLiteral("(1/244854118241748) *\n")));
    EXPECT_TRUE(shownText().contains(QStringLiteral("Inverse = (1/244854118241748) \u00d7")));
    EXPECT_FALSE(shownText().contains(QLatin1Char('/') + QStringLiteral("61213529560437\n")));
    EXPECT_TRUE(pWindow->GetLatex().startsWith(QStringLiteral("\\frac{1}{244854118241748}\\begin{bmatrix}\n")));
    // Every entry whole: the display holds each text in full, 61213529560437 and all.
    QCheckBox* pWhole = pWindow->findChild<QCheckBox*>();
    ASSERT_TRUE(pWhole && pWhole->isVisibleTo(pWindow));
    pWhole->click();
    EXPECT_EQ(pWindow->GetText().toStdString(), WriteExactMatrix(inverse, EExchangeFormat::Tsv));
    const QString strShown = shownText();
    EXPECT_TRUE(strShown.contains(QStringLiteral("14932150784471/61213529560437"))) << strShown.toStdString();
    EXPECT_TRUE(strShown.contains(QStringLiteral("Inverse")));
    // The inverse does not fit 32-bit fractions: it cannot go into the grid.
    EXPECT_FALSE(pWindow->GetPutButton()->isEnabled());

    pWindow->OnCopyText();
    EXPECT_EQ(QApplication::clipboard()->text(), pWindow->GetText());
    pWindow->OnCopyLatex();
    const QString strLatex = QApplication::clipboard()->mimeData()->text();
    EXPECT_TRUE(strLatex.startsWith(QStringLiteral("\\begin{bmatrix}\n\\frac{14932150784471}{61213529560437} & ")));
    EXPECT_EQ(strLatex, pWindow->GetLatex());
    pWindow->close();
}

TEST_F(CExactResultTest, AResultThatFitsGoesIntoTheGrid)
{
    Load(MatrixFromTexts({ { "1/65536", "1" }, { "1/65537", "1" } }));
    Run(ID_OPERATIONS_ROWREDUCE);
    EXPECT_EQ(m_alerts.m_events, (std::vector<std::string>{ "beep", LoadString(IDS_OVERFLOW) }));
    Run(ID_OPERATIONS_EXACTRESULT);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetText().toStdString(), "1/65536\t1\n0\t1/65537\n");
    ASSERT_TRUE(Window()->GetPutButton()->isEnabled());
    Window()->GetPutButton()->click();
    EXPECT_EQ(CellText(1, 1), "1/65536");
    EXPECT_EQ(CellText(2, 1), "0");
    EXPECT_EQ(CellText(2, 2), "1/65537");
    // The next checked operation that does not overflow takes Exact Result away.
    Run(ID_OPERATIONS_ROWREDUCE);
    EXPECT_FALSE(Enabled(ID_OPERATIONS_EXACTRESULT));
}

} // namespace
