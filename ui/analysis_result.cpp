/*
 * Turns an analysis request on the grid's matrix into a result, and then a result into what the
 * window shows and copies. CAnalysis::Run picks the analysis function for the operation and
 * collects CAnalysisBlock lines: a title, an optional LaTeX line and an optional matrix or value.
 * The eigen operations go through CEigenResult, which can also supply its own copy texts and step
 * blocks and flags this with m_bOwnCopies and m_bOwnSteps. Prepare or PrepareSteps is called on
 * Run's result afterwards. They fill both slots of CAnalysisForms, indexed by the bWhole flag,
 * with display rows (long entries shortened), tab-separated text and LaTeX align blocks. kCommands
 * is the one table linking operations to command ids in both directions.
 */
#include "ui/analysis_result.h"

#include <exception>

#include "analysis/eigen.h"
#include "analysis/lu.h"
#include "analysis/powers.h"
#include "analysis/solve.h"
#include "analysis/subspaces.h"
#include "exchange/analysis_text.h"
#include "exchange/eigen_text.h"
#include "exchange/exact_text.h"
#include "framework/string_text.h"
#include "matrix/alerts.h"
#include "ui/command_table.h"

namespace {

// The inverse's singular-matrix alert is the window's to word, not a message box.
class CQuietAlerts : public CAlerts
{
public:
    // Both overrides do nothing, so while this object is installed the inverse's singular-matrix
    // alert neither beeps nor shows a message. SingularPower installs it around one Power call and
    // restores the previous alerts straight after.
    void Beep() override {}
    void Message(unsigned) override {}
};

QString FromStd(const std::string& str)
{
    return QString::fromStdString(str);
}

QString ElementText(const CBigElement& e)
{
    return FromStd(ExactElementText(e));
}

QString ElementLatex(const CBigElement& e)
{
    return FromStd(ExactElementLatex(e));
}

// A block with no matrix. BlocksText writes only its title and BlocksLatex writes only its LaTeX,
// which is skipped when empty.
CAnalysisBlock Line(const QString& strTitle, const QString& strLatex = QString())
{
    CAnalysisBlock block;
    block.m_strTitle = strTitle;
    block.m_strLatex = strLatex;
    return block;
}

// A block that carries a matrix. m_bMatrix makes the text and LaTeX copies write m_matrix after
// the title, and makes ShownBlocks lay it out as rows.
CAnalysisBlock Named(const QString& strTitle, const QString& strLatex, const QString& strName, const CBigMatrix& m)
{
    CAnalysisBlock block;
    block.m_strTitle = strTitle;
    block.m_strLatex = strLatex;
    block.m_strName = strName;
    block.m_bMatrix = true;
    block.m_matrix = m;
    return block;
}

// A basis with zero rows or zero columns is read by Run as the zero subspace.
bool IsEmpty(const CBigMatrix& m)
{
    return m.m_nRows == 0 || m.m_nCols == 0;
}

// The flag is only ever set here, never cleared, so one bool passed through many calls ends up
// true if any entry was cut. The length test uses the std::string's bytes, while ShownEntry
// measures the QString.
QString Shown(const std::string& strEntry, bool* pbShortened)
{
    if (strEntry.size() > static_cast<std::size_t>(CAnalysis::kShownEntryMax))
        *pbShortened = true;
    return CAnalysis::ShownEntry(strEntry);
}

// One QStringList per row, each entry written exactly and then shortened for display.
QList<QStringList> ShownRows(const CBigMatrix& m, bool* pbShortened)
{
    QList<QStringList> rows;
    for (int i = 0; i < m.m_nRows; ++i) {
        QStringList row;
        for (int j = 0; j < m.m_nCols; ++j)
            row.append(Shown(ExactElementText(m.m_elem[i][j]), pbShortened));
        rows.append(row);
    }
    return rows;
}

// The same for rows that are already text, as the step writers produce them.
QList<QStringList> ShownRows(const std::vector<std::vector<std::string>>& matrix, bool* pbShortened)
{
    QList<QStringList> rows;
    for (const std::vector<std::string>& row : matrix) {
        QStringList texts;
        for (const std::string& str : row)
            texts.append(Shown(str, pbShortened));
        rows.append(texts);
    }
    return rows;
}

// The text form's titles, with arrows that read as arrows, as Show Steps has them.
QString DisplayTitle(const QString& strTitle)
{
    // For example, the title "R2 <- R2 - 3R1" is shown as "R2 ← R2 - 3R1", and " <-> " becomes a
    // two-headed arrow.
    QString str = strTitle;
    str.replace(QStringLiteral(" <-> "), QStringLiteral(" \u2194 "));
    str.replace(QStringLiteral(" <- "), QStringLiteral(" \u2190 "));
    return str;
}

// Blocks as "# title" and TAB rows, one empty line between; a result of one
// matrix or one value alone is copied bare, to paste into a spreadsheet.
QString BlocksText(const QList<CAnalysisBlock>& blocks, bool bWhole, bool bBareAlone)
{
    // The bare form applies only to a single block. A single Line block without m_strValue, such
    // as a message, still falls through to the "# title" form.
    if (bBareAlone && blocks.size() == 1) {
        const CAnalysisBlock& block = blocks.front();
        if (block.m_bMatrix)
            return FromStd(WriteExactResult(block.m_matrix, EExchangeFormat::Tsv, EPrecision::Grid, bWhole));
        if (!block.m_strValue.isEmpty())
            return block.m_strValue + QLatin1Char('\n');
    }
    // A non-matrix block adds only its "# title" line. For example, Rank's two lines join as "#
    // rank = 2\n\n# nullity = 1 (3 columns less the rank)\n", with an empty line between blocks.
    QStringList parts;
    for (const CAnalysisBlock& block : blocks) {
        QString str = QStringLiteral("# ") + block.m_strTitle + QLatin1Char('\n');
        if (block.m_bMatrix)
            str += FromStd(WriteExactResult(block.m_matrix, EExchangeFormat::Tsv, EPrecision::Grid, bWhole));
        parts.append(str);
    }
    return parts.join(QLatin1Char('\n'));
}

QString BlocksLatex(const QList<CAnalysisBlock>& blocks, bool bWhole, bool bBareAlone)
{
    // The writer's output is trimmed so that "title &= matrix" stays one align line, with no
    // newline before the row separator.
    auto matrixLatex = [bWhole](const CBigMatrix& m) {
        return FromStd(WriteExactResult(m, EExchangeFormat::Latex, EPrecision::Grid, bWhole)).trimmed();
    };
    if (bBareAlone && blocks.size() == 1 && blocks.front().m_bMatrix)
        return matrixLatex(blocks.front().m_matrix) + QLatin1Char('\n');
    // Blocks without LaTeX, such as the tolerance notes, are skipped. If no block has LaTeX the
    // result is an empty string rather than an empty align* environment.
    QStringList lines;
    for (const CAnalysisBlock& block : blocks) {
        if (block.m_strLatex.isEmpty())
            continue;
        lines.append(block.m_bMatrix ? block.m_strLatex + QStringLiteral(" &= ") + matrixLatex(block.m_matrix)
                                     : block.m_strLatex);
    }
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("\\begin{align*}\n") + lines.join(QStringLiteral(" \\\\\n")) +
           QStringLiteral("\n\\end{align*}\n");
}

// Converts result blocks into display rows. Precomputed texts in m_rows come first; the eigen
// results fill them, and they may stand for matrices that cannot go into the grid.
QList<CDisplayBlock> ShownBlocks(const QList<CAnalysisBlock>& blocks, bool bWhole, bool* pbFactors,
                                bool* pbShortened)
{
    QList<CDisplayBlock> shown;
    for (const CAnalysisBlock& block : blocks) {
        CDisplayBlock display{ block.m_strTitle, {} };
        if (!block.m_rows.isEmpty()) {
            for (const QStringList& row : block.m_rows) {
                QStringList texts;
                for (const QString& str : row)
                    texts.append(Shown(str.toStdString(), pbShortened));
                display.rows.append(texts);
            }
        } else if (block.m_bMatrix) {
            mpz_class d;
            CBigMatrix integers;
            // *pbFactors is set whenever a common denominator can be factored out, for either
            // value of bWhole, so the caller learns that the two forms differ. Only when bWhole is
            // false do the title and rows switch to the "(1/d) ×" form with integer entries.
            if (FactorsOutDenominator(block.m_matrix, &d, &integers)) {
                *pbFactors = true;
                if (!bWhole) {
                    display.strTitle += QStringLiteral("\n(1/%1) \u00d7").arg(FromStd(d.get_str()));
                    display.rows = ShownRows(integers, pbShortened);
                }
            }
            // Covers both the case where nothing factors out and the bWhole form: the matrix's own
            // entries are shown.
            if (display.rows.isEmpty())
                display.rows = ShownRows(block.m_matrix, pbShortened);
        }
        shown.append(display);
    }
    return shown;
}

} // namespace

