// The analysis commands' results, worded for the window: the computation of
// one operation of analysis/ on the matrix in the grid (with B for Solve, K for
// Power) and the forms the result and steps windows show and copy.
//
// A result is a list of blocks, each a line of what was found ("rank = 2") or a
// named matrix (X0, N, P). CAnalysis::Run computes it, CAnalysis::Prepare turns
// it into what is shown and copied (entries as texts, (1/d) factored out or
// every entry whole). Neither touches a widget, so a Power or an eigen-analysis
// that runs long runs them on a worker thread; what the window's thread then
// does is show texts.
//
// The eigen commands' matrices hold radicals and certified decimals, not
// fractions: their blocks carry the texts to show, their copies are written by
// exchange/eigen_text.h as tessarin-cli writes them, and their eigenvalues go
// into a table of their own.
#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include "algorithms/unbounded.h"
#include "analysis/analysis_steps.h"
#include "matrix/matrix.h"
#include "ui/matrix_display.h"

enum class EAnalysisOp {
    Rank, Trace, Power, NullSpace, ColumnSpace, RowSpace, Solve, Lu, Eigen, Charpoly, Diagonalize,
};

struct CAnalysisRequest
{
    EAnalysisOp m_op = EAnalysisOp::Rank;
    CMatrix m_a;              // the matrix in the grid
    CMatrix m_b;              // Solve: B
    QChar m_chB;              // Solve: B's slot letter
    long long m_nPower = 2;   // Power: K
};

struct CAnalysisBlock
{
    QString m_strTitle;       // what is shown, and "# title" in the text
    QString m_strLatex;       // a line of the align* block ("X_0" before a matrix); empty: not in LaTeX
    QString m_strValue;       // the text of a lone value (the trace), copied bare
    bool m_bMatrix = false;
    CBigMatrix m_matrix;
    QString m_strName;        // a matrix that can be put into the grid goes by this name
    // Shown as given instead of m_matrix's texts (an eigen result); m_bMatrix then
    // says whether m_matrix holds it, every entry a fraction or a float, to be put.
    QList<QStringList> m_rows;
};

// A row of the eigenvalues' table: the value as written exactly, its decimals,
// its algebraic and its geometric multiplicity.
using CEigenvalueRow = QStringList;

struct CAnalysisResult
{
    QList<CAnalysisBlock> m_blocks;
    CAnalysisSteps m_steps;   // when asked for
    bool m_bSteps = false;

    // The eigen commands' own forms, made where the analysis is (on the worker).
    QList<CEigenvalueRow> m_eigenvalues; // empty: no table
    bool m_bDecimals = false;            // the table's decimals say more than its values (exact)
    bool m_bOwnCopies = false;           // copied as m_strText and m_strLatex, not from the blocks
    QString m_strText, m_strLatex;
    bool m_bOwnSteps = false;            // the steps: shown as m_shownSteps, copied as these texts
    QList<CDisplayBlock> m_shownSteps;
    QString m_strStepsText, m_strStepsLatex;
};

// What a window shows and copies; index 1 has every entry whole, index 0 a
// common denominator factored out where that is shorter.
struct CAnalysisForms
{
    QList<CDisplayBlock> m_shown[2];
    QString m_strText[2];
    QString m_strLatex[2];
    bool m_bFactors = false;  // whether the two differ
    bool m_bShortened = false; // whether an entry is shown shortened (ShownEntry)
    QList<CEigenvalueRow> m_eigenvalues;
    bool m_bDecimals = false;
};

// The command that runs op (ui/command_table.h), and the op of a command.
unsigned AnalysisCommandId(EAnalysisOp op);
bool AnalysisOpOfCommand(unsigned nId, EAnalysisOp* pOp);

class CAnalysis
{
    Q_DECLARE_TR_FUNCTIONS(CAnalysis)

public:
    // The command's name, for the window's title.
    static QString Title(EAnalysisOp op);
    // Whether op may run long enough to leave the window's thread: an exact
    // power's entries grow with K, up to millions of digits, and a factor of
    // high degree with huge coefficients makes an eigen-analysis slow.
    static bool RunsLong(EAnalysisOp op)
    {
        return op == EAnalysisOp::Power || IsEigen(op);
    }
    static bool IsEigen(EAnalysisOp op)
    {
        return op == EAnalysisOp::Eigen || op == EAnalysisOp::Charpoly || op == EAnalysisOp::Diagonalize;
    }
    static bool NeedsSquare(EAnalysisOp op)
    {
        return op == EAnalysisOp::Trace || op == EAnalysisOp::Power || IsEigen(op);
    }
    // What a window says while the worker runs.
    static QString ComputingText(const CAnalysisRequest& request);
    // K < 0 and A has no inverse: *pResult says so. Decided on the calling
    // (window's) thread with the alerts quiet, so that a worker running Power
    // never reaches the alerts.
    static bool SingularPower(const CAnalysisRequest& request, CAnalysisResult* pResult);
    // The result's blocks, and with bSteps the steps that found it.
    static CAnalysisResult Run(const CAnalysisRequest& request, bool bSteps);
    // The result window's forms.
    static CAnalysisForms Prepare(const CAnalysisResult& result);
    // The steps window's forms: the steps, then the result (every entry whole).
    static CAnalysisForms PrepareSteps(const CAnalysisResult& result);
    // A shown entry: longer than kShownEntryMax characters it is shortened in the
    // middle, saying how long it is; the copies keep every digit.
    static constexpr int kShownEntryMax = 2000;
    static QString ShownEntry(const std::string& strEntry);
    // The characters of matrices an eigen-analysis's steps lay out before only
    // their titles are shown: selectable labels take about 2 us a character to
    // lay out, so at most half a second or so of the window's thread.
    static constexpr qsizetype kShownStepsMax = 200000;
};
