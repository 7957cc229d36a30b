/*
 * Shows the step-by-step work of a chosen reduction, inverse, determinant or analysis operation
 * for one matrix, fixed when the window opens. The combo's index is the EOperation. The first
 * seven entries are exact-steps operations that ShowSteps runs itself through RecordExactSteps.
 * From Rank on, entries map onto kAnalysisOps and go to ShowAnalysisSteps, which may hand a long
 * run to a background task. StepBlocks turns each result into display blocks, and ShowForms keeps
 * the text and LaTeX for the Copy buttons. A run counter drops any background result that arrives
 * after the operation, B or K has changed.
 */
#include "ui/steps_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "algorithms/exact_steps.h"
#include "exchange/exact_text.h"
#include "exchange/step_text.h"
#include "framework/help_engine.h"
#include "framework/string_text.h"
#include "framework/tab_order.h"
#include "framework/wait_cursor.h"
#include "matrix/document.h"
#include "framework/string_text.h"
#include "matrix/string_table.h"
#include "ui/analysis_result.h"
#include "ui/background_task.h"
#include "ui/command_table.h"
#include "ui/matrix_display.h"

namespace {

// The text form's titles, with arrows that read as arrows.
QString DisplayTitle(const CText& title)
{
    // Only arrows with spaces round them are replaced. This text is for display only; the copied
    // text comes from the step writers and keeps its ASCII arrows.
    QString str = TrText(title);
    str.replace(QStringLiteral(" <-> "), QStringLiteral(" \u2194 "));
    str.replace(QStringLiteral(" <- "), QStringLiteral(" \u2190 "));
    return str;
}

// The analysis operations follow the reductions' in the list.
constexpr EAnalysisOp kAnalysisOps[] = { EAnalysisOp::Rank,        EAnalysisOp::Trace,    EAnalysisOp::Power,
                                         EAnalysisOp::NullSpace,   EAnalysisOp::ColumnSpace, EAnalysisOp::RowSpace,
                                         EAnalysisOp::Solve,       EAnalysisOp::Lu,       EAnalysisOp::Eigen,
                                         EAnalysisOp::Charpoly,    EAnalysisOp::Diagonalize };

} // namespace

// Each shown step becomes a block with its textbook title and its reason. For a row-operation step
// that has the same shape as the step before, every entry whose shown number changed is also
// marked.
QList<CDisplayBlock> StepBlocks(const std::vector<CShownStep>& steps)
{
    QList<CDisplayBlock> blocks;
    const CBigMatrix* pBefore = nullptr;
    for (const CShownStep& shown : steps) {
        CDisplayBlock block(TrText(shown.m_textbook), ExactRows(shown.m_matrix));
        block.strNote = TrText(shown.m_reason);
        // Entries a row operation changed stand out; other steps show a new matrix.
        const bool bRowStep = shown.m_strTitle.find("<-") != std::string::npos;
        // The first step has no predecessor, and a step whose shape differs from the one before
        // gets no marks, since its entries cannot be compared cell for cell.
        if (bRowStep && pBefore && pBefore->m_nRows == shown.m_matrix.m_nRows &&
            pBefore->m_nCols == shown.m_matrix.m_nCols) {
            for (int i = 0; i < shown.m_matrix.m_nRows; ++i) {
                QList<bool> row;
                for (int j = 0; j < shown.m_matrix.m_nCols; ++j)
                    row.append(!SameShownNumber(pBefore->m_elem[i][j], shown.m_matrix.m_elem[i][j]));
                block.marks.append(row);
            }
        }
        // Points into steps, which outlives the loop, so the pointer is still valid on the next
        // pass.
        pBefore = &shown.m_matrix;
        blocks.append(block);
    }
    return blocks;
}

