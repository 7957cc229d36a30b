// The application shell: start-up, menus, keys, toolbar and status bar, the
// workbook's life as a file (New, Open, Save, the save question, the recent
// files across runs) and the help routes.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>

#include "ui/command_table.h"
#include "framework/help_window.h"
#include "framework/recent_files.h"
#include "matrix/document.h"
#include "matrix/workbook_file.h"
#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "tests/ui/shell_fixture.h"
#include "ui/field_edit.h"
#include "ui/main_frame.h"
#include "ui/main_view.h"
#include "ui/tessarin_app.h"

namespace {

// Lets the event loop run dry, so the idle update runs as it does for a user.
void RunIdle()
{
    // A local loop, ended by a 30 ms single-shot timer parented to it, so it always returns;
    // timers, paints and the idle update that come due before then run inside it, which is what
    // the enable-state checks below wait for.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
}

// A menu's items as "text\tkey" (the key the menu shows, if any), "-" for a
// separator; hidden items left out.
std::vector<std::string> MenuItems(const QMenu* pMenu)
{
    // Items are collected in the menu's own order, and the visibility test comes first, so a
    // hidden separator is dropped just as a hidden item is.
    std::vector<std::string> items;
    for (const QAction* pAction : pMenu->actions()) {
        if (!pAction->isVisible())
            continue;
        if (pAction->isSeparator()) {
            items.push_back("-");
            continue;
        }
        // The text keeps its ampersand mnemonics, which is why the expected lists read "&New" and
        // not "New".
        std::string strItem = pAction->text().toStdString();
        // Only the primary shortcut is shown, in PortableText form ("Ctrl+Shift+C") so the
        // expected strings do not depend on the platform's key names; a second binding such as
        // Ctrl+Ins is checked by the accelerator test instead.
        if (!pAction->shortcut().isEmpty())
            strItem += "\t" + pAction->shortcut().toString(QKeySequence::PortableText).toStdString();
        items.push_back(strItem);
    }
    return items;
}

// SetUp deletes the recent-file profile, so a fresh start has no entries: the first recent item
// shows only its placeholder text and stays disabled once UpdateCmdUI has set its state.
TEST_F(CShellTest, StartsWithANewUntitledWorkbook)
{
    StartApp();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Untitled"));
    EXPECT_FALSE(Doc().IsModified());
    // Sixteen slots are listed even in an empty workbook, with the first one selected.
    EXPECT_EQ(Access(View()).m_listMatrices->count(), 16);
    EXPECT_EQ(View()->GetSelectedSlot(), 0);
    EXPECT_EQ(Frame()->GetMessagePane()->text(), QStringLiteral("For Help, press F1"));
    Frame()->UpdateCmdUI();
    EXPECT_EQ(Action(ID_FILE_MRU_FILE1)->text(), QStringLiteral("Recent File"));
    EXPECT_FALSE(Action(ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CShellTest, StartsWithTheWorkbookNamedOnTheCommandLine)
{
    // The words after the program name make one path, spaces and all.
    WriteWorkbook(Path("my book.mtx"));
    // The path is split over two arguments at its space; CommandLineFromArguments must join every
    // word after the program name with a space to rebuild ".../my book.mtx".
    const QStringList arguments = { QStringLiteral("tessarin"), Path("my"), QStringLiteral("book.mtx") };
    StartApp(CTessarinApp::CommandLineFromArguments(arguments));

    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - my book.mtx"));
    EXPECT_FALSE(Doc().IsModified());
    // WriteWorkbook gave slot A one row and two columns, a fraction 1/2 and a complex 0.5, and the
    // cells show each in its own form rather than both as decimals.
    EXPECT_EQ(Access(View()).m_work.m_nRows, 1);
    EXPECT_EQ(Access(View()).m_work.m_nCols, 2);
    EXPECT_EQ(View()->Cell(1, 1)->text(), QStringLiteral("1/2"));
    EXPECT_EQ(View()->Cell(1, 2)->text(), QStringLiteral("0.5"));
    // A file opened from the command line goes to the top of the recent list, as one opened from
    // the menu does.
    EXPECT_EQ(m_pApp->GetRecentFiles().GetPath(0), Path("my book.mtx"));

    // File New empties the same document and refills the view.
    QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
    // New empties the document in place: the working copy has no rows and the first cell is
    // disabled.
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Untitled"));
    EXPECT_EQ(Access(View()).m_work.m_nRows, 0);
    EXPECT_FALSE(View()->Cell(1, 1)->isEnabled());
}

TEST_F(CShellTest, AFileThatCannotBeReadAtStartLeavesANewWorkbook)
{
    // The command-line path does not exist: exactly one alert is raised, an untitled workbook
    // takes its place, and the failed path is kept out of the recent list.
    StartApp(Path("missing.mtx"));
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{ "Failed to open document." });
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Untitled"));
    EXPECT_EQ(Access(View()).m_listMatrices->count(), 16);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetSize(), 0);
}

TEST_F(CShellTest, MenuBarTextsAndOrder)
{
    StartApp();
    // UpdateCmdUI runs first so that the recent-file item carries the "Recent File" text the File
    // list expects.
    Frame()->UpdateCmdUI();
    // Each menu's title and its visible items in order, with "-" for separators and the portable
    // shortcut after a tab where one is set.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        { "&File",
          { "&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Reload", "-", "&Import...", "&Export...", "-",
            "Recent File", "-", "E&xit" } },
        { "&Edit",
          { "&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "-", "Copy &Matrix\tCtrl+Shift+C",
            "Paste M&atrix\tCtrl+Shift+V" } },
        { "&View", { "&Toolbar", "&Status Bar" } },
        { "&Matrix",
          { "&Set Undefined\tCtrl+Shift+U", "-", "&Clone...\tCtrl+L", "-", "&Update\tCtrl+U", "&Restore\tCtrl+R", "-",
            "Convert to Floating &Point\tCtrl+P", "Convert to &Fraction\tCtrl+F" } },
        { "&Operations",
          { "Fill Identit&y\tCtrl+Y", "Fill &Zero\tCtrl+E", "&Negate\tCtrl+G", "&Transpose\tCtrl+T", "-",
            "&Row Reduce\tF2", "Row &Echelon Reduce\tF3", "Row &Canonical Reduce\tF4", "-", "&Inverse\tCtrl+I",
            "&Determinant\tCtrl+D", "-", "Conj&ugate", "-", "Row &Operation...", "&My Row Operations...", "-",
            "Show &Steps...\tF5", "E&xact Result...\tF7" } },
        { "Ma&th",
          { "&Add...\tCtrl+A", "&Subtract...\tCtrl+B", "&Multiply...\tCtrl+M", "-",
            "M&ultiply by a scalar...\tCtrl+Shift+M" } },
        { "&Analysis",
          { "&Rank and Nullity", "&Trace", "&Power...", "-", "&Null Space", "&Column Space", "Ro&w Space", "-",
            "&Solve A X = B...", "&LU Factorization", "-", "&Eigenvalues and Eigenvectors", "C&haracteristic Polynomial",
            "&Diagonalize" } },
        { "&Help", { "&Index", "&Using Help", "-", "&About Tessarin 1.0" } },
    };
    const QList<QAction*> menus = Frame()->menuBar()->actions();
    // Asserted, not expected, so the loop below never indexes past the menus that exist.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(menus[n]->text().toStdString(), expected[n].first);
        // MenuItems dereferences the menu, so a title without one stops the test here.
        ASSERT_NE(menus[n]->menu(), nullptr);
        EXPECT_EQ(MenuItems(menus[n]->menu()), expected[n].second) << expected[n].first;
    }
    // Every item's status prompt is its command's string.
    EXPECT_EQ(Action(ID_OPERATIONS_INVERSE)->statusTip(), QStringLiteral("Compute the inverse of the current matrix"));
    EXPECT_EQ(Action(ID_MATRIX_CLONE)->statusTip(), QStringLiteral("Copy the selected matrix to another matrix"));
}

