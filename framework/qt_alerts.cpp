#include "framework/qt_alerts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>
#include <QStyle>

#include "framework/dialog_frame.h"
#include "framework/string_text.h"
#include "matrix/string_table.h"

void FitCaptionWidth(QMessageBox& box)
{
    auto* pGrid = qobject_cast<QGridLayout*>(box.layout());
    if (!pGrid)
        return;
    // Title bars often set the caption in bold; besides it they hold the
    // window icon and up to three buttons, each about a title bar's height wide.
    QFont font = box.font();
    font.setBold(true);
    const int cyTitleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int cxCaption = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 4 * cyTitleBar + cyTitleBar / 2;
    const QMargins margins = pGrid->contentsMargins();
    const int cxSpacer = cxCaption - margins.left() - margins.right();
    if (cxSpacer <= 0)
        return;
    // One empty row across all columns: the box lays out no narrower than it.
    pGrid->addItem(new QSpacerItem(cxSpacer, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), pGrid->rowCount(), 0, 1,
                   pGrid->columnCount());
}

void CQtAlerts::Beep()
{
    QApplication::beep();
}

void CQtAlerts::Message(unsigned nStringId)
{
    MessageText(LoadQString(nStringId).toStdString());
}

void CQtAlerts::MessageText(const std::string& strText)
{
    QMessageBox box(QMessageBox::Warning, LoadQString(AFX_IDS_APP_TITLE),
                    QString::fromLocal8Bit(strText.c_str()), QMessageBox::Ok,
                    QApplication::activeWindow(),
                    ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    FitCaptionWidth(box);
    // Some messages come while a command holds the wait cursor; the box itself
    // waits for the user. The command's wait count stays as it is.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}
