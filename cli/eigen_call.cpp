/*
 * Runs the four eigen operations (charpoly, minpoly, eigen, diagonalize) on an analysis call's
 * first operand and builds what they print. RunEigen makes a CEigenRun. Its Run checks the matrix,
 * runs the polynomial or the full eigen analysis (collecting steps only for --steps), then hands
 * off to one printer per operation. Each printer writes JSON, steps followed by the result, or the
 * bare result, as text or LaTeX, into m_result. A matrix diagonalize cannot diagonalise ends with
 * kExitSingular and a note.
 */
#include "cli/eigen_call.h"

#include <cstddef>
#include <vector>

#include "analysis/eigen.h"
#include "analysis/subspaces.h"
#include "cli/bad_input.h"
#include "cli/cli_app.h"
#include "exchange/analysis_text.h"
#include "exchange/eigen_text.h"
#include "exchange/exchange_formats.h"
#include "numbers/big_element.h"

namespace {

// The names IsEigenOperation accepts. Run tests only the first three; any other name it is given
// goes to Diagonalize.
const char* const kOperations[] = { "charpoly", "minpoly", "eigen", "diagonalize" };

// Takes 1-based positions and subtracts one to index m_elem, so NeedFractions passes its 0-based
// loop indices plus one.
std::string Entry(const CMatrix& m, int nRow, int nCol)
{
    return "entry (" + std::to_string(nRow) + ", " + std::to_string(nCol) + ") of X is " +
           ElementText(m.m_elem[nRow - 1][nCol - 1]);
}

void NeedSquare(const std::string& strOp, const CMatrix& m)
{
    // Example: a 2 x 3 operand to eigen gives "eigen needs a square matrix; this one is 2 x 3".
    if (!m.IsSquare())
        throw CBadInput(strOp + " needs a square matrix; this one is " + std::to_string(m.m_nRows) + " x " +
                        std::to_string(m.m_nCols));
}

// A float matrix is analysed in floating point, where an inf or nan leaves
// nothing to decide eigenvalues by.
void NeedFinite(const std::string& strOp, const CMatrix& m)
{
    int nRow = 0, nCol = 0;
    if (FindNonFinite(m, &nRow, &nCol))
        throw CBadInput(strOp + " needs finite entries: " + Entry(m, nRow, nCol));
}

// The polynomials and the steps come from the exact analysis only.
void NeedFractions(const std::string& strWhat, const CMatrix& m, const char* pszInstead)
{
    // Stops at the first floating-point entry in row order and names it. pszInstead suggests what
    // to do instead.
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (m.m_elem[i][j].m_kind == kindFloat)
                throw CBadInput(strWhat + " needs a matrix of fractions: " + Entry(m, i + 1, j + 1) +
                                ", floating point; " + pszInstead +
                                ", and fraction turns integral floats into fractions");
}

using CCoeffs = std::vector<mpq_class>;

// p / f into *pQuotient when f divides p.
bool DivideExactly(const CCoeffs& p, const CCoeffs& f, CCoeffs* pQuotient)
{
    // Coefficients run from the constant term up, so back() is the leading one. A shorter p has
    // lower degree and is reported as not divisible.
    if (p.size() < f.size())
        return false;
    CCoeffs r = p, q(p.size() - f.size() + 1);
    // Long division from the highest quotient term down; each step cancels r's coefficient of
    // degree k + deg f. Example: p = x^2 - 1 is {-1,0,1} and f = x - 1 is {-1,1}. At k=1, q[1]=1
    // and r becomes {-1,1,0}; at k=0, q[0]=1 and r becomes {0,0,0}. The quotient is {1,1}, that is
    // x + 1.
    for (std::size_t k = q.size(); k-- > 0;) {
        q[k] = r[k + f.size() - 1] / f.back();
        for (std::size_t i = 0; i < f.size(); ++i)
            r[k + i] -= q[k] * f[i];
    }
    // Only r's coefficients below deg f can remain nonzero. On false, *pQuotient is left
    // untouched.
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (sgn(r[i]) != 0)
            return false;
    *pQuotient = std::move(q);
    return true;
}

// How often each irreducible factor of the characteristic polynomial divides p.
std::vector<int> Multiplicities(const CPolynomial& p, const std::vector<CPolynomial>& factors)
{
    std::vector<int> vec;
    for (const CPolynomial& f : factors) {
        int n = 0;
        CCoeffs rest = p.m_vecCoeffs, quotient;
        // Each quotient becomes the next dividend, so n ends as the factor's exponent in p, or 0
        // if it does not divide p.
        while (DivideExactly(rest, f.m_vecCoeffs, &quotient)) {
            rest = std::move(quotient);
            ++n;
        }
        vec.push_back(n);
    }
    return vec;
}

// p as the product of the factors to their powers, "(x - 1)(x - 2)^2". The
// factors have integer coefficients: where their leading coefficients do not
// multiply to p's, the constant between goes in front, so that the text equals p.
std::string Factored(const CPolynomial& p, const std::vector<CPolynomial>& factors, const std::vector<int>& vecPowers,
                     bool bLatex)
{
    std::string str;
    // Accumulates the product of the printed factors' leading coefficients, each raised to its
    // power.
    mpq_class lead = 1;
    for (std::size_t k = 0; k < factors.size(); ++k) {
        // Factors with power 0 are left out. For minpoly, these are the factors that do not divide
        // it.
        if (vecPowers[k] == 0)
            continue;
        const std::string strPower = std::to_string(vecPowers[k]);
        str += "(" + (bLatex ? PolynomialLatex(factors[k]) : PolynomialText(factors[k])) + ")" +
               (vecPowers[k] == 1 ? "" : bLatex ? "^{" + strPower + "}" : "^" + strPower);
        for (int e = 0; e < vecPowers[k]; ++e)
            lead *= factors[k].m_vecCoeffs.back();
    }
    // Example: p = 2x^2 - 2 with factors x - 1 and x + 1, each to the power 1. Then lead is 1 and
    // constant is 2, so the constant polynomial 2 is printed in parentheses before the two
    // factors.
    const mpq_class constant = p.m_vecCoeffs.back() / lead;
    if (constant == 1)
        return str;
    CPolynomial c;
    c.m_vecCoeffs.push_back(constant);
    return "(" + (bLatex ? PolynomialLatex(c) : PolynomialText(c)) + ")" + str;
}

// A JSON array of strings, with no spaces.
std::string JsonTexts(const std::vector<std::string>& vec)
{
    std::string str = "[";
    for (std::size_t k = 0; k < vec.size(); ++k)
        str += (k ? "," : "") + JsonString(vec[k]);
    return str + "]";
}

// Coefficients stay in stored order, constant first, as fraction strings rather than JSON numbers.
std::string JsonCoefficients(const CPolynomial& p)
{
    std::vector<std::string> vec;
    for (const mpq_class& c : p.m_vecCoeffs)
        vec.push_back(FractionText(c));
    return JsonTexts(vec);
}

// [{"coefficients":[...],"text":"x - 1","multiplicity":2},...]
std::string JsonFactors(const std::vector<CPolynomial>& factors, const std::vector<int>& vecPowers)
{
    std::string str = "[";
    for (std::size_t k = 0; k < factors.size(); ++k)
        str += std::string(k ? "," : "") + "{\"coefficients\":" + JsonCoefficients(factors[k]) +
               ",\"text\":" + JsonString(PolynomialText(factors[k])) +
               ",\"multiplicity\":" + std::to_string(vecPowers[k]) + "}";
    return str + "]";
}

// The "factor" member appears only when m_nFactor is non-negative. "basis" is an array of vectors,
// each an array of texts.
std::string JsonEigenvalues(const CEigenAnalysis& r, bool bFull)
{
    std::string str = "[";
    for (std::size_t k = 0; k < r.m_vecValues.size(); ++k) {
        const CEigenvalue& e = r.m_vecValues[k];
        str += std::string(k ? "," : "") + "{\"value\":" + JsonString(AlgebraicText(e.m_value, bFull)) +
               ",\"decimal\":" + JsonString(DecimalText(e.m_value, true));
        if (e.m_nFactor >= 0)
            str += ",\"factor\":" + JsonString(PolynomialText(r.m_vecFactors[e.m_nFactor]));
        str += ",\"algebraic\":" + std::to_string(e.m_nAlgebraic) +
               ",\"geometric\":" + std::to_string(e.m_nGeometric) + ",\"basis\":[";
        for (std::size_t v = 0; v < e.m_vecBasis.size(); ++v) {
            std::vector<std::string> vecEntries;
            for (const CAlgebraicNumber& x : e.m_vecBasis[v])
                vecEntries.push_back(AlgebraicText(x, bFull));
            str += (v ? "," : "") + JsonTexts(vecEntries);
        }
        str += "]}";
    }
    return str + "]";
}

// One call's analysis and what it prints.
class CEigenRun
{
public:
    // Keeps a reference, so the call must outlive the run.
    explicit CEigenRun(const CAnalysisCall& call) : m_call(call) {}

