// The student's own row operations on the matrix in the grid, and the window
// that shows them as Show Steps shows its steps.
//
// COwnSteps is kept by the view from the first row operation until the grid
// shows another matrix; it holds the matrix before the first one and the matrix
// after each, so Undo can take them back one at a time and every digit of a
// float stays. COwnStepsWindow shows them, says whether the grid has reached
// row echelon or reduced row echelon form and the determinant's running
// factor, and copies them as text and LaTeX; it changes nothing.
#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "algorithms/row_operation.h"
#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

class CMatrixDisplay;
class QLabel;
class QPushButton;

struct COwnSteps
{
    CMatrix m_start;
    std::vector<CRowOperation> m_ops;
    std::vector<CMatrix> m_after; // one per operation

    bool IsEmpty() const { return m_ops.empty(); }
    const CMatrix& Current() const { return m_after.empty() ? m_start : m_after.back(); }
    // The product of the operations' determinant factors: det(start) = det(current) / factor.
    CBigElement Factor() const;
    // The operations as a step record, for the step writers.
    CBigStepRecord Record() const;
};

class COwnStepsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit COwnStepsWindow(QWidget* pParent = nullptr);

    void SetSteps(const COwnSteps& steps);
    const QString& GetText() const { return m_strText; }
    const QString& GetLatex() const { return m_strLatex; }
    QString GetStatus() const;

    // What the window and the status bar say of the grid: echelon forms and the factor.
    static QString StatusText(const COwnSteps& steps);

private:
    QLabel* m_labelStatus = nullptr;
    CMatrixDisplay* m_pDisplay = nullptr;
    QPushButton* m_buttonCopyText = nullptr;
    QPushButton* m_buttonCopyLatex = nullptr;
    QString m_strText;
    QString m_strLatex;
};
