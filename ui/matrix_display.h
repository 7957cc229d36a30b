// CMatrixDisplay: a scrolling column of titled matrices, every entry shown whole.
//
// Each block is a title line and a matrix whose entries are given as texts; the
// entries stand in aligned columns in a fixed-pitch font, right-aligned, and can
// be selected and copied. Nothing is cut short, however long an entry is: the
// area scrolls both ways instead. Used by the steps window and by the exact
// result window; it computes nothing. ExactRows gives it an unbounded matrix's texts.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include "algorithms/unbounded.h"

// One titled matrix; rows of entry texts. A block without rows is a title alone.
// nSplit > 0 draws a bar before that 0-based column (an augmented [A|B]);
// besides are further matrices shown to the right of the first, each after its
// name in besideNames (LU's L and P beside U).
struct CDisplayBlock
{
    CDisplayBlock() = default;
    CDisplayBlock(const QString& title, const QList<QStringList>& matrixRows) : strTitle(title), rows(matrixRows) {}

    QString strTitle;
    QList<QStringList> rows;
    int nSplit = 0;
    QList<QList<QStringList>> besides;
    QStringList besideNames;
    QString strNote;          // a line under the title (why a step was chosen); may be empty
    QList<QList<bool>> marks; // entries to mark, as rows; empty: none
};

class CMatrixDisplay : public QScrollArea
{
    Q_OBJECT

public:
    explicit CMatrixDisplay(QWidget* pParent = nullptr);

    // Replaces what is shown and scrolls back to the top.
    void SetBlocks(const QList<CDisplayBlock>& blocks);

    // The rows of a matrix as the display lays them out: columns padded to their
    // widest entry, right-aligned, two spaces apart, each row between bars, and a
    // bar before column nSplit when it is above 0.
    static QString LayOutRows(const QList<QStringList>& rows, int nSplit = 0);
    // A block's matrices side by side, four spaces apart.
    static QString LayOutBlock(const CDisplayBlock& block);
    // The first matrix laid out as LayOutRows does, as rich text with the marked
    // entries in bold and underlined (the same columns in a fixed-pitch font).
    static QString LayOutMarkedRows(const QList<QStringList>& rows, const QList<QList<bool>>& marks, int nSplit = 0);
};

// The rows of an exact matrix as the display takes them: every entry's text in full.
QList<QStringList> ExactRows(const CBigMatrix& m);