TEST_F(CShellTest, AcceleratorTable)
{
    StartApp();
    // Some commands appear twice on purpose: Copy, Paste, Cut and Undo each have two keys, and
    // every pair must map to the same command.
    const struct { const char* pszKey; unsigned nId; } keys[] = {
        { "Ctrl+A", ID_MATH_ADD }, { "Ctrl+C", ID_EDIT_COPY }, { "Ctrl+D", ID_OPERATIONS_DETERMINANT },
        { "Ctrl+E", ID_OPERATIONS_FILLZERO }, { "Ctrl+F", ID_MATRIX_TOFRACTION }, { "Ctrl+G", ID_OPERATIONS_NEGATE },
        { "Ctrl+I", ID_OPERATIONS_INVERSE }, { "Ctrl+L", ID_MATRIX_CLONE }, { "Ctrl+M", ID_MATH_MULTIPLY },
        { "Ctrl+Shift+M", ID_MATH_SCALARMULTIPLY }, { "Ctrl+N", ID_FILE_NEW }, { "Ctrl+O", ID_FILE_OPEN },
        { "Ctrl+P", ID_MATRIX_TOFLOAT }, { "Ctrl+R", IDC_RESTORE }, { "Ctrl+S", ID_FILE_SAVE },
        { "Ctrl+B", ID_MATH_SUBTRACT }, { "Ctrl+T", ID_OPERATIONS_TRANSPOSE }, { "Ctrl+U", IDC_UPDATE },
        { "Ctrl+Shift+U", ID_MATRIX_SETUNDEFINED }, { "Ctrl+V", ID_EDIT_PASTE }, { "Alt+Backspace", ID_EDIT_UNDO },
        { "Shift+Del", ID_EDIT_CUT }, { "F1", ID_HELP }, { "Shift+F1", ID_CONTEXT_HELP },
        { "F2", ID_OPERATIONS_ROWREDUCE }, { "F3", ID_OPERATIONS_ECHELON }, { "F4", ID_OPERATIONS_CANONICAL },
        { "F5", ID_OPERATIONS_SHOWSTEPS },
        { "F7", ID_OPERATIONS_EXACTRESULT },
        { "F6", ID_NEXT_PANE }, { "Shift+F6", ID_PREV_PANE }, { "Ctrl+Ins", ID_EDIT_COPY },
        { "Shift+Ins", ID_EDIT_PASTE }, { "Ctrl+X", ID_EDIT_CUT }, { "Ctrl+Y", ID_OPERATIONS_FILLIDENTITY },
        { "Ctrl+Z", ID_EDIT_UNDO }, { "Ctrl+Shift+C", ID_EDIT_COPYMATRIX }, { "Ctrl+Shift+V", ID_EDIT_PASTEMATRIX },
    };
    int nBound = 0;
    // For each key, every action that holds it is collected by the command id in its data; exactly
    // one owner with the listed id passes, so a key that is unbound or shared by two actions
    // fails.
    for (const auto& key : keys) {
        const QKeySequence sequence(QString::fromLatin1(key.pszKey));
        std::vector<unsigned> owners;
        for (QAction* pAction : Frame()->actions())
            if (pAction->shortcuts().contains(sequence))
                owners.push_back(pAction->data().toUInt());
        EXPECT_EQ(owners, std::vector<unsigned>{ key.nId }) << key.pszKey;
        ++nBound;
    }
    // Because each table key matched exactly one action, the sum of all bindings equals the
    // table's length only if no action has a key the table leaves out.
    int nShortcuts = 0;
    for (QAction* pAction : Frame()->actions())
        nShortcuts += static_cast<int>(pAction->shortcuts().size());
    EXPECT_EQ(nShortcuts, nBound) << "a key bound that the table does not list";
}

// Another program (tessarin-cli --into, say) saved the workbook after it was
// opened: Save asks before it writes over those changes.
TEST_F(CShellTest, SaveAsksBeforeWritingOverAWorkbookChangedOnDisk)
{
    WriteWorkbook(Path("book.mtx"));
    StartApp(Path("book.mtx"));
    std::vector<std::string> questions;
    bool bSaveAnyway = false;
    // The stale-file question is replaced by a callback that records its text and answers Cancel
    // until bSaveAnyway is set.
    m_pApp->GetDocManager().SetStaleQuestion([&](const QString& strText) {
        questions.push_back(strText.toStdString());
        return bSaveAnyway ? CDocumentManager::EStaleAnswer::SaveAnyway : CDocumentManager::EStaleAnswer::Cancel;
    });
    const std::string strPath = QFile::encodeName(Path("book.mtx")).toStdString();

    // Unchanged on disk: no question.
    ChangeWorkbook();
    // The file is as it was when opened, so Save writes without asking.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(questions.empty());

    // Changed behind our back: cancelled, the other program's save stays.
    CTessarinDoc other;
    ASSERT_EQ(LoadWorkbookFile(other, strPath), ELoadResult::Ok);
    other.m_matrix[5] = CMatrix(1, 1);
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(other, strPath, &strError)) << strError;
    ChangeWorkbook();
    // Cancelled: the document stays modified and the file keeps the other program's 1-row F.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind("book.mtx has been changed by another program", 0), 0u) << questions[0];
    EXPECT_TRUE(Doc().IsModified());
    CTessarinDoc reread;
    ASSERT_EQ(LoadWorkbookFile(reread, strPath), ELoadResult::Ok);
    EXPECT_EQ(reread.m_matrix[5].m_nRows, 1);

    // Saved anyway: written, and the next Save does not ask again.
    bSaveAnyway = true;
    // Saving anyway writes this workbook, whose F was never set, so F on disk goes back to 0 rows.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_EQ(LoadWorkbookFile(reread, strPath), ELoadResult::Ok);
    EXPECT_EQ(reread.m_matrix[5].m_nRows, 0);
    // After an overwrite the written file becomes the baseline, so a further Save finds nothing
    // changed and the question count stays at two.
    ChangeWorkbook();
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(questions.size(), 2u);
}