// The eigen commands.
namespace {

using CNumberRows = std::vector<std::vector<CAlgebraicNumber>>;

QString Tsv(const std::vector<std::vector<std::string>>& rows)
{
    // Each row joined by tabs and ended by a newline, with entries written as given and not
    // shortened.
    QString str;
    for (const auto& row : rows) {
        QStringList texts;
        for (const std::string& strEntry : row)
            texts.append(FromStd(strEntry));
        str += texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return str;
}

QString Bmatrix(const std::vector<std::vector<std::string>>& rows)
{
    QStringList lines;
    for (const auto& row : rows) {
        QStringList texts;
        for (const std::string& strEntry : row)
            texts.append(FromStd(strEntry));
        lines.append(texts.join(QStringLiteral(" & ")));
    }
    return QStringLiteral("\\begin{bmatrix} ") + lines.join(QStringLiteral(" \\\\ ")) +
           QStringLiteral(" \\end{bmatrix}");
}

// Vectors as the columns of one matrix.
CNumberRows Columns(const std::vector<std::vector<CAlgebraicNumber>>& vectors)
{
    // The row count comes from the first vector, and any longer vector's extra entries are
    // dropped. For example, (1, 2, 3) and (4, 5, 6) give the rows [1, 4], [2, 5] and [3, 6]. No
    // vectors give no rows.
    CNumberRows rows(vectors.empty() ? 0 : vectors.front().size());
    for (const auto& v : vectors)
        for (std::size_t i = 0; i < v.size() && i < rows.size(); ++i)
            rows[i].push_back(v[i]);
    return rows;
}

// A matrix of an eigen result: its texts as the copies write them, and, when
// every entry is a fraction or a float, the matrix itself to put into the grid.
CAnalysisBlock NumberMatrix(const QString& strTitle, const QString& strName, const CNumberRows& rows)
{
    CAnalysisBlock block;
    block.m_strTitle = strTitle;
    block.m_strName = strName;
    const int nRows = static_cast<int>(rows.size());
    const int nCols = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // m_rows is always filled, so the display uses these texts. The matrix itself is built only if
    // it fits CBigMatrix's limits and every entry is a fraction or a float; one quadratic or root
    // entry leaves m_bMatrix unset. Empty rows give a 0 x 0 matrix.
    bool bPut = nRows <= CBigMatrix::kMaxRows && nCols <= CBigMatrix::kMaxCols;
    for (const auto& row : rows) {
        QStringList texts;
        for (const CAlgebraicNumber& x : row) {
            texts.append(FromStd(AlgebraicText(x, false)));
            bPut = bPut &&
                   (x.m_kind == CAlgebraicNumber::EKind::Rational || x.m_kind == CAlgebraicNumber::EKind::Float);
        }
        block.m_rows.append(texts);
    }
    if (bPut) {
        block.m_bMatrix = true;
        block.m_matrix = CBigMatrix(nRows, nCols);
        for (int i = 0; i < nRows; ++i)
            for (int j = 0; j < nCols; ++j) {
                const CAlgebraicNumber& x = rows[i][j];
                // A float entry is stored as a complex element from its real and imaginary parts;
                // a rational one as the fraction m_a.
                if (x.m_kind == CAlgebraicNumber::EKind::Float)
                    block.m_matrix.m_elem[i][j].SetComplex(x.m_re, x.m_im);
                else
                    block.m_matrix.m_elem[i][j].SetFraction(x.m_a);
            }
    }
    return block;
}

// "= 5/2 + √33/2" for a value written exactly, "≈ 1.532088886237956" for decimals.
QString ValueShown(const CAlgebraicNumber& x)
{
    // Only the rational and quadratic kinds are written exactly. Any other kind, a float or a root
    // of a higher factor, is written as a decimal after "≈".
    if (x.m_kind == CAlgebraicNumber::EKind::Rational || x.m_kind == CAlgebraicNumber::EKind::Quadratic)
        return QStringLiteral("= ") + FromStd(AlgebraicText(x));
    return QStringLiteral("\u2248 ") + FromStd(DecimalText(x, true));
}

QString Polynomial(const CPolynomial& p)
{
    return FromStd(PolynomialText(p));
}

// det(xI - A) as the product of its irreducible factors; FLINT's factors are
// primitive, so a matrix of fractions needs the constant in front.
void Factored(const CEigenAnalysis& r, QString* pstrText, QString* pstrLatex)
{
    // The constant is divided by each factor's last coefficient once per multiplicity. For
    // example, one factor with last coefficient 2 and multiplicity 2 leaves 1/4, written in
    // parentheses in front. The loop stops at the shorter of the two vectors, and a factor with no
    // coefficients divides nothing.
    mpq_class constant = 1;
    QString strText, strLatex;
    for (std::size_t k = 0; k < r.m_vecFactors.size() && k < r.m_vecMultiplicities.size(); ++k) {
        const CPolynomial& f = r.m_vecFactors[k];
        const int nPower = r.m_vecMultiplicities[k];
        if (!f.m_vecCoeffs.empty())
            for (int n = 0; n < nPower; ++n)
                constant /= f.m_vecCoeffs.back();
        strText += QStringLiteral("(") + Polynomial(f) + QStringLiteral(")");
        strLatex += QStringLiteral("(") + FromStd(PolynomialLatex(f)) + QStringLiteral(")");
        if (nPower > 1) {
            strText += QStringLiteral("^%1").arg(nPower);
            strLatex += QStringLiteral("^{%1}").arg(nPower);
        }
    }
    // A constant of 1 is left out, so an integer matrix's factors are written bare.
    if (constant != 1) {
        strText = QStringLiteral("(") + FromStd(FractionText(constant)) + QStringLiteral(")") + strText;
        strLatex = ElementLatex(CBigElement::MakeFraction(constant)) + QStringLiteral(" ") + strLatex;
    }
    *pstrText = strText;
    *pstrLatex = strLatex;
}

// Where the characteristic polynomial needs fractions: the first float entry.
void FindFloat(const CMatrix& a, int* pnRow, int* pnCol)
{
    // Positions are 1-based for the message. If no entry is a float, the outputs are left as the
    // caller set them; Charpoly starts them at 0.
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            if (a.m_elem[i][j].m_kind == kindFloat) {
                *pnRow = i + 1;
                *pnCol = j + 1;
                return;
            }
}

// The eigen commands' words, in the result's translation context.
class CEigenResult
{
    Q_DECLARE_TR_FUNCTIONS(CAnalysis)

public:
    // Run calls Charpoly for the characteristic polynomial command and Eigen for the eigenvalue
    // and diagonalize commands. The private members only fill the CAnalysisResult passed on to
    // them.
    static void Charpoly(const CMatrix& a, const CEigenAnalysis& r, const CEigenSteps* pSteps,
                         CAnalysisResult* pResult);
    static void Eigen(EAnalysisOp op, int n, const CEigenAnalysis& r, const CEigenSteps* pSteps,
                      CAnalysisResult* pResult);

private:
    static QList<CEigenvalueRow> EigenvalueRows(const CEigenAnalysis& r);
    static void Values(const CEigenAnalysis& r, CAnalysisResult* pResult);
    static void Diagonal(int n, const CEigenAnalysis& r, CAnalysisResult* pResult);
    static void Steps(const CEigenAnalysis& r, const CEigenSteps& steps, CAnalysisResult* pResult);
    static QString PolynomialLine(const CEigenAnalysis& r)
    {
        // Shared by Charpoly's first block and the eigenvalue command's first block, so the two
        // read alike.
        return tr("Characteristic polynomial: det(xI - A) = %1").arg(Polynomial(r.m_charpoly));
    }
    static QString ToleranceLine()
    {
        // The numeric analysis's rule (analysis/eigen.h); the help says what the size is.
        return tr("In floating point: eigenvalues closer than 10^-8 times the size of A count as one.");
    }
};

void CEigenResult::Charpoly(const CMatrix& a, const CEigenAnalysis& r, const CEigenSteps* pSteps,
                            CAnalysisResult* pResult)
{
    QList<CAnalysisBlock>& blocks = pResult->m_blocks;
    // Run calls AnalyseEigen for this command only when the matrix is exact, so an inexact r here
    // is the default with m_bExact false. The result is a single message naming the first float
    // entry.
    if (!r.m_bExact) {
        int nRow = 0, nCol = 0;
        FindFloat(a, &nRow, &nCol);
        blocks.append(Line(tr("The characteristic polynomial is found exactly, for a matrix of fractions: entry "
                              "(%1, %2) is a floating-point number. Eigenvalues and Eigenvectors finds the "
                              "eigenvalues in floating point; Convert to Fraction makes every entry a fraction.")
                               .arg(nRow)
                               .arg(nCol)));
        return;
    }
    blocks.append(
        Line(PolynomialLine(r), QStringLiteral("\\det(xI - A) &= ") + FromStd(PolynomialLatex(r.m_charpoly))));
    // Exactly one factor, of multiplicity 1 and with more than two coefficients. A polynomial that
    // is itself one linear factor goes to the factored branch instead.
    const bool bIrreducible = r.m_vecFactors.size() == 1 && r.m_vecMultiplicities.front() == 1 &&
                              r.m_vecFactors.front().m_vecCoeffs.size() > 2;
    if (bIrreducible) {
        blocks.append(Line(tr("Irreducible over the rationals: it has no factor of lower degree with rational "
                              "coefficients."),
                           QStringLiteral("&\\text{irreducible over } \\mathbb{Q}")));
    } else {
        QString strText, strLatex;
        Factored(r, &strText, &strLatex);
        blocks.append(Line(tr("Factored over the rationals: %1").arg(strText), QStringLiteral("&= ") + strLatex));
    }
    blocks.append(Line(tr("Minimal polynomial: %1").arg(Polynomial(r.m_minpoly)),
                       QStringLiteral("m_A(x) &= ") + FromStd(PolynomialLatex(r.m_minpoly))));
    // Without steps the result ends with the minimal polynomial.
    if (!pSteps)
        return;
    // The work is xI - A and its determinant; reducing A - aI is the other two commands' work.
    pResult->m_bOwnSteps = true;
    QList<QStringList> rows;
    for (const auto& row : pSteps->m_xMinusA) {
        QStringList texts;
        for (const std::string& str : row)
            texts.append(FromStd(str));
        rows.append(texts);
    }
    pResult->m_shownSteps.append({ QStringLiteral("xI - A"), rows });
    pResult->m_strStepsText = QStringLiteral("# xI - A\n") + Tsv(pSteps->m_xMinusA);
    pResult->m_strStepsLatex = QStringLiteral("\\begin{align*}\nxI - A &= ") + Bmatrix(pSteps->m_xMinusALatex) +
                               QStringLiteral("\n\\end{align*}\n");
}

// One row per eigenvalue: its exact text, its decimal text, then its algebraic and geometric
// multiplicities. A root-kind value whose factor index is in range is named as a root of that
// factor; otherwise its own text stands.
QList<CEigenvalueRow> CEigenResult::EigenvalueRows(const CEigenAnalysis& r)
{
    QList<CEigenvalueRow> rows;
    for (const CEigenvalue& e : r.m_vecValues) {
        QString strValue = FromStd(AlgebraicText(e.m_value, true));
        if (e.m_value.m_kind == CAlgebraicNumber::EKind::Root && e.m_nFactor >= 0 &&
            e.m_nFactor < static_cast<int>(r.m_vecFactors.size()))
            strValue = tr("a root of %1").arg(Polynomial(r.m_vecFactors[e.m_nFactor]));
        rows.append({ strValue, FromStd(DecimalText(e.m_value, true)), QString::number(e.m_nAlgebraic),
                      QString::number(e.m_nGeometric) });
    }
    return rows;
}

void CEigenResult::Eigen(EAnalysisOp op, int n, const CEigenAnalysis& r, const CEigenSteps* pSteps,
                         CAnalysisResult* pResult)
{
    // Values or Diagonal runs first because it may set m_bOwnCopies and m_strText. The tolerance
    // line is added to the text copy only in that case; otherwise BlocksText writes the tolerance
    // block itself as a "# title" line.
    pResult->m_eigenvalues = EigenvalueRows(r);
    pResult->m_bDecimals = r.m_bExact;
    if (op == EAnalysisOp::Eigen)
        Values(r, pResult);
    else
        Diagonal(n, r, pResult);
    if (!r.m_bExact) {
        pResult->m_blocks.append(Line(ToleranceLine()));
        if (pResult->m_bOwnCopies)
            pResult->m_strText += QStringLiteral("\n# ") + ToleranceLine() + QLatin1Char('\n');
    }
    // Run passes steps whenever they were asked for, even for a float matrix; Steps then writes
    // its no-steps message.
    if (pSteps)
        Steps(r, *pSteps, pResult);
}

void CEigenResult::Values(const CEigenAnalysis& r, CAnalysisResult* pResult)
{
    // The eigenvalues are numbered from 1 in the order of r.m_vecValues. An eigenvalue with an
    // empty basis gets a line but no V matrix.
    if (r.m_bExact)
        pResult->m_blocks.append(Line(PolynomialLine(r)));
    for (std::size_t k = 0; k < r.m_vecValues.size(); ++k) {
        const CEigenvalue& e = r.m_vecValues[k];
        const int nValue = static_cast<int>(k) + 1;
        if (e.m_vecBasis.empty())
            pResult->m_blocks.append(
                Line(tr("\u03bb%1 %2: no eigenvector to the tolerance").arg(nValue).arg(ValueShown(e.m_value))));
        else
            pResult->m_blocks.append(
                NumberMatrix(tr("\u03bb%1 %2: eigenspace of dimension %3, a basis the columns of V%1")
                                 .arg(nValue)
                                 .arg(ValueShown(e.m_value))
                                 .arg(e.m_nGeometric),
                             QStringLiteral("V%1").arg(nValue), Columns(e.m_vecBasis)));
    }
    // Copied as tessarin-cli writes the eigenvalues, after the polynomial.
    pResult->m_bOwnCopies = true;
    // These copies replace BlocksText and BlocksLatex for this command in both Prepare and
    // PrepareSteps.
    pResult->m_strText = FromStd(WriteEigenText(r, false));
    pResult->m_strLatex = FromStd(WriteEigenLatex(r, false));
    if (!r.m_bExact)
        return;
    // For an exact result the polynomial goes first, e.g. "# det(xI - A) = <polynomial>\n\n"
    // before the writer's text. In LaTeX it is inserted as the first align line, and only if the
    // writer's output starts with \begin{align*}.
    pResult->m_strText.prepend(QStringLiteral("# det(xI - A) = ") + Polynomial(r.m_charpoly) + QStringLiteral("\n\n"));
    const QString strBegin = QStringLiteral("\\begin{align*}\n");
    if (pResult->m_strLatex.startsWith(strBegin))
        pResult->m_strLatex.insert(strBegin.size(), QStringLiteral("&\\det(xI - A) = ") +
                                                        FromStd(PolynomialLatex(r.m_charpoly)) +
                                                        QStringLiteral("\\\\\n"));
}

void CEigenResult::Diagonal(int n, const CEigenAnalysis& r, CAnalysisResult* pResult)
{
    QList<CAnalysisBlock>& blocks = pResult->m_blocks;
    // If the defective index is out of range, no block is added, and m_bOwnCopies stays unset, so
    // the copies come from the blocks. The message uses the singular "eigenvector" when the
    // geometric multiplicity is 1.
    if (!r.m_bDiagonalizable) {
        if (r.m_nDefective < 0 || r.m_nDefective >= static_cast<int>(r.m_vecValues.size()))
            return;
        const CEigenvalue& e = r.m_vecValues[r.m_nDefective];
        const QString strValue = FromStd(AlgebraicText(e.m_value));
        blocks.append(Line(e.m_nGeometric == 1 ? tr("A is not diagonalizable: the eigenvalue %1 has algebraic "
                                                    "multiplicity %2 but only 1 independent eigenvector.")
                                                     .arg(strValue)
                                                     .arg(e.m_nAlgebraic)
                                               : tr("A is not diagonalizable: the eigenvalue %1 has algebraic "
                                                    "multiplicity %2 but only %3 independent eigenvectors.")
                                                     .arg(strValue)
                                                     .arg(e.m_nAlgebraic)
                                                     .arg(e.m_nGeometric),
                           QStringLiteral("&\\text{not diagonalizable: } \\lambda = %1 \\text{ has algebraic "
                                          "multiplicity %2, geometric multiplicity %3}")
                               .arg(FromStd(AlgebraicLatex(e.m_value)))
                               .arg(e.m_nAlgebraic)
                               .arg(e.m_nGeometric)));
        return;
    }
    // P's columns the eigenspaces' bases in the table's order, D their values.
    CNumberRows p(n);
    std::vector<const CAlgebraicNumber*> diagonal;
    for (const CEigenvalue& e : r.m_vecValues)
        for (const auto& v : e.m_vecBasis) {
            for (std::size_t i = 0; i < v.size() && i < p.size(); ++i)
                p[i].push_back(v[i]);
            diagonal.push_back(&e.m_value);
        }
    // For an inexact result D's zeros take the float kind, matching its float eigenvalues.
    CAlgebraicNumber zero;
    if (!r.m_bExact)
        zero.m_kind = CAlgebraicNumber::EKind::Float;
    CNumberRows d(diagonal.size(), std::vector<CAlgebraicNumber>(diagonal.size(), zero));
    for (std::size_t k = 0; k < diagonal.size(); ++k)
        d[k][k] = *diagonal[k];
    blocks.append(Line(tr("A = P D P^-1: P's columns are eigenvectors, D has their eigenvalues in the same order")));
    blocks.append(NumberMatrix(tr("P, its columns eigenvectors"), QStringLiteral("P"), p));
    blocks.append(NumberMatrix(tr("D, diagonal"), QStringLiteral("D"), d));
    pResult->m_bOwnCopies = true;
    pResult->m_strText = FromStd(WriteDiagonalText(r, false));
    pResult->m_strLatex = FromStd(WriteDiagonalLatex(r, false));
}

void CEigenResult::Steps(const CEigenAnalysis& r, const CEigenSteps& steps, CAnalysisResult* pResult)
{
    pResult->m_bOwnSteps = true;
    // A float result gets one message block and a text copy. m_strStepsLatex is not set here.
    if (!r.m_bExact) {
        const QString strNone = tr("In floating point there are no steps to show: the eigenvalues come from a "
                                   "complex Schur decomposition (the QR algorithm), each eigenspace from the "
                                   "singular values of A - \u03bbI.");
        pResult->m_shownSteps.append({ strNone, {} });
        pResult->m_strStepsText = QStringLiteral("# ") + strNone + QLatin1Char('\n');
        return;
    }
    // Over Q(a) a factor or an entry can run to tens of thousands of digits, and
    // laying out megabytes of text stalls the window's thread for seconds: a title
    // is shortened as an entry is, and past a budget the reductions' intermediate
    // matrices are left out, each reduced form and eigenvector still shown.
    const std::vector<CShownEigenStep> shown = ShownEigenSteps(r, steps);
    // The writer's order: three blocks of the polynomial, then per factor its
    // root, the reduction, the pivots and the vectors.
    std::vector<bool> vecIntermediate(shown.size(), false);
    // Block indexes follow the writer's order. Each factor starts at nBlock with its root, and its
    // reduction steps follow; all but the last are intermediate, the last being the reduced form.
    // The pivots and vectors come after. For example, starting at 3, a factor with 3 steps and 2
    // vectors has intermediates 4 and 5 and ends at 9, so the next factor starts at 3 + 2 + 3 + 2
    // = 10.
    std::size_t nBlock = 3;
    for (const CEigenFactorSteps& f : steps.m_vecFactors) {
        for (std::size_t k = 0; k + 1 < f.m_vecSteps.size(); ++k)
            if (nBlock + 1 + k < shown.size())
                vecIntermediate[nBlock + 1 + k] = true;
        nBlock += 2 + f.m_vecSteps.size() + f.m_vecBasis.size();
    }
    // If the count does not match the shown blocks, no block is marked intermediate, so nothing is
    // cut.
    if (nBlock != shown.size())
        vecIntermediate.assign(shown.size(), false);
    bool bShortened = false;
    qsizetype nLaidOut = 0;
    bool bCut = false;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        CDisplayBlock block(DisplayTitle(Shown(TrText(shown[k].m_title).toStdString(), &bShortened)),
                            ShownRows(shown[k].m_rows, &bShortened));
        // The budget counts the characters of the laid-out rows. Blocks that are not intermediate
        // are always shown in full, and their size still counts toward the budget.
        const qsizetype nSize = block.rows.isEmpty() ? 0 : CMatrixDisplay::LayOutRows(block.rows).size();
        // Once one intermediate block passes the budget, bCut keeps every later intermediate block
        // empty as well, however small. The notice is added only once, before the first block cut.
        if (vecIntermediate[k] && (bCut || nLaidOut + nSize > CAnalysis::kShownStepsMax)) {
            if (!bCut)
                pResult->m_shownSteps.append({ tr("From here on the matrices of the row operations are left out, "
                                                  "after %1 characters of them; Copy as Text and Copy as LaTeX have "
                                                  "every step in full.")
                                                   .arg(nLaidOut),
                                               {} });
            bCut = true;
            block.rows.clear();
        } else {
            nLaidOut += nSize;
        }
        pResult->m_shownSteps.append(block);
    }
    pResult->m_strStepsText = FromStd(WriteEigenStepsText(r, steps));
    pResult->m_strStepsLatex = FromStd(WriteEigenStepsLatex(r, steps));
}

} // namespace