    CAnalysisResult Run();

private:
    void Charpoly();
    void Minpoly();
    void Eigen();
    void Diagonalize();

    // The steps as text or LaTeX; without the reductions of A - aI, the
    // polynomial's part only.
    std::string Steps(bool bReductions) const
    {
        // Works on a copy because the method is const; clearing the factors leaves m_steps whole
        // for the next call.
        CEigenSteps steps = m_steps;
        if (!bReductions)
            steps.m_vecFactors.clear();
        return m_call.m_bLatex ? WriteEigenStepsLatex(m_r, steps) : WriteEigenStepsText(m_r, steps);
    }
    // The JSON object's opening, and its end with the steps when asked: what
    // --steps prints before the result.
    std::string JsonStart() const { return "{\"operation\":" + JsonString(m_call.m_strOp); }
    std::string JsonEnd(const std::string& strSteps) const
    {
        // Without --steps, this only closes the object and adds the final newline.
        return (m_call.m_bSteps ? ",\"steps\":" + JsonString(strSteps) : std::string()) + "}\n";
    }
    // Steps are built only when --steps is set.
    std::string JsonEnd(bool bReductions) const { return JsonEnd(m_call.m_bSteps ? Steps(bReductions) : std::string()); }

    const CAnalysisCall& m_call;
    CEigenSteps m_steps;
    CEigenAnalysis m_r;
    CAnalysisResult m_result;
};

CAnalysisResult CEigenRun::Run()
{
    const std::string& op = m_call.m_strOp;
    const CMatrix& a = m_call.m_vecOperands[0];
    // The order of checks decides the message. A float matrix given to charpoly or minpoly gets
    // the fractions message before any finite-entries message. The --steps fraction check comes
    // last.
    NeedSquare(op, a);
    if (op == "charpoly" || op == "minpoly")
        NeedFractions(op, a, "eigen gives the eigenvalues of a floating-point matrix");
    NeedFinite(op, a);
    if (m_call.m_bSteps)
        NeedFractions("--steps", a, "its eigenvalues are found in floating point, without steps");
    // A null pointer means the analysis records no steps.
    CEigenSteps* pSteps = m_call.m_bSteps ? &m_steps : nullptr;
    // charpoly and minpoly need only the polynomials; eigen and diagonalize run the full analysis.
    m_r = op == "charpoly" || op == "minpoly" ? AnalysePolynomials(a, pSteps) : AnalyseEigen(a, pSteps);
    if (op == "charpoly")
        Charpoly();
    else if (op == "minpoly")
        Minpoly();
    else if (op == "eigen")
        Eigen();
    else
        Diagonalize();
    // A JSON object counts as a single value, so a script puts no empty line between two of them.
    m_result.m_bValue = m_result.m_bValue || m_call.m_bJson;
    return m_result;
}

void CEigenRun::Charpoly()
{
    std::string& out = m_result.m_strOut;
    if (m_call.m_bJson) {
        // The factors carry their multiplicities in the characteristic polynomial.
        out = JsonStart() + ",\"charpoly\":" + JsonCoefficients(m_r.m_charpoly) +
              ",\"text\":" + JsonString(PolynomialText(m_r.m_charpoly)) +
              ",\"factors\":" + JsonFactors(m_r.m_vecFactors, m_r.m_vecMultiplicities) + JsonEnd(false);
    } else if (m_call.m_bSteps) {
        // The steps end in the polynomial and its factors.
        out = Steps(false) + (m_call.m_bLatex ? "" : "\n# result\n" + WriteCharpolyText(m_r));
    } else {
        // Only the bare polynomial is a single value; steps make it a block.
        out = m_call.m_bLatex ? WriteCharpolyLatex(m_r) : WriteCharpolyText(m_r);
        m_result.m_bValue = true;
    }
}

void CEigenRun::Minpoly()
{
    const CPolynomial& m = m_r.m_minpoly;
    // Powers come from dividing the minimal polynomial by each characteristic factor. Example: for
    // the 2 x 2 identity, the factor x - 1 gets power 1 here, though it is squared in det(xI - A).
    const std::vector<int> vecPowers = Multiplicities(m, m_r.m_vecFactors);
    // The text's steps end in the factors' powers; in LaTeX they are the result's line.
    const std::string strSteps =
        !m_call.m_bSteps ? std::string()
        : m_call.m_bLatex
            ? Steps(false)
            : Steps(false) + "\n# m(x) = " + Factored(m, m_r.m_vecFactors, vecPowers, false) +
                  ": each factor of det(xI - A) to the least power with m(A) = 0\n";
    std::string& out = m_result.m_strOut;
    if (m_call.m_bJson) {
        out = JsonStart() + ",\"minpoly\":" + JsonCoefficients(m) + ",\"text\":" + JsonString(PolynomialText(m)) +
              ",\"factors\":" + JsonFactors(m_r.m_vecFactors, vecPowers) + JsonEnd(strSteps);
    } else if (m_call.m_bSteps && m_call.m_bLatex) {
        // LaTeX with steps puts the factored and expanded forms in one align block after the
        // steps.
        out = strSteps + "\\begin{align*}\n&m(x) = " + Factored(m, m_r.m_vecFactors, vecPowers, true) + " = " +
              PolynomialLatex(m) + "\n\\end{align*}\n";
    } else if (m_call.m_bSteps) {
        out = strSteps + "\n# result\n" + PolynomialText(m) + "\n";
    } else {
        out = (m_call.m_bLatex ? PolynomialLatex(m) : PolynomialText(m)) + "\n";
        m_result.m_bValue = true;
    }
}

void CEigenRun::Eigen()
{
    const bool bFull = m_call.m_bFull;
    std::string& out = m_result.m_strOut;
    if (m_call.m_bJson) {
        // The characteristic polynomial is null when the analysis was not exact.
        out = JsonStart() + ",\"exact\":" + (m_r.m_bExact ? "true" : "false") +
              ",\"charpoly\":" + (m_r.m_bExact ? JsonCoefficients(m_r.m_charpoly) : "null") +
              ",\"diagonalizable\":" + (m_r.m_bDiagonalizable ? "true" : "false") +
              ",\"eigenvalues\":" + JsonEigenvalues(m_r, bFull) + JsonEnd(true);
        return;
    }
    // As text, a blank line separates the steps from the result. In LaTeX they are joined
    // directly.
    const std::string strResult = m_call.m_bLatex ? WriteEigenLatex(m_r, bFull) : WriteEigenText(m_r, bFull);
    // The eigenvalues' blocks carry their own titles.
    out = m_call.m_bSteps ? Steps(true) + (m_call.m_bLatex ? "" : "\n") + strResult : strResult;
}

void CEigenRun::Diagonalize()
{
    const bool bFull = m_call.m_bFull;
    std::string& out = m_result.m_strOut;
    const std::string strJson = JsonStart() + ",\"exact\":" + (m_r.m_bExact ? "true" : "false") +
                                ",\"diagonalizable\":" + (m_r.m_bDiagonalizable ? "true" : "false");
    // Prints only the JSON or the steps, or nothing. The reason goes to the notes and the exit
    // status is kExitSingular.
    if (!m_r.m_bDiagonalizable) {
        const std::string strWhy = "X is not diagonalisable: " + NotDiagonalisableReason(m_r);
        out = m_call.m_bJson    ? strJson + ",\"message\":" + JsonString(strWhy) + JsonEnd(true)
              : m_call.m_bSteps ? Steps(true)
                                : std::string();
        m_result.m_vecNotes.push_back(strWhy);
        m_result.m_nExit = kExitSingular;
        return;
    }
    if (m_call.m_bJson) {
        // The blocks "# P" and "# D", each a member.
        const std::string strText = WriteDiagonalText(m_r, bFull);
        // Offsets 4 and 5 are the lengths of "# P\n" and "\n# D\n". P is the text between these
        // headers and D is the text after the second.
        const std::size_t nD = strText.find("\n# D\n");
        out = strJson + ",\"P\":" + JsonString(strText.substr(4, nD - 4)) +
              ",\"D\":" + JsonString(strText.substr(nD + 5)) + JsonEnd(true);
        return;
    }
    const std::string strResult = m_call.m_bLatex ? WriteDiagonalLatex(m_r, bFull) : WriteDiagonalText(m_r, bFull);
    out = m_call.m_bSteps ? Steps(true) + (m_call.m_bLatex ? "" : "\n") + strResult : strResult;
}

} // namespace

// A linear scan of the four names in kOperations.
bool IsEigenOperation(const std::string& strOp)
{
    for (const char* psz : kOperations)
        if (strOp == psz)
            return true;
    return false;
}

// Each call gets a fresh run, so no state carries over between calls.
CAnalysisResult RunEigen(const CAnalysisCall& call)
{
    return CEigenRun(call).Run();
}
