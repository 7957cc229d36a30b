// The window program's message box, shown as a command shows it: possibly in
// the middle of a long step that holds the wait cursor.
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>

#include "framework/qt_alerts.h"
#include "framework/wait_cursor.h"
#include "tests/ui/gui_fixture.h"

namespace {

class CAlertsTest : public CGuiTest
{
protected:
    CQtAlerts m_qtAlerts;
};

TEST_F(CAlertsTest, MessageUnderTheWaitCursorShowsTheArrowAndKeepsTheCount)
{
    DoWaitCursor(1);
    ExpectModal([](QDialog* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->windowTitle(), QStringLiteral("Tessarin Version 1.0 "));
        EXPECT_EQ(pBox->icon(), QMessageBox::Warning);
        ExpectModalFrame(pBox, true);
        // A short text must not make the box narrower than a title bar that
        // shows the caption in bold beside an icon and a close button.
        QFont bold = pBox->font();
        bold.setBold(true);
        const int cyTitleBar = pBox->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pBox);
        EXPECT_GE(pBox->width(), QFontMetrics(bold).horizontalAdvance(pBox->windowTitle()) + 2 * cyTitleBar);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        EXPECT_EQ(WaitCursorCount(), 1);
        pBox->accept();
    });
    m_qtAlerts.MessageText("Determinant = 0");
    EXPECT_EQ(WaitCursorCount(), 1);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    DoWaitCursor(-1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
