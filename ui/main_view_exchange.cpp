// The working copy's ways in and out beyond single cells: the clipboard as a
// whole matrix (Copy Matrix, Paste Matrix) and the files other programs read and
// write (File > Import and Export). Files go through the same exchange library
// as tessarin-cli, so both read and refuse exactly the same texts.
#include "ui/main_view.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMainWindow>
#include <QMimeData>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "exchange/exchange_formats.h"
#include "framework/last_folder.h"
#include "framework/string_text.h"
#include "framework/wait_cursor.h"
#include "matrix/alerts.h"
#include "matrix/document.h"
#include "matrix/string_table.h"
#include "ui/field_edit.h"

namespace {

// An 8 x 8 matrix takes a few kilobytes in any format; more is not a matrix.
constexpr qint64 kMaxImportBytes = 1 << 20;

void Refuse(const std::string& strMessage)
{
    // Goes through whatever GetAlerts returns at the time, so a replaced alerts object decides
    // whether the beep and the message are seen.
    GetAlerts().Beep();
    GetAlerts().MessageText(strMessage);
}

QString HtmlTable(const CMatrix& m)
{
    // One tr per matrix row and one td per element, each with the element's full text. A 2 x 3
    // matrix gives two rows of three cells. Escaping keeps a character such as < or & in an
    // element from breaking the markup.
    QString strHtml = QStringLiteral("<table>\n");
    for (int i = 0; i < m.m_nRows; ++i) {
        strHtml += QStringLiteral("<tr>");
        for (int j = 0; j < m.m_nCols; ++j)
            strHtml += QStringLiteral("<td>%1</td>")
                           .arg(QString::fromStdString(FullElementText(m.m_elem[i][j])).toHtmlEscaped());
        strHtml += QStringLiteral("</tr>\n");
    }
    return strHtml + QStringLiteral("</table>\n");
}

// The cells of the first table in an HTML text, row by row; empty without one.
QList<QStringList> TableFromHtml(const QString& strHtml)
{
    QTextDocument doc;
    doc.setHtml(strHtml);
    QList<QStringList> rows;
    // Only direct child frames of the root frame are searched. A table nested inside another frame
    // is not found, and the break after the first table leaves any later tables unread.
    for (QTextFrame* pFrame : doc.rootFrame()->childFrames()) {
        auto* pTable = qobject_cast<QTextTable*>(pFrame);
        if (!pTable)
            continue;
        for (int r = 0; r < pTable->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < pTable->columns(); ++c) {
                const QTextTableCell cell = pTable->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                // Selecting from the cell's first cursor position to its last takes the cell's
                // whole text, which is then trimmed.
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                row.append(cursor.selectedText().trimmed());
            }
            rows.append(row);
        }
        break;
    }
    return rows;
}

// The cell's text with U+2212 as a minus, which some locales write.
QString PlainCell(const QString& strCell)
{
    // Lowercasing also means an upper-case letter, as in 1E3 or 1+2J, reaches ReadExchange in
    // lower case.
    return strCell.trimmed().toLower().replace(QChar(0x2212), QLatin1Char('-'));
}

// A cell as Import reads it: NumPy's 1+2j or (1-2j) as the grid writes it. A text
// that is not one number stays as it is, to be corrected in the grid.
QString CellAsImportReadsIt(const QString& strCell)
{
    const QString strPlain = PlainCell(strCell);
    try {
        // The third argument is in the same position as bWideAsFloat in ImportFile. A result is
        // used only when it is exactly one element with no notes; then the cell gets the grid's
        // full text for that element.
        const CExchangeRead read = ReadExchange(strPlain.toStdString(), "cell", true);
        if (read.m_matrix.m_nRows == 1 && read.m_matrix.m_nCols == 1 && read.m_vecNotes.empty())
            return QString::fromStdString(FullElementText(read.m_matrix.m_elem[0][0]));
    } catch (const CExchangeError&) {
    }
    // Even a cell that does not read as a number comes back trimmed and lowercased, with U+2212
    // replaced.
    return strPlain;
}