// Another program saved slot F into the open workbook: Reload reads it again,
// asking first when that drops changes made here; a file gone bad on disk is
// reported and leaves the workbook as it was.
TEST_F(CShellTest, ReloadReadsTheWorkbookAgainFromDisk)
{
    StartApp();
    // An untitled workbook has no file to read again, so Reload is disabled; StartApp then
    // replaces the app with one on book.mtx.
    EXPECT_FALSE(Action(ID_FILE_RELOAD)->isEnabled()); // untitled: no file to read
    WriteWorkbook(Path("book.mtx"));
    StartApp(Path("book.mtx"));
    EXPECT_TRUE(Action(ID_FILE_RELOAD)->isEnabled());
    const std::string strPath = QFile::encodeName(Path("book.mtx")).toStdString();
    // Writes slot F with nRows rows into the file, as another program's save would, without
    // touching the open document.
    auto otherProgramSetsF = [&](int nRows) {
        CTessarinDoc other;
        ASSERT_EQ(LoadWorkbookFile(other, strPath), ELoadResult::Ok);
        other.m_matrix[5] = CMatrix(nRows, 1);
        std::string strError;
        ASSERT_TRUE(SaveWorkbookFile(other, strPath, &strError)) << strError;
    };
    // The text of a slot's line in the view's matrix list, used to check that a reload refreshes
    // the view and not only the document.
    auto line = [&](int n) { return Access(View()).m_listMatrices->item(n)->text().toStdString(); };

    // Nothing changed here: read again without a question.
    otherProgramSetsF(1);
    Action(ID_FILE_RELOAD)->trigger();
    EXPECT_EQ(Doc().m_matrix[5].m_nRows, 1);
    EXPECT_EQ(line(5), "F\t\t[1x1]");
    EXPECT_FALSE(Doc().IsModified());

    // Changes made here: asked first; Cancel keeps them, Reload drops them.
    otherProgramSetsF(2);
    ChangeWorkbook();
    // Cancel must run first: after the Reload round nothing is left modified here, and the
    // question would not come up again.
    for (bool bReload : { false, true }) {
        bool bAsked = false;
        ExpectModal([&](QDialog* pDialog) {
            auto* pBox = qobject_cast<QMessageBox*>(pDialog);
            ASSERT_NE(pBox, nullptr);
            bAsked = true;
            EXPECT_EQ(pBox->text().toStdString(), "Reload book.mtx from disk, discarding the changes made here since "
                                                  "it was opened or last saved?");
            // Cancel is the box's default button, so pressing Enter keeps the local changes.
            EXPECT_EQ(pBox->defaultButton(), pBox->button(QMessageBox::Cancel));
            // Reload is a custom button found by its text; Cancel is a standard button found by
            // its role.
            for (QAbstractButton* pButton : pBox->buttons())
                if (bReload ? pButton->text() == QStringLiteral("&Reload") : pButton == pBox->button(QMessageBox::Cancel))
                    pButton->click();
        });
        Action(ID_FILE_RELOAD)->trigger();
        EXPECT_TRUE(bAsked);
        EXPECT_EQ(Doc().IsModified(), !bReload);
        // Cancel keeps both B (2 rows, changed here) and the old F (1 row); Reload drops B to 0
        // rows and takes F's 2 rows from disk.
        EXPECT_EQ(Doc().m_matrix[1].m_nRows, bReload ? 0 : 2) << "slot B, changed here";
        EXPECT_EQ(Doc().m_matrix[5].m_nRows, bReload ? 2 : 1) << "slot F, changed on disk";
    }
    // Saving after a reload does not ask about the disk: the workbook is what is there.
    m_pApp->GetDocManager().SetStaleQuestion([](const QString& strText) {
        ADD_FAILURE() << strText.toStdString();
        return CDocumentManager::EStaleAnswer::Cancel;
    });
    ChangeWorkbook();
    Action(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(Doc().IsModified());

    // A file that went bad keeps the workbook here as it is.
    const CMatrix slotB = Doc().m_matrix[1];
    const QByteArray good = ReadBytes(Path("book.mtx"));
    // The first 20 bytes of a real workbook fail as an unexpected format, while text that is no
    // workbook at all fails with a "beep" alert first.
    const struct { QByteArray bytes; const char* pszSaid; } bad[] = {
        { good.left(20), "Unexpected file format." },
        { QByteArray("not a workbook at all"), "beep" },
    };
    for (const auto& b : bad) {
        WriteBytes(Path("book.mtx"), b.bytes);
        // Alerts are cleared for each case, and only the first alert is compared, so later alerts
        // do not matter.
        m_alerts.m_events.clear();
        Action(ID_FILE_RELOAD)->trigger();
        ASSERT_FALSE(m_alerts.m_events.empty());
        EXPECT_EQ(m_alerts.m_events[0], b.pszSaid);
        EXPECT_TRUE(IdenticalElements(Doc().m_matrix[1].m_elem[0][0], slotB.m_elem[0][0]));
        EXPECT_EQ(Doc().m_matrix[1].m_nRows, 2);
        EXPECT_EQ(Doc().m_matrix[5].m_nRows, 2);
        // The failed reload keeps the document bound to book.mtx, so a later Save still goes
        // there.
        EXPECT_EQ(m_pApp->GetDocManager().GetPathName(), Path("book.mtx"));
    }
}

// Save finds the file changed on disk: its question offers Reload, which reads
// the other program's workbook and writes nothing.
TEST_F(CShellTest, SavesQuestionAboutAChangedFileOffersReload)
{
    WriteWorkbook(Path("book.mtx"));
    StartApp(Path("book.mtx"));
    const std::string strPath = QFile::encodeName(Path("book.mtx")).toStdString();
    CTessarinDoc other;
    ASSERT_EQ(LoadWorkbookFile(other, strPath), ELoadResult::Ok);
    other.m_matrix[5] = CMatrix(3, 1);
    std::string strError;
    ASSERT_TRUE(SaveWorkbookFile(other, strPath, &strError)) << strError;
    // The other program's bytes are kept so the test can show that choosing Reload writes nothing
    // to the file.
    const QByteArray onDisk = ReadBytes(Path("book.mtx"));
    ChangeWorkbook();

    std::vector<std::string> buttons;
    // No stale-question callback is set in this test, so Save shows a real message box.
    ExpectModal([&](QDialog* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->text().toStdString(),
                  "book.mtx has been changed by another program since it was opened or last saved.\n\nSave anyway, "
                  "replacing those changes, or reload it, discarding the changes made here?");
        QAbstractButton* pReload = nullptr;
        for (QAbstractButton* pButton : pBox->buttons()) {
            buttons.push_back(pButton->text().toStdString());
            if (pButton->text() == QStringLiteral("&Reload"))
                pReload = pButton;
        }
        ASSERT_NE(pReload, nullptr);
        // Reload takes F's 3 rows from disk, drops the local change to B, and clears the modified
        // mark.
        pReload->click();
    });
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    // The box offers three buttons; one of them must carry the "&Reload" text.
    EXPECT_EQ(buttons.size(), 3u);
    EXPECT_EQ(ReadBytes(Path("book.mtx")), onDisk);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_matrix[5].m_nRows, 3);
    EXPECT_EQ(Doc().m_matrix[1].m_nRows, 0);
}

