// tessarin-cli's eigen-analysis: charpoly, minpoly, eigen and diagonalize.
// Matrices built as S J S^-1 from a known Jordan form, whose multiplicities,
// minimal polynomial and diagonalisability are known before the tool runs, and
// random integer matrices with irrational and complex eigenvalues; every answer
// is checked by its definition (det(tI - A) at points, m(A) = 0, A v = a v,
// A P = P D) with the core's unbounded arithmetic or, for the texts with √ and
// decimals, in complex doubles. Then the outputs as printed, --steps, --latex,
// --json, scripts and the refusals.
#include <complex>
#include <cstring>
#include <map>
#include <random>

#include "algorithms/unbounded.h"
#include "cli_runner.h"
#include "tests/support/big_matrices.h"

namespace {

using Complex = std::complex<double>;

// Just enough of JSON to take the tool's objects apart, and strict enough that
// a bad escape or a raw control character fails the parse.
struct CJson
{
    // m_str holds a string's decoded value or a number's raw text; no number is converted until
    // Int() or Fraction() reads it.
    enum class EType { Null, Bool, Number, String, Array, Object } m_type = EType::Null;
    bool m_b = false;
    std::string m_str; // a string's value, a number's text
    std::vector<CJson> m_vec;
    std::vector<std::pair<std::string, CJson>> m_members;

    // A linear search in member order, so the first of any duplicate names wins; a missing name
    // adds a non-fatal failure and returns a static Null, so the test keeps going.
    const CJson& operator[](const std::string& strName) const
    {
        for (const auto& member : m_members)
            if (member.first == strName)
                return member.second;
        ADD_FAILURE() << "no member " << strName;
        static const CJson s_null;
        return s_null;
    }
    // at() throws std::out_of_range for an index past the end.
    const CJson& operator[](std::size_t k) const { return m_vec.at(k); }
    bool Has(const std::string& strName) const
    {
        for (const auto& member : m_members)
            if (member.first == strName)
                return true;
        return false;
    }
    // stoi throws when the text is not an integer.
    int Int() const { return std::stoi(m_str); }
};

// A recursive-descent reader over a string it holds by reference, so that string must outlive the
// reader. No whitespace is skipped anywhere: the tool's output is compact, and a blank between
// tokens fails the parse.
class CJsonReader
{
public:
    explicit CJsonReader(const std::string& str) : m_str(str) {}

    // One value and the line's end, or false.
    bool ReadLine(CJson* p)
    {
        // Exactly one value followed by a single '\n' that ends the input: "{}\n" passes, but "{}
        // \n" and "{}\n\n" fail.
        return Value(p) && m_nAt + 1 == m_str.size() && m_str[m_nAt] == '\n';
    }

private:
    bool Value(CJson* p)
    {
        if (m_nAt >= m_str.size())
            return false;
        const char ch = m_str[m_nAt];
        if (ch == '{') {
            p->m_type = CJson::EType::Object;
            ++m_nAt;
            if (Take('}'))
                return true;
            // Members are separated by ','; each name must be a quoted string followed by ':'.
            do {
                std::pair<std::string, CJson> member;
                CJson name;
                if (!String(&name) || !Take(':') || !Value(&member.second))
                    return false;
                member.first = name.m_str;
                p->m_members.push_back(std::move(member));
            } while (Take(','));
            return Take('}');
        }
        if (ch == '[') {
            p->m_type = CJson::EType::Array;
            ++m_nAt;
            if (Take(']'))
                return true;
            do {
                p->m_vec.emplace_back();
                if (!Value(&p->m_vec.back()))
                    return false;
            } while (Take(','));
            return Take(']');
        }
        if (ch == '"')
            return String(p);
        // Literals are matched by prefix; a value starting with 'n' is Null, and anything else
        // matched here is Bool, true only for "true".
        for (const char* psz : { "true", "false", "null" })
            if (m_str.compare(m_nAt, std::strlen(psz), psz) == 0) {
                p->m_type = *psz == 'n' ? CJson::EType::Null : CJson::EType::Bool;
                p->m_b = *psz == 't';
                m_nAt += std::strlen(psz);
                return true;
            }
        // A number is any run of these characters kept as text and not checked further; an empty
        // run fails, so any unexpected character fails the parse.
        const std::size_t nStart = m_nAt;
        while (m_nAt < m_str.size() && std::strchr("-0123456789.eE+", m_str[m_nAt]))
            ++m_nAt;
        p->m_type = CJson::EType::Number;
        p->m_str = m_str.substr(nStart, m_nAt - nStart);
        return m_nAt > nStart;
    }

    bool String(CJson* p)
    {
        p->m_type = CJson::EType::String;
        if (!Take('"'))
            return false;
        while (m_nAt < m_str.size()) {
            const unsigned char ch = static_cast<unsigned char>(m_str[m_nAt++]);
            if (ch == '"')
                return true;
            // A raw control character inside a string fails, as strict JSON requires.
            if (ch < 0x20)
                return false;
            if (ch != '\\') {
                p->m_str += static_cast<char>(ch);
                continue;
            }
            if (m_nAt >= m_str.size())
                return false;
            const char esc = m_str[m_nAt++];
            // pszFrom and pszTo line up by index. esc is checked for non-zero because strchr would
            // find the terminator when esc is '\0'.
            const char* pszFrom = "\"\\/bfnrt";
            const char* pszTo = "\"\\/\b\f\n\r\t";
            if (const char* pszAt = std::strchr(pszFrom, esc); pszAt && esc) {
                p->m_str += pszTo[pszAt - pszFrom];
            } else if (esc == 'u' && m_nAt + 4 <= m_str.size()) {
                const unsigned long nCode = std::stoul(m_str.substr(m_nAt, 4), nullptr, 16);
                if (nCode >= 0x80)
                    return false; // the tool keeps UTF-8 as it is
                p->m_str += static_cast<char>(nCode);
                m_nAt += 4;
            } else {
                return false;
            }
        }
        // Running out of input before the closing quote fails.
        return false;
    }