CStepsWindow::CStepsWindow(const CMatrix& m, EOperation operation, QWidget* pParent, const CTessarinDoc* pDoc,
                           long long nPower, int nSlotB)
    : QDialog(pParent), m_matrix(m), m_pDoc(pDoc), m_nPower(nPower)
{
    setWindowTitle(tr("Show Steps"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* pLabel = new QLabel(tr("&Operation:"), this);
    m_comboOperation = new QComboBox(this);
    m_comboOperation->addItems({ tr("Row Reduce"), tr("Row Echelon Reduce"), tr("Row Canonical Reduce"), tr("Inverse"),
                                 tr("Determinant") });
    m_comboOperation->addItems({ tr("Determinant by Row Reduction"), tr("Determinant along the Line with Most Zeros") });
    for (EAnalysisOp op : kAnalysisOps)
        m_comboOperation->addItem(CAnalysis::Title(op));
    pLabel->setBuddy(m_comboOperation);

    // K for Power, B for Solve: shown beside the operation that takes them.
    m_labelPower = new QLabel(tr("&K:"), this);
    // The validator allows an optional minus and 1 to 18 digits, so any accepted K fits a long
    // long.
    m_editPower = new QLineEdit(QString::number(m_nPower), this);
    m_editPower->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{1,18}")), m_editPower));
    m_editPower->setMaximumWidth(m_editPower->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 22);
    m_labelPower->setBuddy(m_editPower);
    m_labelB = new QLabel(tr("&B:"), this);
    m_comboB = new QComboBox(this);
    m_labelB->setBuddy(m_comboB);
    // Only stored slots A to P that hold a matrix with as many rows as this one are offered. The
    // item data is the slot index, which findData and GetSlotB use.
    for (int k = 0; m_pDoc && k < 16; ++k) {
        const CMatrix& b = m_pDoc->m_matrix[k];
        if (b.IsDefined() && b.m_nRows == m_matrix.m_nRows)
            m_comboB->addItem(QStringLiteral("%1 [%2x%3]").arg(QChar('A' + k)).arg(b.m_nRows).arg(b.m_nCols), k);
    }
    // findData gives -1 when nSlotB is not offered, which leaves no B chosen, and GetSlotB then
    // reports -1.
    m_comboB->setCurrentIndex(m_comboB->findData(nSlotB));

    // The inverse, determinant, trace, power and eigen-analysis are for square
    // matrices, as their commands are; Solve needs a B.
    if (auto* pModel = qobject_cast<QStandardItemModel*>(m_comboOperation->model())) {
        if (!m_matrix.IsSquare())
            for (int n : { Inverse, Determinant, DeterminantByRows, DeterminantAlongLine, Trace, Power, Eigen, Charpoly, Diagonalize })
                pModel->item(n)->setEnabled(false);
        if (m_comboB->count() == 0)
            pModel->item(Solve)->setEnabled(false);
    }
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pLabel);
    pTop->addWidget(m_comboOperation);
    pTop->addWidget(m_labelPower);
    pTop->addWidget(m_editPower);
    pTop->addWidget(m_labelB);
    pTop->addWidget(m_comboB);
    pTop->addStretch(1);

    // Where the workbook's command overflows, said before the first step.
    m_labelOverflow = new QLabel(this);
    m_labelOverflow->setObjectName(QStringLiteral("overflow"));
    m_labelOverflow->setWordWrap(true);
    m_labelOverflow->setTextFormat(Qt::PlainText);
    m_labelOverflow->setFrameShape(QFrame::StyledPanel);
    m_labelOverflow->setMargin(6);
    // Hidden until a reduction overflows. ShowSteps shows or hides it on each run.
    m_labelOverflow->hide();

    m_pDisplay = new CMatrixDisplay(this);
    m_pDisplay->setAccessibleName(tr("Steps"));

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    m_buttonCopyText = pButtons->addButton(tr("Copy as &Text"), QDialogButtonBox::ActionRole);
    m_buttonCopyLatex = pButtons->addButton(tr("Copy as &LaTeX"), QDialogButtonBox::ActionRole);
    connect(m_buttonCopyText, &QPushButton::clicked, this, &CStepsWindow::OnCopyText);
    connect(m_buttonCopyLatex, &QPushButton::clicked, this, &CStepsWindow::OnCopyLatex);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(pButtons, &QDialogButtonBox::helpRequested, this,
            [] { WinHelp(HID_BASE_COMMAND + ID_OPERATIONS_SHOWSTEPS); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_labelOverflow);
    pLayout->addWidget(m_pDisplay, 1);
    pLayout->addWidget(pButtons);
    resize(640, 560);
    // Qt 6.4 would loop Tab round the Copy buttons (framework/tab_order.h).
    SetTabOrder({ m_comboOperation, m_editPower, m_comboB, m_pDisplay, pButtons });

    // A remembered operation that is disabled for this matrix falls back to Row Canonical Reduce.
    if (auto* pModel = qobject_cast<QStandardItemModel*>(m_comboOperation->model()))
        if (!pModel->item(operation)->isEnabled())
            operation = RowCanonical;
    m_comboOperation->setCurrentIndex(operation);
    // Shown once before the signals are connected, so setting the index above does not cause a
    // second run.
    ShowSteps();
    connect(m_comboOperation, &QComboBox::currentIndexChanged, this, [this] { ShowSteps(); });
    connect(m_comboB, &QComboBox::currentIndexChanged, this, [this] { ShowSteps(); });
    connect(m_editPower, &QLineEdit::editingFinished, this, [this] {
        // Only acceptable input that differs from the current K reruns the steps, so leaving the
        // field without an edit recomputes nothing.
        if (m_editPower->hasAcceptableInput() && m_editPower->text().toLongLong() != m_nPower)
            SetPower(m_editPower->text().toLongLong());
    });
}

void CStepsWindow::SetPower(long long nPower)
{
    m_nPower = nPower;
    m_editPower->setText(QString::number(nPower));
    // K matters only to Power; the other operations keep the steps they show.
    if (GetOperation() == Power)
        ShowSteps();
}

void CStepsWindow::SetSlotB(int nSlot)
{
    m_comboB->setCurrentIndex(m_comboB->findData(nSlot));
}

int CStepsWindow::GetSlotB() const
{
    // -1 when no B is chosen or none is offered.
    return m_comboB->currentIndex() < 0 ? -1 : m_comboB->currentData().toInt();
}

void CStepsWindow::SetOperation(EOperation operation)
{
    m_comboOperation->setCurrentIndex(operation);
}

CStepsWindow::EOperation CStepsWindow::GetOperation() const
{
    // Valid because the combo items follow EOperation's order and none is ever removed.
    return static_cast<EOperation>(m_comboOperation->currentIndex());
}

void CStepsWindow::ShowForms(const QList<CDisplayBlock>& blocks, const QString& strText, const QString& strLatex)
{
    m_pDisplay->SetBlocks(blocks);
    m_strText = strText;
    m_strLatex = strLatex;
    // While a background run is pending, both copy buttons are off, since the texts hold only the
    // computing note. Copy as LaTeX is also off when there is no LaTeX.
    m_buttonCopyText->setEnabled(!m_bComputing);
    m_buttonCopyLatex->setEnabled(!m_bComputing && !strLatex.isEmpty());
}

void CStepsWindow::ShowAnalysisSteps()
{
    CAnalysisRequest request;
    // The analysis entries follow the reductions in the combo, so subtracting Rank gives the index
    // into kAnalysisOps.
    request.m_op = kAnalysisOps[GetOperation() - Rank];
    request.m_a = m_matrix;
    request.m_nPower = m_nPower;
    if (request.m_op == EAnalysisOp::Solve) {
        const int nSlot = GetSlotB();
        // Without a B, or without a document to take it from, Solve shows a prompt instead of
        // running.
        if (nSlot < 0 || !m_pDoc) {
            ShowForms({ { tr("Choose B: a stored matrix with as many rows as A (%1).").arg(m_matrix.m_nRows), {} } }, QString(),
                      QString());
            return;
        }
        request.m_b = m_pDoc->m_matrix[nSlot];
        request.m_chB = QChar('A' + nSlot);
    }
    CAnalysisResult settled;
    // Quick operations run here under a wait cursor. A long one also runs here when SingularPower
    // settles it into settled without the full run. Any other long one goes to the background.
    if (!CAnalysis::RunsLong(request.m_op) || CAnalysis::SingularPower(request, &settled)) {
        CWaitCursor wait;
        const CAnalysisForms forms =
            CAnalysis::PrepareSteps(CAnalysis::RunsLong(request.m_op) ? settled : CAnalysis::Run(request, true));
        ShowForms(forms.m_shown[1], forms.m_strText[1], forms.m_strLatex[1]);
        return;
    }
    m_bComputing = true;
    ShowForms({ { CAnalysis::ComputingText(request), {} } }, QString(), QString());
    // The run number is captured so that a result arriving after ShowSteps has started another run
    // is dropped rather than overwriting newer steps.
    const int nRun = m_nRun;
    // The work lambda captures only a copy of the request, so the background task does not read
    // the window.
    RunInBackground<CAnalysisForms>(
        this, [request] { return CAnalysis::PrepareSteps(CAnalysis::Run(request, true)); },
        [this, nRun](CAnalysisForms& forms) {
            if (nRun != m_nRun)
                return;
            m_bComputing = false;
            ShowForms(forms.m_shown[1], forms.m_strText[1], forms.m_strLatex[1]);
        });
}

void CStepsWindow::ShowSteps()
{
    // Each call starts a new run, which makes any pending background result stale, and clears
    // m_bComputing for it.
    ++m_nRun;
    m_bComputing = false;
    const bool bAnalysis = GetOperation() >= Rank;
    m_labelPower->setVisible(GetOperation() == Power);
    m_editPower->setVisible(GetOperation() == Power);
    m_labelB->setVisible(GetOperation() == Solve);
    m_comboB->setVisible(GetOperation() == Solve);
    if (bAnalysis) {
        m_labelOverflow->hide();
        ShowAnalysisSteps();
        return;
    }
    CWaitCursor wait;
    // Exact steps: no value shown has overflowed. The run alerts nobody and leaves
    // the flag the commands test as it was.
    static const EStepsOp kOps[] = { EStepsOp::RowReduce, EStepsOp::RowEchelon, EStepsOp::RowCanonical,
                                     EStepsOp::Inverse, EStepsOp::Determinant, EStepsOp::DeterminantByRows,
                                     EStepsOp::DeterminantAlongLine };
    // kOps follows the first seven combo entries, so the index picks the operation. This line is
    // reached only for indices below Rank.
    const CExactSteps steps = RecordExactSteps(kOps[GetOperation()], m_matrix);

    QList<CDisplayBlock> blocks = StepBlocks(ShownSteps(steps.m_record));
    if (steps.m_bSingular) {
        // Where the command would stop, the window says why instead of a result.
        // Shown in the user's language; the copied text stays tessarin-cli's.
        blocks.append({ LoadQString(IDS_SINGULAR), {} });
        // When the command would stop, the copied text ends with the refusal as a "#" line after
        // the steps.
        m_strText = QString::fromStdString(WriteStepsText(steps.m_record, EPrecision::Grid)) +
                    QStringLiteral("\n# ") + QString::fromLatin1(LoadString(IDS_SINGULAR)) + QLatin1Char('\n');
    } else {
        const bool bDeterminant = GetOperation() == Determinant || GetOperation() == DeterminantByRows ||
                                  GetOperation() == DeterminantAlongLine;
        // A determinant's result is read as the single entry [0][0], written on one line. Any
        // other result is written as tab-separated rows.
        const std::string strResult = bDeterminant
                                          ? ExactElementText(steps.m_result.m_elem[0][0]) + '\n'
                                          : WriteExactMatrix(steps.m_result, EExchangeFormat::Tsv);
        blocks.append({ tr("result"), ExactRows(steps.m_result) });
        m_strText = QString::fromStdString(WriteStepsText(steps.m_record, EPrecision::Grid, strResult));
    }
    // The LaTeX holds the steps only; the result, or the singular note, goes only into the plain
    // text form.
    ShowForms(blocks, m_strText, QString::fromStdString(WriteStepsLatex(steps.m_record, EPrecision::Grid)));

    int nStep = 0;
    CText title;
    if (!steps.m_bOverflow) {
        m_labelOverflow->hide();
    } else {
        // When the first overflowing step is found, the label gives its number and title;
        // otherwise it names only the operation.
        if (FirstOverflowStep(steps, EPrecision::Grid, &nStep, &title))
            m_labelOverflow->setText(tr("The workbook's 32-bit fractions overflow from step %1 on (%2), so %3 "
                                        "stops with a warning there. The steps below are exact.")
                                         .arg(nStep)
                                         .arg(DisplayTitle(title), m_comboOperation->currentText()));
        else
            m_labelOverflow->setText(tr("The workbook's 32-bit fractions overflow in %1, so it stops with a "
                                        "warning. The steps below are exact.")
                                         .arg(m_comboOperation->currentText()));
        m_labelOverflow->show();
    }
}

void CStepsWindow::OnCopyText()
{
    QApplication::clipboard()->setText(m_strText);
}

void CStepsWindow::OnCopyLatex()
{
    // Set both as plain text and as text/x-tex. The clipboard takes ownership of pData.
    auto* pData = new QMimeData;
    pData->setText(m_strLatex);
    pData->setData(QStringLiteral("text/x-tex"), m_strLatex.toUtf8());
    QApplication::clipboard()->setMimeData(pData);
}
