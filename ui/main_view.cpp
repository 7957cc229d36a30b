#include "ui/main_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include "commands/dialog_units.h"
#include "framework/dialog_frame.h"
#include "framework/qt_alerts.h"
#include "framework/string_text.h"
#include "framework/tab_order.h"
#include "framework/wait_cursor.h"
#include "matrix/document.h"
#include "matrix/list_line.h"
#include "matrix/string_table.h"
#include "ui/contrast.h"
#include "ui/field_edit.h"

const int g_cellIDs[64] = {
    103, 111, 112, 113, 114, 115, 116, 117,
    118, 119, 120, 121, 122, 123, 124, 125,
    126, 127, 128, 129, 130, 131, 132, 133,
    134, 135, 136, 137, 138, 139, 140, 141,
    142, 144, 145, 146, 147, 148, 149, 150,
    151, 152, 153, 154, 155, 156, 157, 158,
    159, 161, 162, 163, 164, 165, 166, 167,
    168, 169, 170, 171, 172, 173, 174, 175,
};

int SelectorCount(const QComboBox* pCombo)
{
    const int k = pCombo->currentIndex();
    return k < 0 ? 0 : std::min(k, CMatrix::kMaxSize - 1) + 1;
}

namespace {

// Paints a list line "letter\tdescription\tsize" in three aligned columns; the
// item's text stays the whole line. A description too long for its column is
// elided rather than pushing the size out of line.
class CListLineDelegate : public QStyledItemDelegate
{
public:
    CListLineDelegate(int xDescription, int xSize, QObject* pParent)
        : QStyledItemDelegate(pParent), m_xDescription(xDescription), m_xSize(xSize)
    {
    }

    // Where the size column starts; it moves right as the list widens.
    void SetSizeColumn(int xSize) { m_xSize = xSize; }

    void paint(QPainter* pDC, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString strLine = opt.text;
        opt.text.clear();
        const QWidget* pWidget = opt.widget;
        QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
        pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pDC, pWidget);

        QString strLetter, strDescription, strSize;
        SplitLine(strLine, strLetter, strDescription, strSize);