namespace {

// One table read in both directions, so an operation and its command id are paired in one place.
const struct
{
    EAnalysisOp m_op;
    unsigned m_nId;
} kCommands[] = {
    { EAnalysisOp::Rank, ID_ANALYSIS_RANK },
    { EAnalysisOp::Trace, ID_ANALYSIS_TRACE },
    { EAnalysisOp::Power, ID_ANALYSIS_POWER },
    { EAnalysisOp::NullSpace, ID_ANALYSIS_NULLSPACE },
    { EAnalysisOp::ColumnSpace, ID_ANALYSIS_COLUMNSPACE },
    { EAnalysisOp::RowSpace, ID_ANALYSIS_ROWSPACE },
    { EAnalysisOp::Solve, ID_ANALYSIS_SOLVE },
    { EAnalysisOp::Lu, ID_ANALYSIS_LU },
    { EAnalysisOp::Eigen, ID_ANALYSIS_EIGEN },
    { EAnalysisOp::Charpoly, ID_ANALYSIS_CHARPOLY },
    { EAnalysisOp::Diagonalize, ID_ANALYSIS_DIAGONALIZE },
};

} // namespace

unsigned AnalysisCommandId(EAnalysisOp op)
{
    // An operation not in the table gives 0.
    for (const auto& command : kCommands)
        if (command.m_op == op)
            return command.m_nId;
    return 0;
}

