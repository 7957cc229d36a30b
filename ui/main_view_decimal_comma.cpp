// The decimal comma: where the user's locale writes 2,5 for two and a half, the
// grid still reads "2,5" as the complex number 2 + 5i, as it always has and as
// workbooks, tessarin-cli and the help expect. The first time such a user gives
// a command a typed entry with a comma between digits, the view says so, once,
// before anything reads it, and offers to go back to the cell.
#include "ui/main_view.h"

#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>

#include "framework/once_notices.h"
#include "ui/field_edit.h"

namespace {

const char* const kDecimalCommaKey = "DecimalCommaNoticeGiven";

} // namespace

bool CMainView::ConfirmDecimalComma()
{
    if (QLocale().decimalPoint() != QStringLiteral(",") || WasNoticeGiven(kDecimalCommaKey))
        return true;
    // A typed text only: a shown entry's text is the program's own.
    static const QRegularExpression s_rxComma(QStringLiteral("^\\s*([-+]?[0-9.]*[0-9])\\s*,\\s*([-+]?[0-9][^,]*)$"));
    CFieldEdit* pCell = nullptr;
    QRegularExpressionMatch match;
    const int nRows = SelectorCount(m_comboRows);
    const int nCols = SelectorCount(m_comboColumns);
    for (int r = 1; r <= nRows && !pCell; ++r) {
        for (int c = 1; c <= nCols && !pCell; ++c) {
            CFieldEdit* p = Cell(r, c);
            if (p->GetShownEntry())
                continue;
            match = s_rxComma.match(p->text());
            if (match.hasMatch())
                pCell = p;
        }
    }
    if (!pCell)
        return true;
    RememberNoticeGiven(kDecimalCommaKey);

    QString strImaginary = match.captured(2).trimmed();
    QString strSign = QStringLiteral("+");
    if (strImaginary.startsWith(QLatin1Char('-')) || strImaginary.startsWith(QLatin1Char('+'))) {
        strSign = strImaginary.left(1);
        strImaginary.remove(0, 1);
    }
    const QString strText = tr("Row %1, column %2: %3 is read as the complex number %4 %5 %6i.\n\n"
                               "In the grid a comma separates the real part of a number from its imaginary "
                               "part. Type two and a half as 2.5, with a point.\n\n"
                               "This is said only once.")
                                .arg(pCell->Row())
                                .arg(pCell->Col())
                                .arg(pCell->text().trimmed(), match.captured(1), strSign, strImaginary);
    if (AskGoOnOrGoBack(QMessageBox::Information, strText, QStringLiteral("decimalCommaNotice")))
        return true;
    pCell->setFocus(Qt::OtherFocusReason);
    pCell->selectAll();
    return false;
}