        const QRect rcText = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, pWidget);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
        pDC->save();
        pDC->setFont(opt.font);
        // Many themes' selection colours fall short of 4.5 : 1; the line's text makes up for it.
        const bool bSelected = opt.state & QStyle::State_Selected;
        pDC->setPen(ReadableOn(opt.palette.color(group, bSelected ? QPalette::HighlightedText : QPalette::Text),
                               opt.palette.color(group, bSelected ? QPalette::Highlight : QPalette::Base), kTextContrast));
        const int nFlags = QStyle::visualAlignment(opt.direction, Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;
        const int xLeft = rcText.left();
        const int nGap = opt.fontMetrics.averageCharWidth();
        // Right to left, the letter is the rightmost column and the size the leftmost.
        auto column = [&](int xFrom, int xTo) {
            return QStyle::visualRect(opt.direction, rcText,
                                      QRect(xLeft + xFrom, rcText.top(), std::max(0, xTo - xFrom), rcText.height()));
        };
        pDC->drawText(column(0, m_xDescription - nGap), nFlags, strLetter);
        pDC->drawText(column(m_xDescription, m_xSize - nGap), nFlags,
                      opt.fontMetrics.elidedText(strDescription, Qt::ElideRight, m_xSize - m_xDescription - nGap));
        pDC->drawText(column(m_xSize, std::max(m_xSize, rcText.width())), nFlags, strSize);
        // The current line of the focused list is framed, in the colour of its
        // text, whether or not the style draws a focus rectangle of its own.
        if (opt.state & QStyle::State_HasFocus) {
            pDC->setPen(QPen(pDC->pen().color(), 1, Qt::DashLine));
            pDC->setBrush(Qt::NoBrush);
            pDC->drawRect(QRectF(opt.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        pDC->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        QString strLetter, strDescription, strSize;
        SplitLine(opt.text, strLetter, strDescription, strSize);
        opt.text = strSize;
        QSize size = QStyledItemDelegate::sizeHint(opt, index);
        size.rwidth() += m_xSize;
        return size;
    }

private:
    // The first tab ends the letter and the last one starts the size, so a
    // tab inside a description stays in the description.
    static void SplitLine(const QString& strLine, QString& strLetter, QString& strDescription, QString& strSize)
    {
        const qsizetype iFirst = strLine.indexOf(QLatin1Char('\t'));
        const qsizetype iLast = strLine.lastIndexOf(QLatin1Char('\t'));
        if (iFirst < 0) {
            strLetter = strLine;
            return;
        }
        strLetter = strLine.left(iFirst);
        if (iLast == iFirst) {
            strDescription = strLine.mid(iFirst + 1);
            return;
        }
        strDescription = strLine.mid(iFirst + 1, iLast - iFirst - 1);
        strSize = strLine.mid(iLast + 1);
    }

    int m_xDescription;
    int m_xSize;
};

// Shows a count on a selector without running its change handler.
void SelectCount(QComboBox* pCombo, int nCount)
{
    const QSignalBlocker blocker(pCombo);
    pCombo->setCurrentIndex(nCount >= 1 && nCount <= CMatrix::kMaxSize ? nCount - 1 : -1);
}

} // namespace

CMainView::CMainView(CTessarinDoc& doc, QWidget* pParent) : QWidget(pParent), m_pDoc(&doc)
{
    g_bOverflow = 0;
    CreateForm();
}

CMainView::~CMainView()
{
    // The fields call back into the view as the focus leaves them: they go
    // while the view is still whole, and find no frames left to draw.
    m_mapControls.clear();
    qDeleteAll(findChildren<CFieldEdit*>(Qt::FindDirectChildrenOnly));
}

void CMainView::CreateForm()
{
    const CDialogUnits du(font());
    auto place = [&](QWidget* pWnd, int x, int y, int cx, int cy) {
        pWnd->setGeometry(du.X(x), du.Y(y), du.X(cx), du.Y(cy));
    };
    auto enroll = [&](QWidget* pWnd, int nId, const QString& strName) {
        pWnd->setObjectName(strName);
        if (nId != 0) {
            pWnd->setProperty("controlId", nId);
            m_mapControls.insert(nId, pWnd);
        }
    };
    // Static texts sit on the face colour, opaque so the Size caption breaks the frame line.
    auto makeLabel = [&](int nId, const QString& strName, const QString& strText, Qt::Alignment align, int x,
                         int y, int cx, int cy, bool bGrowLeft = false) {
        auto* pLabel = new QLabel(strText, this);
        enroll(pLabel, nId, strName);
        pLabel->setAlignment(align | Qt::AlignVCenter);
        pLabel->setProperty("formAlignment", static_cast<int>(align | Qt::AlignVCenter));
        pLabel->setAutoFillBackground(true);
        pLabel->setBackgroundRole(QPalette::Button);
        place(pLabel, x, y, cx, cy);
        // A font whose letters run wider than its average must not clip the
        // text: the label grows into the free space on its side.
        const int cxNeeded = pLabel->sizeHint().width();
        if (cxNeeded > pLabel->width()) {
            const int cxGrow = cxNeeded - pLabel->width();
            const int xShift = (align & Qt::AlignHCenter) ? cxGrow / 2 : bGrowLeft ? cxGrow : 0;
            pLabel->setGeometry(pLabel->x() - xShift, pLabel->y(), cxNeeded, pLabel->height());
        }
        return pLabel;
    };

    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int nId = g_cellIDs[8 * (r - 1) + (c - 1)];
            auto* pCell = new CFieldEdit(*this, nId, r, c, this);
            enroll(pCell, nId, QStringLiteral("cell_%1_%2").arg(r).arg(c));
            pCell->setAccessibleName(tr("Row %1, column %2").arg(r).arg(c));
            place(pCell, 8 + 32 * (c - 1), 4 + 16 * (r - 1), 29, 12);
            pCell->setEnabled(false);
            m_pCells[r - 1][c - 1] = pCell;
            // Typing after a block paste makes it history for Undo.
            connect(pCell, &QLineEdit::textEdited, this, [this] {
                m_blockPaste.m_bValid = false;
                m_bOwnStepsInGrid = false;
            });
        }
    }

