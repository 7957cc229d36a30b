// CStepsWindow: the work of a reduction, inverse or determinant, or of an
// Analysis command, step by step.
//
// Opened by Show Steps for a copy of the working copy as the grid holds it, or
// by an analysis result's Show Steps for its operands; it never changes the
// grid or the workbook. The operation is chosen in the window, with K for Power
// and B (a stored slot with the matrix's rows) for Solve; each step is shown
// with its matrix in a CMatrixDisplay, and the whole can be copied as the text
// tessarin-cli --steps prints or as LaTeX. The reductions' steps are exact
// (algorithms/exact_steps.h); where the workbook's 32-bit command overflows, a
// line at the top names the first step it gets wrong. An analysis ends with its
// result; the steps of a power and of the eigen commands are found on a worker
// thread, as their results are.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

#include "matrix/matrix.h"

class CMatrixDisplay;
struct CShownStep;
class CTessarinDoc;
struct CDisplayBlock;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The shown steps as display blocks: each titled as a textbook writes it, with
// why it was chosen under the title and the entries a row operation changed marked.
QList<CDisplayBlock> StepBlocks(const std::vector<CShownStep>& steps);

class CStepsWindow : public QDialog
{
    Q_OBJECT

public:
    // The operations, in the order the window lists them.
    enum EOperation {
        RowReduce, RowEchelon, RowCanonical, Inverse, Determinant, DeterminantByRows, DeterminantAlongLine,
        Rank, Trace, Power, NullSpace, ColumnSpace, RowSpace, Solve, Lu, Eigen, Charpoly, Diagonalize,
    };

    // pDoc's slots offer B for Solve; nPower is K, nSlotB B's slot (-1: none yet).
    CStepsWindow(const CMatrix& m, EOperation operation, QWidget* pParent = nullptr,
                 const CTessarinDoc* pDoc = nullptr, long long nPower = 2, int nSlotB = -1);

    void SetOperation(EOperation operation);
    EOperation GetOperation() const;
    void SetPower(long long nPower);
    long long GetPower() const { return m_nPower; }
    void SetSlotB(int nSlot);
    int GetSlotB() const;
    // Steps being found on the worker thread.
    bool IsComputing() const { return m_bComputing; }
    // What Copy as Text and Copy as LaTeX put on the clipboard.
    const QString& GetText() const { return m_strText; }
    const QString& GetLatex() const { return m_strLatex; }

    void OnCopyText();
    void OnCopyLatex();

private:
    void ShowSteps();
    void ShowAnalysisSteps();
    void ShowForms(const QList<CDisplayBlock>& blocks, const QString& strText, const QString& strLatex);

    CMatrix m_matrix;
    const CTessarinDoc* m_pDoc;
    long long m_nPower;
    bool m_bComputing = false;
    int m_nRun = 0; // a result of an earlier run that comes late is dropped
    QComboBox* m_comboOperation = nullptr;
    QLabel* m_labelPower = nullptr;
    QLineEdit* m_editPower = nullptr;
    QLabel* m_labelB = nullptr;
    QComboBox* m_comboB = nullptr;
    QLabel* m_labelOverflow = nullptr;
    CMatrixDisplay* m_pDisplay = nullptr;
    QPushButton* m_buttonCopyText = nullptr;
    QPushButton* m_buttonCopyLatex = nullptr;
    QString m_strText;
    QString m_strLatex;
};