// Open, Save As, Import and Export start in the folder a file was last chosen
// from with any of them, in this run and the next.
TEST_F(CShellTest, FileDialogsStartInTheFolderUsedLast)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("books")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("tables")));
    const QString strBooks = Path("books"), strTables = Path("tables");
    WriteWorkbook(strBooks + QStringLiteral("/hw.mtx"));
    WriteBytes(strTables + QStringLiteral("/m.csv"), "1,2\n3,4\n");

    StartApp();
    std::vector<QString> suggested;
    // Open and Save As go through this hook, which records the folder or file each one suggests
    // and answers with m_strNextFile.
    m_pApp->GetDocManager().SetFileDialog([&](bool, const QString& strSuggested) {
        suggested.push_back(strSuggested);
        return m_strNextFile;
    });
    m_strNextFile = strBooks + QStringLiteral("/hw.mtx");
    Action(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(m_pApp->GetDocManager().GetPathName(), m_strNextFile);
    // An empty answer cancels the Save As; its suggestion is the full path of the file just opened
    // from books.
    m_strNextFile.clear();
    Action(ID_FILE_SAVE_AS)->trigger(); // cancelled
    ASSERT_EQ(suggested.size(), 2u);
    EXPECT_EQ(suggested[1], strBooks + QStringLiteral("/hw.mtx"));

    // The real Import dialog starts there; a file chosen in another folder moves it.
    auto expectDialogIn = [&](const QString& strFolder, const QString& strChoose) {
        ExpectModal([=](QDialog* pDialog) {
            auto* pFileDialog = qobject_cast<QFileDialog*>(pDialog);
            ASSERT_NE(pFileDialog, nullptr);
            EXPECT_EQ(pFileDialog->directory().absolutePath(), strFolder);
            if (strChoose.isEmpty()) {
                pDialog->reject();
                return;
            }
            // Typed as a whole path: selectFile() leaves the name alone while the
            // name field has focus and resolves it against a model still loading.
            auto* pName = pFileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(pName, nullptr);
            // The name is typed into the dialog's name field as a full path, then the dialog is
            // accepted.
            pName->setText(strChoose);
            pDialog->accept(); // QFileDialog::accept, through QDialog
        });
    };
    // Import starts in books, where Open last chose a file; picking m.csv in tables moves the
    // remembered folder there.
    expectDialogIn(strBooks, strTables + QStringLiteral("/m.csv"));
    Action(ID_FILE_IMPORT)->trigger();
    // The CSV's last value, 4, lands in row 2, column 2 of the working copy.
    EXPECT_EQ(View()->Cell(2, 2)->text(), QStringLiteral("4"));
    expectDialogIn(strTables, QString());
    Action(ID_FILE_EXPORT)->trigger();

    // The next run remembers it: Open starts in the folder of the table.
    StartApp();
    m_pApp->GetDocManager().SetFileDialog({});
    expectDialogIn(strTables, QString());
    Action(ID_FILE_OPEN)->trigger();
}

// A Matrix Market file shares the .mtx name with workbooks: Open offers to
// import it into the selected matrix; declined, it is refused as before.
TEST_F(CShellTest, OpeningAMatrixMarketFileOffersToImportIt)
{
    // A .mtx file that starts with the Matrix Market header; its only entry is a nine-digit value
    // used to check that every digit is kept.
    WriteBytes(Path("scipy.mtx"), "%%MatrixMarket matrix coordinate real general\n2 2 1\n1 1 0.123456789\n");
    StartApp();
    // Row 2 is slot C, the import target named in the question.
    Access(View()).m_listMatrices->setCurrentRow(2);
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_alerts.m_events.clear();
        ExpectModal([answer](QDialog* pDialog) {
            auto* pBox = qobject_cast<QMessageBox*>(pDialog);
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->text(), QStringLiteral("scipy.mtx is a Matrix Market file, not a workbook.\n\n"
                                                   "Import it into matrix C?"));
            pBox->button(answer)->click();
        });
        m_pApp->GetDocManager().OpenDocumentFile(Path("scipy.mtx"));
        if (answer == QMessageBox::No) {
            EXPECT_EQ(m_alerts.m_events.size(), 2u) << "refused as no workbook";
            EXPECT_FALSE(Doc().m_matrix[2].IsDefined());
            // The refused open leaves a new workbook, so C is selected again before the Yes round,
            // whose question must name C as well.
            Access(View()).m_listMatrices->setCurrentRow(2);
            continue;
        }
        EXPECT_TRUE(m_alerts.m_events.empty());
        EXPECT_EQ(Doc().m_matrix[2].m_nRows, 2);
        // The imported entry must be identical to a float built from the same literal, with no
        // digits rounded away.
        EXPECT_TRUE(IdenticalElements(Doc().m_matrix[2].m_elem[0][0], Float(0.123456789))) << "every digit";
        EXPECT_TRUE(Doc().IsModified());
        // An import changes the open workbook rather than opening a new one: the document is
        // modified and the title stays Untitled.
        EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Untitled")) << "still the same workbook";
    }
}

