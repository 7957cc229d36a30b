// CAnalysisWindow: the result of an Analysis command (rank and nullity, trace,
// power, null, column and row space, Solve, LU) in a window of its own.
//
// Opened by the command for a copy of the matrix in the grid (and B, K); it
// never changes the grid or the workbook itself. It shows what was found and
// every matrix of the result in a CMatrixDisplay, as the exact result window
// does: a common denominator factored out where that is shorter unless Every
// entry whole is checked, Copy as Text and Copy as LaTeX. A matrix of the result
// that fits the workbook's 32-bit fractions goes into the grid or a slot through
// the view's callbacks; Show Steps opens the steps window on the same operation.
// The eigen commands add a table of the eigenvalues above the matrices.
// A power and the eigen commands are computed on a worker thread
// (ui/background_task.h); the window says so and offers nothing until done.
#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

#include "ui/analysis_result.h"

class CMatrixDisplay;
class CTessarinDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

class CAnalysisWindow : public QDialog
{
    Q_OBJECT

public:
    // pDoc names the slots in Put into Slot's menu.
    CAnalysisWindow(const CAnalysisRequest& request, const CTessarinDoc* pDoc, QWidget* pParent = nullptr);

    // Set before Start.
    std::function<void(const CMatrix&)> m_fnPutGrid;
    std::function<void(int nSlot, const CMatrix&)> m_fnPutSlot;
    std::function<void(const CAnalysisRequest&)> m_fnShowSteps;

    // Computes the result, at once or, for a power, on a worker thread.
    void Start();
    bool IsComputing() const { return m_bComputing; }
    const CAnalysisRequest& GetRequest() const { return m_request; }

    // The result as computed (empty while computing).
    const QList<CAnalysisBlock>& GetBlocks() const { return m_blocks; }
    // What Copy as Text and Copy as LaTeX put on the clipboard.
    const QString& GetText() const;
    const QString& GetLatex() const;
    QPushButton* GetPutButton() const { return m_buttonPut; }
    QPushButton* GetSlotButton() const { return m_buttonSlot; }
    QTableWidget* GetValuesTable() const { return m_tableValues; }
    // The matrices that can be put, by name ("X0", "N"); the one chosen.
    QStringList GetPartNames() const;
    void ChoosePart(const QString& strName);

    void OnCopyText();
    void OnCopyLatex();
    void OnPutIntoGrid();
    void OnPutIntoSlot(int nSlot);

private:
    void ShowResult(const CAnalysisResult& result, const CAnalysisForms& forms);
    void ShowForms();
    void ShowEigenvalues(const CAnalysisForms& forms);
    void OnPartChanged();
    void FillSlotMenu();

    struct CPart
    {
        QString m_strName;
        CMatrix m_fitted;
        bool m_bFits = false;
        bool m_bIrrational = false; // radicals or certified decimals: no fraction holds it
        int m_nRow = 0; // the first entry that does not fit
        int m_nCol = 0;
    };

    CAnalysisRequest m_request;
    const CTessarinDoc* m_pDoc;
    QList<CAnalysisBlock> m_blocks;
    CAnalysisForms m_forms;
    std::vector<CPart> m_parts;
    bool m_bComputing = false;

    QTableWidget* m_tableValues = nullptr;
    CMatrixDisplay* m_pDisplay = nullptr;
    QCheckBox* m_checkWhole = nullptr;
    QLabel* m_pNote = nullptr;
    QLabel* m_labelPart = nullptr;
    QComboBox* m_comboPart = nullptr;
    QPushButton* m_buttonCopyText = nullptr;
    QPushButton* m_buttonCopyLatex = nullptr;
    QPushButton* m_buttonPut = nullptr;
    QPushButton* m_buttonSlot = nullptr;
    QPushButton* m_buttonSteps = nullptr;
    QMenu* m_menuSlots = nullptr;
};
