#include <QApplication>

#include "ui/tessarin_app.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window with tessarin.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessarin"));
    // Qt's own options (-platform, -style ...) are taken out by now; the rest is
    // one workbook path.
    CTessarinApp theApp;
    theApp.InitInstance(CTessarinApp::CommandLineFromArguments(QApplication::arguments()));
    return app.exec();
}