bool AnalysisOpOfCommand(unsigned nId, EAnalysisOp* pOp)
{
    // An unknown id returns false and leaves *pOp as it was.
    for (const auto& command : kCommands)
        if (command.m_nId == nId) {
            *pOp = command.m_op;
            return true;
        }
    return false;
}

QString CAnalysis::Title(EAnalysisOp op)
{
    // Each operation has a case. The empty string after the switch covers only values outside the
    // enumeration.
    switch (op) {
    case EAnalysisOp::Rank: return tr("Rank and Nullity");
    case EAnalysisOp::Trace: return tr("Trace");
    case EAnalysisOp::Power: return tr("Power");
    case EAnalysisOp::NullSpace: return tr("Null Space");
    case EAnalysisOp::ColumnSpace: return tr("Column Space");
    case EAnalysisOp::RowSpace: return tr("Row Space");
    case EAnalysisOp::Solve: return tr("Solve A X = B");
    case EAnalysisOp::Lu: return tr("LU Factorization");
    case EAnalysisOp::Eigen: return tr("Eigenvalues and Eigenvectors");
    case EAnalysisOp::Charpoly: return tr("Characteristic Polynomial");
    case EAnalysisOp::Diagonalize: return tr("Diagonalize");
    }
    return QString();
}

QString CAnalysis::ComputingText(const CAnalysisRequest& request)
{
    switch (request.m_op) {
    case EAnalysisOp::Power: return tr("Computing A^%1\u2026").arg(request.m_nPower);
    case EAnalysisOp::Charpoly: return tr("Finding the characteristic polynomial\u2026");
    case EAnalysisOp::Eigen:
    case EAnalysisOp::Diagonalize: return tr("Finding the eigenvalues and eigenvectors\u2026");
    default: return tr("Computing\u2026");
    }
}

