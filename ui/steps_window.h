// CStepsWindow: the work of a reduction, inverse or determinant, step by step.
//
// Opened by Show Steps for a copy of the working copy as the grid holds it; it
// never changes the grid or the workbook. The operation is chosen in the window;
// each step is shown with its matrix in a CMatrixDisplay, and the whole can be
// copied as the text tessarin-cli --steps prints or as one LaTeX block. The steps
// are exact (algorithms/exact_steps.h); where the workbook's 32-bit command
// overflows, a line at the top names the first step it gets wrong.
#pragma once

#include <QDialog>
#include <QString>

#include "matrix/matrix.h"

class CMatrixDisplay;
class QComboBox;
class QLabel;
class QPushButton;

class CStepsWindow : public QDialog
{
    Q_OBJECT

public:
    // The operations, in the order the window lists them.
    enum EOperation { RowReduce, RowEchelon, RowCanonical, Inverse, Determinant };

    CStepsWindow(const CMatrix& m, EOperation operation, QWidget* pParent = nullptr);

    void SetOperation(EOperation operation);
    EOperation GetOperation() const;
    // What Copy as Text and Copy as LaTeX put on the clipboard.
    const QString& GetText() const { return m_strText; }
    const QString& GetLatex() const { return m_strLatex; }

    void OnCopyText();
    void OnCopyLatex();

private:
    void ShowSteps();

    CMatrix m_matrix;
    QComboBox* m_comboOperation = nullptr;
    QLabel* m_labelOverflow = nullptr;
    CMatrixDisplay* m_pDisplay = nullptr;
    QPushButton* m_buttonCopyText = nullptr;
    QPushButton* m_buttonCopyLatex = nullptr;
    QString m_strText;
    QString m_strLatex;
};
