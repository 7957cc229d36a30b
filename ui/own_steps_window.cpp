/*
 * Turns the student's recorded row operations into what the My Row Operations window shows and
 * copies. COwnSteps::Factor multiplies the operations' determinant factors. Record rebuilds a step
 * record from the start matrix, the operations and the matrix after each, and both the display
 * (through StepBlocks) and the text and LaTeX writers take that record. SetSteps rebuilds the
 * status, the blocks and both copy texts from the steps passed in, so the window holds no steps of
 * its own. StatusText is static so the view's status bar can say the same as the window.
 */
#include "ui/own_steps_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "algorithms/row_reduction.h"
#include "exchange/exact_text.h"
#include "exchange/step_text.h"
#include "framework/help_engine.h"
#include "framework/tab_order.h"
#include "ui/command_table.h"
#include "ui/matrix_display.h"
#include "ui/steps_window.h"

CBigElement COwnSteps::Factor() const
{
    // Starts at 1, so with no operations the factor is 1 and det(start) equals det(current).
    CBigElement factor = CBigElement::MakeFraction(1);
    for (const CRowOperation& op : m_ops)
        factor *= DeterminantFactor(op);
    return factor;
}

CBigStepRecord COwnSteps::Record() const
{
    CBigStepRecord record;
    // The first entry is the start matrix. Entry i+1 pairs operation i with m_after[i], so the two
    // vectors must have the same length.
    record.Add(EStep::Start, CBigMatrix(m_start));
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        const CRowOperation& op = m_ops[i];
        // Any kind other than Swap and Scale is recorded as AddMultiple.
        const EStep kind = op.m_kind == ERowOperation::Swap    ? EStep::SwapRows
                           : op.m_kind == ERowOperation::Scale ? EStep::ScaleRow
                                                               : EStep::AddMultiple;
        CStepOf<CBigMatrix>& step = record.Add(kind, CBigMatrix(m_after[i]));
        step.m_nRow = op.m_nRow;
        // A scale names one row only, so m_nOther is set to 0 for it.
        step.m_nOther = op.m_kind == ERowOperation::Scale ? 0 : op.m_nOther;
        // The student scales the whole row, whatever its leading column.
        step.m_bWholeRow = true;
        step.m_nLead = 0;
        // A swap carries no factor, so m_value keeps its default for it.
        if (op.m_kind != ERowOperation::Swap)
            step.m_value = CBigElement(op.m_factor);
    }
    return record;
}

COwnStepsWindow::COwnStepsWindow(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("My Row Operations"));
    // The window is deleted when closed. The view looks it up with findChild, so after closing,
    // the next open builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    m_labelStatus = new QLabel(this);
    m_labelStatus->setObjectName(QStringLiteral("status"));
    m_labelStatus->setWordWrap(true);
    m_labelStatus->setTextFormat(Qt::PlainText);
    m_labelStatus->setFrameShape(QFrame::StyledPanel);
    m_labelStatus->setMargin(6);

    m_pDisplay = new CMatrixDisplay(this);
    m_pDisplay->setAccessibleName(tr("Row operations"));

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    m_buttonCopyText = pButtons->addButton(tr("Copy as &Text"), QDialogButtonBox::ActionRole);
    m_buttonCopyLatex = pButtons->addButton(tr("Copy as &LaTeX"), QDialogButtonBox::ActionRole);
    connect(m_buttonCopyText, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_strText); });
    connect(m_buttonCopyLatex, &QPushButton::clicked, this, [this] {
        // The LaTeX goes to the clipboard both as plain text and as text/x-tex. The clipboard
        // takes ownership of pData.
        auto* pData = new QMimeData;
        pData->setText(m_strLatex);
        pData->setData(QStringLiteral("text/x-tex"), m_strLatex.toUtf8());
        QApplication::clipboard()->setMimeData(pData);
    });
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(pButtons, &QDialogButtonBox::helpRequested, this,
            [] { WinHelp(HID_BASE_COMMAND + ID_OPERATIONS_ROWOPERATION); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_labelStatus);
    pLayout->addWidget(m_pDisplay, 1);
    pLayout->addWidget(pButtons);
    resize(560, 520);
    // Qt 6.4 would loop Tab round the Copy buttons (framework/tab_order.h).
    SetTabOrder({ m_pDisplay, pButtons });
}

QString COwnStepsWindow::GetStatus() const
{
    return m_labelStatus->text();
}

QString COwnStepsWindow::StatusText(const COwnSteps& steps)
{
    const CMatrix& m = steps.Current();
    if (!m.IsDefined())
        return tr("The grid holds no matrix.");
    // Reduced form is tested first because a reduced matrix is also in echelon form; the order
    // picks the strongest statement that holds.
    QString str = IsReducedRowEchelon(m) ? tr("The grid is in reduced row echelon form.")
                  : IsRowEchelon(m)     ? tr("The grid is in row echelon form, not yet reduced.")
                                        : tr("The grid is not yet in row echelon form.");
    // The factor is shown only for a square grid with at least one operation. A negative factor is
    // bracketed in the divisor: a factor of -3 reads "det(start) = det(grid) / (-3)".
    if (m.IsSquare() && !steps.IsEmpty()) {
        const QString strFactor = QString::fromStdString(ExactElementText(steps.Factor()));
        str += QLatin1Char(' ') + tr("The determinant's factor so far is %1: det(start) = det(grid) / %2.")
                                      .arg(strFactor, strFactor.startsWith(QLatin1Char('-'))
                                                          ? QStringLiteral("(%1)").arg(strFactor)
                                                          : strFactor);
    }
    return str;
}

void COwnStepsWindow::SetSteps(const COwnSteps& steps)
{
    m_labelStatus->setText(StatusText(steps));
    QList<CDisplayBlock> blocks;
    // An undefined start means no steps were recorded. Then only the hint is shown and both copy
    // texts are empty.
    if (steps.m_start.IsDefined()) {
        const CBigStepRecord record = steps.Record();
        blocks = StepBlocks(ShownSteps(record));
        // The student chose each step: the reduction's reasons do not apply.
        for (CDisplayBlock& block : blocks)
            block.strNote.clear();
        blocks.front().strTitle = tr("start");
        m_strText = QString::fromStdString(WriteStepsText(record, EPrecision::Grid));
        m_strLatex = QString::fromStdString(WriteStepsLatex(record, EPrecision::Grid));
    } else {
        m_strText.clear();
        m_strLatex.clear();
    }
    // With no operations, the hint follows the start matrix, or stands alone when there is none.
    // Copying is disabled in both cases.
    if (steps.IsEmpty())
        blocks.append({ tr("No row operations yet: Operations > Row Operation applies one to the grid."), {} });
    m_pDisplay->SetBlocks(blocks);
    m_buttonCopyText->setEnabled(!steps.IsEmpty());
    m_buttonCopyLatex->setEnabled(!steps.IsEmpty());
}