    bool Take(char ch)
    {
        if (m_nAt < m_str.size() && m_str[m_nAt] == ch) {
            ++m_nAt;
            return true;
        }
        return false;
    }

    const std::string& m_str;
    std::size_t m_nAt = 0;
};

// On a parse failure the test is marked failed but the partly filled value is still returned, so
// later lookups report their own failures.
CJson ParseJson(const std::string& str)
{
    CJson json;
    EXPECT_TRUE(CJsonReader(str).ReadLine(&json)) << "not one JSON value and a line break: " << str;
    return json;
}

mpq_class Fraction(const std::string& str)
{
    // Reads "a/b" or an integer; canonicalize makes "2/4" equal "1/2", so values compare and work
    // as map keys.
    mpq_class q(str);
    q.canonicalize();
    return q;
}

// A printed entry, eigenvalue or decimal, in complex doubles: "-3/2",
// "5/2 + √33/2", "-i√3/2", "2 - 3i", "0.5 + 0.8660254037844386i", "0.5-0.25i".
Complex Value(const std::string& str)
{
    // Parses one term: sign, denominator after the last '/', root after "√", trailing 'i', then
    // the coefficient. For "-3i√3/2": sign -1, then denominator 2, leaving "3i√3"; root √3,
    // leaving "3i"; imaginary, leaving "3"; giving 0 - 2.598i.
    const auto term = [](std::string s) {
        double dSign = 1;
        if (!s.empty() && s[0] == '-') {
            dSign = -1;
            s.erase(0, 1);
        }
        double dDen = 1;
        if (const std::size_t nSlash = s.rfind('/'); nSlash != std::string::npos) {
            dDen = std::stod(s.substr(nSlash + 1));
            s.erase(nSlash);
        }
        // "3√2", "i√3", "3i√3": the coefficient, then the root.
        double dRoot = 1;
        if (const std::size_t nRoot = s.find("√"); nRoot != std::string::npos) {
            // "√" takes several bytes in UTF-8, so strlen gives the width to skip.
            dRoot = std::sqrt(std::stod(s.substr(nRoot + std::strlen("√"))));
            s.erase(nRoot);
        }
        const bool bImaginary = !s.empty() && s.back() == 'i';
        if (bImaginary)
            s.pop_back();
        const double d = dSign * (s.empty() ? 1.0 : std::stod(s)) * dRoot / dDen;
        return bImaginary ? Complex(0, d) : Complex(d, 0);
    };
    // The search starts at position 1 so a leading minus is not taken as the operator. For "5/2 -
    // √33/2" this gives 2.5 - 2.872 = -0.372, the printed decimal.
    for (const char* pszOp : { " + ", " - " })
        if (const std::size_t nAt = str.find(pszOp, 1); nAt != std::string::npos)
            return term(str.substr(0, nAt)) + (pszOp[1] == '-' ? -1.0 : 1.0) * term(str.substr(nAt + 3));
    // A float's complex value is written without blanks, as it is typed: "0.5-0.25i".
    for (std::size_t nAt = 1; nAt < str.size(); ++nAt)
        if ((str[nAt] == '+' || str[nAt] == '-') && str[nAt - 1] != 'e')
            return term(str.substr(0, nAt)) + (str[nAt] == '-' ? -1.0 : 1.0) * term(str.substr(nAt + 1));
    return term(str);
}

// Writes the matrix in the tool's input syntax, blanks between entries and "; " between rows: the
// 2 x 2 identity is "1 0; 0 1".
std::string Literal(const CBigMatrix& m)
{
    std::string str;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            str += FractionText(m.m_elem[i][j].m_q) + (j + 1 < m.m_nCols ? " " : i + 1 < m.m_nRows ? "; " : "");
    return str;
}

// q times the n x n identity.
CBigMatrix Scalar(int n, const mpq_class& q)
{
    CBigMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.m_elem[i][j] = CBigElement::MakeFraction(i == j ? q : mpq_class(0));
    return m;
}

// m is taken by value, so the reduction leaves the caller's matrix as it was; the rank is the
// count of rows that are not all zero.
int RankOf(CBigMatrix m)
{
    m.RowCanonicalReduce();
    int nRank = 0;
    for (int i = 0; i < m.m_nRows; ++i) {
        bool bZero = true;
        for (int j = 0; j < m.m_nCols; ++j)
            bZero = bZero && m.m_elem[i][j].IsZero();
        nRank += !bZero;
    }
    return nRank;
}

// Rows of TAB-separated fractions.
CBigMatrix ParseFractions(const std::string& strText)
{
    CBigMatrix m;
    std::size_t nAt = 0;
    while (nAt < strText.size()) {
        // Each line is one row; the text is expected to end in '\n', as the tool's matrix blocks
        // do.
        const std::size_t nEnd = strText.find('\n', nAt);
        const std::string strRow = strText.substr(nAt, nEnd - nAt);
        int j = 0;
        for (std::size_t nCell = 0;; ++j) {
            const std::size_t nTab = strRow.find('\t', nCell);
            m.m_elem[m.m_nRows][j] = CBigElement::MakeFraction(Fraction(strRow.substr(nCell, nTab - nCell)));
            if (nTab == std::string::npos)
                break;
            nCell = nTab + 1;
        }
        // The column count comes from the last row read.
        m.m_nCols = j + 1;
        ++m.m_nRows;
        nAt = nEnd + 1;
    }
    return m;
}

// p's coefficients (constant first) as JSON gives them.
std::vector<mpq_class> Coefficients(const CJson& json)
{
    // Index k holds the coefficient of x^k: ["-2","-5","1"] is x^2 - 5x - 2.
    std::vector<mpq_class> vec;
    for (const CJson& c : json.m_vec)
        vec.push_back(Fraction(c.m_str));
    return vec;
}

// det(tI - A) at n + 1 points fixes a polynomial of degree n: the characteristic
// polynomial by its definition, with the core's unbounded determinant.
void ExpectCharacteristicPolynomial(const CBigMatrix& a, const std::vector<mpq_class>& vecCoeffs)
{
    const int n = a.m_nRows;
    ASSERT_EQ(static_cast<int>(vecCoeffs.size()), n + 1);
    // The points t = -1 … n-1 are n + 1 distinct values, and two polynomials of degree at most n
    // that agree at all of them are equal. p comes from Horner's rule starting at the leading
    // coefficient, and the determinant is exact.
    for (int t = -1; t < n; ++t) {
        mpq_class p = 0;
        for (auto it = vecCoeffs.rbegin(); it != vecCoeffs.rend(); ++it)
            p = p * t + *it;
        EXPECT_EQ(Scalar(n, t).Subtract(a).Determinant().m_q, p) << "t = " << t;
    }
}

// A random S with determinant 1 (so that S J S^-1 has J's denominators only)
// whose entries stay small.
CBigMatrix Unimodular(std::mt19937& rng, int n)
{
    CBigMatrix s = Scalar(n, 1);
    std::uniform_int_distribution<int> pick(0, n - 1), factor(-2, 2);
    for (int k = 0; k < n + 2; ++k) {
        const int i = pick(rng), j = pick(rng), f = factor(rng);
        if (i == j || f == 0)
            continue;
        for (int c = 0; c < n; ++c)
            s.m_elem[i][c] = CBigElement::MakeFraction(mpq_class(s.m_elem[i][c].m_q + f * s.m_elem[j][c].m_q));
    }
    return s;
}

// What a Jordan form says of each eigenvalue.
struct CKnown
{
    // Sum of the sizes of the value's blocks.
    int nAlgebraic = 0;
    int nGeometric = 0;   // its blocks
    int nLargest = 0;     // its largest block: its power in the minimal polynomial
};

// Matrices S J S^-1 with rational eigenvalues, some repeated, some in Jordan
// blocks of 2 or 3: eigen's multiplicities and eigenvectors, diagonalize's P and
// D or its refusal, charpoly and minpoly, against what J says.
TEST(CliEigenByDefinition, MatricesOfAKnownJordanForm)
{
    // A fixed seed makes the cases repeat from run to run.
    std::mt19937 rng(25);
    const mpq_class pool[] = { -2, -1, 0, 1, 3, mpq_class(1, 2) };
    int nDefective = 0, nDiagonalisable = 0;
    for (int nCase = 0; nCase < 14; ++nCase) {
        // Sizes 2 to 8 in turn, each size twice over the 14 cases.
        const int n = 2 + nCase % 7;
        CBigMatrix j = Scalar(n, 0);
        std::map<mpq_class, CKnown> known;
        for (int nAt = 0; nAt < n;) {
            // One time in three a block of 2 or 3, else a single entry, clipped to the rows left:
            // at n = 5 with 4 rows filled, only 1.
            const int nBlock = std::min(n - nAt, rng() % 3 == 0 ? 2 + static_cast<int>(rng() % 2) : 1);
            // A value may come up again in a later block; that block adds to its geometric
            // multiplicity, not to the size of its largest block.
            const mpq_class& value = pool[rng() % std::size(pool)];
            for (int k = 0; k < nBlock; ++k) {
                j.m_elem[nAt + k][nAt + k] = CBigElement::MakeFraction(value);
                // The 1 above the diagonal inside a block makes it a Jordan block rather than
                // repeated diagonal entries.
                if (k > 0)
                    j.m_elem[nAt + k - 1][nAt + k] = CBigElement::MakeFraction(1);
            }
            CKnown& e = known[value];
            e.nAlgebraic += nBlock;
            e.nGeometric += 1;
            e.nLargest = std::max(e.nLargest, nBlock);
            nAt += nBlock;
        }
        const CBigMatrix s = Unimodular(rng, n);
        // A is similar to J, so it has J's Jordan form.
        const CBigMatrix a = s.Multiply(j).Multiply(s.Inverse());
        bool bDiagonalisable = true;
        int nMinDegree = 0;
        // Diagonalisable exactly when every block has size 1. The minimal polynomial's degree is
        // the sum of each value's largest block: 3 in blocks of 2 and 1, with -1 alone, gives (x -
        // 3)^2 (x + 1), degree 3, not diagonalisable.
        for (const auto& [value, e] : known) {
            bDiagonalisable = bDiagonalisable && e.nLargest == 1;
            nMinDegree += e.nLargest;
        }
        SCOPED_TRACE("'" + Literal(a) + "'");

        const CRun eigen = RunCli({ "--json", "eigen", Literal(a) });
        ASSERT_EQ(eigen.m_nExit, 0) << eigen.m_strErr;
        const CJson r = ParseJson(eigen.m_strOut);
        EXPECT_TRUE(r["exact"].m_b);
        EXPECT_EQ(r["diagonalizable"].m_b, bDiagonalisable);
        ExpectCharacteristicPolynomial(a, Coefficients(r["charpoly"]));
        const CJson& values = r["eigenvalues"];
        // One entry per distinct eigenvalue.
        ASSERT_EQ(values.m_vec.size(), known.size());
        for (const CJson& v : values.m_vec) {
            const mpq_class value = Fraction(v["value"].m_str);
            ASSERT_EQ(known.count(value), 1u) << v["value"].m_str;
            EXPECT_EQ(v["algebraic"].Int(), known[value].nAlgebraic);
            EXPECT_EQ(v["geometric"].Int(), known[value].nGeometric);
            // Basis vectors go in as columns. Full column rank checks that they are independent,
            // and A·B = a·B checks that each is an eigenvector for a.
            CBigMatrix basis(n, static_cast<int>(v["basis"].m_vec.size()));
            for (std::size_t k = 0; k < v["basis"].m_vec.size(); ++k)
                for (int i = 0; i < n; ++i)
                    basis.m_elem[i][k] = CBigElement::MakeFraction(Fraction(v["basis"][k][i].m_str));
            EXPECT_EQ(basis.m_nCols, known[value].nGeometric);
            EXPECT_EQ(RankOf(basis), basis.m_nCols);
            EXPECT_TRUE(SameValues(a.Multiply(basis), basis.ScalarMultiply(CBigElement::MakeFraction(value))));
        }

        const CRun diagonal = RunCli({ "diagonalize", Literal(a) });
        if (bDiagonalisable) {
            ++nDiagonalisable;
            ASSERT_EQ(diagonal.m_nExit, 0) << diagonal.m_strErr;
            // Plain output is "# P\n", P's rows, "\n# D\n", then D's rows: substr(4, …) skips the
            // 4-character header, and nD + 5 skips the 5-character separator.
            const std::size_t nD = diagonal.m_strOut.find("\n# D\n");
            ASSERT_EQ(diagonal.m_strOut.rfind("# P\n", 0), 0u);
            ASSERT_NE(nD, std::string::npos);
            const CBigMatrix p = ParseFractions(diagonal.m_strOut.substr(4, nD - 4));
            const CBigMatrix d = ParseFractions(diagonal.m_strOut.substr(nD + 5));
            // AP = PD with P of full rank means A = P D P^-1.
            EXPECT_TRUE(SameValues(a.Multiply(p), p.Multiply(d)));
            EXPECT_EQ(RankOf(p), n);
            // Every off-diagonal entry of D must be zero, and each eigenvalue must sit on the
            // diagonal as often as its algebraic multiplicity.
            std::map<mpq_class, int> diagonalCount;
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < n; ++c)
                    if (i == c)
                        ++diagonalCount[d.m_elem[i][i].m_q];
                    else
                        EXPECT_TRUE(d.m_elem[i][c].IsZero());
            for (const auto& [value, e] : known)
                EXPECT_EQ(diagonalCount[value], e.nAlgebraic);
        } else {
            ++nDefective;
            // A refusal gives exit 3 and empty stdout; only the start of the message is fixed
            // here, since the eigenvalue it names varies.
            EXPECT_EQ(diagonal.m_nExit, 3);
            EXPECT_EQ(diagonal.m_strOut, "");
            EXPECT_EQ(diagonal.m_strErr.rfind("tessarin-cli: X is not diagonalisable: the eigenvalue ", 0), 0u)
                << diagonal.m_strErr;
        }

        // m(A) = 0, of the degree the Jordan form gives; each factor x - a to
        // the power of a's largest block.
        const CRun minpoly = RunCli({ "--json", "minpoly", Literal(a) });
        ASSERT_EQ(minpoly.m_nExit, 0) << minpoly.m_strErr;
        const CJson m = ParseJson(minpoly.m_strOut);
        const std::vector<mpq_class> vecM = Coefficients(m["minpoly"]);
        ASSERT_EQ(static_cast<int>(vecM.size()), nMinDegree + 1);
        EXPECT_EQ(vecM.back(), 1);
        // Horner's rule with matrices: m ← m·A + c·I, from the leading coefficient down, so the
        // last step adds the constant term.
        CBigMatrix mOfA = Scalar(n, 0);
        for (auto it = vecM.rbegin(); it != vecM.rend(); ++it)
            mOfA = mOfA.Multiply(a).Add(Scalar(n, *it));
        EXPECT_TRUE(IsZeroMatrix(mOfA));
        // The eigenvalues are rational, so each factor is linear; the root -c0/c1 also covers a
        // non-monic factor, e.g. 2x - 1 gives 1/2.
        ASSERT_EQ(m["factors"].m_vec.size(), known.size());
        for (const CJson& f : m["factors"].m_vec) {
            const std::vector<mpq_class> vecF = Coefficients(f["coefficients"]);
            ASSERT_EQ(vecF.size(), 2u);
            const mpq_class root = -vecF[0] / vecF[1];
            EXPECT_EQ(f["multiplicity"].Int(), known[root].nLargest) << f["text"].m_str;
        }
        const CRun charpoly = RunCli({ "--json", "charpoly", Literal(a) });
        const CJson c = ParseJson(charpoly.m_strOut);
        EXPECT_EQ(c["charpoly"].m_vec.size(), r["charpoly"].m_vec.size());
        // charpoly's factor multiplicities must equal the algebraic multiplicities from J.
        for (const CJson& f : c["factors"].m_vec) {
            const std::vector<mpq_class> vecF = Coefficients(f["coefficients"]);
            EXPECT_EQ(f["multiplicity"].Int(), known[-vecF[0] / vecF[1]].nAlgebraic) << f["text"].m_str;
        }
    }
    // The seed must give both kinds of matrix, or one branch above never ran.
    EXPECT_GT(nDefective, 0);
    EXPECT_GT(nDiagonalisable, 0);
}