QString CAnalysis::ShownEntry(const std::string& strEntry)
{
    // An entry over kShownEntryMax keeps its first and last 24 characters, with its full length
    // between them. For example, a 5000-character entry shows 24 characters, "…[5000
    // characters]…", and the last 24. Lengths are counted in the QString's UTF-16 units.
    const QString str = FromStd(strEntry);
    if (str.size() <= kShownEntryMax)
        return str;
    constexpr int kEnd = 24;
    return str.left(kEnd) + tr("\u2026[%1 characters]\u2026").arg(str.size()) + str.right(kEnd);
}

bool CAnalysis::SingularPower(const CAnalysisRequest& request, CAnalysisResult* pResult)
{
    // Only a negative power of a square matrix is checked; any other request returns false at
    // once.
    if (request.m_op != EAnalysisOp::Power || request.m_nPower >= 0 || !request.m_a.IsSquare())
        return false;
    // Power's own decision: A^-1 is only the inverse, found in a moment.
    CBigMatrix inverse;
    CQuietAlerts quiet;
    // The previous alerts are restored right after the call, before any return, so the quiet
    // object never stays installed after this function returns.
    CAlerts* pOld = SetAlerts(&quiet);
    const EPower power = Power(request.m_a, -1, &inverse);
    SetAlerts(pOld);
    // If the inverse exists, *pResult is left untouched. If A is singular, *pResult is replaced by
    // a fresh result holding the same message Run writes for EPower::Singular.
    if (power != EPower::Singular)
        return false;
    *pResult = CAnalysisResult();
    pResult->m_blocks.append(Line(tr("A is singular: it has no inverse, so no power %1.").arg(request.m_nPower),
                                  QStringLiteral("\\det A &= 0")));
    return true;
}