bool IsNumberCell(const QString& strCell)
{
    try {
        // Unlike CellAsImportReadsIt, the size of what was read is not checked here. Reading
        // without notes is enough, and a thrown error means not a number.
        return ReadExchange(PlainCell(strCell).toStdString(), "cell", true).m_vecNotes.empty();
    } catch (const CExchangeError&) {
        return false;
    }
}

} // namespace

void CMainView::ShowNote(const QString& strNote)
{
    // The note is kept in m_strNote even when the view is not inside a QMainWindow. The status bar
    // shows it for 15 seconds.
    m_strNote = strNote;
    if (auto* pFrame = qobject_cast<QMainWindow*>(window()))
        pFrame->statusBar()->showMessage(strNote, 15000);
}

void CMainView::OnEditCopyMatrix()
{
    // The grid is read first so typed but unread edits are copied. An undefined matrix leaves the
    // clipboard as it was.
    ReadGrid(m_work);
    if (!m_work.IsDefined())
        return;
    // Plain text is what spreadsheets paste, HTML what word processors do, and
    // LaTeX what a document wants; all three carry every digit.
    auto* pData = new QMimeData;
    pData->setText(QString::fromStdString(WriteExchange(m_work, EExchangeFormat::Tsv, EPrecision::Full)));
    pData->setHtml(HtmlTable(m_work));
    pData->setData(QStringLiteral("text/x-tex"),
                   QByteArray::fromStdString(WriteExchange(m_work, EExchangeFormat::Latex, EPrecision::Full)));
    QApplication::clipboard()->setMimeData(pData);
}

void CMainView::OnEditPasteMatrix()
{
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    QList<QStringList> rows;
    // HTML is tried first because it keeps the table's rows and cells. The plain text is split
    // only when no table came out of it and the text is not blank.
    if (pData && pData->hasHtml())
        rows = TableFromHtml(pData->html());
    if (rows.isEmpty() && pData && pData->hasText() && !pData->text().trimmed().isEmpty())
        rows = SplitBlock(pData->text());
    if (rows.isEmpty()) {
        // An unusable clipboard only beeps; nothing is changed and no undo state is saved.
        GetAlerts().Beep();
        return;
    }
    PasteMatrix(rows);
}

void CMainView::PasteMatrix(const QList<QStringList>& rowsGiven)
{
    // A first row without a number is a header, as Import skips it.
    QList<QStringList> rows = rowsGiven;
    QString strNote;
    // A header needs at least two rows and no number in any first-row cell. For x, y over 1, 2,
    // the first row is dropped and noted as "Skipped the header row (x, y)." A single row of words
    // is pasted as it stands.
    if (rows.size() > 1 && std::none_of(rows.front().begin(), rows.front().end(), IsNumberCell)) {
        strNote = tr("Skipped the header row (%1).").arg(rows.front().join(QStringLiteral(", ")));
        rows.removeFirst();
    }
    // The widest row sets the column count; shorter rows are padded with empty cells further down.
    int nCols = 0;
    for (const QStringList& row : rows)
        nCols = std::max(nCols, static_cast<int>(row.size()));
    const int nRows = static_cast<int>(rows.size());
    const bool bDropped = nRows > CMatrix::kMaxSize || nCols > CMatrix::kMaxSize;

    // Undo is saved before any size or cell changes, so the whole paste can be undone.
    SaveGridForUndo();
    // The matrix takes the block's size from the top left corner, as a whole.
    m_work.m_nRows = static_cast<std::int16_t>(std::min(nRows, CMatrix::kMaxSize));
    m_work.m_nCols = static_cast<std::int16_t>(std::min(nCols, CMatrix::kMaxSize));
    {
        // The blockers keep whatever is connected to the selectors' change signals from running
        // while the size is set here. They end with the block.
        const QSignalBlocker blockRows(m_comboRows);
        const QSignalBlocker blockColumns(m_comboColumns);
        m_comboRows->setCurrentIndex(m_work.m_nRows - 1);
        m_comboColumns->setCurrentIndex(m_work.m_nCols - 1);
    }
    // Every cell up to kMaxSize is visited, so cells outside the new size are cleared and disabled
    // rather than keeping old text.
    for (int r = 1; r <= CMatrix::kMaxSize; ++r) {
        for (int c = 1; c <= CMatrix::kMaxSize; ++c) {
            CFieldEdit* pCell = Cell(r, c);
            const bool bInside = r <= m_work.m_nRows && c <= m_work.m_nCols;
            const QStringList* pRow = r <= nRows ? &rows[r - 1] : nullptr;
            pCell->setText(bInside && pRow && c <= pRow->size() ? CellAsImportReadsIt((*pRow)[c - 1]) : QString());
            pCell->setCursorPosition(0);
            pCell->setEnabled(bInside);
        }
    }
    m_blockPaste.m_bWholeMatrix = true;
    // When the block was cut, the note gives both the clipboard's size and the size pasted, after
    // any header note.
    if (bDropped) {
        GetAlerts().Beep();
        strNote += (strNote.isEmpty() ? QString() : QStringLiteral(" ")) +
                   tr("The clipboard holds a %1 x %2 table; only its top left %3 x %4 were pasted.")
                       .arg(nRows)
                       .arg(nCols)
                       .arg(m_work.m_nRows)
                       .arg(m_work.m_nCols);
    }
    if (!strNote.isEmpty())
        ShowNote(strNote);
}