TEST_F(CShellTest, CtrlSSavesAndNeverSubtractsCtrlBSubtracts)
{
    WriteWorkbook(Path("book.mtx"));
    StartApp(Path("book.mtx"));
    ChangeWorkbook();
    // A copy of the working matrix, to show afterwards that Ctrl+S saved and left the matrix
    // alone.
    const CMatrix workBefore = Access(View()).m_work;

    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    CTessarinDoc reread;
    ASSERT_EQ(LoadWorkbookFile(reread, QFile::encodeName(Path("book.mtx")).toStdString()), ELoadResult::Ok);
    EXPECT_EQ(reread.m_matrix[1].m_nRows, 2);
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_EQ(Access(View()).m_work.m_nRows, workBefore.m_nRows);

    // F6 and Shift+F6 are taken and do nothing.
    QTest::keyClick(Frame(), Qt::Key_F6);
    QTest::keyClick(Frame(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_TRUE(m_helpRequests.empty());
    EXPECT_FALSE(Doc().IsModified());

    bool bMathOpened = false;
    ExpectModal([&](QDialog* pDialog) {
        bMathOpened = true;
        EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("Math"));
        pDialog->reject();
    });
    // Ctrl+B must open the Math dialog; it is rejected at once, so nothing is computed.
    QTest::keyClick(Frame(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(bMathOpened);
}

TEST_F(CShellTest, RecentFilesSurviveARestart)
{
    const char* names[] = { "f1.mtx", "f2.mtx", "f3.mtx", "f4.mtx", "f5.mtx" };
    for (const char* pszName : names)
        WriteWorkbook(Path(pszName));

    StartApp();
    for (const char* pszName : names)
        ASSERT_TRUE(m_pApp->GetDocManager().OpenDocumentFile(Path(pszName)));
    // Open again: to the top, not twice.
    ASSERT_TRUE(m_pApp->GetDocManager().OpenDocumentFile(Path("f2.mtx")));
    // The first four entries, newest first; f1, opened first, is not among them.
    const QStringList expected = { Path("f2.mtx"), Path("f5.mtx"), Path("f4.mtx"), Path("f3.mtx") };
    // With the app gone, the profile on disk is what the next run reads; its first entry must be
    // f2 under the "[Recent File List]" section.
    m_pApp.reset();

    const QString strProfile = QString::fromUtf8(ReadBytes(CRecentFileList::DefaultProfilePath()));
    EXPECT_TRUE(strProfile.contains(QStringLiteral("[Recent File List]\nFile1=") + expected[0] + QLatin1Char('\n')))
        << strProfile.toStdString();

    StartApp();
    Frame()->UpdateCmdUI();
    for (int n = 0; n < 4; ++n) {
        QAction* pAction = Action(ID_FILE_MRU_FILE1 + n);
        EXPECT_EQ(m_pApp->GetRecentFiles().GetPath(n), expected[n]);
        EXPECT_TRUE(pAction->isVisible() && pAction->isEnabled());
        // Each menu entry starts with its ampersand-numbered position and ends with the file name,
        // whatever the path is shortened to between them.
        EXPECT_TRUE(pAction->text().startsWith(QStringLiteral("&%1 ").arg(n + 1)));
        EXPECT_TRUE(pAction->text().endsWith(QFileInfo(expected[n]).fileName())) << pAction->text().toStdString();
    }
    // The third entry is f4; opening it moves it to the top of the list.
    Action(ID_FILE_MRU_FILE3)->trigger();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - f4.mtx"));
    EXPECT_EQ(m_pApp->GetRecentFiles().GetPath(0), Path("f4.mtx"));
}

TEST_F(CShellTest, ARecentFileThatIsGoneIsReportedAndRemoved)
{
    WriteWorkbook(Path("kept.mtx"));
    WriteWorkbook(Path("gone.mtx"));
    QDir().mkdir(Path("folder.mtx"));
    StartApp();
    CRecentFileList& recent = m_pApp->GetRecentFiles();
    // Each Add puts the path at the top, so the order becomes kept, gone, folder, and opening kept
    // leaves it first.
    recent.Add(Path("folder.mtx"));
    recent.Add(Path("gone.mtx"));
    recent.Add(Path("kept.mtx"));
    ASSERT_TRUE(m_pApp->GetDocManager().OpenDocumentFile(Path("kept.mtx")));
    QFile::remove(Path("gone.mtx"));

    Frame()->UpdateCmdUI();
    // The second entry is gone.mtx, which was deleted: one alert names its path, the open workbook
    // stays, and the profile loses that entry.
    Action(ID_FILE_MRU_FILE2)->trigger();
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{ "The file " + Path("gone.mtx").toStdString()
                                                           + " no longer exists. It has been removed from the "
                                                             "recent file list." });
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - kept.mtx"));
    CRecentFileList reread;
    reread.ReadList();
    ASSERT_EQ(reread.GetSize(), 2);
    // With gone.mtx removed, the folder moves up and is now the second entry.
    EXPECT_EQ(reread.GetPath(1), Path("folder.mtx"));

    // One that exists but cannot be read is reported and kept; the workbook stays.
    m_alerts.m_events.clear();
    // A directory named folder.mtx exists but cannot be read: it is reported as a failed open and
    // stays in the list.
    Action(ID_FILE_MRU_FILE2)->trigger();
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{ "Failed to open document." });
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - kept.mtx"));
    EXPECT_EQ(recent.GetSize(), 2);
}

struct SCloseCase
{
    const char* pszName;
    QMessageBox::StandardButton answer;
    // Passed to Path(), so a path into folders that do not exist makes the save fail.
    const char* pszSaveAs; // what the Save As dialog gives, relative to the test folder
    // Whether close() returns true and the window is hidden.
    bool bClosed;
    // Whether the Save As target exists afterwards; the document stays modified exactly when it
    // was not written.
    bool bWritten;
};

class CCloseTest : public CShellTest, public ::testing::WithParamInterface<SCloseCase>
{
};

TEST_P(CCloseTest, SaveQuestionOnClose)
{
    const SCloseCase& c = GetParam();
    StartApp();
    ChangeWorkbook();
    // An untitled workbook has no file, so Yes goes through Save As, which this path answers.
    m_strNextFile = Path(c.pszSaveAs);
    AnswerSaveQuestion(c.answer, "Save changes to Untitled?");

    EXPECT_EQ(Frame()->close(), c.bClosed);
    EXPECT_EQ(Frame()->isVisible(), !c.bClosed);
    EXPECT_EQ(QFileInfo::exists(m_strNextFile), c.bWritten);
    EXPECT_EQ(Doc().IsModified(), !c.bWritten);
    if (c.bWritten) {
        EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - ") + QFileInfo(m_strNextFile).fileName());
    }
    // Yes with a save that fails refuses the close and raises exactly one alert beginning with
    // "Failed to save document.".
    if (c.answer == QMessageBox::Yes && !c.bWritten) {
        ASSERT_EQ(m_alerts.m_events.size(), 1U);
        EXPECT_EQ(m_alerts.m_events[0].rfind("Failed to save document.\n", 0), 0U) << m_alerts.m_events[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CCloseTest,
    ::testing::Values(SCloseCase{ "Yes", QMessageBox::Yes, "saved.mtx", true, true },
                      SCloseCase{ "No", QMessageBox::No, "saved.mtx", true, false },
                      SCloseCase{ "Cancel", QMessageBox::Cancel, "saved.mtx", false, false },
                      SCloseCase{ "YesButTheSaveFails", QMessageBox::Yes, "no/such/folder/saved.mtx", false, false }),
    [](const ::testing::TestParamInfo<SCloseCase>& info) { return std::string(info.param.pszName); });

struct SRefusedCase
{
    const char* pszName;
    QByteArray bytes;
    std::vector<std::string> events;
};

class CRefusedFileTest : public CShellTest, public ::testing::WithParamInterface<SRefusedCase>
{
};

// A refused or short file never names the document: the next Save must not
// write over it.
TEST_P(CRefusedFileTest, LeavesANewUntitledWorkbook)
{
    const SRefusedCase& c = GetParam();
    WriteWorkbook(Path("good.mtx"));
    WriteBytes(Path("refused.mtx"), c.bytes);
    StartApp(Path("good.mtx"));

    // The refused open must not leave good.mtx's content, its name or a modified mark: every slot
    // is undefined and the recent list does not hold the refused file.
    EXPECT_FALSE(m_pApp->GetDocManager().OpenDocumentFile(Path("refused.mtx")));
    EXPECT_EQ(m_alerts.m_events, c.events);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - Untitled"));
    EXPECT_FALSE(Doc().IsModified());
    for (const CMatrix& m : Doc().m_matrix)
        EXPECT_FALSE(m.IsDefined());
    EXPECT_EQ(Access(View()).m_work.m_nRows, 0);
    EXPECT_EQ(m_pApp->GetRecentFiles().Find(Path("refused.mtx")), -1);

    // With no name, Save must ask for a file through the Save As hook, and with that cancelled the
    // refused file is never written.
    m_strNextFile.clear(); // the Save As dialog is cancelled
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_fileDialogs, std::vector<std::string>{ "save" });
    EXPECT_EQ(ReadBytes(Path("refused.mtx")), c.bytes);
}

QByteArray TruncatedWorkbook()
{
    CTessarinDoc doc;
    doc.OnNewDocument();
    // Every slot is sized 2 x 2 so the saved file is long; half its bytes, rounded down by integer
    // division, always end partway through it.
    for (CMatrix& m : doc.m_matrix) {
        m.m_nRows = 2;
        m.m_nCols = 2;
    }
    const std::vector<unsigned char> bytes = SaveWorkbookBytes(doc);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2));
}

