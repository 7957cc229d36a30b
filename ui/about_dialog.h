// CAboutDlg: the About box, the program's icon, its name and version, and OK.
// Run modally by CTessarinApp::OnAppAbout.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
