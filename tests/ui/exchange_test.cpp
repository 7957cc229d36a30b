// The grid's ways in and out as a whole matrix: Copy Matrix and Paste Matrix
// through the clipboard, File Import and Export through files other programs
// wrote, with the exchange library's refusals shown as messages.
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>

#include "tests/support/builders.h"
#include "tests/ui/gui_fixture.h"
#include "ui/field_edit.h"
#include "ui/main_view.h"

namespace {

// Fixture that swaps in a lambda for the view's file dialog. The lambda records whether it was
// called for import or export, fills in the filter and the check box from the fields, and returns
// m_strNextFile. Tests therefore set those fields before calling OnFileImport or OnFileExport.
class CExchangeTest : public CViewTest
{
protected:
    void SetUp() override
    {
        CViewTest::SetUp();
        // A temporary folder that cannot be made stops SetUp, and with it the test.
        ASSERT_TRUE(m_dir.isValid());
        m_pView->SetExchangeDialog([this](bool bImport, int* pnFilter, bool* pbOption) {
            m_dialogs.push_back(bImport ? "import" : "export");
            // The filter and option are written only through pointers that are given, so a call
            // without either works too.
            if (pnFilter)
                *pnFilter = m_nFilter;
            if (pbOption)
                *pbOption = m_bOption;
            return m_strNextFile;
        });
    }

    // Slot A holds m and is shown in the grid.
    void Show(const CMatrix& m)
    {
        m_doc.m_matrix[0] = m;
        // Refreshes the grid from the document so it shows slot A.
        m_pView->OnUpdate();
    }

    // Reads the grid row by row with 1-based indexes, sized by the working matrix m_work rather
    // than by the document.
    std::vector<std::string> Grid() const
    {
        std::vector<std::string> cells;
        const CMatrix& w = Access(m_pView).m_work;
        for (int r = 1; r <= w.m_nRows; ++r)
            for (int c = 1; c <= w.m_nCols; ++c)
                cells.push_back(m_pView->Cell(r, c)->text().toStdString());
        return cells;
    }
    // The size as rows and columns, read from the two size selectors.
    std::pair<int, int> Size() const
    {
        return { SelectorCount(Access(m_pView).m_comboRows), SelectorCount(Access(m_pView).m_comboColumns) };
    }