// Random integer matrices, whose eigenvalues are mostly irrational or complex:
// each printed eigenvalue a root of the characteristic polynomial, each printed
// eigenvector (√, i and decimals read back) with A v = a v to a double's
// accuracy, the multiplicities adding up to n; and the floating-point analysis
// of the same matrix finds the same values.
TEST(CliEigenByDefinition, IrrationalAndComplexEigenvaluesReadBackAsRoots)
{
    std::mt19937 rng(2025);
    std::uniform_int_distribution<int> entry(-9, 9);
    int nQuadratic = 0, nComplex = 0;
    for (int nCase = 0; nCase < 14; ++nCase) {
        const int n = 2 + nCase % 7;
        CBigMatrix a(n, n);
        // Filling a[i][j] and a[j][i] together for j ≤ i covers the whole matrix, the diagonal
        // once.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= i; ++j) {
                a.m_elem[i][j] = CBigElement::MakeFraction(entry(rng));
                // Every third matrix symmetric: real eigenvalues, √ without i.
                a.m_elem[j][i] = nCase % 3 == 0 ? a.m_elem[i][j] : CBigElement::MakeFraction(entry(rng));
            }
        SCOPED_TRACE("'" + Literal(a) + "'");
        const CRun run = RunCli({ "--json", "--full", "eigen", Literal(a) });
        ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
        const CJson r = ParseJson(run.m_strOut);
        const std::vector<mpq_class> vecP = Coefficients(r["charpoly"]);
        ExpectCharacteristicPolynomial(a, vecP);

        int nSum = 0;
        // Starts below any value, so the first eigenvalue always passes the order check.
        Complex previous(-1e300, -1e300); // by the decimals, which are the values sorted
        std::vector<Complex> vecValues;
        for (const CJson& v : r["eigenvalues"].m_vec) {
            const Complex value = Value(v["value"].m_str), decimal = Value(v["decimal"].m_str);
            // The exact text and the decimal must agree to a relative 1e-12.
            EXPECT_LT(std::abs(value - decimal), 1e-12 * std::max(1.0, std::abs(value)));
            nQuadratic += v["value"].m_str.find("√") != std::string::npos;
            nComplex += value.imag() != 0;
            // In order of the real part, then the imaginary part.
            EXPECT_TRUE(decimal.real() > previous.real() ||
                        (decimal.real() == previous.real() && decimal.imag() > previous.imag()));
            previous = decimal;
            vecValues.push_back(value);
            Complex p = 0;
            double dScale = 0;
            // Horner's rule in complex doubles; dScale runs the same recurrence on absolute values
            // and bounds the size of the rounding error, so the tolerance follows the polynomial's
            // scale.
            for (auto it = vecP.rbegin(); it != vecP.rend(); ++it) {
                p = p * value + it->get_d();
                dScale = dScale * std::abs(value) + std::abs(it->get_d());
            }
            EXPECT_LT(std::abs(p), 1e-11 * dScale) << v["value"].m_str;
            nSum += v["algebraic"].Int();
            for (const CJson& vector : v["basis"].m_vec) {
                // dRow is the largest |entry| of all of A, kept across rows; the residual |Av -
                // av| is judged against n·max(dRow, |a|)·‖v‖, all in max norms.
                double dNorm = 0, dError = 0, dRow = 0;
                for (int i = 0; i < n; ++i) {
                    Complex av = 0;
                    for (int j = 0; j < n; ++j) {
                        av += a.m_elem[i][j].m_q.get_d() * Value(vector[j].m_str);
                        dRow = std::max(dRow, std::abs(a.m_elem[i][j].m_q.get_d()));
                    }
                    dError = std::max(dError, std::abs(av - value * Value(vector[i].m_str)));
                    dNorm = std::max(dNorm, std::abs(Value(vector[i].m_str)));
                }
                EXPECT_GT(dNorm, 0);
                EXPECT_LT(dError, 1e-12 * n * std::max(dRow, std::abs(value)) * dNorm) << v["value"].m_str;
            }
        }
        // The algebraic multiplicities must add up to n, the degree of det(tI - A).
        EXPECT_EQ(nSum, n);

        // The same matrix with one float entry: analysed numerically, no polynomial.
        std::string strFloat = Literal(a);
        // Adding ".0" before the first blank makes the first entry a float, e.g. "3 -1; …" becomes
        // "3.0 -1; …", and that sends the tool down its numeric path. n ≥ 2, so a blank exists.
        strFloat.insert(strFloat.find(' '), ".0");
        const CRun numeric = RunCli({ "--json", "--full", "eigen", strFloat });
        ASSERT_EQ(numeric.m_nExit, 0) << numeric.m_strErr;
        const CJson f = ParseJson(numeric.m_strOut);
        EXPECT_FALSE(f["exact"].m_b);
        EXPECT_EQ(f["charpoly"].m_type, CJson::EType::Null);
        EXPECT_FALSE(f["eigenvalues"][0].Has("factor"));
        // A conjugate pair's real parts may differ in a last bit, and so its order.
        ASSERT_EQ(f["eigenvalues"].m_vec.size(), vecValues.size());
        // Each numeric value is matched to the nearest exact one by relative distance, not by
        // position.
        for (const CJson& v : f["eigenvalues"].m_vec) {
            const Complex value = Value(v["decimal"].m_str);
            double dNearest = 1e300;
            for (const Complex& exact : vecValues)
                dNearest = std::min(dNearest, std::abs(value - exact) / std::max(1.0, std::abs(exact)));
            EXPECT_LT(dNearest, 1e-8) << v["decimal"].m_str;
        }
    }
    // The seed must give both quadratic surds and complex values, or those printing paths go
    // untested.
    EXPECT_GT(nQuadratic, 0);
    EXPECT_GT(nComplex, 0);
}