    makeLabel(0, QStringLiteral("descriptionLabel"), tr("Description:"), Qt::AlignLeft, 12, 200, 40, 8,
              true);
    auto* pDescription = new CFieldEdit(*this, IDC_DESCRIPTION, 0, 0, this);
    enroll(pDescription, IDC_DESCRIPTION, QStringLiteral("description"));
    pDescription->setAccessibleName(tr("Description"));
    place(pDescription, 52, 196, 288, 12);
    m_editDescription = pDescription;

    // The group line runs through the middle of the Size caption, as a group box draws it.
    auto* pSizeFrame = new QFrame(this);
    enroll(pSizeFrame, 0, QStringLiteral("sizeFrame"));
    pSizeFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pSizeFrame->setGeometry(du.X(272), du.Y(4) + du.Y(4), du.X(68), du.Y(120) - du.Y(4));
    makeLabel(0, QStringLiteral("sizeCaption"), tr("Size"), Qt::AlignHCenter, 276, 4, 16, 8);

    auto makeSelector = [&](int nId, const QString& strName, const QString& strAccessible, int x, int y, int cx) {
        auto* pCombo = new QComboBox(this);
        enroll(pCombo, nId, strName);
        pCombo->setAccessibleName(strAccessible);
        for (int k = 1; k <= 8; ++k)
            pCombo->addItem(QString::number(k));
        pCombo->setMaxVisibleItems(8);
        pCombo->setCurrentIndex(-1);
        pCombo->setGeometry(du.X(x), du.Y(y), std::max(du.X(cx), pCombo->minimumSizeHint().width()),
                            pCombo->sizeHint().height());
        return pCombo;
    };
    QLabel* pRowsLabel = makeLabel(IDC_ROWS_LABEL, QStringLiteral("rowsLabel"), tr("Ro&ws"),
                                   Qt::AlignLeft, 276, 28, 20, 8);
    m_comboRows = makeSelector(IDC_ROWS, QStringLiteral("rows"), tr("Rows"), 308, 28, 27);
    pRowsLabel->setBuddy(m_comboRows);
    QLabel* pColumnsLabel = makeLabel(IDC_COLUMNS_LABEL, QStringLiteral("columnsLabel"),
                                      tr("&Columns"), Qt::AlignLeft, 276, 96, 28, 8);
    m_comboColumns = makeSelector(IDC_COLUMNS, QStringLiteral("columns"), tr("Columns"), 308, 92, 27);
    pColumnsLabel->setBuddy(m_comboColumns);

    m_buttonUpdate = new QPushButton(tr("&Update"), this);
    enroll(m_buttonUpdate, IDC_UPDATE, QStringLiteral("update"));
    place(m_buttonUpdate, 8, 212, 72, 16);

    m_listMatrices = new QListWidget(this);
    enroll(m_listMatrices, IDC_MATRIXLIST, QStringLiteral("matrixList"));
    m_listMatrices->setAccessibleName(tr("Matrices"));
    m_listMatrices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listMatrices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listMatrices->setUniformItemSizes(true);
    m_pListDelegate = new CListLineDelegate(du.X(16), du.X(260), m_listMatrices);
    m_xListSizeColumn = du.X(260);
    m_listMatrices->setItemDelegate(static_cast<CListLineDelegate*>(m_pListDelegate));
    place(m_listMatrices, 8, 132, 332, 60);

    m_buttonRestore = new QPushButton(tr("&Restore"), this);
    enroll(m_buttonRestore, IDC_RESTORE, QStringLiteral("restore"));
    place(m_buttonRestore, 268, 212, 72, 16);

