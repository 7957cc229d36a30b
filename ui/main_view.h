// CMainView: the form that edits the workbook, one matrix at a time.
//
// It owns the working copy m_work, which is what the form shows and what every
// operation command reads and replaces; the workbook (the document's sixteen
// slots) changes only through the list selection, Update, Restore, Clone and Set
// Undefined. The command table (ui/command_table.cpp) calls the handlers and
// enable rules below for menu items, keys and toolbar buttons.
//
// One header, several implementation files:
//   ui/main_view.cpp            the form, the working copy, list and selectors
//   ui/field_painting.cpp       field painting, focus edge and the Edit commands
//   ui/main_view_commands.cpp   the Matrix, Operations and Math commands
//   ui/main_view_exchange.cpp   Copy and Paste Matrix, File Import and Export
//   ui/main_view_steps.cpp      Show Steps
//   ui/main_view_row_operations.cpp  Row Operation and the student's own steps
//   ui/main_view_exact.cpp      Exact Result
//   ui/main_view_analysis.cpp   the Analysis commands
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

#include "algorithms/unbounded.h"
#include "matrix/matrix.h"
#include "ui/command_table.h" // IDC_UPDATE and IDC_RESTORE: the buttons are their commands
#include "ui/own_steps_window.h"

class CTessarinDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPaintEvent;
class QPushButton;
class QResizeEvent;
class CFieldEdit;

// Control identifiers of the form.
enum : int {
    IDC_DESCRIPTION = 104,
    IDC_ROWS = 105,
    IDC_ROWS_LABEL = 108,
    IDC_COLUMNS_LABEL = 109,
    IDC_COLUMNS = 177,
    IDC_MATRIXLIST = 204,
};

// Identifiers of the 64 grid cells, row by row.
extern const int g_cellIDs[64];

// A size selector's count: item k stands for k + 1, no selection for 0.
int SelectorCount(const QComboBox* pCombo);

class CMainView : public QWidget
{
    Q_OBJECT

public:
    explicit CMainView(CTessarinDoc& doc, QWidget* pParent = nullptr);
    ~CMainView() override;

    CTessarinDoc* GetDocument() const { return m_pDoc; }

    // Refill after each new or opened workbook: the list, slot A selected and shown.
    void OnInitialUpdate();
    void OnUpdate();

    void ShowMatrix(const CMatrix& m);
    void ReadGrid(CMatrix& m);
    // Slot n's list line; empty for a number outside 0..15.
    std::string FormatListLine(int n) const;
    // As the list shows it: in the user's language.
    QString ShownListLine(int n) const;
    void RefreshListLine(int n);
    // The list's selection, 0..15, or -1 when none.
    int GetSelectedSlot() const;

    // Before a command reads the grid: the first warned entry of the used region
    // (a text read other than it says), with the form that works, and the
    // choice to go on with the grid's value or go back to that cell. True to go
    // on; also when no entry is warned or every one was accepted before.
    bool ConfirmGridEntries();
    // Part of it: in a locale that writes decimals with a comma, the first typed
    // entry with a comma between digits (read as a complex number), said once
    // per user, with the same choice. True to go on.
    bool ConfirmDecimalComma();
    // The question of those two: Go On (true) or Go Back, the safe answer Enter and Esc take.
    bool AskGoOnOrGoBack(QMessageBox::Icon icon, const QString& strText, const QString& strObjectName);

    // The form's own commands and notifications.
    void OnMatrixUpdate();
    void OnMatrixRestore();
    void OnSelChangeMatrixList();
    void OnSelChangeRows();
    void OnSelChangeColumns();

