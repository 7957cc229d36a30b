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

#include "algorithms/step_record.h"
#include "exchange/step_text.h"
#include "framework/help_engine.h"
#include "framework/wait_cursor.h"
#include "matrix/alerts.h"
#include "matrix/string_table.h"
#include "ui/command_table.h"
#include "ui/matrix_display.h"

namespace {

// The singular matrix is told in the window, not in a message box over it.
class CQuietAlerts : public CAlerts
{
public:
    void Beep() override {}
    void Message(unsigned) override {}
};

// The text form's titles, with arrows that read as arrows.
QString DisplayTitle(const std::string& strTitle)
{
    QString str = QString::fromStdString(strTitle);
    str.replace(QStringLiteral(" <-> "), QStringLiteral(" \u2194 "));
    str.replace(QStringLiteral(" <- "), QStringLiteral(" \u2190 "));
    return str;
}

QList<QStringList> Rows(const CMatrix& m)
{
    QList<QStringList> rows;
    for (int i = 0; i < m.m_nRows; ++i) {
        QStringList row;
        for (int j = 0; j < m.m_nCols; ++j)
            row.append(QString::fromStdString(ElementText(m.m_elem[i][j])));
        rows.append(row);
    }
    return rows;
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
    // The window's own run of the operation: the flag the commands test, and the
    // alerts, are left as they were.
    CQuietAlerts quiet;
    CAlerts* pOldAlerts = SetAlerts(&quiet);
    const int nOldOverflow = g_bOverflow;
    g_bOverflow = 0;

    CStepRecord record;
    CMatrix m = m_matrix;
    bool bSingular = false;
    std::string strResult;
    switch (GetOperation()) {
    case RowReduce:
        m.RowReduce(&record);
        break;
    case RowEchelon:
        m.RowEchelonReduce(&record);
        break;
    case RowCanonical:
        m.RowCanonicalReduce(&record);
        break;
    case Inverse:
        m = m.Inverse(&bSingular, &record);
        break;
    case Determinant:
        strResult = ElementText(m.Determinant(&record)) + '\n';
        break;
    }
    if (strResult.empty())
        strResult = WriteExchange(m, EExchangeFormat::Tsv, EPrecision::Grid);
    const bool bOverflow = g_bOverflow != 0;
    g_bOverflow = nOldOverflow;
    SetAlerts(pOldAlerts);

    QList<CDisplayBlock> blocks;
    for (const CStep& step : record.m_vecSteps)
        blocks.append({ DisplayTitle(StepTitle(step, EPrecision::Grid)), Rows(step.m_matrix) });
    // Where the command would stop, the window says why instead of a result.
    const unsigned nStop = bOverflow ? unsigned{IDS_OVERFLOW} : bSingular ? unsigned{IDS_SINGULAR} : 0u;
    if (nStop) {
        blocks.append({ QString::fromLatin1(LoadString(nStop)), {} });
        m_strText = QString::fromStdString(WriteStepsText(record, EPrecision::Grid) + "\n# " + LoadString(nStop) + '\n');
    } else {
        QList<QStringList> rows;
        for (const QString& strLine : QString::fromStdString(strResult).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows.append(strLine.split(QLatin1Char('\t')));
        blocks.append({ QStringLiteral("result"), rows });
        m_strText = QString::fromStdString(WriteStepsText(record, EPrecision::Grid, strResult));
    }
    m_strLatex = QString::fromStdString(WriteStepsLatex(record, EPrecision::Grid));
    m_pDisplay->SetBlocks(blocks);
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
