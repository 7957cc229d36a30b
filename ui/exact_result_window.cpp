/*
 * Shows an overflowed operation's exact result and lets it be copied or put into the grid. The
 * constructor builds the widgets, then either shows the singular message or calls ShowResult.
 * ShowResult runs again on each toggle of the checkbox and refreshes the display and both
 * clipboard strings together. The copy slots only read those stored strings, and OnPutIntoGrid
 * hands the 32-bit copy to the caller's callback.
 */
#include "ui/exact_result_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/exact_text.h"
#include "framework/help_engine.h"
#include "framework/string_text.h"
#include "framework/tab_order.h"
#include "matrix/string_table.h"
#include "ui/command_table.h"
#include "ui/matrix_display.h"

CExactResultWindow::CExactResultWindow(const QString& strOperation, const CBigMatrix& result, bool bSingular,
                                       bool bFits, const CMatrix& fitted, std::function<void(const CMatrix&)> fnPut,
                                       QWidget* pParent)
    : QDialog(pParent), m_strOperation(strOperation), m_result(result), m_fitted(fitted), m_fnPut(std::move(fnPut))
{
    setWindowTitle(tr("Exact Result"));
    // Closing deletes the dialog, including the close() at the end of OnPutIntoGrid, so no pointer
    // to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_pDisplay = new CMatrixDisplay(this);
    m_pDisplay->setAccessibleName(tr("Exact result"));
    m_pNote = new QLabel(this);
    m_pNote->setWordWrap(true);
    // Offered only where a common denominator is factored out.
    m_checkWhole = new QCheckBox(tr("Every entry &whole"), this);
    m_checkWhole->hide();
    // Recomputing the strings together with the display keeps what is copied the same as what is
    // shown.
    connect(m_checkWhole, &QCheckBox::toggled, this, [this] { ShowResult(); });

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    m_buttonCopyText = pButtons->addButton(tr("Copy as &Text"), QDialogButtonBox::ActionRole);
    m_buttonCopyLatex = pButtons->addButton(tr("Copy as &LaTeX"), QDialogButtonBox::ActionRole);
    m_buttonPut = pButtons->addButton(tr("&Put into Grid"), QDialogButtonBox::ActionRole);
    connect(m_buttonCopyText, &QPushButton::clicked, this, &CExactResultWindow::OnCopyText);
    connect(m_buttonCopyLatex, &QPushButton::clicked, this, &CExactResultWindow::OnCopyLatex);
    connect(m_buttonPut, &QPushButton::clicked, this, &CExactResultWindow::OnPutIntoGrid);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(pButtons, &QDialogButtonBox::helpRequested, this,
            [] { WinHelp(HID_BASE_COMMAND + ID_OPERATIONS_EXACTRESULT); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pDisplay, 1);
    pLayout->addWidget(m_checkWhole);
    pLayout->addWidget(m_pNote);
    pLayout->addWidget(pButtons);
    resize(640, 420);
    // Qt 6.4 would loop Tab round the Copy buttons (framework/tab_order.h).
    SetTabOrder({ m_pDisplay, m_checkWhole, pButtons });

    QList<CDisplayBlock> blocks;
    if (bSingular) {
        blocks.append({ strOperation, {} });
        blocks.append({ LoadQString(IDS_SINGULAR), {} });
        // A singular result has no matrix, so the text copy holds only the message, m_strLatex
        // stays empty, and LaTeX and Put are disabled.
        m_strText = QString::fromLatin1(LoadString(IDS_SINGULAR)) + QLatin1Char('\n');
        m_buttonCopyLatex->setEnabled(false);
        m_buttonPut->setEnabled(false);
        m_pDisplay->SetBlocks(blocks);
    } else {
        mpz_class d;
        CBigMatrix integers;
        // This call only decides whether the checkbox appears; d and integers are dropped here,
        // and ShowResult computes them again.
        m_checkWhole->setVisible(FactorsOutDenominator(result, &d, &integers));
        ShowResult();
        // Put needs both a result that fits and a callback; an empty std::function tests false.
        m_buttonPut->setEnabled(bFits && m_fnPut);
    }
    if (!bSingular && !bFits && m_fnPut) {
        int nRow = 0, nCol = 0;
        CMatrix unused;
        // FitInto serves only to report the entry that does not fit; its matrix is discarded.
        result.FitInto(&unused, &nRow, &nCol);
        m_pNote->setText(tr("This result does not fit the workbook: entry (%1, %2) needs integers beyond "
                            "-2147483647..2147483647, so it cannot be put into the grid.")
                             .arg(nRow)
                             .arg(nCol));
    } else {
        m_pNote->hide();
    }
}

void CExactResultWindow::ShowResult()
{
    const bool bWhole = m_checkWhole->isChecked();
    mpz_class d;
    CBigMatrix integers;
    // Checking Every entry whole turns factoring off; a d of 6 gives a title such as "Inverse =
    // (1/6) ×" over the integer matrix.
    const bool bFactored = !bWhole && FactorsOutDenominator(m_result, &d, &integers);
    const QString strTitle =
        bFactored ? tr("%1 = (1/%2) \u00d7").arg(m_strOperation, QString::fromStdString(d.get_str())) : m_strOperation;
    m_pDisplay->SetBlocks({ { strTitle, ExactRows(bFactored ? integers : m_result) } });
    m_strText = QString::fromStdString(WriteExactResult(m_result, EExchangeFormat::Tsv, EPrecision::Grid, bWhole));
    m_strLatex = QString::fromStdString(WriteExactResult(m_result, EExchangeFormat::Latex, EPrecision::Grid, bWhole));
}

void CExactResultWindow::OnCopyText()
{
    QApplication::clipboard()->setText(m_strText);
}

void CExactResultWindow::OnCopyLatex()
{
    // The clipboard takes ownership of the QMimeData; giving both plain text and text/x-tex lets
    // either kind of target paste it.
    auto* pData = new QMimeData;
    pData->setText(m_strLatex);
    pData->setData(QStringLiteral("text/x-tex"), m_strLatex.toUtf8());
    QApplication::clipboard()->setMimeData(pData);
}

void CExactResultWindow::OnPutIntoGrid()
{
    // The slot is public and can be called directly, so the button's state is checked again here.
    if (!m_buttonPut->isEnabled() || !m_fnPut)
        return;
    m_fnPut(m_fitted);
    close();
}
