/*
 * Shows one analysis result in a dialog and lets the user copy it or put one of its matrices into
 * the grid or a slot. Start either computes on the window's thread or hands CAnalysis::Run and
 * Prepare to a worker; either way ShowResult then stores the blocks and forms. It turns each named
 * block into a part that Put can take, fills the part combo and the eigenvalue table, and draws
 * the display. The "whole" check box picks index 1 or 0 of the forms, both for the display and for
 * every copy. OnPartChanged keeps Put, Slot and the note in step with the chosen part.
 */
#include "ui/analysis_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/help_engine.h"
#include "framework/tab_order.h"
#include "framework/wait_cursor.h"
#include "matrix/document.h"
#include "ui/background_task.h"
#include "ui/matrix_display.h"

namespace {

// What the worker hands back.
struct CAnalysisOutput
{
    // Filled on the worker: Prepare's formatting of huge entries is as slow as Run, so both stay
    // off the window's thread.
    CAnalysisResult m_result;
    CAnalysisForms m_forms;
};

} // namespace

CAnalysisWindow::CAnalysisWindow(const CAnalysisRequest& request, const CTessarinDoc* pDoc, QWidget* pParent)
    : QDialog(pParent), m_request(request), m_pDoc(pDoc)
{
    setWindowTitle(CAnalysis::Title(request.m_op));
    setAttribute(Qt::WA_DeleteOnClose);

    // The eigenvalues, one a row, where the result has them.
    m_tableValues = new QTableWidget(0, 4, this);
    m_tableValues->setHorizontalHeaderLabels(
        { tr("Eigenvalue"), tr("Decimal"), tr("Algebraic\nmultiplicity"), tr("Geometric\nmultiplicity") });
    m_tableValues->setAccessibleName(tr("Eigenvalues"));
    m_tableValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableValues->setTabKeyNavigation(false);
    m_tableValues->setWordWrap(false);
    // The values share the width, cut short with their tooltips whole, so no
    // scroll bar takes a row's place; the multiplicities take what they need.
    m_tableValues->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableValues->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stretch is set for every section first, then overridden for the two multiplicity columns;
    // the other order would leave all four stretched.
    m_tableValues->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tableValues->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_tableValues->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_tableValues->hide();

    m_pDisplay = new CMatrixDisplay(this);
    m_pDisplay->setAccessibleName(tr("Result"));
    m_checkWhole = new QCheckBox(tr("Every entry &whole"), this);
    m_checkWhole->hide();
    // Only the display is redrawn here; GetText and GetLatex read the check box when a copy is
    // made, so the copies follow it without more work.
    connect(m_checkWhole, &QCheckBox::toggled, this, [this] { ShowForms(); });
    m_pNote = new QLabel(this);
    m_pNote->setWordWrap(true);
    m_pNote->hide();

    // Which matrix Put takes, where the result has more than one.
    m_labelPart = new QLabel(tr("&Matrix:"), this);
    m_comboPart = new QComboBox(this);
    m_labelPart->setBuddy(m_comboPart);
    connect(m_comboPart, &QComboBox::currentIndexChanged, this, [this] { OnPartChanged(); });
    auto* pPartRow = new QHBoxLayout;
    pPartRow->addWidget(m_labelPart);
    pPartRow->addWidget(m_comboPart);
    pPartRow->addStretch(1);
    m_labelPart->hide();
    m_comboPart->hide();

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    m_buttonCopyText = pButtons->addButton(tr("Copy as &Text"), QDialogButtonBox::ActionRole);
    m_buttonCopyLatex = pButtons->addButton(tr("Copy as &LaTeX"), QDialogButtonBox::ActionRole);
    m_buttonPut = pButtons->addButton(tr("&Put into Grid"), QDialogButtonBox::ActionRole);
    m_buttonSlot = pButtons->addButton(tr("Put into Sl&ot"), QDialogButtonBox::ActionRole);
    m_buttonSteps = pButtons->addButton(tr("Show &Steps"), QDialogButtonBox::ActionRole);
    m_menuSlots = new QMenu(m_buttonSlot);
    m_buttonSlot->setMenu(m_menuSlots);
    connect(m_menuSlots, &QMenu::aboutToShow, this, [this] { FillSlotMenu(); });
    connect(m_buttonCopyText, &QPushButton::clicked, this, &CAnalysisWindow::OnCopyText);
    connect(m_buttonCopyLatex, &QPushButton::clicked, this, &CAnalysisWindow::OnCopyLatex);
    connect(m_buttonPut, &QPushButton::clicked, this, &CAnalysisWindow::OnPutIntoGrid);
    connect(m_buttonSteps, &QPushButton::clicked, this, [this] {
        if (m_fnShowSteps)
            m_fnShowSteps(m_request);
    });
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::close);
    const unsigned nHelp = HID_BASE_COMMAND + AnalysisCommandId(request.m_op);
    connect(pButtons, &QDialogButtonBox::helpRequested, this, [nHelp] { WinHelp(nHelp); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_tableValues);
    pLayout->addWidget(m_pDisplay, 1);
    pLayout->addWidget(m_checkWhole);
    pLayout->addWidget(m_pNote);
    pLayout->addLayout(pPartRow);
    pLayout->addWidget(pButtons);
    resize(640, 420);
    // Qt 6.4 would loop Tab round the Copy buttons (framework/tab_order.h).
    SetTabOrder({ m_tableValues, m_pDisplay, m_checkWhole, m_comboPart, pButtons });
}