    // Field painting and the Edit commands.
    bool IsEditField(const QWidget* pWnd) const;
    void DrawFieldFrame(int nId, QPainter* pDC);
    // A field's border and background, painted under its text.
    void PaintFieldBackground(QPainter& dc, const QWidget* pField) const;
    // The form's colours, from its palette as it is now: they follow the desktop's.
    QColor FaceColour() const;   // the fields and the form behind them
    QColor WindowColour() const; // under the hatch of cells out of use
    QColor FrameColour() const;  // the fields' borders
    QColor FocusColour() const;  // the focused field's edge
    QColor WarningColour() const; // a warned cell's background
    void OnEditUndo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    bool OnUpdateEditUndo() const;
    bool OnUpdateEditField() const; // Cut, Copy and Paste
    // The field the Edit commands work on: the focused one, or the one a menu
    // took the focus from. nullptr when neither is an edit field.
    QLineEdit* GetEditField() const;
    // A field loses the focus: to a menu it is remembered for the Edit commands.
    void OnFieldFocusOut(CFieldEdit* pField, Qt::FocusReason reason);
    // A menu closed without a command (Esc): the field it came from gets the focus back.
    void ReturnFocusFromMenu();

    // The working copy to and from the clipboard and other programs' files.
    void OnEditCopyMatrix();
    void OnEditPasteMatrix();
    void OnFileImport();
    void OnFileExport();
    // Reads a CSV, TSV or Matrix Market file into the grid; a refusal is
    // reported and leaves the grid as it was. Returns whether it was read.
    // bWideAsFloat reads integers beyond 32-bit fractions as floating point.
    bool ImportFile(const QString& strPath, bool bWideAsFloat = false);
    // As ImportFile, then stores what was read in the selected slot, every digit kept.
    bool ImportIntoSelectedSlot(const QString& strPath);
    // Stands in for the Import and Export file dialogs: gets whether it is an
    // import, returns the path (empty: cancelled), the chosen filter's index and
    // the dialog's check box (import: wide integers as floating point; export:
    // exact fractions).
    using ExchangeDialog = std::function<QString(bool bImport, int* pnFilter, bool* pbOption)>;
    void SetExchangeDialog(ExchangeDialog fn) { m_fnExchangeDialog = std::move(fn); }

    // The operation commands.
    void OnMatrixSetUndefined();
    void OnMatrixClone();
    void OnMatrixToFloat();
    void OnMatrixToFraction();
    void OnOperationsFillIdentity();
    void OnOperationsFillZero();
    void OnOperationsNegate();
    void OnOperationsTranspose();
    void OnOperationsRowReduce();
    void OnOperationsEchelon();
    void OnOperationsCanonical();
    void OnOperationsInverse();
    void OnOperationsDeterminant();
    void OnOperationsConjugate();
    // A row operation typed or picked in a dialog, applied to the grid.
    void OnOperationsRowOperation();
    // Reads strText as a row operation of the grid's matrix and applies it, as
    // one Undo and one of the student's own steps; the reason it is refused
    // (not a row operation, or the result overflows) else, with nothing changed.
    QString ApplyRowOperationText(const QString& strText);
    // The student's own steps so far, in a window of their own.
    void OnOperationsOwnSteps();
    const COwnSteps& GetOwnSteps() const { return m_ownSteps; }
    // Opens the steps window for the matrix the grid holds; changes nothing.
    void OnOperationsShowSteps();
    // The steps window for m, on operation (CStepsWindow::EOperation) with K and
    // B's slot; one steps window at a time.
    void OpenStepsWindow(const CMatrix& m, int nOperation, long long nPower, int nSlotB);
    // The Analysis command nId on the matrix in the grid (after K or B is asked
    // for): its result in a window of its own, one per operation.
    void OnAnalysis(unsigned nId);
    // Opens the exact result of the last checked operation when it overflowed.
    void OnOperationsExactResult();
    bool OnUpdateExactResult() const;
    // The operands of a checked operation, kept before it runs; a warning that
    // it overflowed then makes its exact result available.
    void RememberExactOperands(EExactOp op, const CMatrix& a, const CMatrix& b = CMatrix(),
                               const CElement& s = CElement());
    void NoteExactOverflow();
    void OnMathAdd();
    void OnMathSubtract();
    void OnMathMultiply();
    void OnMathScalarMultiply();
    void DoMath(char chOperator);

    // Enable rules.
    bool OnUpdateDefined() const;      // working copy defined
    bool OnUpdateSquare() const;       // working copy defined and square
    bool OnUpdateSetUndefined() const; // selected stored slot defined

