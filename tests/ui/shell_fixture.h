// The whole program started as main() starts it, for the tests of the shell:
// start-up, menus, the workbook's life as a file. Each test has its own folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "framework/recent_files.h"
#include "matrix/document.h"
#include "matrix/workbook_file.h"
#include "tests/ui/gui_fixture.h"
#include "ui/main_frame.h"
#include "ui/main_view.h"
#include "ui/tessarin_app.h"

inline QByteArray ReadBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A workbook whose slot A is the 1 x 2 matrix (1/2, 0.5) with a description.
inline void WriteWorkbook(const QString& strPath, const char* pszDescription = "ab")
{
    CTessarinDoc doc;
    doc.OnNewDocument();
    CMatrix& a = doc.m_matrix[0];
    a.m_nRows = 1;
    a.m_nCols = 2;
    a.m_elem[0][0].SetFraction(1, 2);
    a.m_elem[0][1].SetComplex(0.5, 0.0);
    a.m_strDescription = pszDescription;
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(doc, QFile::encodeName(strPath).toStdString(), &strError)) << strError;
}

class CShellTest : public CGuiTest
{
protected:
    void SetUp() override
    {
        CGuiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        QFile::remove(CRecentFileList::DefaultProfilePath());
    }

    void TearDown() override
    {
        m_pApp.reset();
        CGuiTest::TearDown();
    }

    // Starts the program as main() does, with the file dialogs answered by
    // m_strNextFile; the save question stays a real message box.
    CTessarinApp& StartApp(const QString& strCommandLine = QString())
    {
        m_pApp.reset();
        m_pApp = std::make_unique<CTessarinApp>(false);
        m_pApp->GetDocManager().SetFileDialog([this](bool bOpen, const QString&) {
            m_fileDialogs.push_back(bOpen ? "open" : "save");
            return m_strNextFile;
        });
        m_pApp->InitInstance(strCommandLine);
        CMainFrame* pFrame = Frame();
        pFrame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pFrame));
        return *m_pApp;
    }

    CMainFrame* Frame() const { return m_pApp->GetMainFrame(); }
    CMainView* View() const { return Frame()->GetActiveView(); }
    CTessarinDoc& Doc() const { return m_pApp->GetDocument(); }
    QString Path(const char* pszName) const { return m_dir.filePath(QString::fromLatin1(pszName)); }
    QAction* Action(unsigned nId) const { return Frame()->GetAction(nId); }
    QWidget* ToolButton(unsigned nId) const { return Frame()->GetToolBar()->widgetForAction(Action(nId)); }

    // The next dialog is the save question; check it and answer it.
    void AnswerSaveQuestion(QMessageBox::StandardButton answer, const char* pszText)
    {
        ExpectModal([answer, pszText](QDialog* pDialog) {
            auto* pBox = qobject_cast<QMessageBox*>(pDialog);
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->windowTitle(), QStringLiteral("Tessarin Version 1.0 "));
            EXPECT_EQ(pBox->text(), QString::fromLatin1(pszText));
            EXPECT_EQ(pBox->icon(), QMessageBox::Warning);
            ExpectModalFrame(pBox, true);
            pBox->button(answer)->click();
        });
    }

    // Puts a defined 2 x 2 matrix into slot B and marks the workbook changed, as Update would.
    void ChangeWorkbook()
    {
        CMatrix& b = Doc().m_matrix[1];
        b.m_nRows = 2;
        b.m_nCols = 2;
        for (auto& row : b.m_elem)
            for (auto& e : row)
                e.SetFraction(7, 1);
        Doc().SetModifiedFlag();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CTessarinApp> m_pApp;
    QString m_strNextFile;
    std::vector<std::string> m_fileDialogs;
};