void CAnalysisWindow::Start()
{
    CAnalysisResult settled;
    // Only Power and the eigen commands run long. A short op is computed here. For Power with K <
    // 0 and a singular A, SingularPower fills settled and the message is shown here too. For
    // example, Rank runs here, Power with K = -2 on a singular A shows settled, and Power with K =
    // 3 goes to the worker.
    if (!CAnalysis::RunsLong(m_request.m_op) || CAnalysis::SingularPower(m_request, &settled)) {
        CWaitCursor wait;
        const CAnalysisResult result =
            CAnalysis::RunsLong(m_request.m_op) ? settled : CAnalysis::Run(m_request, false);
        ShowResult(result, CAnalysis::Prepare(result));
        return;
    }
    // Nothing to copy or put until the worker is done; the window stays usable.
    m_bComputing = true;
    // Show Steps stays enabled: it works from the request alone, not from the result.
    for (QPushButton* pButton : { m_buttonCopyText, m_buttonCopyLatex, m_buttonPut, m_buttonSlot })
        pButton->setEnabled(false);
    m_pDisplay->SetBlocks({ { CAnalysis::ComputingText(m_request), {} } });
    // The worker gets its own copy of the request, so it never reads the window's member from
    // another thread.
    const CAnalysisRequest request = m_request;
    RunInBackground<CAnalysisOutput>(
        this,
        [request] {
            CAnalysisOutput output;
            output.m_result = CAnalysis::Run(request, false);
            output.m_forms = CAnalysis::Prepare(output.m_result);
            return output;
        },
        [this](CAnalysisOutput& output) {
            // Cleared before ShowResult, which re-enables the buttons that Start disabled.
            m_bComputing = false;
            ShowResult(output.m_result, output.m_forms);
        });
}