    // The child control with a form identifier (cells, fields, selectors, list,
    // buttons), or nullptr.
    QWidget* GetDlgItem(int nId) const;
    CFieldEdit* Cell(int r, int c) const { return m_pCells[r - 1][c - 1]; } // 1-based

    // The whole form, 353 x 236 dialog units of the form's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const CMatrix& GetWorkingCopy() const { return m_work; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    friend class CMainViewTestAccess; // the tests' window on the form's state

    void CreateForm();
    // Places the controls for the view's width: the form itself at its own size.
    void LayOutForm();
    // Row Echelon and Row Canonical Reduce: the same steps around their reduction.
    void ReduceThenCheck(EExactOp op, void (CMatrix::*pfnReduce)());
    // Fills the grid from cell (r0, c0) with a block of texts, growing the used region.
    void PasteBlock(int r0, int c0, const QList<QStringList>& rows);
    // Keeps the grid as it is for one Undo; any later edit or shown matrix forgets it.
    void SaveGridForUndo();
    // Fills the grid from the top left corner with a block, which sets its size.
    void PasteMatrix(const QList<QStringList>& rows);
    QString AskExchangeFile(bool bImport, int* pnFilter, bool* pbOption);
    // A short note in the frame's status bar (what Paste Matrix skipped or cut).
    void ShowNote(const QString& strNote);
    void UndoBlockPaste();
    // The last row operation, while the grid still shows its result.
    bool CanUndoRowOperation() const;
    void UndoRowOperation();
    // Shows m as the result of the student's own steps, which it keeps.
    void ShowOwnStep(const CMatrix& m);
    void RefreshOwnSteps();
    // Entries separated by tabs, rows by line breaks (a final line break ignored).
    static QList<QStringList> SplitBlock(QString strText);

    CMatrix m_work;

    // The student's own row operations; forgotten when the grid shows another matrix.
    COwnSteps m_ownSteps;
    bool m_bShowingOwnStep = false;
    bool m_bOwnStepsInGrid = false; // no cell typed in since the last one

    // What Exact Result computes: the last checked operation and its operands.
    struct CExactOperands
    {
        EExactOp m_op = EExactOp::RowReduce;
        CMatrix m_a;
        CMatrix m_b;
        CElement m_s;
        bool m_bOverflowed = false;
    } m_exact;

    // The grid before the last block paste, while Undo can still bring it back.
    struct CBlockPaste
    {
        bool m_bValid = false;
        bool m_bWholeMatrix = false; // Paste Matrix: Undo takes it back wherever the focus is
        int m_nRows = 0;
        int m_nCols = 0;
        int m_nSelectorRows = 0;
        int m_nSelectorCols = 0;
        QString m_strTexts[CMatrix::kMaxSize][CMatrix::kMaxSize];
        bool m_bEnabled[CMatrix::kMaxSize][CMatrix::kMaxSize] = {};
    } m_blockPaste;
    QPointer<CFieldEdit> m_pMenuField; // the field a menu took the focus from
    ExchangeDialog m_fnExchangeDialog;
    QString m_strNote; // the last ShowNote, for the tests
    long long m_nLastPower = 2; // Power's K, offered again
    int m_nLastSlotB = -1;      // Solve's B, for Show Steps

    QLineEdit* m_editDescription = nullptr;
    QComboBox* m_comboRows = nullptr;
    QComboBox* m_comboColumns = nullptr;
    QListWidget* m_listMatrices = nullptr;
    QPushButton* m_buttonUpdate = nullptr;
    QPushButton* m_buttonRestore = nullptr;


    CTessarinDoc* m_pDoc;
    CFieldEdit* m_pCells[8][8] = {};
    QHash<int, QWidget*> m_mapControls; // form identifier -> control
    QHash<QWidget*, QRect> m_formGeometry; // each control's place at the form's size
    int m_xRightGroup = 0;                 // controls from here on keep to the right edge
    QObject* m_pListDelegate = nullptr;    // draws the list lines in columns
    int m_xListSizeColumn = 0;
};