// What the operations print, exactly: the polynomials, values with √ and i,
// floats, the LaTeX forms and --full.
TEST(CliEigen, KnownAnswers)
{
    const struct
    {
        std::vector<std::string> vecArgs;
        const char* pszOut;
    } cases[] = {
        { { "charpoly", "6 -11 6; 1 0 0; 0 1 0" }, "x^3 - 6x^2 + 11x - 6\n" },
        { { "charpoly", "1/2 1; 0 2" }, "x^2 - (5/2)x + 1\n" },
        { { "minpoly", "2 1 0; 0 2 0; 0 0 2" }, "x^2 - 4x + 4\n" },
        { { "minpoly", "3 0; 0 3" }, "x - 3\n" },
        { { "minpoly", "0 1; 0 0" }, "x^2\n" },
        { { "eigen", "1 2; 3 4" },
          "# eigenvalue 5/2 - √33/2 ≈ -0.3722813232690143, algebraic multiplicity 1, geometric multiplicity 1\n"
          "-1/2 - √33/6\n1\n\n"
          "# eigenvalue 5/2 + √33/2 ≈ 5.372281323269014, algebraic multiplicity 1, geometric multiplicity 1\n"
          "-1/2 + √33/6\n1\n" },
        { { "eigen", "0 -1; 1 0" },
          "# eigenvalue -i, algebraic multiplicity 1, geometric multiplicity 1\n-i\n1\n\n"
          "# eigenvalue i, algebraic multiplicity 1, geometric multiplicity 1\ni\n1\n" },
        { { "eigen", "2 0 0; 0 2 0; 0 0 2" },
          "# eigenvalue 2, algebraic multiplicity 3, geometric multiplicity 3\n1\t0\t0\n0\t1\t0\n0\t0\t1\n" },
        { { "eigen", "3 1; 0 3" }, "# eigenvalue 3, algebraic multiplicity 2, geometric multiplicity 1\n1\n0\n" },
        { { "diagonalize", "2 1; 1 2" }, "# P\n-1\t1\n1\t1\n\n# D\n1\t0\n0\t3\n" },
        { { "diagonalize", "7" }, "# P\n1\n\n# D\n7\n" },
        // A float matrix, numerically.
        { { "eigen", "2.0 0; 0 3" },
          "# eigenvalue 2.0, algebraic multiplicity 1, geometric multiplicity 1\n1.0\n0.0\n\n"
          "# eigenvalue 3.0, algebraic multiplicity 1, geometric multiplicity 1\n0.0\n1.0\n" },
        // A root of a cubic: named by its factor, with every digit in the title, six
        // significant digits in the vectors but with --full.
        { { "eigen", "0 0 2; 1 0 0; 0 1 0" },
          "# eigenvalue a root of x^3 - 2 ≈ -0.6299605249474366 - 1.0911236359717214i, algebraic multiplicity 1, "
          "geometric multiplicity 1\n-0.793701 + 1.37473i\n-0.629961 - 1.09112i\n1\n\n"
          "# eigenvalue a root of x^3 - 2 ≈ -0.6299605249474366 + 1.0911236359717214i, algebraic multiplicity 1, "
          "geometric multiplicity 1\n-0.793701 - 1.37473i\n-0.629961 + 1.09112i\n1\n\n"
          "# eigenvalue a root of x^3 - 2 ≈ 1.2599210498948732, algebraic multiplicity 1, geometric multiplicity 1\n"
          "1.5874\n1.25992\n1\n" },
        { { "--full", "diagonalize", "0 0 2; 1 0 0; 0 1 0" },
          "# P\n-0.7937005259840998 + 1.3747296369986026i\t-0.7937005259840998 - 1.3747296369986026i\t"
          "1.5874010519681996\n-0.6299605249474366 - 1.0911236359717214i\t-0.6299605249474366 + "
          "1.0911236359717214i\t1.2599210498948732\n1\t1\t1\n\n"
          "# D\n-0.6299605249474366 - 1.0911236359717214i\t0\t0\n0\t-0.6299605249474366 + 1.0911236359717214i\t0\n"
          "0\t0\t1.2599210498948732\n" },
        { { "--latex", "charpoly", "1/2 1; 0 2" }, "x^{2} - \\tfrac{5}{2}x + 1\n" },
        { { "--latex", "minpoly", "2 1; 0 2" }, "x^{2} - 4x + 4\n" },
        { { "--latex", "eigen", "0 -1; 1 0" },
          "\\begin{align*}\n&\\lambda = -i:\\quad \\begin{bmatrix} -i \\\\ 1 \\end{bmatrix}\\\\\n"
          "&\\lambda = i:\\quad \\begin{bmatrix} i \\\\ 1 \\end{bmatrix}\n\\end{align*}\n" },
        { { "--latex", "diagonalize", "2 0; 0 1/2" },
          "\\begin{align*}\n&P = \\begin{bmatrix} 0 & 1 \\\\ 1 & 0 \\end{bmatrix},\\quad D = \\begin{bmatrix} "
          "\\frac{1}{2} & 0 \\\\ 0 & 2 \\end{bmatrix},\\quad A = P D P^{-1}\n\\end{align*}\n" },
    };
    for (const auto& c : cases) {
        // The trace names the operation and the matrix, the last two arguments.
        SCOPED_TRACE(c.vecArgs[c.vecArgs.size() - 2] + " " + c.vecArgs.back());
        EXPECT_CLI_OK(RunCli(c.vecArgs), c.pszOut);
    }
}

