// The matrix display: blocks in order, entries whole and in aligned columns.
#include <QLabel>
#include <QScrollBar>

#include "tests/ui/gui_fixture.h"
#include "ui/matrix_display.h"

namespace {

QList<QLabel*> Labels(const CMatrixDisplay& display, const char* pszName)
{
    return display.widget()->findChildren<QLabel*>(QLatin1String(pszName));
}

TEST(MatrixDisplay, ShowsEveryBlockWithItsEntriesWhole)
{
    // An entry of hundreds of digits, as "%f" writes a huge float, is shown whole.
    const QString strLong = QString(309, QLatin1Char('9')) + QStringLiteral(".000000");
    CMatrixDisplay display;
    display.resize(300, 200);
    display.SetBlocks({ { QStringLiteral("start"), { { QStringLiteral("1"), QStringLiteral("-3/2") },
                                                     { QStringLiteral("10"), QStringLiteral("4") } } },
                        { QStringLiteral("a note"), {} },
                        { QStringLiteral("result"), { { strLong } } } });

    const QList<QLabel*> titles = Labels(display, "title");
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("start"));
    EXPECT_EQ(titles[1]->text(), QStringLiteral("a note"));
    const QList<QLabel*> matrices = Labels(display, "matrix");
    ASSERT_EQ(matrices.size(), 2);
    // Columns padded to their widest entry and right-aligned.
    EXPECT_EQ(matrices[0]->text(), QStringLiteral("|  1  -3/2 |\n| 10     4 |"));
    EXPECT_TRUE(matrices[1]->text().contains(strLong));
    // Too wide for the area: it scrolls sideways instead of cutting.
    display.show();
    QCoreApplication::processEvents();
    EXPECT_GT(display.horizontalScrollBar()->maximum(), 0);

    // A new set of blocks replaces the old one.
    display.SetBlocks({ { QStringLiteral("only"), { { QStringLiteral("0") } } } });
    EXPECT_EQ(Labels(display, "title").size(), 1);
    EXPECT_EQ(CMatrixDisplay::LayOutRows({ { QStringLiteral("1"), QStringLiteral("2") }, { QStringLiteral("33") } }),
              QStringLiteral("|  1  2 |\n| 33    |"));
}

TEST(MatrixDisplay, LaysOutAnAugmentedMatrixAndMatricesSideBySide)
{
    const QList<QStringList> ab = { { "1", "2", "10" }, { "-3", "4", "5" } };
    EXPECT_EQ(CMatrixDisplay::LayOutRows(ab, 2), QStringLiteral("|  1  2 | 10 |\n| -3  4 |  5 |"));
    CDisplayBlock block(QStringLiteral("U"), { { "2", "1" }, { "0", "1/2" } });
    block.besides = { { { "1", "0" }, { "1/2", "1" } }, { { "1", "0" }, { "0", "1" } } };
    block.besideNames = { QStringLiteral("L"), QStringLiteral("P") };
    EXPECT_EQ(CMatrixDisplay::LayOutBlock(block),
              QStringLiteral("| 2    1 |    L: |   1  0 |    P: | 1  0 |\n"
                             "| 0  1/2 |       | 1/2  1 |       | 0  1 |"));
}

} // namespace
