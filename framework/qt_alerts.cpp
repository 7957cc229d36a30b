#include "framework/qt_alerts.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "matrix/string_table.h"

void CQtAlerts::Beep()
{
    QApplication::beep();
}

void CQtAlerts::Message(unsigned nStringId)
{
    MessageText(LoadString(nStringId));
}

void CQtAlerts::MessageText(const std::string& strText)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(LoadString(AFX_IDS_APP_TITLE)),
                    QString::fromLocal8Bit(strText.c_str()), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