// --steps: xI - A, the determinant and its factors; the reductions for eigen
// and diagonalize; then the result as printed without --steps. A matrix that
// is not diagonalisable ends after its steps with exit 3.
TEST(CliEigen, StepsComeBeforeTheResult)
{
    for (const std::vector<std::string>& vecArgs : std::vector<std::vector<std::string>>{
             { "charpoly", "1 2; 3 4" }, { "minpoly", "2 1 0; 0 2 0; 0 0 2" }, { "eigen", "2 1 0; 1 2 1; 0 1 2" },
             { "eigen", "0 0 2; 1 0 0; 0 1 0" }, { "diagonalize", "1 2; 3 4" } }) {
        SCOPED_TRACE(vecArgs[0] + " " + vecArgs[1]);
        // Each operation runs plain first, for the tail that --steps output must end in.
        const CRun plain = RunCli(vecArgs);
        ASSERT_EQ(plain.m_nExit, 0) << plain.m_strErr;
        std::vector<std::string> vecSteps = vecArgs;
        vecSteps.insert(vecSteps.begin(), "--steps");
        const CRun steps = RunCli(vecSteps);
        ASSERT_EQ(steps.m_nExit, 0) << steps.m_strErr;
        EXPECT_EQ(steps.m_strErr, "");
        const std::string strTail = StepsTail(plain.m_strOut);
        ASSERT_GT(steps.m_strOut.size(), strTail.size());
        EXPECT_EQ(steps.m_strOut.substr(steps.m_strOut.size() - strTail.size()), strTail);
        EXPECT_EQ(steps.m_strOut.rfind("# xI - A\n", 0), 0u);
        EXPECT_NE(steps.m_strOut.find("\n# factors over the rationals: "), std::string::npos);
        // The polynomials need no eigenvectors.
        const bool bReductions = vecArgs[0] == "eigen" || vecArgs[0] == "diagonalize";
        EXPECT_EQ(steps.m_strOut.find("\n# start: A - aI\n") != std::string::npos, bReductions);

        // The JSON's steps are what --steps prints before the result.
        vecSteps.insert(vecSteps.begin(), "--json");
        const CJson json = ParseJson(RunCli(vecSteps).m_strOut);
        // The JSON "steps" member is the --steps text with the result tail cut off.
        EXPECT_EQ(json["steps"].m_str, steps.m_strOut.substr(0, steps.m_strOut.size() - strTail.size()));

        // "--json" at the front becomes "--latex", and "--steps" is kept.
        vecSteps[0] = "--latex";
        const CRun latex = RunCli(vecSteps);
        EXPECT_EQ(latex.m_nExit, 0);
        EXPECT_EQ(latex.m_strOut.rfind("\\begin{align*}\n&xI - A = ", 0), 0u) << latex.m_strOut;
        const std::string strEnd = "\\end{align*}\n";
        EXPECT_EQ(latex.m_strOut.substr(latex.m_strOut.size() - strEnd.size()), strEnd);
    }

    // The minimal polynomial's factors, with the constant that makes the product
    // equal it when the factors are not monic.
    EXPECT_NE(RunCli({ "--steps", "minpoly", "2 1 0; 0 2 0; 0 0 5" })
                  .m_strOut.find("\n# m(x) = (x - 5)(x - 2)^2: each factor of det(xI - A) to the least power with "
                                 "m(A) = 0\n\n# result\nx^3 - 9x^2 + 24x - 20\n"),
              std::string::npos);
    // Equal eigenvalues 1/2 give the factor 2x - 1, so the constant 1/2 in front makes the product
    // monic.
    EXPECT_NE(RunCli({ "--steps", "--latex", "minpoly", "1/2 0; 0 1/2" })
                  .m_strOut.find("\\begin{align*}\n&m(x) = (\\tfrac{1}{2})(2x - 1) = x - \\tfrac{1}{2}\n\\end{align*}\n"),
              std::string::npos);

    // Even when refused, the steps are printed and end with the one eigenvector "1\n0\n" before
    // exit 3.
    const CRun defective = RunCli({ "--steps", "diagonalize", "3 1; 0 3" });
    EXPECT_EQ(defective.m_nExit, 3);
    EXPECT_EQ(defective.m_strOut.rfind("# xI - A\n", 0), 0u);
    EXPECT_EQ(defective.m_strOut.substr(defective.m_strOut.size() - 5), "\n1\n0\n");
    EXPECT_EQ(defective.m_strErr, "tessarin-cli: X is not diagonalisable: the eigenvalue 3 has algebraic multiplicity 2 "
                                  "but only 1 independent eigenvector\n");
}

