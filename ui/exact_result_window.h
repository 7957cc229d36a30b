// CExactResultWindow: the exact result of an operation that overflowed.
//
// Opened by Exact Result after an operation command's overflow warning. It shows
// the result of the unbounded exact arithmetic (algorithms/unbounded.h) with every
// entry in full in a CMatrixDisplay, copies it as text (rows of entries joined by
// TAB, as tessarin-cli --unbounded prints them) or as a LaTeX bmatrix, and, when
// every entry fits the workbook's 32-bit fractions, puts it into the grid as the
// command would have. Entries that share a denominator d are shown, and copied,
// as (1/d) times an integer matrix where that is shorter, unless Every entry
// whole is checked. It changes nothing else.
#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "algorithms/unbounded.h"

class CMatrixDisplay;
class QCheckBox;
class QLabel;
class QPushButton;

class CExactResultWindow : public QDialog
{
    Q_OBJECT

public:
    // strOperation names the command ("Inverse"); fitted is the 32-bit result
    // when bFits; fnPut puts it into the grid.
    CExactResultWindow(const QString& strOperation, const CBigMatrix& result, bool bSingular, bool bFits,
                       const CMatrix& fitted, std::function<void(const CMatrix&)> fnPut, QWidget* pParent = nullptr);

    // What Copy as Text and Copy as LaTeX put on the clipboard.
    const QString& GetText() const { return m_strText; }
    const QString& GetLatex() const { return m_strLatex; }
    QPushButton* GetPutButton() const { return m_buttonPut; }

    void OnCopyText();
    void OnCopyLatex();
    void OnPutIntoGrid();

private:
    // The result, with a common denominator factored out unless Every entry whole is checked.
    void ShowResult();

    QString m_strOperation;
    CBigMatrix m_result;
    CMatrixDisplay* m_pDisplay = nullptr;
    QCheckBox* m_checkWhole = nullptr;
    QLabel* m_pNote = nullptr;
    QPushButton* m_buttonCopyText = nullptr;
    QPushButton* m_buttonCopyLatex = nullptr;
    QPushButton* m_buttonPut = nullptr;
    QString m_strText;
    QString m_strLatex;
    CMatrix m_fitted;
    std::function<void(const CMatrix&)> m_fnPut;
};