void CAnalysisWindow::ShowResult(const CAnalysisResult& result, const CAnalysisForms& forms)
{
    m_blocks = result.m_blocks;
    m_forms = forms;
    m_parts.clear();
    for (const CAnalysisBlock& block : result.m_blocks) {
        if (block.m_strName.isEmpty())
            continue;
        CPart part;
        part.m_strName = block.m_strName;
        // A named block without m_bMatrix holds only texts (radicals, certified decimals), so it
        // can be copied but never put. When FitInto fails, it leaves in m_nRow and m_nCol the
        // entry that did not fit, for the note.
        part.m_bIrrational = !block.m_bMatrix;
        part.m_bFits = block.m_bMatrix && block.m_matrix.FitInto(&part.m_fitted, &part.m_nRow, &part.m_nCol);
        m_parts.push_back(part);
    }
    {
        // Without the blocker, clear and addItem would call OnPartChanged over a half-built list;
        // it is called once at the end instead.
        const QSignalBlocker blocker(m_comboPart);
        m_comboPart->clear();
        for (const CPart& part : m_parts)
            m_comboPart->addItem(part.m_strName);
        // With no parts the index is -1, and OnPartChanged then disables Put and Slot.
        m_comboPart->setCurrentIndex(m_parts.empty() ? -1 : 0);
    }
    // A single part needs no choice: it is still selected at index 0, so Put works with the combo
    // hidden.
    m_labelPart->setVisible(m_parts.size() > 1);
    m_comboPart->setVisible(m_parts.size() > 1);
    m_checkWhole->setVisible(forms.m_bFactors);
    ShowEigenvalues(forms);
    m_buttonCopyText->setEnabled(true);
    m_buttonCopyLatex->setEnabled(!GetLatex().isEmpty());
    ShowForms();
    OnPartChanged();
}

void CAnalysisWindow::ShowEigenvalues(const CAnalysisForms& forms)
{
    m_tableValues->setVisible(!forms.m_eigenvalues.isEmpty());
    // The decimal column is shown only when it says more than the exact values.
    m_tableValues->setColumnHidden(1, !forms.m_bDecimals);
    m_tableValues->setRowCount(static_cast<int>(forms.m_eigenvalues.size()));
    QStringList names;
    for (int i = 0; i < forms.m_eigenvalues.size(); ++i) {
        // The row headers read λ1, λ2, … in the order of the rows.
        names.append(QStringLiteral("\u03bb%1").arg(i + 1));
        const CEigenvalueRow& row = forms.m_eigenvalues[i];
        // Bounded by the four columns: extra texts in a row are dropped, and a shorter row leaves
        // its last cells empty.
        for (int j = 0; j < row.size() && j < m_tableValues->columnCount(); ++j) {
            auto* pItem = new QTableWidgetItem(row[j]);
            pItem->setToolTip(row[j]);
            // Columns 2 and 3 are the multiplicities, short numbers, so they are centred.
            if (j >= 2)
                pItem->setTextAlignment(Qt::AlignCenter);
            m_tableValues->setItem(i, j, pItem);
        }
    }
    m_tableValues->setVerticalHeaderLabels(names);
    if (forms.m_eigenvalues.isEmpty())
        return;
    m_tableValues->resizeRowsToContents();
    // Every row in sight (at most eight): the matrices below scroll, the table need not.
    int nHeight = m_tableValues->horizontalHeader()->sizeHint().height() + 2 * m_tableValues->frameWidth();
    for (int i = 0; i < m_tableValues->rowCount(); ++i)
        nHeight += m_tableValues->rowHeight(i);
    m_tableValues->setFixedHeight(nHeight);
}

void CAnalysisWindow::ShowForms()
{
    m_pDisplay->SetBlocks(m_forms.m_shown[m_checkWhole->isChecked() ? 1 : 0]);
}

const QString& CAnalysisWindow::GetText() const
{
    return m_forms.m_strText[m_checkWhole->isChecked() ? 1 : 0];
}

const QString& CAnalysisWindow::GetLatex() const
{
    return m_forms.m_strLatex[m_checkWhole->isChecked() ? 1 : 0];
}

QStringList CAnalysisWindow::GetPartNames() const
{
    QStringList names;
    for (const CPart& part : m_parts)
        names.append(part.m_strName);
    return names;
}

void CAnalysisWindow::ChoosePart(const QString& strName)
{
    // findText gives -1 for an unknown name; if the index changes, currentIndexChanged then runs
    // OnPartChanged, which disables Put and Slot.
    m_comboPart->setCurrentIndex(m_comboPart->findText(strName));
}