// --json: one object on one line, UTF-8 kept, the members the manual page names.
TEST(CliEigen, JsonObjects)
{
    const struct
    {
        std::vector<std::string> vecArgs;
        int nExit;
        const char* pszOut;
    } cases[] = {
        { { "charpoly", "1/2 0; 0 3" }, 0,
          "{\"operation\":\"charpoly\",\"charpoly\":[\"3/2\",\"-7/2\",\"1\"],\"text\":\"x^2 - (7/2)x + 3/2\","
          "\"factors\":[{\"coefficients\":[\"-3\",\"1\"],\"text\":\"x - 3\",\"multiplicity\":1},"
          "{\"coefficients\":[\"-1\",\"2\"],\"text\":\"2x - 1\",\"multiplicity\":1}]}\n" },
        { { "minpoly", "2 1; 0 2" }, 0,
          "{\"operation\":\"minpoly\",\"minpoly\":[\"4\",\"-4\",\"1\"],\"text\":\"x^2 - 4x + 4\","
          "\"factors\":[{\"coefficients\":[\"-2\",\"1\"],\"text\":\"x - 2\",\"multiplicity\":2}]}\n" },
        { { "eigen", "1 2; 3 4" }, 0,
          "{\"operation\":\"eigen\",\"exact\":true,\"charpoly\":[\"-2\",\"-5\",\"1\"],\"diagonalizable\":true,"
          "\"eigenvalues\":[{\"value\":\"5/2 - √33/2\",\"decimal\":\"-0.3722813232690143\",\"factor\":\"x^2 - 5x - 2\","
          "\"algebraic\":1,\"geometric\":1,\"basis\":[[\"-1/2 - √33/6\",\"1\"]]},{\"value\":\"5/2 + √33/2\","
          "\"decimal\":\"5.372281323269014\",\"factor\":\"x^2 - 5x - 2\",\"algebraic\":1,\"geometric\":1,"
          "\"basis\":[[\"-1/2 + √33/6\",\"1\"]]}]}\n" },
        { { "eigen", "2.0 0; 0 2" }, 0,
          "{\"operation\":\"eigen\",\"exact\":false,\"charpoly\":null,\"diagonalizable\":true,\"eigenvalues\":"
          "[{\"value\":\"2.0\",\"decimal\":\"2.0\",\"algebraic\":2,\"geometric\":2,\"basis\":[[\"1.0\",\"0.0\"],[\"0.0\",\"1.0\"]]}]}\n" },
        { { "diagonalize", "2 1; 1 2" }, 0,
          "{\"operation\":\"diagonalize\",\"exact\":true,\"diagonalizable\":true,\"P\":\"-1\\t1\\n1\\t1\\n\","
          "\"D\":\"1\\t0\\n0\\t3\\n\"}\n" },
        { { "diagonalize", "3 1; 0 3" }, 3,
          "{\"operation\":\"diagonalize\",\"exact\":true,\"diagonalizable\":false,\"message\":\"X is not "
          "diagonalisable: the eigenvalue 3 has algebraic multiplicity 2 but only 1 independent eigenvector\"}\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0] + " " + c.vecArgs[1]);
        std::vector<std::string> vecArgs = c.vecArgs;
        vecArgs.insert(vecArgs.begin(), "--json");
        const CRun run = RunCli(vecArgs);
        EXPECT_EQ(run.m_nExit, c.nExit);
        EXPECT_EQ(run.m_strOut, c.pszOut);
        // Each expected output, refusals included, must also parse as one JSON line.
        ParseJson(run.m_strOut);
    }
}

// In a script, a polynomial or a JSON object is one line; eigen's blocks stand
// apart; a matrix that is not diagonalisable fails its line.
TEST_F(CCliTest, EigenLinesInAScript)
{
    // With --keep-going the script goes on past the failing diagonalize line; that line prints
    // nothing to stdout, and its failure sets the exit to 3.
    WriteBytes(Path("s.txt"), "charpoly '1 2; 3 4'\nminpoly 5\n--json minpoly 5\neigen 4\ndiagonalize '0 1; 0 0'\n"
                              "charpoly 2\n");
    const CRun run = RunCli({ "--keep-going", "-f", Path("s.txt") });
    EXPECT_EQ(run.m_nExit, 3);
    EXPECT_EQ(run.m_strOut, "x^2 - 5x - 2\nx - 5\n{\"operation\":\"minpoly\",\"minpoly\":[\"-5\",\"1\"],\"text\":\"x - 5\","
                            "\"factors\":[{\"coefficients\":[\"-5\",\"1\"],\"text\":\"x - 5\",\"multiplicity\":1}]}\n"
                            "\n# eigenvalue 4, algebraic multiplicity 1, geometric multiplicity 1\n1\n\nx - 2\n");
    EXPECT_EQ(run.m_strErr, "tessarin-cli: line 5: X is not diagonalisable: the eigenvalue 0 has algebraic "
                            "multiplicity 2 but only 1 independent eigenvector\n");
}

TEST(CliEigenErrors, RefusedWithTheReason)
{
    const struct
    {
        std::vector<std::string> vecArgs;
        std::string strErr;
    } cases[] = {
        { { "eigen", "1 2 3" }, "eigen needs a square matrix; this one is 1 x 3" },
        { { "charpoly", "1; 2" }, "charpoly needs a square matrix; this one is 2 x 1" },
        { { "charpoly", "1 0.5; 0 1" },
          "charpoly needs a matrix of fractions: entry (1, 2) of X is 0.5, floating point; eigen gives the eigenvalues "
          "of a floating-point matrix, and fraction turns integral floats into fractions" },
        { { "minpoly", "1,1" },
          "minpoly needs a matrix of fractions: entry (1, 1) of X is 1.0+1.0i, floating point; eigen gives the "
          "eigenvalues of a floating-point matrix, and fraction turns integral floats into fractions" },
        { { "--steps", "diagonalize", "1 2; 3 4.0" },
          "--steps needs a matrix of fractions: entry (2, 2) of X is 4.0, floating point; its eigenvalues are found in "
          "floating point, without steps, and fraction turns integral floats into fractions" },
        { { "--latex", "--json", "eigen", "1" }, "--json and --latex go together with --steps only (the steps as LaTeX)" },
        { { "eigen", "1", "--into", "A", "-w", "b.mtx" },
          "--into does not go with eigen: it gives a block for each eigenvalue" },
        { { "diagonalize", "1", "--into", "A", "-w", "b.mtx" },
          "--into does not go with diagonalize: it gives two matrices, P and D" },
        { { "charpoly", "1", "--into", "A", "-w", "b.mtx" },
          "--into does not go with charpoly: a polynomial is not a matrix" },
        { { "--unbounded", "minpoly", "1" },
          "--unbounded is not needed with minpoly: it works with fractions of any size already" },
        { { "--whole", "eigen", "1" }, "--whole goes with --unbounded, power and solve only" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0] + " " + c.vecArgs[1]);
        const CRun run = RunCli(c.vecArgs);
        // Refusals exit 2 with nothing on stdout and one prefixed line on stderr.
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "tessarin-cli: " + c.strErr + "\n");
    }
    // An inf or nan leaves nothing to decide eigenvalues by.
    for (const char* pszOp : { "eigen", "diagonalize" }) {
        // "-" reads the matrix from standard input, which carries the nan here.
        const CRun run = RunCli({ pszOp, "-" }, "1 2\n3 nan\n");
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strErr, std::string("tessarin-cli: ") + pszOp + " needs finite entries: entry (2, 2) of X is nan\n");
    }
}

} // namespace