    // The form's own places, from which a wider window stretches it.
    m_xRightGroup = du.X(266);
    for (QWidget* pWnd : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_formGeometry.insert(pWnd, pWnd->geometry());

    // Tab goes as the form reads: the grid row by row, the Size group beside
    // it, the list under them, the description, then Update and Restore.
    QList<QWidget*> order;
    for (int i = 0; i < 64; ++i)
        order.append(m_mapControls.value(g_cellIDs[i]));
    order.append({ m_comboRows, m_comboColumns, m_listMatrices, m_editDescription, m_buttonUpdate, m_buttonRestore });
    SetTabOrder(order);

    // Programmatic changes block these signals, so only the user's choices arrive here.
    connect(m_comboRows, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeRows(); });
    connect(m_comboColumns, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeColumns(); });
    connect(m_listMatrices, &QListWidget::itemSelectionChanged, this, [this] {
        // A single-selection list keeps its selection: Ctrl+click must not empty it.
        if (m_listMatrices->selectedItems().isEmpty()) {
            if (QListWidgetItem* pCurrent = m_listMatrices->currentItem()) {
                const QSignalBlocker blocker(m_listMatrices);
                pCurrent->setSelected(true);
            }
            return;
        }
        OnSelChangeMatrixList();
    });
    connect(m_buttonUpdate, &QPushButton::clicked, this, [this] {
        if (ConfirmGridEntries())
            OnMatrixUpdate();
    });
    connect(m_buttonRestore, &QPushButton::clicked, this, [this] { OnMatrixRestore(); });
}

void CMainView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayOutForm();
}

void CMainView::LayOutForm()
{
    // At the form's size every control is where the template puts it; wider,
    // the grid columns share the extra width, the list and description stretch
    // with them and the Size group and Restore keep to the right edge.
    const int dx = std::max(0, width() - sizeHint().width());
    for (auto it = m_formGeometry.cbegin(); it != m_formGeometry.cend(); ++it) {
        QWidget* pWnd = it.key();
        QRect rc = it.value();
        auto* pField = qobject_cast<CFieldEdit*>(pWnd);
        if (pField && pField->IsCell()) {
            const int c = pField->Col();
            rc.translate(dx * (c - 1) / 8, 0);
            rc.setWidth(rc.width() + dx * c / 8 - dx * (c - 1) / 8);
        } else if (pWnd == m_listMatrices || pWnd == m_editDescription) {
            rc.setWidth(rc.width() + dx);
        } else if (rc.x() >= m_xRightGroup) {
            rc.translate(dx, 0);
        }
        // A right-to-left form reads from the right: the grid's first column,
        // the labels and the list's start are on the right edge.
        rc = QStyle::visualRect(layoutDirection(), rect(), rc);
        // A label aligns by its text's direction; the form's mirror needs the form's.
        const QVariant align = pWnd->property("formAlignment");
        if (auto* pLabel = qobject_cast<QLabel*>(pWnd); pLabel && align.isValid())
            pLabel->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(align.toInt())) |
                                 Qt::AlignAbsolute);
        if (pWnd->geometry() != rc)
            pWnd->setGeometry(rc);
    }
    static_cast<CListLineDelegate*>(m_pListDelegate)->SetSizeColumn(m_xListSizeColumn + dx);
    m_listMatrices->viewport()->update();
}

void CMainView::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LayoutDirectionChange)
        LayOutForm();
}

QSize CMainView::sizeHint() const
{
    const CDialogUnits du(font());
    return QSize(du.X(353), du.Y(236));
}

QSize CMainView::minimumSizeHint() const
{
    return sizeHint();
}

QWidget* CMainView::GetDlgItem(int nId) const
{
    return m_mapControls.value(nId, nullptr);
}

void CMainView::OnInitialUpdate()
{
    OnUpdate();
}

void CMainView::OnUpdate()
{
    {
        const QSignalBlocker blocker(m_listMatrices);
        m_listMatrices->clear();
    }
    CWaitCursor wait;
    for (int n = 0; n < 16; ++n)
        m_listMatrices->insertItem(n, ShownListLine(n));
    {
        const QSignalBlocker blocker(m_listMatrices);
        m_listMatrices->setCurrentRow(0);
    }
    ShowMatrix(GetDocument()->m_matrix[0]);
    m_work = GetDocument()->m_matrix[0];
}