INSTANTIATE_TEST_SUITE_P(Files, CRefusedFileTest,
    ::testing::Values(
        SRefusedCase{ "Foreign", QByteArray("x,y\n1,2\n"),
                      { "beep", "Error:  The file you have selected to open was not created with Tessarin." } },
        SRefusedCase{ "Truncated", TruncatedWorkbook(), { "Unexpected file format." } },
        SRefusedCase{ "Empty", QByteArray(), { "Unexpected file format." } }),
    [](const ::testing::TestParamInfo<SRefusedCase>& info) { return std::string(info.param.pszName); });

TEST_F(CShellTest, AFileThatCannotBeOpenedLeavesTheWorkbookAsItWas)
{
    WriteWorkbook(Path("good.mtx"));
    StartApp(Path("good.mtx"));
    ChangeWorkbook();
    // The open asks first about the unsaved change; No answers it, and the failed open then leaves
    // the modified workbook and its name as they were.
    AnswerSaveQuestion(QMessageBox::No, "Save changes to good.mtx?");
    EXPECT_FALSE(m_pApp->GetDocManager().OpenDocumentFile(Path("missing.mtx")));
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{ "Failed to open document." });
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Tessarin 1.0 - good.mtx"));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().m_matrix[1].m_nRows, 2);
}

TEST_F(CShellTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark)
{
    WriteWorkbook(Path("book.mtx"));
    const QByteArray before = ReadBytes(Path("book.mtx"));
    StartApp(Path("book.mtx"));
    // A 70000-character description cannot be written, so the save fails after the file has
    // already been chosen.
    Doc().m_matrix[0].m_strDescription.assign(70000, 'x'); // more than a file can hold
    Doc().SetModifiedFlag();

    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_alerts.m_events.size(), 1U);
    EXPECT_EQ(m_alerts.m_events[0].rfind("Failed to save document.\n", 0), 0U);
    // The alert must carry a reason after its first line, and the old bytes on disk must survive
    // the failed write.
    EXPECT_GT(m_alerts.m_events[0].size(), std::string("Failed to save document.\n").size());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(ReadBytes(Path("book.mtx")), before);
}

TEST_F(CShellTest, TheFileDialogOpensWideEnoughForItsColumns)
{
    StartApp();
    m_pApp->GetDocManager().SetFileDialog({}); // the real dialog
    // Open and Save As each show the real dialog at least 720 by 460, are rejected, and leave the
    // document and alerts untouched.
    for (unsigned nId : { ID_FILE_OPEN, ID_FILE_SAVE_AS }) {
        bool bShown = false;
        ExpectModal([&](QDialog* pDialog) {
            bShown = true;
            EXPECT_GE(pDialog->width(), 720) << nId;
            EXPECT_GE(pDialog->height(), 460) << nId;
            pDialog->reject();
        });
        Frame()->OnCommand(nId);
        EXPECT_TRUE(bShown) << nId;
    }
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(m_alerts.m_events.empty());
}

TEST_F(CShellTest, ToolbarSlotsAndTheirEnableStates)
{
    StartApp();
    const QList<QAction*> toolbarActions = Frame()->GetToolBar()->actions();
    ASSERT_EQ(toolbarActions.size(), 24);
    int nPictures = 0;
    // The toolbar mirrors g_toolbarButtons: separators where the table has ID_SEPARATOR, every
    // other slot carrying its command id and a non-null icon.
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ(toolbarActions[n]->isSeparator(), g_toolbarButtons[n] == ID_SEPARATOR) << n;
        if (!toolbarActions[n]->isSeparator()) {
            EXPECT_EQ(toolbarActions[n]->data().toUInt(), g_toolbarButtons[n]);
            EXPECT_FALSE(toolbarActions[n]->icon().isNull()) << n;
            ++nPictures;
        }
    }
    // Eighteen buttons with pictures, so six of the 24 slots are separators.
    EXPECT_EQ(nPictures, 18);

    Doc().m_matrix[1] = CMatrix(2, 3);
    Doc().m_matrix[2] = CMatrix(2, 2);
    const unsigned ids[] = { ID_OPERATIONS_FILLIDENTITY, ID_OPERATIONS_FILLZERO, ID_OPERATIONS_NEGATE,
                             ID_OPERATIONS_TRANSPOSE, ID_OPERATIONS_INVERSE, ID_OPERATIONS_DETERMINANT,
                             ID_OPERATIONS_CONJUGATE, ID_MATH_ADD, ID_MATH_SUBTRACT, ID_MATH_MULTIPLY,
                             ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE };
    // Per state, the expected enable flag of each command in ids, in the same order; Add, Subtract
    // and Multiply stay enabled even on undefined A, and the non-square B disables Fill Identity,
    // Inverse and Determinant.
    const struct { const char* pszState; int nRow; bool bFieldFocus; bool enabled[13]; } states[] = {
        { "undefined A", 0, false, { false, false, false, false, false, false, false, true, true, true, false, false, false } },
        { "2x3 B", 1, false, { false, true, true, true, false, false, true, true, true, true, false, false, false } },
        { "2x2 C", 2, false, { true, true, true, true, true, true, true, true, true, true, false, false, false } },
        { "2x2 C, cell focused", 2, true, { true, true, true, true, true, true, true, true, true, true, true, true, true } },
    };
    for (const auto& state : states) {
        Access(View()).m_listMatrices->setCurrentRow(state.nRow);
        // Cut, Copy and Paste are enabled only when a cell has the focus, so the last state
        // differs from the third only by focus.
        if (state.bFieldFocus)
            View()->Cell(1, 1)->setFocus();
        else
            Access(View()).m_listMatrices->setFocus();
        // Enable states are set by the idle update, so the loop must run before the buttons are
        // read.
        RunIdle();
        for (size_t n = 0; n < std::size(ids); ++n)
            EXPECT_EQ(ToolButton(ids[n])->isEnabled(), state.enabled[n]) << state.pszState << ", command " << ids[n];
    }
}

TEST_F(CShellTest, ViewMenuShowsAndHidesTheBars)
{
    StartApp();
    QWidget* bars[] = { Frame()->GetToolBar(), Frame()->statusBar() };
    const unsigned ids[] = { ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR };
    // Each bar is hidden by its item and shown again by it, the check mark following each time;
    // RunIdle lets the idle update apply both.
    for (int n = 0; n < 2; ++n) {
        Action(ids[n])->trigger();
        RunIdle();
        EXPECT_FALSE(bars[n]->isVisible());
        EXPECT_FALSE(Action(ids[n])->isChecked());
        Action(ids[n])->trigger();
        RunIdle();
        EXPECT_TRUE(bars[n]->isVisible());
        EXPECT_TRUE(Action(ids[n])->isChecked());
    }
}

