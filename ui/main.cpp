#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>

#include "framework/translations.h"
#include "ui/tessarin_app.h"

int main(int argc, char* argv[])
{
    // Answered before QApplication, which needs a display. Only a lone argument:
    // the rest of a command line is one workbook path.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tessarin %s\n", TESSARIN_VERSION);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("Usage: tessarin [BOOK.mtx]\n"
                    "Tessarin, a matrix calculator of exact fractions and complex numbers.\n\n"
                    "  BOOK.mtx    open this workbook\n"
                    "  --help      print this help and exit\n"
                    "  --version   print the version and exit\n\n"
                    "Qt's own options (-platform, -style ...) are accepted too. See tessarin(1);\n"
                    "tessarin-cli(1) gives the same arithmetic to the shell.\n");
        return 0;
    }
    QApplication app(argc, argv);
    InstallTranslators(QLocale());
    // Lets the desktop match the window with tessarin.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessarin"));
    // Qt's own options (-platform, -style ...) are taken out by now; the rest is
    // one workbook path.
    CTessarinApp theApp;
    theApp.InitInstance(CTessarinApp::CommandLineFromArguments(QApplication::arguments()));
    return app.exec();
}