void CMainView::ShowMatrix(const CMatrix& m)
{
    m_blockPaste.m_bValid = false;
    if (!m_bShowingOwnStep && (!m_ownSteps.IsEmpty() || m_ownSteps.m_start.IsDefined())) {
        m_ownSteps = COwnSteps();
        m_bOwnStepsInGrid = false;
        RefreshOwnSteps();
    }
    SelectCount(m_comboRows, m.m_nRows);
    SelectCount(m_comboColumns, m.m_nCols);
    m_editDescription->setText(QString::fromLocal8Bit(m.m_strDescription.data(),
                                                      static_cast<qsizetype>(m.m_strDescription.size())));
    m_editDescription->setCursorPosition(0);
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            CFieldEdit* pCell = Cell(r, c);
            // Disabled cells are always empty and always a row's tail.
            if (c > m.m_nCols && !pCell->isEnabled())
                break;
            if (c > m.m_nCols || r > m.m_nRows) {
                pCell->setText(QString());
                pCell->setEnabled(false);
            } else {
                pCell->setEnabled(true);
                pCell->ShowEntry(m.m_elem[r - 1][c - 1]);
                pCell->setCursorPosition(0); // a long entry shows its start
            }
        }
    }
}

void CMainView::ReadGrid(CMatrix& m)
{
    m.m_nRows = static_cast<std::int16_t>(SelectorCount(m_comboRows));
    m.m_nCols = static_cast<std::int16_t>(SelectorCount(m_comboColumns));
    m.m_strDescription = m_editDescription->text().toLocal8Bit().toStdString();
    for (int r = 1; r <= m.m_nRows; ++r) {
        for (int c = 1; c <= m.m_nCols; ++c) {
            // A cell shows a float to six decimals; while its text is the one
            // shown for its entry, the entry itself keeps every digit.
            if (const CElement* pShown = Cell(r, c)->GetShownEntry()) {
                m.m_elem[r - 1][c - 1] = *pShown;
                continue;
            }
            // At most 1023 bytes of a cell, however long its text.
            constexpr qsizetype kMaxCell = 1023;
            const QByteArray text = Cell(r, c)->text().left(kMaxCell).toLocal8Bit().left(kMaxCell);
            m.m_elem[r - 1][c - 1].Parse(text.constData());
        }
    }
}

QString CMainView::ShownListLine(int n) const
{
    QString strLine = QString::fromLocal8Bit(FormatListLine(n));
    // The size is the line's last field, after the description's tab.
    const QString strUndefined = QLatin1Char('\t') + QLatin1String(kUndefinedSize);
    if (strLine.endsWith(strUndefined))
        strLine.replace(strLine.size() - strUndefined.size() + 1, strUndefined.size() - 1,
                        QCoreApplication::translate(STRING_TABLE_CONTEXT, kUndefinedSize));
    return strLine;
}

std::string CMainView::FormatListLine(int n) const
{
    if (n < 0 || n >= 16)
        return std::string();
    char szLine[kListLineMax];
    ComposeListLine(n, GetDocument()->m_matrix[n], szLine, sizeof szLine);
    return szLine;
}

void CMainView::RefreshListLine(int n)
{
    // Replacing the item's text in place keeps the list's selection.
    if (QListWidgetItem* pItem = m_listMatrices->item(n))
        pItem->setText(ShownListLine(n));
}

int CMainView::GetSelectedSlot() const
{
    const QList<QListWidgetItem*> selection = m_listMatrices->selectedItems();
    return selection.isEmpty() ? -1 : m_listMatrices->row(selection.front());
}

void CMainView::OnSelChangeMatrixList()
{
    const int n = GetSelectedSlot();
    if (n < 0)
        return;
    ShowMatrix(GetDocument()->m_matrix[n]);
    m_work = GetDocument()->m_matrix[n];
}

void CMainView::OnSelChangeRows()
{
    if (m_comboRows->currentIndex() < 0) {
        m_work.SetUndefined();
    } else {
        m_work.m_nRows = static_cast<std::int16_t>(SelectorCount(m_comboRows));
    }
    ShowMatrix(m_work);
}