CAnalysisResult CAnalysis::Run(const CAnalysisRequest& request, bool bSteps)
{
    CAnalysisResult result;
    result.m_bSteps = bSteps;
    // pSteps is null when no steps were asked for, and each analysis function receives it so it
    // records steps only on request.
    CAnalysisSteps* pSteps = bSteps ? &result.m_steps : nullptr;
    QList<CAnalysisBlock>& blocks = result.m_blocks;
    const CMatrix& a = request.m_a;
    // What is decided by a tolerance has no answer for an infinity or a NaN.
    int nRow = 0, nCol = 0;
    // Trace and Power skip the finite-entries check; every other operation requires finite entries
    // in A, and Solve also in B.
    const bool bTolerance = request.m_op != EAnalysisOp::Trace && request.m_op != EAnalysisOp::Power;
    if (bTolerance && (FindNonFinite(a, &nRow, &nCol) ||
                       (request.m_op == EAnalysisOp::Solve && FindNonFinite(request.m_b, &nRow, &nCol)))) {
        // B is named only when A is finite. Searching B last leaves nRow and nCol at B's entry,
        // while a non-finite A stops the search at A's entry.
        const bool bB = request.m_op == EAnalysisOp::Solve && !FindNonFinite(a, &nRow, &nCol) &&
                        FindNonFinite(request.m_b, &nRow, &nCol);
        blocks.append(Line(tr("%1 needs finite entries: entry (%2, %3) of %4 is infinite or not a number.")
                               .arg(Title(request.m_op))
                               .arg(nRow)
                               .arg(nCol)
                               .arg(bB ? QStringLiteral("B") : QStringLiteral("A"))));
        return result;
    }
    switch (request.m_op) {
    case EAnalysisOp::Rank: {
        const CRank rank = Rank(a, pSteps);
        blocks.append(Line(tr("rank = %1").arg(rank.m_nRank),
                           QStringLiteral("\\operatorname{rank} A &= %1").arg(rank.m_nRank)));
        blocks.append(Line(tr("nullity = %1 (%2 columns less the rank)").arg(rank.m_nNullity).arg(a.m_nCols),
                           QStringLiteral("\\operatorname{nullity} A &= %1").arg(rank.m_nNullity)));
        // Only an inexact matrix gets the note on its rank tolerance, written with three
        // significant digits.
        if (!IsExactMatrix(a))
            blocks.append(Line(tr("In floating point: singular values at most %1 count as zero.")
                                   .arg(rank.m_dTolerance, 0, 'g', 3)));
        break;
    }
    case EAnalysisOp::Trace: {
        const CBigElement trace = Trace(a, pSteps);
        CAnalysisBlock block = Line(tr("trace = %1").arg(ElementText(trace)),
                                    QStringLiteral("\\operatorname{tr} A &= ") + ElementLatex(trace));
        // m_strValue lets BlocksText copy the trace alone, with no heading, when it is the only
        // block.
        block.m_strValue = ElementText(trace);
        blocks.append(block);
        break;
    }
    case EAnalysisOp::Power: {
        const long long k = request.m_nPower;
        CBigMatrix power;
        switch (Power(a, k, &power, pSteps)) {
        case EPower::Ok:
            blocks.append(Named(QStringLiteral("A^%1").arg(k), QStringLiteral("A^{%1}").arg(k),
                                QStringLiteral("A^%1").arg(k), power));
            break;
        case EPower::Singular:
            blocks.append(Line(tr("A is singular: it has no inverse, so no power %1.").arg(k),
                               QStringLiteral("\\det A &= 0")));
            break;
        case EPower::TooLarge:
            // kMaxPowerBits is the limit that Power checks, named in the message.
            blocks.append(Line(tr("A^%1 is too large: its entries would pass %2 bits.").arg(k).arg(kMaxPowerBits)));
            break;
        }
        break;
    }
    case EAnalysisOp::NullSpace: {
        const CBigMatrix basis = NullSpace(a, pSteps);
        // An empty basis is reported as the zero subspace; otherwise N holds one basis vector per
        // column.
        if (IsEmpty(basis))
            blocks.append(Line(tr("The null space is {0}: A x = 0 only for x = 0."),
                               QStringLiteral("\\operatorname{null} A &= \\{0\\}")));
        else
            blocks.append(Named(tr("Null space: dimension %1, a basis the columns of N").arg(basis.m_nCols),
                                QStringLiteral("N"), QStringLiteral("N"), basis));
        break;
    }
    case EAnalysisOp::ColumnSpace: {
        const CBigMatrix basis = ColumnSpace(a, pSteps);
        if (IsEmpty(basis))
            blocks.append(Line(tr("The column space is {0}: every entry of A is zero."),
                               QStringLiteral("\\operatorname{col} A &= \\{0\\}")));
        else
            blocks.append(Named(tr("Column space: dimension %1, a basis the columns of C (columns of A)")
                                    .arg(basis.m_nCols),
                                QStringLiteral("C"), QStringLiteral("C"), basis));
        break;
    }
    case EAnalysisOp::RowSpace: {
        const CBigMatrix basis = RowSpace(a, pSteps);
        if (IsEmpty(basis))
            blocks.append(Line(tr("The row space is {0}: every entry of A is zero."),
                               QStringLiteral("\\operatorname{row} A &= \\{0\\}")));
        else
            blocks.append(Named(tr("Row space: dimension %1, a basis the rows of R").arg(basis.m_nRows),
                                QStringLiteral("R"), QStringLiteral("R"), basis));
        break;
    }
    case EAnalysisOp::Solve: {
        const CMatrix& b = request.m_b;
        const CSolution solution = Solve(a, b, pSteps);
        const bool bExact = IsExactMatrix(a) && IsExactMatrix(b);
        blocks.append(Line(tr("A X = B: A the matrix in the grid, B the stored matrix %1").arg(request.m_chB)));
        switch (solution.m_kind) {
        case ESolutions::One:
            blocks.append(Named(tr("One solution X"), QStringLiteral("X"), QStringLiteral("X"), solution.m_x));
            break;
        case ESolutions::None:
            // A positive m_nRow names the inconsistent row, plus the column of B when B has more
            // than one. Otherwise the message falls back to the two ranks.
            if (solution.m_nRow > 0) {
                const QString strValue = ElementText(solution.m_value);
                blocks.append(Line(b.m_nCols > 1 ? tr("No solution: row %1 of the reduced [A|B] reads 0 = %2 in "
                                                      "column %3 of B.")
                                                       .arg(solution.m_nRow)
                                                       .arg(strValue)
                                                       .arg(solution.m_nCol)
                                                 : tr("No solution: row %1 of the reduced [A|B] reads 0 = %2.")
                                                       .arg(solution.m_nRow)
                                                       .arg(strValue),
                                   QStringLiteral("\\text{no solution: row %1 of the reduced } [A \\mid B] "
                                                  "\\text{ reads } 0 &= %2")
                                       .arg(solution.m_nRow)
                                       .arg(ElementLatex(solution.m_value))));
            } else {
                blocks.append(Line(tr("No solution: rank A = %1 but rank [A|B] = %2.")
                                       .arg(solution.m_nRank)
                                       .arg(solution.m_nAugmentedRank),
                                   QStringLiteral("\\text{no solution: } \\operatorname{rank} A = %1 < "
                                                  "\\operatorname{rank} [A \\mid B] &= %2")
                                       .arg(solution.m_nRank)
                                       .arg(solution.m_nAugmentedRank)));
            }
            break;
        case ESolutions::Infinite: {
            const int k = solution.m_null.m_nCols;
            blocks.append(Line(tr("Infinitely many solutions: rank A = %1, less than the %2 unknowns.")
                                   .arg(solution.m_nRank)
                                   .arg(a.m_nCols)));
            // The title of X0 depends on whether both A and B are exact: a particular solution
            // with the free variables at 0, or the least-norm solution.
            blocks.append(Named(bExact ? tr("X0, a particular solution (every free variable 0)")
                                       : tr("X0, the solution of least norm"),
                                QStringLiteral("X_0"), QStringLiteral("X0"), solution.m_x));
            blocks.append(Named(k == 1 ? tr("N, a basis of the null space of A: its column v1")
                                       : tr("N, a basis of the null space of A: its columns v1 to v%1").arg(k),
                                QStringLiteral("N"), QStringLiteral("N"), solution.m_null));
            // For one right-hand side the general solution is written out. For example, k = 2
            // gives "X = X0 + t1 v1 + t2 v2". Several columns of B use X0 + N T, with T a k x
            // (columns of B) matrix.
            if (b.m_nCols == 1) {
                QString strSum = QStringLiteral("X0");
                QString strLatex = QStringLiteral("X_0");
                for (int i = 1; i <= k; ++i) {
                    strSum += QStringLiteral(" + t%1 v%1").arg(i);
                    strLatex += QStringLiteral(" + t_%1 v_%1").arg(i);
                }
                blocks.append(Line(k == 1 ? tr("Every solution: X = %1, for any number t1.").arg(strSum)
                                          : tr("Every solution: X = %1, for any numbers t1 to t%2.").arg(strSum).arg(k),
                                   QStringLiteral("X &= ") + strLatex));
            } else {
                blocks.append(Line(tr("Every solution: X = X0 + N T, for any %1 x %2 matrix T.").arg(k).arg(b.m_nCols),
                                   QStringLiteral("X &= X_0 + N T")));
            }
            break;
        }
        }
        break;
    }
    case EAnalysisOp::Lu: {
        const CLu lu = Lu(a, pSteps);
        blocks.append(Line(tr("P A = L U"), QStringLiteral("P A &= L U")));
        blocks.append(Named(tr("P, a permutation"), QStringLiteral("P"), QStringLiteral("P"), lu.m_p));
        blocks.append(Named(tr("L, lower triangular with ones on the diagonal"), QStringLiteral("L"),
                            QStringLiteral("L"), lu.m_l));
        blocks.append(Named(tr("U, in row echelon form"), QStringLiteral("U"), QStringLiteral("U"), lu.m_u));
        break;
    }
    case EAnalysisOp::Eigen:
    case EAnalysisOp::Charpoly:
    case EAnalysisOp::Diagonalize: {
        CEigenSteps steps;
        // The eigen analysis records steps only for an exact matrix that asked for them. Eigen
        // below still gets the steps object whenever they were asked for.
        CEigenSteps* pEigenSteps = bSteps && IsExactMatrix(a) ? &steps : nullptr;
        try {
            CEigenAnalysis r;
            // For the characteristic polynomial of a float matrix, AnalyseEigen is not called, and
            // r stays the default with m_bExact false, which Charpoly reads as "no polynomial".
            r.m_bExact = false;
            // A float matrix has no characteristic polynomial to find.
            if (request.m_op != EAnalysisOp::Charpoly || IsExactMatrix(a))
                r = AnalyseEigen(a, pEigenSteps);
            if (request.m_op == EAnalysisOp::Charpoly)
                CEigenResult::Charpoly(a, r, pEigenSteps, &result);
            else
                CEigenResult::Eigen(request.m_op, a.m_nRows, r, bSteps ? &steps : nullptr, &result);
        } catch (const std::exception& e) {
            // On the worker an escaping exception would end the program, workbook and all.
            result = CAnalysisResult();
            result.m_bSteps = bSteps;
            result.m_blocks.append(
                Line(tr("The analysis could not be completed (%1).").arg(QString::fromLocal8Bit(e.what()))));
        }
        break;
    }
    }
    return result;
}

