#include "ui/about_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "commands/command_table.h"
#include "framework/svg_icon.h"
#include "matrix/string_table.h"

namespace {

// Dialog units of the form's font: a quarter of the average character width
// across, an eighth of the line height down.
QRect DialogRect(const QFontMetrics& fm, int x, int y, int cx, int cy)
{
    const int nCharWidth = fm.averageCharWidth();
    const int nHeight = fm.height();
    return QRect(x * nCharWidth / 4, y * nHeight / 8, cx * nCharWidth / 4, cy * nHeight / 8);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("About..."));
    setProperty("helpContext", HID_BASE_RESOURCE + IDD_ABOUTBOX);
    const QFontMetrics fm(font());
    setFixedSize(DialogRect(fm, 0, 0, 287, 154).size());

    auto* pIcon = new QLabel(this);
    pIcon->setObjectName(QStringLiteral("icon"));
    pIcon->setPixmap(LoadSvgIcon(QStringLiteral(":/icons/tessarin.svg")).pixmap(32, 32));
    const QRect rcIcon = DialogRect(fm, 11, 17, 0, 0);
    pIcon->setGeometry(rcIcon.x(), rcIcon.y(), 32, 32);

    auto* pText = new QLabel(QString::fromLatin1(LoadString(IDS_ABOUT_TITLE)), this);
    pText->setGeometry(DialogRect(fm, 55, 12, 177, 8));

    auto* pOk = new QPushButton(QStringLiteral("OK"), this);
    pOk->setGeometry(DialogRect(fm, 220, 128, 52, 20));
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}
