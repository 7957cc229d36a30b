/*
 * Lays out matrices, given as rows of entry texts, in a fixed-pitch font and stacks them in a
 * scrolling page, each under its title and optional note. SetBlocks builds a fresh page of labels
 * from a list of blocks. For each block it uses one of two layouts. LayOutMarkedRows gives rich
 * text with marked entries bold and underlined. LayOutBlock uses LayOutRows for the first matrix
 * and places the besides to its right. Both size their columns with ColumnWidths so every row
 * lines up, and ExactRows turns an unbounded matrix into the entry texts the layouts take.
 */
#include "ui/matrix_display.h"

#include <algorithm>

#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "exchange/exact_text.h"

CMatrixDisplay::CMatrixDisplay(QWidget* pParent) : QScrollArea(pParent)
{
    // Resizable, so the page takes the area's size and the scroll bars only come into play when
    // the laid-out text is larger.
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
    // Starts with an empty page, so there is always a widget in the area.
    SetBlocks({});
}

namespace {

// The width of each column: its widest entry.
QList<qsizetype> ColumnWidths(const QList<QStringList>& rows)
{
    // Rows may differ in length: the list grows to the longest row. For example, rows {"1",
    // "-3/4"} and {"10"} give widths 2 and 4.
    QList<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype j = 0; j < row.size(); ++j) {
            if (j >= widths.size())
                widths.append(0);
            widths[j] = std::max(widths[j], row[j].size());
        }
    return widths;
}

} // namespace