    QString Path(const char* pszName) const { return m_dir.filePath(QString::fromLatin1(pszName)); }
    // The ASSERT returns early if the file cannot be created; the QFile closes, and so flushes,
    // when it goes out of scope.
    void Write(const char* pszName, const QByteArray& bytes) const
    {
        QFile file(Path(pszName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, so the prefix checks fail instead of the test
    // crashing.
    QByteArray Read(const char* pszName) const
    {
        QFile file(Path(pszName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    std::vector<std::string> m_dialogs;
    QString m_strNextFile;
    // As the cases use it: 0 for CSV, 1 for TSV, 3 for LaTeX and 4 for Matrix Market.
    int m_nFilter = -1;
    bool m_bOption = false; // the dialog's check box
};

TEST_F(CExchangeTest, CopyMatrixPutsEveryDigitOnTheClipboardInThreeForms)
{
    Show(MakeMatrix(2, 2, {Fraction(1, 3), Float(0.1), Float(6.02214076e23), Float(1.0, -2.5)}));
    // The cell's text is changed without being stored, to show that Copy takes the grid's text.
    m_pView->Cell(1, 1)->setText(QStringLiteral("-18291/9369944")); // typed, not yet stored
    m_pView->OnEditCopyMatrix();

    const QMimeData* pData = QApplication::clipboard()->mimeData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->text().toStdString(), "-18291/9369944\t0.1\n6.02214076e+23\t1.0-2.5i\n");
    const std::string strTex = pData->data(QStringLiteral("text/x-tex")).toStdString();
    EXPECT_NE(strTex.find("\\begin{bmatrix}"), std::string::npos) << strTex;
    EXPECT_NE(strTex.find("\\frac{18291}{9369944}"), std::string::npos) << strTex;
    EXPECT_NE(strTex.find("10^{23}"), std::string::npos) << strTex;
    EXPECT_TRUE(pData->hasHtml());
    EXPECT_NE(pData->html().indexOf(QStringLiteral("<td>6.02214076e+23</td>")), -1) << pData->html().toStdString();
    // The stored entry is still 1/3, with numerator 1.
    EXPECT_EQ(m_doc.m_matrix[0].m_elem[0][0].m_num, 1) << "copying stores nothing";
}

TEST_F(CExchangeTest, PasteMatrixTakesATablesSizeAndIsOneUndo)
{
    // A 3x3 of nines that each paste shrinks and each Undo brings back.
    Show(MakeMatrix(3, 3, {Fraction(9), Fraction(9), Fraction(9), Fraction(9), Fraction(9), Fraction(9),
                           Fraction(9), Fraction(9), Fraction(9)}));
    const struct {
        const char* pszName;
        bool bHtml;
        const char* pszData;
        std::pair<int, int> size;
        std::vector<std::string> grid;
    } cases[] = {
        // A spreadsheet's cells: tabs and line breaks, upper case as typed there.
        {"text", false, "1\t2\n3/4\t1+2I\n", {2, 2}, {"1", "2", "3/4", "1.0+2.0i"}},
        // A table from a web page or a word processor, with markup in the cells.
        {"html", true,
         "<html><body><p>M</p><table><tr><td><b>5</b></td><td> 6 </td><td>7</td></tr></table></body></html>",
         {1, 3}, {"5", "6", "7"}},
    };
    for (const auto& c : cases) {
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        auto* pData = new QMimeData;
        if (c.bHtml)
            pData->setHtml(QString::fromLatin1(c.pszData));
        else
            pData->setText(QString::fromLatin1(c.pszData));
        QApplication::clipboard()->setMimeData(pData);
        m_pView->Cell(1, 1)->setFocus();
        m_pView->OnEditPasteMatrix();
        EXPECT_EQ(Size(), c.size) << c.pszName;
        EXPECT_EQ(Grid(), c.grid) << c.pszName;
        // Cell (3, 3) lies outside the pasted size, so it is disabled.
        EXPECT_FALSE(m_pView->Cell(3, 3)->isEnabled()) << c.pszName;

        m_pView->OnEditUndo();
        EXPECT_EQ(Size(), std::make_pair(3, 3)) << c.pszName;
        EXPECT_EQ(Grid(), std::vector<std::string>(9, "9")) << c.pszName;
    }
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_TRUE(Access(m_pView).m_strNote.isEmpty());
    // An empty clipboard gives only a beep and changes nothing.
    QApplication::clipboard()->setText(QString());
    m_pView->OnEditPasteMatrix();
    EXPECT_EQ(m_alerts.m_events, std::vector<std::string>{"beep"}) << "nothing to paste";
}

// Paste Matrix reads a table as Import reads a file, says what it skipped or
// cut, and one Undo takes it back wherever the focus is.
TEST_F(CExchangeTest, PasteMatrixReadsAsImportAndSaysWhatItLeftOut)
{
    Show(MakeMatrix(2, 2, {Fraction(9), Fraction(9), Fraction(9), Fraction(9)}));
    QString strBig;
    // A 10x10 table whose entry at row r and column c is 10r+c, so the top left reads 11, 12, 21,
    // 22; the paste keeps only the top left 8x8 and beeps.
    for (int r = 1; r <= 10; ++r) {
        QStringList row;
        for (int c = 1; c <= 10; ++c)
            row << QString::number(10 * r + c);
        strBig += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    const struct {
        const char* pszName;
        bool bHtml;
        QString strData;
        std::pair<int, int> size;
        std::vector<std::string> grid; // the top left 2 x 2 at most
        const char* pszNote;           // a part of the status bar note, or "" for none
        bool bBeep;
    } cases[] = {
        {"html header row", true,
         QStringLiteral("<table><tr><th>x</th><th>y</th></tr><tr><td>1</td><td>\u2212""2</td></tr></table>"), {1, 2},
         {"1", "-2"}, "Skipped the header row (x, y)", false},
        {"U+2212 and NumPy's complex", false, QStringLiteral("\u2212""3/4\t(1-2j)\n"), {1, 2}, {"-3/4", "1.0-2.0i"}, "",
         false},
        {"10 x 10", false, strBig, {8, 8}, {"11", "12", "21", "22"}, "10 x 10 table; only its top left 8 x 8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto* pData = new QMimeData;
        if (c.bHtml)
            pData->setHtml(c.strData);
        else
            pData->setText(c.strData);
        QApplication::clipboard()->setMimeData(pData);
        m_alerts.m_events.clear();
        // Cleared for each case so that each case's beep and note are checked alone.
        Access(m_pView).m_strNote.clear();
        // The list has the focus, as after picking a slot.
        Access(m_pView).m_listMatrices->setFocus();
        m_pView->OnEditPasteMatrix();
        EXPECT_EQ(Size(), c.size);
        std::vector<std::string> grid;
        // At most the top left 2x2 is compared; the 1x2 cases give two cells.
        for (int r = 1; r <= std::min(2, c.size.first); ++r)
            for (int col = 1; col <= std::min(2, c.size.second); ++col)
                grid.push_back(m_pView->Cell(r, col)->text().toStdString());
        EXPECT_EQ(grid, c.grid);
        const std::string strNote = Access(m_pView).m_strNote.toStdString();
        // An empty pszNote means no note at all is expected.
        if (*c.pszNote)
            EXPECT_NE(strNote.find(c.pszNote), std::string::npos) << strNote;
        else
            EXPECT_EQ(strNote, "");
        EXPECT_EQ(m_alerts.m_events, c.bBeep ? std::vector<std::string>{"beep"} : std::vector<std::string>{});

        EXPECT_TRUE(m_pView->OnUpdateEditUndo());
        m_pView->OnEditUndo();
        EXPECT_EQ(Size(), std::make_pair(2, 2));
        EXPECT_EQ(Grid(), std::vector<std::string>(4, "9"));
    }
}

TEST_F(CExchangeTest, ImportReadsWhatOtherProgramsWriteAndRefusesTheRest)
{
    // The description "kept" must survive every import, since an import replaces only the grid.
    Show(MakeMatrix(1, 1, {Fraction(7)}, "kept"));
    const struct {
        const char* pszName;
        QByteArray bytes;
        std::vector<std::string> grid; // empty: refused
    } cases[] = {
        {"europe.csv", "a;b\n1,5;-2,25\n3;1/2\n", {"1.5", "-2.25", "3", "1/2"}},
        {"scipy.mtx", "%%MatrixMarket matrix coordinate integer symmetric\n2 2 2\n1 1 4\n2 1 -1\n",
         {"4", "-1", "-1", "0"}},
        {"numpy.txt", "(1+2j) (0-1.5j)\n", {"1.0+2.0i", "0.0-1.5i"}},
        {"bad.csv", "1,2\n3,x\n", {}},
    };
    for (const auto& c : cases) {
        Write(c.pszName, c.bytes);
        m_strNextFile = Path(c.pszName);
        m_alerts.m_events.clear();
        m_pView->OnFileImport();
        if (c.grid.empty()) {
            ASSERT_EQ(m_alerts.m_events.size(), 2u) << c.pszName;
            EXPECT_EQ(m_alerts.m_events[0], "beep");
            EXPECT_NE(m_alerts.m_events[1].find("line 2"), std::string::npos) << m_alerts.m_events[1];
            EXPECT_NE(m_alerts.m_events[1].find("'x'"), std::string::npos) << m_alerts.m_events[1];
            EXPECT_EQ(Grid(), (std::vector<std::string>{"1.0+2.0i", "0.0-1.5i"})) << "a refusal changes nothing";
            continue;
        }
        EXPECT_TRUE(m_alerts.m_events.empty()) << c.pszName;
        EXPECT_EQ(Grid(), c.grid) << c.pszName;
        EXPECT_EQ(Access(m_pView).m_editDescription->text().toStdString(), "kept");
    }
    // The document's slot still holds its 1x1 matrix: importing only fills the working grid.
    EXPECT_EQ(m_doc.m_matrix[0].m_nRows, 1) << "Update stores an import, not Import";

    // A 64-bit integer: refused with the check box that reads it, then read with it.
    Write("int64.csv", "9007199254740993,1\n");
    m_strNextFile = Path("int64.csv");
    m_alerts.m_events.clear();
    m_pView->OnFileImport();
    ASSERT_EQ(m_alerts.m_events.size(), 2u);
    EXPECT_NE(m_alerts.m_events[1].find("'9007199254740993' does not fit"), std::string::npos) << m_alerts.m_events[1];
    EXPECT_NE(m_alerts.m_events[1].find("Read integers beyond 32 bits as floating point"), std::string::npos)
        << m_alerts.m_events[1];
    m_bOption = true;
    m_alerts.m_events.clear();
    m_pView->OnFileImport();
    EXPECT_TRUE(m_alerts.m_events.empty());
    EXPECT_TRUE(IdenticalElements(Access(m_pView).m_work.m_elem[0][0], Float(9007199254740992.0)));
    m_bOption = false;

    // A folder or a named pipe is refused at once rather than waited on.
    m_alerts.m_events.clear();
    // A folder given as the file gives a beep and a message without reading anything.
    m_strNextFile = m_dir.path();
    m_pView->OnFileImport();
    EXPECT_EQ(m_alerts.m_events.size(), 2u);
}

TEST_F(CExchangeTest, ExportWritesTheChosenFormatAndImportGivesTheSameMatrixBack)
{
    // The entries test edge values: an exact fraction, 0.1+0.2 with its rounding digits, a huge
    // 1e300, and a negative zero with a subnormal imaginary part.
    const CMatrix m = MakeMatrix(2, 2, {Fraction(-2, 3), Float(0.1 + 0.2), Float(1e300), Float(-0.0, 1e-310)});
    Show(m);
    // The check box keeps p/q; without it CSV is written for other programs.
    const struct { const char* pszName; int nFilter; bool bExact; const char* pszFirstLine; } cases[] = {
        {"m.csv", 0, true, "-2/3,0.30000000000000004"},
        {"m.tsv", 1, true, "-2/3\t0.30000000000000004"},
        {"m.mtx", 4, false, "%%MatrixMarket matrix array complex general"},
    };
    // Each format is exported, imported again and compared entry by entry, and then slot A is
    // shown again for the next case.
    for (const auto& c : cases) {
        m_strNextFile = Path(c.pszName);
        m_nFilter = c.nFilter;
        m_bOption = c.bExact;
        m_pView->OnFileExport();
        const QByteArray bytes = Read(c.pszName);
        EXPECT_TRUE(bytes.startsWith(c.pszFirstLine)) << bytes.toStdString();

        m_pView->OnFileImport();
        const CMatrix& w = Access(m_pView).m_work;
        // Matrix Market has no fractions: -2/3 travels as the nearest double.
        CMatrix expected = m;
        // Matrix Market carries the fraction as the double nearest to -2/3, so only that entry is
        // expected to differ.
        if (c.nFilter == 4)
            expected.m_elem[0][0] = Float(-2.0 / 3.0);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_TRUE(IdenticalElements(w.m_elem[i][j], expected.m_elem[i][j])) << c.pszName << " " << i << j;
        Show(m);
    }
    m_strNextFile = Path("numpy.csv");
    m_nFilter = 0;
    m_bOption = false;
    Access(m_pView).m_strNote.clear();
    m_pView->OnFileExport();
    // Without the check box, CSV is written for NumPy: the fraction becomes a decimal, the complex
    // entry uses j, and the note counts the one fraction converted.
    EXPECT_EQ(Read("numpy.csv").toStdString(), "-0.6666666666666666,0.30000000000000004\n1e+300,-0.0+1e-310j\n");
    EXPECT_NE(Access(m_pView).m_strNote.indexOf(QStringLiteral("1 fraction")), -1)
        << Access(m_pView).m_strNote.toStdString();

    m_strNextFile = Path("m.tex");
    m_nFilter = 3;
    m_pView->OnFileExport();
    const std::string strTex = Read("m.tex").toStdString();
    EXPECT_NE(strTex.find("\\documentclass"), std::string::npos) << strTex;
    EXPECT_NE(strTex.find("10^{300}"), std::string::npos) << strTex;

    // A folder that does not exist: reported, nothing written.
    m_strNextFile = Path("no/such/m.csv");
    m_nFilter = 0;
    m_pView->OnFileExport();
    ASSERT_EQ(m_alerts.m_events.size(), 2u);
    EXPECT_EQ(m_alerts.m_events[1].rfind("Failed to export the matrix.", 0), 0u) << m_alerts.m_events[1];
}

} // namespace
