#include "ui/steps_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "algorithms/exact_steps.h"
#include "exchange/exact_text.h"
#include "exchange/step_text.h"
#include "framework/help_engine.h"
#include "framework/wait_cursor.h"
#include "matrix/string_table.h"
#include "ui/command_table.h"
#include "ui/matrix_display.h"

namespace {

// The text form's titles, with arrows that read as arrows.
QString DisplayTitle(const std::string& strTitle)
{
    QString str = QString::fromStdString(strTitle);
    str.replace(QStringLiteral(" <-> "), QStringLiteral(" \u2194 "));
    str.replace(QStringLiteral(" <- "), QStringLiteral(" \u2190 "));
    return str;
}

} // namespace

CStepsWindow::CStepsWindow(const CMatrix& m, EOperation operation, QWidget* pParent)
    : QDialog(pParent), m_matrix(m)
{
    setWindowTitle(QStringLiteral("Show Steps"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* pLabel = new QLabel(QStringLiteral("&Operation:"), this);
    m_comboOperation = new QComboBox(this);
    m_comboOperation->addItems({ QStringLiteral("Row Reduce"), QStringLiteral("Row Echelon Reduce"),
                                 QStringLiteral("Row Canonical Reduce"), QStringLiteral("Inverse"),
                                 QStringLiteral("Determinant") });
    pLabel->setBuddy(m_comboOperation);
    // The inverse and determinant are for square matrices, as their commands are.
    if (!m_matrix.IsSquare())
        if (auto* pModel = qobject_cast<QStandardItemModel*>(m_comboOperation->model()))
            for (int n : { Inverse, Determinant })
                pModel->item(n)->setEnabled(false);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pLabel);
    pTop->addWidget(m_comboOperation);
    pTop->addStretch(1);

    // Where the workbook's command overflows, said before the first step.
    m_labelOverflow = new QLabel(this);
    m_labelOverflow->setObjectName(QStringLiteral("overflow"));
    m_labelOverflow->setWordWrap(true);
    m_labelOverflow->setTextFormat(Qt::PlainText);
    m_labelOverflow->setFrameShape(QFrame::StyledPanel);
    m_labelOverflow->setMargin(6);
    m_labelOverflow->hide();

    m_pDisplay = new CMatrixDisplay(this);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    m_buttonCopyText = pButtons->addButton(QStringLiteral("Copy as &Text"), QDialogButtonBox::ActionRole);
    m_buttonCopyLatex = pButtons->addButton(QStringLiteral("Copy as &LaTeX"), QDialogButtonBox::ActionRole);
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

    if (!m_matrix.IsSquare() && (operation == Inverse || operation == Determinant))
        operation = RowCanonical;
    m_comboOperation->setCurrentIndex(operation);
    ShowSteps();
    connect(m_comboOperation, &QComboBox::currentIndexChanged, this, [this] { ShowSteps(); });
}

void CStepsWindow::SetOperation(EOperation operation)
{
    m_comboOperation->setCurrentIndex(operation);
}

CStepsWindow::EOperation CStepsWindow::GetOperation() const
{
    return static_cast<EOperation>(m_comboOperation->currentIndex());
}

void CStepsWindow::ShowSteps()
{
    CWaitCursor wait;
    // Exact steps: no value shown has overflowed. The run alerts nobody and leaves
    // the flag the commands test as it was.
    static const EStepsOp kOps[] = { EStepsOp::RowReduce, EStepsOp::RowEchelon, EStepsOp::RowCanonical,
                                     EStepsOp::Inverse, EStepsOp::Determinant };
    const CExactSteps steps = RecordExactSteps(kOps[GetOperation()], m_matrix);

    QList<CDisplayBlock> blocks;
    for (const CShownStep& shown : ShownSteps(steps.m_record))
        blocks.append({ DisplayTitle(shown.m_strTitle), ExactRows(shown.m_matrix) });
    if (steps.m_bSingular) {
        // Where the command would stop, the window says why instead of a result.
        const QString strSingular = QString::fromLatin1(LoadString(IDS_SINGULAR));
        blocks.append({ strSingular, {} });
        m_strText = QString::fromStdString(WriteStepsText(steps.m_record, EPrecision::Grid)) +
                    QStringLiteral("\n# ") + strSingular + QLatin1Char('\n');
    } else {
        const std::string strResult = GetOperation() == Determinant
                                          ? ExactElementText(steps.m_result.m_elem[0][0]) + '\n'
                                          : WriteExactMatrix(steps.m_result, EExchangeFormat::Tsv);
        blocks.append({ QStringLiteral("result"), ExactRows(steps.m_result) });
        m_strText = QString::fromStdString(WriteStepsText(steps.m_record, EPrecision::Grid, strResult));
    }
    m_strLatex = QString::fromStdString(WriteStepsLatex(steps.m_record, EPrecision::Grid));
    m_pDisplay->SetBlocks(blocks);

    int nStep = 0;
    std::string strTitle;
    if (!steps.m_bOverflow) {
        m_labelOverflow->hide();
    } else {
        if (FirstOverflowStep(steps, EPrecision::Grid, &nStep, &strTitle))
            m_labelOverflow->setText(tr("The workbook's 32-bit fractions overflow from step %1 on (%2), so %3 "
                                        "stops with a warning there. The steps below are exact.")
                                         .arg(nStep)
                                         .arg(DisplayTitle(strTitle), m_comboOperation->currentText()));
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
    auto* pData = new QMimeData;
    pData->setText(m_strLatex);
    pData->setData(QStringLiteral("text/x-tex"), m_strLatex.toUtf8());
    QApplication::clipboard()->setMimeData(pData);
}