CAnalysisForms CAnalysis::Prepare(const CAnalysisResult& result)
{
    const QList<CAnalysisBlock>& blocks = result.m_blocks;
    CAnalysisForms forms;
    // Both slots are filled, index 1 with bWhole true. The factor and shortened flags are ORed
    // over both passes. A result with its own copies gives both slots the same copy texts.
    for (int nWhole = 0; nWhole < 2; ++nWhole) {
        forms.m_shown[nWhole] = ShownBlocks(blocks, nWhole == 1, &forms.m_bFactors, &forms.m_bShortened);
        forms.m_strText[nWhole] = result.m_bOwnCopies ? result.m_strText : BlocksText(blocks, nWhole == 1, true);
        forms.m_strLatex[nWhole] = result.m_bOwnCopies ? result.m_strLatex : BlocksLatex(blocks, nWhole == 1, true);
    }
    forms.m_eigenvalues = result.m_eigenvalues;
    forms.m_bDecimals = result.m_bDecimals;
    return forms;
}

CAnalysisForms CAnalysis::PrepareSteps(const CAnalysisResult& result)
{
    CAnalysisForms forms;
    QList<CDisplayBlock> shown;
    // An eigen result with its own steps: its step blocks, then a "result" heading and the result
    // blocks in the bWhole form. Both slots are the same.
    if (result.m_bOwnSteps) {
        bool bFactors = false;
        shown = result.m_shownSteps;
        shown.append({ tr("result"), {} });
        shown.append(ShownBlocks(result.m_blocks, true, &bFactors, &forms.m_bShortened));
        forms.m_shown[0] = forms.m_shown[1] = shown;
        QString strSteps = result.m_strStepsText;
        if (!strSteps.isEmpty() && !strSteps.endsWith(QLatin1Char('\n')))
            strSteps += QLatin1Char('\n');
        // Without bBareAlone, the result part of the text always has its headings, even for a
        // single matrix.
        const QString strResult = result.m_bOwnCopies ? result.m_strText : BlocksText(result.m_blocks, true, false);
        forms.m_strText[0] = forms.m_strText[1] =
            strSteps + (strSteps.isEmpty() ? QString() : QStringLiteral("\n")) + strResult;
        forms.m_strLatex[0] = forms.m_strLatex[1] =
            result.m_strStepsLatex +
            (result.m_bOwnCopies ? result.m_strLatex : BlocksLatex(result.m_blocks, true, false));
        return forms;
    }
    // The first matrix of each step becomes the block's rows, with nSplit from the step. Each
    // further matrix goes beside it, named from m_vecNames, which is indexed one behind the
    // matrices.
    for (const CShownAnalysisStep& step : ShownAnalysisSteps(result.m_steps)) {
        CDisplayBlock block{ DisplayTitle(TrText(step.m_title)), {} };
        for (std::size_t n = 0; n < step.m_vecMatrices.size(); ++n) {
            if (n == 0) {
                block.rows = ShownRows(step.m_vecMatrices[0], &forms.m_bShortened);
                block.nSplit = step.m_nSplit;
            } else {
                block.besides.append(ShownRows(step.m_vecMatrices[n], &forms.m_bShortened));
                block.besideNames.append(QString::fromStdString(step.m_vecNames[n - 1]));
            }
        }
        shown.append(block);
    }
    bool bFactors = false;
    shown.append({ tr("result"), {} });
    shown.append(ShownBlocks(result.m_blocks, true, &bFactors, &forms.m_bShortened));

    forms.m_shown[0] = forms.m_shown[1] = shown;
    // The step text ends with a newline and is followed by an empty line, then the headed result
    // blocks. With no step text, the result blocks stand alone.
    QString strSteps = FromStd(WriteAnalysisStepsText(result.m_steps, EPrecision::Grid));
    if (!strSteps.isEmpty() && !strSteps.endsWith(QLatin1Char('\n')))
        strSteps += QLatin1Char('\n');
    forms.m_strText[0] = forms.m_strText[1] =
        strSteps + (strSteps.isEmpty() ? QString() : QStringLiteral("\n")) + BlocksText(result.m_blocks, true, false);
    forms.m_strLatex[0] = forms.m_strLatex[1] =
        FromStd(WriteAnalysisStepsLatex(result.m_steps, EPrecision::Grid)) + BlocksLatex(result.m_blocks, true, false);
    return forms;
}