void CMainView::OnSelChangeColumns()
{
    if (m_comboColumns->currentIndex() < 0) {
        m_work.SetUndefined();
    } else {
        m_work.m_nCols = static_cast<std::int16_t>(SelectorCount(m_comboColumns));
    }
    ShowMatrix(m_work);
}

void CMainView::OnMatrixUpdate()
{
    if (m_comboRows->currentIndex() < 0 || m_comboColumns->currentIndex() < 0)
        return;
    const int n = GetSelectedSlot();
    if (n < 0)
        return;
    m_listMatrices->setUpdatesEnabled(false);
    CWaitCursor wait;
    CMatrix& slot = GetDocument()->m_matrix[n];
    ReadGrid(slot);
    // Storing the grid shows the same matrix: the student's steps stay.
    m_bShowingOwnStep = true;
    ShowMatrix(slot);
    m_bShowingOwnStep = false;
    m_work = slot;
    RefreshListLine(n);
    m_listMatrices->setUpdatesEnabled(true);
    m_listMatrices->viewport()->update();
    GetDocument()->SetModifiedFlag();
}

void CMainView::OnMatrixRestore()
{
    const int n = GetSelectedSlot();
    if (n < 0)
        return;
    CWaitCursor wait;
    m_work = GetDocument()->m_matrix[n];
    ShowMatrix(m_work);
}

bool CMainView::AskGoOnOrGoBack(QMessageBox::Icon icon, const QString& strText, const QString& strObjectName)
{
    QMessageBox box(icon, LoadQString(AFX_IDS_APP_TITLE), strText, QMessageBox::NoButton, this,
                    ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    if (!strObjectName.isEmpty())
        box.setObjectName(strObjectName);
    QPushButton* pGoOn = box.addButton(LoadQString(IDS_ENTRY_GO_ON), QMessageBox::AcceptRole);
    QPushButton* pFix = box.addButton(LoadQString(IDS_ENTRY_GO_BACK), QMessageBox::RejectRole);
    // Going back is the safe answer: Enter and Esc both take it.
    box.setDefaultButton(pFix);
    box.setEscapeButton(pFix);
    FitCaptionWidth(box);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
    return box.clickedButton() == pGoOn;
}

bool CMainView::ConfirmGridEntries()
{
    if (!ConfirmDecimalComma())
        return false;
    // The region a command reads: the selectors' counts, as ReadGrid takes them.
    const int nRows = SelectorCount(m_comboRows);
    const int nCols = SelectorCount(m_comboColumns);
    CFieldEdit* pFirst = nullptr;
    int nOthers = 0;
    for (int r = 1; r <= nRows; ++r) {
        for (int c = 1; c <= nCols; ++c) {
            CFieldEdit* pCell = Cell(r, c);
            if (pCell->GetWarning().isEmpty() || pCell->IsWarningAccepted())
                continue;
            if (pFirst)
                ++nOthers;
            else
                pFirst = pCell;
        }
    }
    if (!pFirst)
        return true;

    CElement read;
    read.Parse(pFirst->text().left(1023).toLocal8Bit().left(1023).constData());
    char szRead[CElement::kMaxText];
    read.Format(szRead, sizeof szRead);
    QString strText = QString::asprintf(qUtf8Printable(LoadQString(IDS_ENTRY_WARNING)), pFirst->Row(), pFirst->Col(),
                                        pFirst->GetWarning().toUtf8().constData(), szRead);
    if (nOthers > 0)
        strText += QString::asprintf(qUtf8Printable(LoadQString(nOthers == 1 ? IDS_ENTRY_ONE_MORE : IDS_ENTRY_MORE)),
                                     nOthers);
    strText += LoadQString(IDS_ENTRY_QUESTION);

    if (AskGoOnOrGoBack(QMessageBox::Warning, strText, QString())) {
        // Said once: the marked texts stay marked but are not asked about again.
        for (int r = 1; r <= nRows; ++r)
            for (int c = 1; c <= nCols; ++c)
                if (!Cell(r, c)->GetWarning().isEmpty())
                    Cell(r, c)->AcceptWarning();
        return true;
    }
    pFirst->setFocus(Qt::OtherFocusReason);
    pFirst->selectAll();
    return false;
}