QString CMainView::AskExchangeFile(bool bImport, int* pnFilter, bool* pbOption)
{
    const QString strFilters = LoadQString(bImport ? IDS_IMPORT_FILTER : IDS_EXPORT_FILTER);
    // When set, the callback replaces the whole dialog, and pnFilter and pbOption are left to it.
    if (m_fnExchangeDialog)
        return m_fnExchangeDialog(bImport, pnFilter, pbOption);
    QFileDialog dialog(this, LoadQString(bImport ? IDS_IMPORT_TITLE : IDS_EXPORT_TITLE), LastUsedFolder(), strFilters);
    dialog.setAcceptMode(bImport ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bImport ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(std::max(dialog.width(), 720), std::max(dialog.height(), 460));
    auto* pOption = new QCheckBox(bImport ? tr("Read integers beyond 32 bits as floating point")
                                          : tr("Exact fractions (p/q, for Tessarin to read back)"),
                                  &dialog);
    pOption->setChecked(pbOption && *pbOption);
    // The option box is placed in a new row across all columns only when the dialog's layout is a
    // QGridLayout. The non-native dialog is requested at 702.
    if (auto* pGrid = qobject_cast<QGridLayout*>(dialog.layout()))
        pGrid->addWidget(pOption, pGrid->rowCount(), 0, 1, -1);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // The option and the filter are written back only after an accepted dialog.
    if (pbOption)
        *pbOption = pOption->isChecked();
    if (pnFilter)
        *pnFilter = static_cast<int>(strFilters.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter()));
    QString strPath = dialog.selectedFiles().front();
    // A name typed without an extension gets the chosen format's.
    if (!bImport && QFileInfo(strPath).suffix().isEmpty()) {
        const QString strFilter = dialog.selectedNameFilter();
        // For the filter "CSV (*.csv)", iDot is 5 and mid takes the 4 characters from 6, giving
        // ".csv", so "data" becomes "data.csv".
        const qsizetype iDot = strFilter.indexOf(QStringLiteral("*."));
        if (iDot >= 0)
            strPath += strFilter.mid(iDot + 1, strFilter.indexOf(QLatin1Char(')'), iDot) - iDot - 1);
    }
    RememberFolderOf(strPath);
    return strPath;
}

void CMainView::OnFileImport()
{
    bool bWideAsFloat = false;
    // Import asks for no filter index; only the wide-integer option comes back.
    const QString strPath = AskExchangeFile(true, nullptr, &bWideAsFloat);
    if (!strPath.isEmpty())
        ImportFile(strPath, bWideAsFloat);
}

