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
struct CDisplayBlock
{
    QString strTitle;
    QList<QStringList> rows;
};

class CMatrixDisplay : public QScrollArea
{
    Q_OBJECT

public:
    explicit CMatrixDisplay(QWidget* pParent = nullptr);

    // Replaces what is shown and scrolls back to the top.
    void SetBlocks(const QList<CDisplayBlock>& blocks);

    // The rows of a matrix as the display lays them out: columns padded to their
    // widest entry, right-aligned, two spaces apart, each row between bars.
    static QString LayOutRows(const QList<QStringList>& rows);
};

// The rows of an exact matrix as the display takes them: every entry's text in full.
QList<QStringList> ExactRows(const CBigMatrix& m);