TEST_F(CShellTest, StatusBarShowsThePromptOfTheHighlightedItem)
{
    StartApp();
    Doc().m_matrix[1] = CMatrix(2, 3);
    Access(View()).m_listMatrices->setCurrentRow(1);
    RunIdle();
    // The fifth menu title is Operations; B is 2 x 3, so Determinant is disabled in it.
    QMenu* pMenu = Frame()->menuBar()->actions()[4]->menu(); // Operations
    pMenu->popup(Frame()->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
    pMenu->setActiveAction(Action(ID_OPERATIONS_NEGATE));
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), QStringLiteral("Negate the selected matrix"));
    // Grayed (the working copy is not square), yet pointing at it tells what it does.
    ASSERT_FALSE(Action(ID_OPERATIONS_DETERMINANT)->isEnabled());
    // A grayed item still shows its prompt when the mouse points at it.
    QTest::mouseMove(pMenu, pMenu->actionGeometry(Action(ID_OPERATIONS_DETERMINANT)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), QStringLiteral("Compute the determinant of the current matrix"));
    // Closing the menu clears the transient message, and the pane shows its idle text again.
    pMenu->hide();
    RunIdle();
    EXPECT_TRUE(Frame()->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(Frame()->GetMessagePane()->text(), QStringLiteral("For Help, press F1"));
}

// Edit opened by its key from a field acts on that field, and Esc gives the
// focus back to it, so the next keys are typed there.
TEST_F(CShellTest, EditMenuOpenedByItsKeyServesTheField)
{
    StartApp();
    Doc().m_matrix[0] = CMatrix(1, 2);
    View()->OnUpdate();
    CFieldEdit* pCell = View()->Cell(1, 1);
    pCell->setFocus();
    QTest::keyClicks(pCell, QStringLiteral("12"));
    pCell->selectAll();
    RunIdle();

    // The key goes to the window rather than the field, as a real Alt+E would, and must open the
    // Edit menu, the second title.
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_E, Qt::AltModifier);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu, Frame()->menuBar()->actions()[1]->menu());
    for (unsigned nId : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_TRUE(Action(nId)->isEnabled()) << nId;

    // Esc closes the menu and must give the focus back to the cell, so End then "3" types after
    // "12".
    QTest::keyClick(pMenu, Qt::Key_Escape);
    RunIdle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), pCell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(pCell->text(), QStringLiteral("123"));

    // Copy from the menu reaches the field too. On X11 the menu bar holds the
    // focus while a menu opened by key is up; the offscreen platform leaves it
    // in the field, so the menu bar takes it here as it does there.
    pCell->selectAll();
    // The menu bar is made to hold the focus, as on X11, and Copy must still act on the field.
    Frame()->menuBar()->setFocus(Qt::MenuBarFocusReason);
    ASSERT_TRUE(Frame()->menuBar()->hasFocus());
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_E, Qt::AltModifier);
    pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    for (unsigned nId : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_TRUE(Action(nId)->isEnabled()) << nId;
    // The clipboard is emptied first, so "123" can only come from this Copy.
    QApplication::clipboard()->clear();
    pMenu->setActiveAction(Action(ID_EDIT_COPY));
    QTest::keyClick(pMenu, Qt::Key_Return);
    RunIdle();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
}

TEST_F(CShellTest, LockPanesFollowTheLockKeys)
{
    StartApp();
    // The offscreen platform reports no lock state, so the panes count presses.
    QWindow* pWindow = Frame()->windowHandle();
    QTest::keyClick(pWindow, Qt::Key_CapsLock);
    QTest::keyClick(pWindow, Qt::Key_ScrollLock);
    EXPECT_EQ(Frame()->GetIndicator(1)->text(), QStringLiteral("CAP"));
    EXPECT_EQ(Frame()->GetIndicator(2)->text(), QString());
    EXPECT_EQ(Frame()->GetIndicator(3)->text(), QStringLiteral("SCRL"));
    QTest::keyClick(pWindow, Qt::Key_CapsLock);
    EXPECT_EQ(Frame()->GetIndicator(1)->text(), QString());
}