bool CMainView::ImportFile(const QString& strPath, bool bWideAsFloat)
{
    // The path in the local 8-bit file name encoding is used both in the messages and as the name
    // given to ReadExchange.
    const std::string strWhat = QFile::encodeName(strPath).toStdString();
    // Only a plain file: a named pipe or a device could keep the window waiting.
    const QFileInfo info(strPath);
    if (!info.isFile()) {
        Refuse((info.isDir() ? tr("%1 is a directory, not a matrix file.") : tr("%1 is not a plain file."))
                   .arg(QString::fromStdString(strWhat))
                   .toStdString());
        return false;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse(strWhat + ": " + file.errorString().toStdString());
        return false;
    }
    // Reading at most kMaxImportBytes + 1 bytes tells a file over the limit from one exactly at
    // it, without reading all of a large file.
    const QByteArray bytes = file.read(kMaxImportBytes + 1);
    if (bytes.size() > kMaxImportBytes) {
        Refuse(tr("%1 is too large for a matrix (over 1 MiB).").arg(QString::fromStdString(strWhat)).toStdString());
        return false;
    }
    CExchangeRead read;
    try {
        read = ReadExchange(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), strWhat,
                            bWideAsFloat);
    } catch (const CExchangeError& e) {
        // When the error marks an entry as too wide, the message adds a hint pointing to the
        // Import dialog's checkbox.
        Refuse(TrText(e.m_message).toStdString() +
               (e.m_bTooWide ? "\n\n" + tr("To read such entries as the nearest floating point number, tick "
                                            "\u201cRead integers beyond 32 bits as floating point\u201d in the "
                                            "Import dialog.")
                                             .toStdString()
                             : std::string()));
        return false;
    }
    // The entries and size replace the grid's; the description typed stays.
    CWaitCursor wait;
    // The grid is read before the replacement so a description typed but not yet read is carried
    // over.
    ReadGrid(m_work);
    const std::string strDescription = m_work.m_strDescription;
    m_work = read.m_matrix;
    m_work.m_strDescription = strDescription;
    ShowMatrix(m_work);
    return true;
}

bool CMainView::ImportIntoSelectedSlot(const QString& strPath)
{
    const int n = GetSelectedSlot();
    // Without a selected slot no file is opened. A failed import leaves the slot unchanged.
    if (n < 0 || !ImportFile(strPath))
        return false;
    // Stored as read, without a round through the cells.
    CMatrix& slot = GetDocument()->m_matrix[n];
    slot = m_work;
    RefreshListLine(n);
    GetDocument()->SetModifiedFlag();
    return true;
}

void CMainView::OnFileExport()
{
    ReadGrid(m_work);
    // An undefined matrix ends Export before any dialog is shown.
    if (!m_work.IsDefined())
        return;
    int nFilter = -1;
    bool bExact = false;
    const QString strPath = AskExchangeFile(false, &nFilter, &bExact);
    if (strPath.isEmpty())
        return;
    EExchangeFormat format = EExchangeFormat::Csv;
    const QString strSuffix = QFileInfo(strPath).suffix().toLower();
    // A usable filter index wins. Otherwise the suffix decides, and any other suffix gives CSV:
    // with nFilter -1, "m.mtx" gives MatrixMarket and "m.dat" gives CSV. Plain Latex is reached
    // only through the filter index.
    if (nFilter >= 0 && nFilter <= static_cast<int>(EExchangeFormat::MatrixMarket))
        format = static_cast<EExchangeFormat>(nFilter);
    else if (strSuffix == QStringLiteral("tsv") || strSuffix == QStringLiteral("txt"))
        format = EExchangeFormat::Tsv;
    else if (strSuffix == QStringLiteral("tex"))
        format = EExchangeFormat::LatexDocument;
    else if (strSuffix == QStringLiteral("mtx") || strSuffix == QStringLiteral("mm"))
        format = EExchangeFormat::MatrixMarket;
    int nInexact = 0;
    const std::string strText = WriteExchange(m_work, format, EPrecision::Full,
                                              bExact ? EFractions::Exact : EFractions::Decimal, &nInexact);
    // All or nothing, as the workbook is saved.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(strText.data(), static_cast<qint64>(strText.size())) < 0 ||
        !file.commit()) {
        Refuse(LoadQString(IDS_FAILED_TO_EXPORT).toStdString() + "\n" + QFile::encodeName(strPath).toStdString() +
               ": " + file.errorString().toStdString());
        return;
    }
    // The LaTeX formats give no note about fractions written as the nearest double.
    if (nInexact > 0 && format != EExchangeFormat::Latex && format != EExchangeFormat::LatexDocument)
        ShowNote(tr("%n fraction(s) without an exact decimal written as the nearest double.", "", nInexact));
}