void CAnalysisWindow::OnPartChanged()
{
    const int n = m_comboPart->currentIndex();
    // The index may be -1 (empty combo), so it is range-checked before m_parts is read.
    const CPart* pPart = n >= 0 && n < static_cast<int>(m_parts.size()) ? &m_parts[n] : nullptr;
    const bool bFits = pPart && pPart->m_bFits;
    // Put and Slot each need the part to fit and their callback to be set.
    m_buttonPut->setEnabled(bFits && m_fnPutGrid);
    m_buttonSlot->setEnabled(bFits && m_fnPutSlot);
    QStringList notes;
    // An irrational part also has m_bFits false; the else keeps it to one note, the more telling
    // one.
    if (pPart && pPart->m_bIrrational)
        notes.append(tr("%1 holds irrational numbers, which the workbook's fractions cannot: it can be copied but "
                        "not put into the grid or a slot.")
                         .arg(pPart->m_strName));
    else if (pPart && !pPart->m_bFits)
        notes.append(tr("%1 does not fit the workbook: entry (%2, %3) needs integers beyond "
                        "-2147483647..2147483647, so it cannot be put into the grid or a slot.")
                         .arg(pPart->m_strName)
                         .arg(pPart->m_nRow)
                         .arg(pPart->m_nCol));
    // This note depends on the forms, not on the part, so it can join either note above.
    if (m_forms.m_bShortened)
        notes.append(tr("Entries of more than %1 characters are shortened here; Copy as Text and Copy as LaTeX "
                        "keep every digit.")
                         .arg(CAnalysis::kShownEntryMax));
    m_pNote->setText(notes.join(QLatin1Char('\n')));
    m_pNote->setVisible(!notes.isEmpty());
}

void CAnalysisWindow::FillSlotMenu()
{
    m_menuSlots->clear();
    // The 16 slots run from A to P, each letter its menu accelerator. The menu is rebuilt each
    // time it opens, so the sizes match the document at that moment.
    for (int n = 0; n < 16; ++n) {
        const QChar chSlot(QLatin1Char(static_cast<char>('A' + n)));
        QString strText = QStringLiteral("&") + chSlot;
        // A defined slot shows its size, as "&C [3x4]"; an empty one shows its letter alone.
        if (m_pDoc && m_pDoc->m_matrix[n].IsDefined())
            strText += QStringLiteral(" [%1x%2]").arg(m_pDoc->m_matrix[n].m_nRows).arg(m_pDoc->m_matrix[n].m_nCols);
        m_menuSlots->addAction(strText, this, [this, n] { OnPutIntoSlot(n); });
    }
}

void CAnalysisWindow::OnCopyText()
{
    QApplication::clipboard()->setText(GetText());
}

void CAnalysisWindow::OnCopyLatex()
{
    auto* pData = new QMimeData;
    pData->setText(GetLatex());
    // Set both as plain text and as text/x-tex, so a target taking either kind gets the LaTeX; the
    // clipboard takes ownership of pData.
    pData->setData(QStringLiteral("text/x-tex"), GetLatex().toUtf8());
    QApplication::clipboard()->setMimeData(pData);
}

void CAnalysisWindow::OnPutIntoGrid()
{
    const int n = m_comboPart->currentIndex();
    // An enabled Put button means the part fits and m_fnPutGrid is set, so the call below has a
    // callable and a fitted matrix.
    if (!m_buttonPut->isEnabled() || n < 0 || n >= static_cast<int>(m_parts.size()))
        return;
    m_fnPutGrid(m_parts[n].m_fitted);
    // Putting into the grid ends the window; putting into a slot leaves it open, so one part can
    // go into several slots.
    close();
}

void CAnalysisWindow::OnPutIntoSlot(int nSlot)
{
    const int n = m_comboPart->currentIndex();
    // nSlot is checked against the 16 slots the menu offers, on top of the part checks that Put
    // makes.
    if (!m_buttonSlot->isEnabled() || n < 0 || n >= static_cast<int>(m_parts.size()) || nSlot < 0 || nSlot >= 16)
        return;
    m_fnPutSlot(nSlot, m_parts[n].m_fitted);
}