TEST_F(CShellTest, AcceleratorsWinOverTheFocusedField)
{
    StartApp();
    Doc().m_matrix[2] = CMatrix(2, 2);
    Access(View()).m_listMatrices->setCurrentRow(2);
    CFieldEdit* pCell = View()->Cell(1, 1);
    pCell->setFocus();
    RunIdle();

    pCell->setText(QStringLiteral("12/5"));
    pCell->selectAll();
    // Ctrl+C copies the field's selected text, not the whole matrix.
    QTest::keyClick(pCell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12/5"));

    // Ctrl+Y is Fill Identity here, not the field's redo; Ctrl+A is Add, not select-all.
    QTest::keyClick(pCell, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(View()->Cell(1, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(View()->Cell(1, 2)->text(), QStringLiteral("0"));
    bool bMathOpened = false;
    ExpectModal([&](QDialog* pDialog) {
        bMathOpened = true;
        pDialog->reject();
    });
    QTest::keyClick(pCell, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(bMathOpened);
}

TEST_F(CShellTest, AKeyRightBehindAChangeFindsItsCommandEnabled)
{
    StartApp();
    RunIdle();
    ASSERT_FALSE(Action(ID_OPERATIONS_NEGATE)->isEnabled()) << "slot A is undefined";

    // The user sizes the matrix, types and presses Ctrl+G before the program
    // has gone idle once.
    Access(View()).m_comboRows->setCurrentIndex(0);
    Access(View()).m_comboColumns->setCurrentIndex(0);
    CFieldEdit* pCell = View()->Cell(1, 1);
    pCell->setFocus();
    pCell->setText(QStringLiteral("3"));
    QTest::keyClick(pCell, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(pCell->text(), QStringLiteral("-3"));
    EXPECT_TRUE(Action(ID_OPERATIONS_NEGATE)->isEnabled());
}

TEST_F(CShellTest, HelpRoutes)
{
    StartApp();
    // Each route records its context: Index 0, Using Help 1, F1 on the frame 0x20002, and F1 on
    // the Update button 0x10000 plus its id.
    Action(ID_HELP_INDEX)->trigger();
    Action(ID_HELP_USING)->trigger();
    QTest::keyClick(Frame(), Qt::Key_F1);
    Access(View()).m_buttonUpdate->setFocus();
    QTest::keyClick(Access(View()).m_buttonUpdate, Qt::Key_F1);
    EXPECT_EQ(m_helpRequests, (std::vector<unsigned>{ 0, 1, 0x20002, 0x10000 + IDC_UPDATE }));
    m_helpRequests.clear();

    // Help mode: the next click asks about what it hits instead of running it.
    QTest::keyClick(Frame(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(Frame()->IsInHelpMode());
    EXPECT_EQ(Frame()->GetMessagePane()->text(), QStringLiteral("Select an object on which to get Help"));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QTest::mouseClick(ToolButton(ID_OPERATIONS_INVERSE), Qt::LeftButton); // gray outside help mode
    EXPECT_FALSE(Frame()->IsInHelpMode());
    EXPECT_EQ(Frame()->GetMessagePane()->text(), QStringLiteral("For Help, press F1"));

    // In help mode, triggering a menu command asks about it, a click on a cell asks for the
    // window's topic 0x20002, and Esc ends the mode without a request.
    Action(ID_CONTEXT_HELP)->trigger();
    Action(ID_OPERATIONS_DETERMINANT)->trigger(); // as from its menu item
    Action(ID_CONTEXT_HELP)->trigger();
    QTest::mouseClick(View()->Cell(3, 3), Qt::LeftButton);
    Action(ID_CONTEXT_HELP)->trigger();
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Frame()->IsInHelpMode());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(m_helpRequests, (std::vector<unsigned>{ 0x10000 + ID_OPERATIONS_INVERSE,
                                                      0x10000 + ID_OPERATIONS_DETERMINANT, 0x20002 }));
    // An alert here would mean Determinant ran instead of only being asked about.
    EXPECT_TRUE(m_alerts.m_events.empty()) << "a command ran in help mode";
    m_helpRequests.clear();

    // F1 on a highlighted menu item asks about its command and closes the menu.
    QMenu* pMenu = Frame()->menuBar()->actions()[5]->menu(); // Math
    pMenu->popup(Frame()->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
    pMenu->setActiveAction(Action(ID_MATH_MULTIPLY));
    // F1 on the highlighted Multiply item asks about Multiply and closes the menu.
    QTest::keyClick(pMenu->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(m_helpRequests, std::vector<unsigned>{ 0x10000 + ID_MATH_MULTIPLY });
    EXPECT_FALSE(pMenu->isVisible());
    m_helpRequests.clear();

    // F1 in a dialog asks for the dialog's topic.
    ExpectModal([this](QDialog* pDialog) {
        QTest::keyClick(pDialog->windowHandle(), Qt::Key_F1);
        EXPECT_EQ(m_helpRequests, std::vector<unsigned>{ 131274 });
        pDialog->reject();
    });
    QTest::keyClick(Frame(), Qt::Key_A, Qt::ControlModifier);
}

TEST_F(CShellTest, AboutBox)
{
    StartApp();
    bool bShown = false;
    ExpectModal([&](QDialog* pDialog) {
        bShown = true;
        EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("About..."));
        ExpectModalFrame(pDialog, true);
        QStringList texts;
        // Only labels with text count, so empty labels such as an icon holder are left out.
        for (const QLabel* pLabel : pDialog->findChildren<QLabel*>())
            if (!pLabel->text().isEmpty())
                texts << pLabel->text();
        EXPECT_EQ(texts, QStringList{ QStringLiteral("Tessarin Version 1.0") });
        const auto buttons = pDialog->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
        QTest::keyClick(pDialog->windowHandle(), Qt::Key_F1);
        buttons[0]->click();
    });
    QTest::mouseClick(ToolButton(ID_APP_ABOUT), Qt::LeftButton);
    EXPECT_TRUE(bShown);
    // F1 in the About box records 0x20000 plus 200, the dialog-topic form used in the topic table.
    EXPECT_EQ(m_helpRequests, std::vector<unsigned>{ 0x20000 + 200 });
}

TEST_F(CShellTest, HelpWindowOpensTheTopicOfEachContext)
{
    // Context numbers map to topic files: 0x10000 plus a command id and 0x20000 plus a dialog id
    // name their own pages, and an unknown id falls back to index.html.
    const struct { unsigned nContext; const char* pszTopic; } topics[] = {
        { 0, "index.html" }, { 1, "using_help.html" }, { 131274, "math_dialog.html" },
        { 131275, "copy_dialog.html" }, { 131277, "scalar_dialog.html" }, { 0x20002, "main_window.html" },
        { 0x20000 + IDD_SOLVE, "solve.html" }, { 0x20000 + IDD_POWER, "power.html" },
        { 0x10000 + ID_ANALYSIS_LU, "lu.html" }, { 0x10000 + ID_ANALYSIS_EIGEN, "eigen.html" },
        { 0x10000 + ID_ANALYSIS_CHARPOLY, "charpoly.html" }, { 0x10000 + ID_ANALYSIS_DIAGONALIZE, "diagonalize.html" },
        { 0x10000 + ID_OPERATIONS_INVERSE, "inverse.html" }, { 0x10000 + ID_FILE_MRU_FILE3, "recent_files.html" },
        { 0x10000 + 12345, "index.html" },
    };
    CHelpWindow window([](unsigned n) { return QString::fromLatin1(HelpTopicForContext(n)); });
    for (const auto& topic : topics) {
        window.ShowContext(topic.nContext);
        EXPECT_EQ(window.CurrentTopic(), QString::fromLatin1(topic.pszTopic)) << topic.nContext;
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.GetBrowser()->toPlainText().isEmpty()) << topic.pszTopic;
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessarin Help"));
    // Every command's help topic must exist as a resource under ":/help/".
    for (const CCommandInfo& info : g_commands)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + QString::fromLatin1(info.pszHelpTopic))) << info.nId;

    // Asked from a running dialog, the window comes up modal over it, so it can be read.
    QDialog dialog;
    // Shown while another dialog runs, the help window must be modal so it can be reached; shown
    // afterwards it is an ordinary, non-modal window.
    ExpectModal([&](QDialog* pDialog) {
        window.ShowContext(131274);
        EXPECT_TRUE(window.isModal());
        ExpectModalFrame(&window, false);
        window.close();
        pDialog->reject();
    });
    dialog.exec();
    window.ShowContext(0);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowType(), Qt::Window);
    window.close();

    // The program's own handler: WinHelp reaches the help window.
    CTessarinApp app(true);
    app.InitInstance(QString());
    WinHelp(131275);
    ASSERT_NE(app.GetHelpWindow(), nullptr);
    EXPECT_EQ(app.GetHelpWindow()->CurrentTopic(), QStringLiteral("copy_dialog.html"));
    EXPECT_TRUE(app.GetHelpWindow()->isVisible());
}

TEST(CRecentFileListTest, ProfileKeepsOtherSectionsAndShortensLongNames)
{
    QTemporaryDir dir;
    const QString strProfile = dir.filePath(QStringLiteral("tessarin.ini"));
    {
        QFile file(strProfile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The section header is lower-case and File7 is not a consecutive entry, yet reading finds
        // exactly one entry, File1.
        file.write("[Other]\nkey=value\n\n[recent file list]\nFile1=/old/one.mtx\nFile7=/ignored.mtx\n");
    }
    CRecentFileList recent(strProfile);
    recent.ReadList();
    ASSERT_EQ(recent.GetSize(), 1);
    // Adding rewrites only the recent section, with the header in its usual case, the new path as
    // File1 and the old one as File2; the [Other] section is kept word for word and File7 is gone.
    recent.Add(QStringLiteral("/a/b/c/d/e/f/g/h/a rather long folder name here/R&D.mtx"));
    EXPECT_EQ(QString::fromUtf8(ReadBytes(strProfile)),
              QStringLiteral("[Other]\nkey=value\n\n[Recent File List]\n"
                             "File1=/a/b/c/d/e/f/g/h/a rather long folder name here/R&D.mtx\nFile2=/old/one.mtx\n"));
    // Menu text keeps the first folder and the last folder with the file name, puts an ellipsis
    // between them, and doubles "&" so it shows instead of marking a mnemonic.
    EXPECT_EQ(recent.GetMenuText(0), QStringLiteral("&1 /a/\u2026/a rather long folder name here/R&&D.mtx"));
    EXPECT_EQ(recent.GetMenuText(1), QStringLiteral("&2 /old/one.mtx"));
}

} // namespace
