// CHelpWindow: the program's help, HTML topics shipped in the resources (:/help).
//
// WinHelp requests arrive here through the help engine's handler, which the
// application installs: ShowContext opens the topic for a context number, as
// the caller's topic function names it, and brings the window up. Asked while a
// modal dialog runs (a dialog's Help button), the window is made modal itself so
// it can be read and closed before the dialog goes on. Owned by CTessarinApp.
// A main window of its own (toolbar over the page), so that it is a window to
// a screen reader too: a plain top-level QWidget reports the role of a client
// area, which AT-SPI calls a filler.
#pragma once

#include <functional>

#include <QMainWindow>

class QTextBrowser;

class CHelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // fnTopic names the page (e.g. "inverse.html") for a context number.
    explicit CHelpWindow(std::function<QString(unsigned)> fnTopic, QWidget* pParent = nullptr);

    void ShowContext(unsigned nContext);
    // The page shown, e.g. "inverse.html".
    QString CurrentTopic() const;
    QTextBrowser* GetBrowser() const { return m_pBrowser; }

private:
    std::function<QString(unsigned)> m_fnTopic;
    QTextBrowser* m_pBrowser;
};
