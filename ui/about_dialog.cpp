/*
 * Builds the fixed-size, modal About box: an icon, a title string from the string table and a
 * default OK button that accepts the dialog. Every position and size goes through CDialogUnits, so
 * the layout follows the dialog's font; only the icon's 32 x 32 pixel size is fixed.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/command_table.h"
#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/string_text.h"
#include "framework/svg_icon.h"
#include "matrix/string_table.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent, ModalDialogFlags())
{
    setWindowTitle(tr("About..."));
    setProperty("helpContext", HID_BASE_RESOURCE + IDD_ABOUTBOX);
    // Widget geometry is given in dialog units, which CDialogUnits converts to pixels from this
    // font. The icon's width and height are pixels, not units, so the 32 x 32 pixmap is never
    // scaled.
    const CDialogUnits du(font());
    setFixedSize(du.Size(287, 154));

    auto* pIcon = new QLabel(this);
    pIcon->setObjectName(QStringLiteral("icon"));
    pIcon->setPixmap(LoadSvgIcon(QStringLiteral(":/icons/tessarin.svg")).pixmap(32, 32));
    pIcon->setGeometry(du.X(11), du.Y(17), 32, 32);

    auto* pText = new QLabel(LoadQString(IDS_ABOUT_TITLE), this);
    pText->setGeometry(du.Rect(55, 12, 177, 8));

    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setGeometry(du.Rect(220, 128, 52, 20));
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}