QString CMatrixDisplay::LayOutRows(const QList<QStringList>& rows, int nSplit)
{
    const QList<qsizetype> widths = ColumnWidths(rows);
    QStringList lines;
    for (const QStringList& row : rows) {
        QString strLine = QStringLiteral("| ");
        // The loop runs to widths.size(), not row.size(), so a short row is padded with blank
        // cells and its closing bar lines up with the others.
        for (qsizetype j = 0; j < widths.size(); ++j) {
            if (j > 0)
                strLine += j == nSplit ? QStringLiteral(" | ") : QStringLiteral("  ");
            strLine += (j < row.size() ? row[j] : QString()).rightJustified(widths[j]);
        }
        lines.append(strLine + QStringLiteral(" |"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString CMatrixDisplay::LayOutMarkedRows(const QList<QStringList>& rows, const QList<QList<bool>>& marks, int nSplit)
{
    const QList<qsizetype> widths = ColumnWidths(rows);
    QStringList lines;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        QString strLine = QStringLiteral("| ");
        for (qsizetype j = 0; j < widths.size(); ++j) {
            if (j > 0)
                strLine += j == nSplit ? QStringLiteral(" | ") : QStringLiteral("  ");
            const QString strEntry = j < row.size() ? row[j] : QString();
            const bool bMarked = i < marks.size() && j < marks[i].size() && marks[i][j];
            // The padding is counted on the raw entry, before HTML escaping, so "&lt;" counts as
            // one character. The spaces stay outside the tags, so marking never changes the column
            // width.
            strLine += QString(widths[j] - strEntry.size(), QLatin1Char(' '));
            strLine += bMarked ? QStringLiteral("<b><u>%1</u></b>").arg(strEntry.toHtmlEscaped()) : strEntry.toHtmlEscaped();
        }
        lines.append(strLine + QStringLiteral(" |"));
    }
    // <pre> keeps the spaces and line breaks that rich text would otherwise collapse.
    return QStringLiteral("<pre>") + lines.join(QLatin1Char('\n')) + QStringLiteral("</pre>");
}

QString CMatrixDisplay::LayOutBlock(const CDisplayBlock& block)
{
    QStringList lines = LayOutRows(block.rows, block.nSplit).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < block.besides.size(); ++n) {
        qsizetype nWidth = 0;
        // The width is measured again for each beside matrix, so each next one starts past the
        // widest line so far, including lines that earlier beside matrices lengthened.
        for (const QString& strLine : lines)
            nWidth = std::max(nWidth, strLine.size());
        const QString strName = n < block.besideNames.size() ? block.besideNames[n] + QStringLiteral(": ") : QString();
        const QStringList right = LayOutRows(block.besides[n]).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(lines.size(), right.size()); ++i) {
            // When a beside matrix has more rows than the lines so far, empty lines are added.
            // They are then padded so its rows still line up.
            if (i == lines.size())
                lines.append(QString());
            lines[i] = lines[i].leftJustified(nWidth) + QStringLiteral("    ") +
                       (i == 0 ? strName : QString(strName.size(), QLatin1Char(' '))) +
                       (i < right.size() ? right[i] : QString());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void CMatrixDisplay::SetBlocks(const QList<CDisplayBlock>& blocks)
{
    // A new page each time: a few hundred labels at most, made in a moment.
    auto* pPage = new QWidget;
    pPage->setBackgroundRole(QPalette::Base);
    auto* pLayout = new QVBoxLayout(pPage);
    // The system fixed-pitch font is what makes the space padding line the columns up on screen.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QList<QWidget*> matrices;
    for (const CDisplayBlock& block : blocks) {
        auto* pTitle = new QLabel(block.strTitle, pPage);
        // Plain text, so a title that holds "<" or "&", such as a row-operation arrow, is shown
        // literally.
        pTitle->setTextFormat(Qt::PlainText);
        QFont bold = pTitle->font();
        bold.setBold(true);
        pTitle->setFont(bold);
        pTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pTitle->setWordWrap(false);
        pTitle->setObjectName(QStringLiteral("title"));
        pLayout->addWidget(pTitle);
        if (!block.strNote.isEmpty()) {
            auto* pNote = new QLabel(block.strNote, pPage);
            pNote->setTextFormat(Qt::PlainText);
            pNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
            pNote->setObjectName(QStringLiteral("note"));
            pLayout->addWidget(pNote);
        }
        // A block with no rows and no besides is a title, and perhaps a note, alone. No matrix
        // label is made for it.
        if (block.rows.isEmpty() && block.besides.isEmpty())
            continue;
        auto* pMatrix = new QLabel(pPage);
        pMatrix->setFont(fixed);
        // Marks need rich text; a block beside another keeps the plain layout.
        if (!block.marks.isEmpty() && block.besides.isEmpty()) {
            pMatrix->setTextFormat(Qt::RichText);
            pMatrix->setText(LayOutMarkedRows(block.rows, block.marks, block.nSplit));
        } else {
            pMatrix->setTextFormat(Qt::PlainText);
            pMatrix->setText(LayOutBlock(block));
        }
        pMatrix->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A tab stop: read by a screen reader, selected and copied with the keys.
        pMatrix->setFocusPolicy(Qt::StrongFocus);
        pMatrix->setObjectName(QStringLiteral("matrix"));
        pMatrix->setContentsMargins(12, 0, 0, 8);
        pLayout->addWidget(pMatrix);
        matrices.append(pMatrix);
    }
    pLayout->addStretch(1);
    setWidget(pPage); // deletes the page before
    // A new page joins the window's focus chain at its end: Tab reaches its
    // matrices right after the area, in the order they are shown.
    QWidget* pPrev = this;
    for (QWidget* pMatrix : matrices) {
        setTabOrder(pPrev, pMatrix);
        pPrev = pMatrix;
    }
    // Scrolls to the top left, so a new set of blocks is read from its beginning.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

QList<QStringList> ExactRows(const CBigMatrix& m)
{
    QList<QStringList> rows;
    for (int i = 0; i < m.m_nRows; ++i) {
        QStringList row;
        for (int j = 0; j < m.m_nCols; ++j)
            row.append(QString::fromStdString(ExactElementText(m.m_elem[i][j])));
        rows.append(row);
    }
    return rows;
}
