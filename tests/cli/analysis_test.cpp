// tessarin-cli's analysis: rank, trace, power, nullspace, colspace, rowspace,
// solve and lu. Fixed systems with one, none and infinitely many solutions;
// random exact matrices whose results are checked by their definitions with the
// core's unbounded arithmetic (never by the analysis code itself); floats
// against known answers; --into, --steps, --json and the refusals.
#include <map>
#include <random>

#include "algorithms/unbounded.h"
#include "cli_runner.h"
#include "matrix/string_table.h"
#include "tests/support/big_matrices.h"

namespace {

// A printed exact matrix: rows of TAB-separated fractions, after a line
// "(1/d) *" when the tool factored one out.
CBigMatrix ParseExact(const std::string& strText)
{
    CBigMatrix m;
    // The factor stays 1 unless the text opens with "(1/d) *"; every cell is multiplied by it, so
    // a header "(1/21) *" followed by the cell "8" parses as 8/21.
    mpq_class factor = 1;
    std::size_t nAt = 0;
    // rfind with start position 0 can only match at the very start, so this is a prefix test.
    if (strText.rfind("(1/", 0) == 0) {
        const std::size_t nEnd = strText.find(") *\n");
        // The digits between "(1/" and ") *" are d: for "(1/21) *\n" the substring from index 3 is
        // "21", the factor is 1/21, and nAt = nEnd + 4 steps past the four characters ") *\n".
        factor = mpq_class(1, mpz_class(strText.substr(3, nEnd - 3)));
        nAt = nEnd + 4;
    }
    // Each row is read up to its own newline, and nAt then moves one past it, so a text whose rows
    // all end in '\n' ends the loop exactly at its size.
    while (nAt < strText.size()) {
        const std::size_t nEnd = strText.find('\n', nAt);
        const std::string strRow = strText.substr(nAt, nEnd - nAt);
        nAt = nEnd + 1;
        // j counts the cells of this row; the inner loop breaks on the cell with no tab after it,
        // so a row of c cells leaves j = c - 1.
        int j = 0;
        for (std::size_t nCell = 0;; ++j) {
            const std::size_t nTab = strRow.find('\t', nCell);
            // When nTab is npos, substr takes the rest of the row, which is the last cell; the
            // mpq_class built from a string such as "6/4" is not reduced until canonicalize.
            mpq_class q(strRow.substr(nCell, nTab - nCell));
            q.canonicalize();
            // The row index is m_nRows, the count of rows stored so far, so rows are filled top to
            // bottom in the order they are read.
            m.m_elem[m.m_nRows][j] = CBigElement::MakeFraction(q * factor);
            if (nTab == std::string::npos)
                break;
            nCell = nTab + 1;
        }
        // For "8\t-3\t1" the loop breaks with j = 2, giving 3 columns; each row sets the count
        // again, so the last row's count is the one kept.
        m.m_nCols = j + 1;
        ++m.m_nRows;
    }
    return m;
}

// The blocks of an output, "# title" to the text under it.
std::map<std::string, std::string> Blocks(const std::string& strOut)
{
    // Keyed by the title without its "# "; a title that appears twice keeps the text of its last
    // block.
    std::map<std::string, std::string> blocks;
    std::size_t nAt = 0;
    // Only text that starts with "# " at nAt is read as a block, so an output of plain rows with
    // no header gives an empty map.
    while (nAt < strOut.size() && strOut.compare(nAt, 2, "# ") == 0) {
        const std::size_t nTitleEnd = strOut.find('\n', nAt);
        // A block ends at a blank line followed by the next "# "; nEnd + 1 keeps the block's own
        // final newline, and the last block runs to the end of the output.
        std::size_t nEnd = strOut.find("\n\n# ", nTitleEnd);
        nEnd = nEnd == std::string::npos ? strOut.size() : nEnd + 1;
        // For "# particular\n3\n0\n\n# null space\n-2\n1\n" this stores "particular" with
        // "3\n0\n", and the next pass stores "null space" with "-2\n1\n".
        blocks[strOut.substr(nAt + 2, nTitleEnd - nAt - 2)] = strOut.substr(nTitleEnd + 1, nEnd - nTitleEnd - 1);
        // nEnd points at the empty line, so nEnd + 1 is the "#" of the next title.
        nAt = nEnd + 1;
    }
    return blocks;
}

// Writes m in the literal syntax the tool reads: entries apart by spaces, rows apart by "; ",
// nothing after the last entry, so a 2 x 2 matrix of 1, 2, 3, 4 becomes "1 2; 3 4".
std::string Literal(const CBigMatrix& m)
{
    std::string str;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            str += FractionText(m.m_elem[i][j].m_q) + (j + 1 < m.m_nCols ? " " : i + 1 < m.m_nRows ? "; " : "");
    return str;
}

// The rank by the core's own Row Canonical Reduce: its nonzero rows.
int RankOf(CBigMatrix m)
{
    // m is taken by value, so the reduction changes only this copy and never the caller's matrix.
    m.RowCanonicalReduce();
    // After the canonical reduction, the rows holding any nonzero entry are its pivot rows; the
    // break counts each such row once.
    int nRank = 0;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (!m.m_elem[i][j].IsZero()) {
                ++nRank;
                break;
            }
    return nRank;
}

CBigMatrix Identity(int n)
{
    // An n x n identity in the core's unbounded elements, used to compare against P Pᵀ and as the
    // start of A^K.
    return BigIdentity(n);
}

// Small integers and fractions; rows beyond the first nRank are combinations of
// those, so the rank is at most nRank (the checks take the core's rank).
CBigMatrix RandomMatrix(std::mt19937& rng, int nRows, int nCols, int nRank)
{
    // Entries are integers from -5..5 with chance 3 in 4 (coin nonzero), or fractions with a
    // denominator of 2..5; pick chooses among the first nRank rows, so nRank must be at least 1.
    std::uniform_int_distribution<int> small(-5, 5), den(2, 5), coin(0, 3), pick(0, nRank - 1);
    CBigMatrix m(nRows, nCols);
    for (int i = 0; i < nRank; ++i)
        for (int j = 0; j < nCols; ++j) {
            // canonicalize reduces a drawn fraction such as 4/2 to 2 before it is stored.
            mpq_class q = coin(rng) ? mpq_class(small(rng)) : mpq_class(small(rng), den(rng));
            q.canonicalize();
            m.m_elem[i][j] = CBigElement::MakeFraction(q);
        }
    for (int i = nRank; i < nRows; ++i) {
        // a and b may be the same row, and ca and cb are each in -2..2 because % keeps the sign of
        // small's value; both may be 0, giving a zero row, so the rank can fall below nRank.
        const int a = pick(rng), b = pick(rng);
        const mpq_class ca = small(rng) % 3, cb = small(rng) % 3;
        for (int j = 0; j < nCols; ++j)
            m.m_elem[i][j] = CBigElement::MakeFraction(mpq_class(ca * m.m_elem[a][j].m_q + cb * m.m_elem[b][j].m_q));
    }
    // Shuffled, so the dependent rows are not always last.
    for (int i = nRows - 1; i > 0; --i) {
        // A Fisher-Yates pass: k is drawn from 0..i, and rows i and k are swapped entry by entry.
        const int k = static_cast<int>(rng() % static_cast<unsigned>(i + 1));
        for (int j = 0; j < nCols; ++j)
            std::swap(m.m_elem[i][j], m.m_elem[k][j]);
    }
    return m;
}

// Systems with one, none and infinitely many solutions: the whole output.
struct CSolveCase
{
    // The full argument list for the tool, starting with options or the operation.
    std::vector<std::string> vecArgs;
    // The expected exit status: 0 when solved, 3 when the system has no solution.
    int nExit;
    // The whole expected standard output, compared exactly.
    const char* pszOut;
    // The whole expected standard error, compared exactly.
    const char* pszErr;
};

// googletest calls this overload to name a parameter in a failure, so a case appears as "[solve]
// [1 2; 3 4] [5; 6] ".
void PrintTo(const CSolveCase& c, std::ostream* os)
{
    for (const std::string& str : c.vecArgs)
        *os << "[" << str << "] ";
}

// An empty fixture that exists only so TEST_P can take CSolveCase parameters.
class CliSolve : public ::testing::TestWithParam<CSolveCase>
{
};

// The output is compared in full, so any change in spacing, a denominator or a block title fails
// the case.
TEST_P(CliSolve, PrintsTheSolutionsOrSaysWhichRowHasNone)
{
    const CSolveCase& c = GetParam();
    const CRun run = RunCli(c.vecArgs);
    EXPECT_EQ(run.m_nExit, c.nExit) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, c.pszOut);
    EXPECT_EQ(run.m_strErr, c.pszErr);
}

// The first case traces as x + 2y = 5 and 3x + 4y = 6: x = -4, y = 9/2 gives -4 + 9 = 5 and -12 +
// 18 = 6; the inverse case prints 1/21 once when it is not given --whole, and each fraction in
// full with --whole.
INSTANTIATE_TEST_SUITE_P(Systems, CliSolve, ::testing::Values(
    // One solution; several right-hand sides at once; a common denominator once.
    CSolveCase{ { "solve", "1 2; 3 4", "5; 6" }, 0, "-4\n9/2\n", "" },
    CSolveCase{ { "solve", "2 0; 0 4", "2 1; 4 1" }, 0, "1\t1/2\n1\t1/4\n", "" },
    CSolveCase{ { "solve", "3 1 0; 1 3 1; 0 1 3", "1; 0; 0" }, 0, "8/21\n-1/7\n1/21\n", "" },
    CSolveCase{ { "solve", "3 1 0; 1 3 1; 0 1 3", "1 0 0; 0 1 0; 0 0 1" }, 0,
                "(1/21) *\n8\t-3\t1\n-3\t9\t-3\n1\t-3\t8\n", "" },
    CSolveCase{ { "--whole", "solve", "3 1 0; 1 3 1; 0 1 3", "1 0 0; 0 1 0; 0 0 1" }, 0,
                "8/21\t-1/7\t1/21\n-1/7\t3/7\t-1/7\n1/21\t-1/7\t8/21\n", "" },
    // More equations than unknowns, consistent.
    CSolveCase{ { "solve", "1 0; 0 1; 1 1", "2; 3; 5" }, 0, "2\n3\n", "" },
    // Infinitely many: X0 with the free variables 0, and a basis of the null space.
    CSolveCase{ { "solve", "1 2; 2 4", "3; 6" }, 0, "# particular\n3\n0\n\n# null space\n-2\n1\n", "" },
    CSolveCase{ { "solve", "1 1 1", "6" }, 0, "# particular\n6\n0\n0\n\n# null space\n-1\t-1\n1\t0\n0\t1\n", "" },
    CSolveCase{ { "solve", "0 1 2; 0 2 4", "1; 2" }, 0,
                "# particular\n0\n1\n0\n\n# null space\n1\t0\n0\t-2\n0\t1\n", "" },
    // None: the row of the reduced [A|B] that reads 0 = c.
    CSolveCase{ { "solve", "1 2; 2 4", "3; 7" }, 3, "",
                "tessarin-cli: the system has no solution: row 2 of the reduced [A|B] reads 0 = 1\n" },
    CSolveCase{ { "solve", "1 0; 0 1; 1 1", "2; 3; 4" }, 3, "",
                "tessarin-cli: the system has no solution: row 3 of the reduced [A|B] reads 0 = 1\n" },
    CSolveCase{ { "solve", "1 1; 1 1", "1 2; 1 3" }, 3, "",
                "tessarin-cli: the system has no solution: row 2 of the reduced [A|B] reads 0 = 1 in column 2 of B\n" },
    CSolveCase{ { "solve", "0 0; 0 0", "0; 0" }, 0, "# particular\n0\n0\n\n# null space\n1\t0\n0\t1\n", "" },
    // Floating point; the least-norm solution and an orthonormal null space are
    // KnownAnswers' (a basis vector's sign is the decomposition's).
    CSolveCase{ { "solve", "2.0 1; 1 3", "3; 5" }, 0, "0.8\n1.4\n", "" },
    CSolveCase{ { "solve", "1.0 2; 2 4", "1; 3" }, 3, "",
                "tessarin-cli: the system has no solution: A has rank 1, [A|B] rank 2\n" }));

// Random exact systems, checked by the definitions: A X0 = B; A v = 0 for each
// basis vector, as many as A has free columns, independent; no solution only
// where some y with y A = 0 has y B != 0.
TEST(CliAnalysisByDefinition, SolveAndNullSpace)
{
    // A fixed seed makes every run draw the same 24 systems.
    std::mt19937 rng(24);
    int nInfinite = 0, nNone = 0; // the cases must reach both
    for (int nCase = 0; nCase < 24; ++nCase) {
        // The first 12 systems are 8 x 8; after them m = 2 + nCase % 6 and n = 2 + (nCase * 5) %
        // 7, so case 13 is 3 x 4.
        const int m = nCase < 12 ? 8 : 2 + nCase % 6, n = nCase < 12 ? 8 : 2 + (nCase * 5) % 7;
        // The bound nRank is drawn from 1..min(m, n), and RankOf then finds the rank the rows
        // actually have.
        const int nRank = 1 + static_cast<int>(rng() % static_cast<unsigned>(std::min(m, n)));
        const CBigMatrix a = RandomMatrix(rng, m, n, nRank);
        const int nTrueRank = RankOf(a);
        // Every other system is consistent by construction.
        CBigMatrix b = RandomMatrix(rng, m, 1 + nCase % 2, 1 + nCase % 2);
        if (nCase % 2 == 0)
            b = a.Multiply(RandomMatrix(rng, n, 1, 1));
        // The trace names the exact command, so a failing case can be repeated by hand.
        SCOPED_TRACE("solve '" + Literal(a) + "' '" + Literal(b) + "'");

        // The null space is printed on its own first, so its text can be compared with the block
        // that solve prints.
        const CRun null = RunCli({ "nullspace", Literal(a) });
        ASSERT_EQ(null.m_nExit, 0) << null.m_strErr;
        // With full column rank the space is {0}: nothing on standard output, a note on standard
        // error, and still exit 0.
        if (nTrueRank == n) {
            EXPECT_EQ(null.m_strOut, "");
            EXPECT_NE(null.m_strErr, "");
        } else {
            // The basis must have n rows and n - rank columns, be independent (its rank equals its
            // columns), and give A times basis = 0.
            const CBigMatrix basis = ParseExact(null.m_strOut);
            EXPECT_EQ(basis.m_nRows, n);
            EXPECT_EQ(basis.m_nCols, n - nTrueRank);
            EXPECT_EQ(RankOf(basis), n - nTrueRank);
            EXPECT_TRUE(IsZeroMatrix(a.Multiply(basis)));
        }
        const CRun rank = RunCli({ "rank", Literal(a) });
        EXPECT_CLI_OK(rank, std::to_string(nTrueRank) + "\n");

        // --whole prints each entry in full; ParseExact reads either form, with or without a
        // common factor.
        const CRun solve = RunCli({ "--whole", "solve", Literal(a), Literal(b) });
        // Only the even cases are consistent by construction, so only they must succeed; odd cases
        // may land on either outcome.
        if (nCase % 2 == 0) {
            EXPECT_EQ(solve.m_nExit, 0) << solve.m_strErr;
        }
        if (solve.m_nExit == 0) {
            // A unique solution prints as a bare matrix, while infinitely many print "particular"
            // and "null space" blocks.
            const bool bOne = nTrueRank == n;
            const auto blocks = Blocks(solve.m_strOut);
            const CBigMatrix x0 = ParseExact(bOne ? solve.m_strOut : blocks.at("particular"));
            EXPECT_TRUE(SameValues(a.Multiply(x0), b));
            if (!bOne) {
                // The null space block must match the nullspace output byte for byte.
                EXPECT_EQ(blocks.at("null space"), null.m_strOut);
                ++nInfinite;
            }
            // A solved case skips the checks for a system without solution.
            continue;
        }
        ++nNone;
        ASSERT_EQ(solve.m_nExit, 3) << solve.m_strErr;
        EXPECT_EQ(solve.m_strOut, "");
        // The message must name the row of the reduced [A|B] that reads 0 = c.
        EXPECT_EQ(solve.m_strErr.rfind("tessarin-cli: the system has no solution: row ", 0), 0u) << solve.m_strErr;
        // The certificate: the null space of A's transpose holds a y with y B != 0.
        const CRun left = RunCli({ "nullspace", Literal(a.Transpose()) });
        // The columns y of this basis satisfy Aᵀ y = 0, that is yᵀ A = 0; with no solution, A's
        // rank is below m, so the basis is not empty.
        ASSERT_EQ(left.m_nExit, 0);
        const CBigMatrix y = ParseExact(left.m_strOut);
        EXPECT_TRUE(IsZeroMatrix(a.Transpose().Multiply(y)));
        // Some y must give yᵀ B nonzero, since yᵀ A X = 0 for every X, so A X = B can have no
        // solution.
        EXPECT_FALSE(IsZeroMatrix(y.Transpose().Multiply(b)));
    }
    // Both counters must be positive, so the seed yields systems of each outcome.
    EXPECT_GT(nInfinite, 0);
    EXPECT_GT(nNone, 0);
}

// P A = L U with P a permutation, L unit lower triangular, U in row echelon
// form; the column space is rank columns of A itself, the row space rank
// independent rows in A's row space.
TEST(CliAnalysisByDefinition, LuAndTheColumnAndRowSpaces)
{
    std::mt19937 rng(2024);
    for (int nCase = 0; nCase < 16; ++nCase) {
        // The first 6 matrices are 8 x 8; after them m = 1 + nCase % 8 and n = 1 + (nCase * 3) %
        // 8, so case 7 is 8 x 6.
        const int m = nCase < 6 ? 8 : 1 + nCase % 8, n = nCase < 6 ? 8 : 1 + (nCase * 3) % 8;
        const int nAtMost = 1 + static_cast<int>(rng() % static_cast<unsigned>(std::min(m, n)));
        const CBigMatrix a = RandomMatrix(rng, m, n, nAtMost);
        const int nRank = RankOf(a);
        SCOPED_TRACE("'" + Literal(a) + "'");

        const CRun lu = RunCli({ "lu", Literal(a) });
        ASSERT_EQ(lu.m_nExit, 0) << lu.m_strErr;
        const auto blocks = Blocks(lu.m_strOut);
        // Each of the blocks "P", "L" and "U" must be present; at throws if one is missing.
        const CBigMatrix p = ParseExact(blocks.at("P")), l = ParseExact(blocks.at("L")), u = ParseExact(blocks.at("U"));
        ASSERT_EQ(p.m_nRows, m);
        ASSERT_EQ(l.m_nRows, m);
        ASSERT_EQ(u.m_nRows, m);
        ASSERT_EQ(u.m_nCols, n);
        // The defining identity P A = L U, checked exactly.
        EXPECT_TRUE(SameValues(p.Multiply(a), l.Multiply(u)));
        EXPECT_TRUE(SameValues(p.Multiply(p.Transpose()), Identity(m)));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                EXPECT_TRUE(p.m_elem[i][j].IsZero() || SameValue(p.m_elem[i][j], CBigElement::MakeFraction(1)));
                // L has a diagonal of 1 and zeros above it.
                if (j == i) {
                    EXPECT_TRUE(SameValue(l.m_elem[i][j], CBigElement::MakeFraction(1)));
                } else if (j > i) {
                    EXPECT_TRUE(l.m_elem[i][j].IsZero());
                }
            }
        // nLead holds the previous row's leading column; a zero row sets it to n, so any nonzero
        // row after it fails, and leads 0 then 2 pass while 2 then 1 fail.
        int nLead = -1, nPivots = 0;
        for (int i = 0; i < m; ++i) {
            int j = 0;
            while (j < n && u.m_elem[i][j].IsZero())
                ++j;
            EXPECT_TRUE(j == n || j > nLead) << "row " << i + 1 << " of U";
            nLead = j == n ? n : j;
            // The nonzero rows of an echelon U are its pivots, which must equal A's rank.
            nPivots += j < n;
        }
        EXPECT_EQ(nPivots, nRank);

        const CRun col = RunCli({ "colspace", Literal(a) });
        ASSERT_EQ(col.m_nExit, 0);
        const CBigMatrix c = ParseExact(col.m_strOut);
        EXPECT_EQ(c.m_nCols, nRank);
        EXPECT_EQ(RankOf(c), nRank);
        // A's own columns, left to right.
        int j = 0;
        for (int k = 0; k < c.m_nCols; ++k) {
            bool bFound = false;
            // ++j runs after a match too, so the next search starts one past the matched column.
            for (; j < n && !bFound; ++j) {
                bFound = true;
                for (int i = 0; i < m; ++i)
                    bFound = bFound && SameValue(c.m_elem[i][k], a.m_elem[i][j]);
            }
            EXPECT_TRUE(bFound) << "column " << k + 1 << " of the basis";
        }

        const CRun row = RunCli({ "rowspace", Literal(a) });
        ASSERT_EQ(row.m_nExit, 0);
        // The row space basis must be rank rows that are independent.
        const CBigMatrix r = ParseExact(row.m_strOut);
        EXPECT_EQ(r.m_nRows, nRank);
        EXPECT_EQ(RankOf(r), nRank);
        // Each row lies in A's row space: A's null space is orthogonal to it.
        const CRun null = RunCli({ "nullspace", Literal(a) });
        // With full column rank the null space prints nothing, so the check is skipped; otherwise
        // r times the null basis must be zero.
        if (nRank < n) {
            EXPECT_TRUE(IsZeroMatrix(r.Multiply(ParseExact(null.m_strOut))));
        }
    }
}

// A^K by its definition: repeated products, and the inverse's for K < 0.
TEST(CliAnalysisByDefinition, Power)
{
    // A fixed seed; sizes 1, 3 and 5 draw full rank bounds, which may still come out singular.
    std::mt19937 rng(7);
    for (int n : { 1, 3, 5 }) {
        const CBigMatrix a = RandomMatrix(rng, n, n, n);
        bool bSingular = false;
        // The inverse is computed once; bSingular reports whether it exists, and it is used only
        // for negative K.
        const CBigMatrix inverse = a.Inverse(&bSingular);
        for (int k : { 0, 1, 2, 7, -1, -3 }) {
            SCOPED_TRACE("power '" + Literal(a) + "' " + std::to_string(k));
            CBigMatrix expected = Identity(n);
            for (int i = 0; i < std::abs(k); ++i)
                expected = expected.Multiply(k < 0 ? inverse : a);
            const CRun run = RunCli({ "power", Literal(a), std::to_string(k) });
            // A singular A cannot be raised to a negative power; the tool exits 3 and the value is
            // not compared.
            if (bSingular && k < 0) {
                EXPECT_EQ(run.m_nExit, 3);
                continue;
            }
            ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
            EXPECT_TRUE(SameValues(ParseExact(run.m_strOut), expected)) << run.m_strOut;
        }
    }
}

// Plain outputs of the one-matrix operations, exact and in floating point.
TEST(CliAnalysis, KnownAnswers)
{
    // Worked values: [1 1; 1 0]^10 holds 89, 55, 34; 1/2 + 1/3 = 5/6; 65536^3 = 281474976710656;
    // [1 1; 0 1]^K is [1 K; 0 1]; 1e-20 counts as zero in the floating rank; (0, 3, 4)/5 is 0.0,
    // 0.6, 0.8.
    const struct
    {
        std::vector<std::string> vecArgs;
        const char* pszOut;
        const char* pszOtherSign = nullptr; // a floating-point basis, each vector up to its sign
    } cases[] = {
        { { "rank", "1 2 3; 2 4 6; 1 1 1" }, "2\n" },
        { { "--full", "solve", "3.0", "1" }, "0.3333333333333333\n" },
        { { "rank", "0 0; 0 0" }, "0\n" },
        { { "rank", "1.0 2; 2 4.0" }, "1\n" },
        { { "rank", "1.0 0; 0 1e-20" }, "1\n" },
        { { "trace", "1/2 1; 3 1/3" }, "5/6\n" },
        { { "trace", "1.5 0; 0 1,2" }, "2.5+2.0i\n" },
        { { "trace", "2147483647 0; 0 2147483647" }, "4294967294\n" },
        { { "power", "1 1; 1 0", "10" }, "89\t55\n55\t34\n" },
        { { "power", "2 0; 0 3", "0" }, "1\t0\n0\t1\n" },
        { { "power", "1 2; 3 4", "-1" }, "-2\t1\n3/2\t-1/2\n" },
        { { "power", "65536", "3" }, "281474976710656\n" },
        { { "power", "1 1; 0 1", "9223372036854775807" }, "1\t9223372036854775807\n0\t1\n" },
        { { "power", "1 1; 0 1", "-9223372036854775807" }, "1\t-9223372036854775807\n0\t1\n" },
        { { "power", "0.5 0; 0 2.0", "-2" }, "4.0\t0.0\n0.0\t0.25\n" },
        { { "nullspace", "1 2 3; 2 4 6" }, "-2\t-3\n1\t0\n0\t1\n" },
        { { "nullspace", "1.0 1.0" }, "-0.707107\n0.707107\n", "0.707107\n-0.707107\n" },
        { { "solve", "1.0 1", "2" }, "# particular\n1.0\n1.0\n\n# null space\n-0.707107\n0.707107\n",
          "# particular\n1.0\n1.0\n\n# null space\n0.707107\n-0.707107\n" },
        { { "rowspace", "0 3.0 4" }, "0.0\t0.6\t0.8\n", "-0.0\t-0.6\t-0.8\n" },
        { { "colspace", "1 2 0; 2 4 1" }, "1\t0\n2\t1\n" },
        { { "rowspace", "1 2 3; 2 4 6; 1 1 1" }, "1\t0\t-1\n0\t1\t2\n" },
        { { "lu", "0 2; 1 3" }, "# P\n0\t1\n1\t0\n\n# L\n1\t0\n0\t1\n\n# U\n1\t3\n0\t2\n" },
        { { "lu", "2 1; 4 5; 6 7" }, "# P\n1\t0\t0\n0\t1\t0\n0\t0\t1\n\n# L\n1\t0\t0\n2\t1\t0\n3\t4/3\t1\n\n"
                                    "# U\n2\t1\n0\t3\n0\t0\n" },
        { { "lu", "1.0 2; 3 4" }, "# P\n0\t1\n1\t0\n\n# L\n1.0\t0.0\n0.333333\t1.0\n\n# U\n3.0\t4.0\n0.0\t0.666667\n" },
    };
    // In "lu 2 1; 4 5; 6 7" the multipliers 2 and 3 leave rows 0 3 and 0 4, and 4/3 clears the
    // last; the floating "1.0 2; 3 4" swaps rows, leaving 4 - 2·(4/3)... as 2 - 4/3 = 0.666667.
    for (const auto& c : cases) {
        // The trace names the operation and its first argument.
        SCOPED_TRACE(c.vecArgs[0] + " " + c.vecArgs[1]);
        const CRun run = RunCli(c.vecArgs);
        EXPECT_EQ(run.m_nExit, 0);
        EXPECT_EQ(run.m_strErr, "");
        // Where pszOtherSign is set, the output with every basis vector negated is accepted as
        // well; nullptr allows only pszOut.
        EXPECT_TRUE(run.m_strOut == c.pszOut || (c.pszOtherSign && run.m_strOut == c.pszOtherSign)) << run.m_strOut;
    }
}

// A basis of {0} has no vector: nothing on standard output, a note on standard
// error, success; a script leaves no empty line for it.
TEST(CliAnalysis, ASpaceOfZeroPrintsNothingAndSaysSo)
{
    const struct
    {
        std::vector<std::string> vecArgs;
        const char* pszErr;
    } cases[] = {
        { { "nullspace", "1 2; 3 4" },
          "tessarin-cli: the null space is {0}: the columns of X are independent, so there is no basis vector to print\n" },
        { { "colspace", "0 0; 0 0" }, "tessarin-cli: the column space is {0}: X is a zero matrix, so there is no basis "
                                      "vector to print\n" },
        { { "rowspace", "0.0 0" }, "tessarin-cli: the row space is {0}: X is a zero matrix, so there is no basis vector "
                                   "to print\n" },
    };
    // Each space {0} succeeds with nothing on standard output and exactly the note on standard
    // error.
    for (const auto& c : cases) {
        const CRun run = RunCli(c.vecArgs);
        EXPECT_EQ(run.m_nExit, 0);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, c.pszErr);
    }
    // With --json the empty basis still prints one object, with dimension 0 and an empty basis
    // text.
    const CRun json = RunCli({ "--json", "nullspace", "1 2; 3 4" });
    EXPECT_EQ(json.m_strOut, "{\"operation\":\"nullspace\",\"dimension\":0,\"basis\":\"\"}\n");
}

// --steps: the work, then the result blocks as printed without it; a system
// without solution shows the reduction that ends in 0 = c and exits 3.
TEST(CliAnalysis, StepsEndInTheResultBlocks)
{
    // Each case must succeed without --steps first, so its plain output gives the tail to look
    // for.
    for (const std::vector<std::string>& vecArgs : std::vector<std::vector<std::string>>{
             { "rank", "1 2 3; 2 4 6; 1 1 1" }, { "trace", "1 2; 3 4" }, { "power", "1 1; 1 0", "5" },
             { "power", "2 1; 1 1", "-2" }, { "nullspace", "1 2 3; 2 4 6" }, { "colspace", "1 2 0; 2 4 1" },
             { "rowspace", "1 2; 2 4" }, { "solve", "1 2; 3 4", "5; 6" }, { "solve", "1 2; 2 4", "3; 6" },
             { "lu", "0 2 1; 1 3 1; 2 2 2" }, { "rank", "1.0 2; 2 4" }, { "solve", "2.0 1; 1 3", "3; 5" } }) {
        SCOPED_TRACE(vecArgs[0] + " " + vecArgs[1]);
        const CRun plain = RunCli(vecArgs);
        ASSERT_EQ(plain.m_nExit, 0) << plain.m_strErr;
        std::vector<std::string> vecSteps = vecArgs;
        // --steps goes before the operation, as global options do here.
        vecSteps.insert(vecSteps.begin(), "--steps");
        const CRun steps = RunCli(vecSteps);
        ASSERT_EQ(steps.m_nExit, 0) << steps.m_strErr;
        EXPECT_EQ(steps.m_strErr, "");
        // With --steps the output must be longer than the tail StepsTail gives for the plain
        // output, end in that tail, and open with a "# " title.
        const std::string strTail = StepsTail(plain.m_strOut);
        ASSERT_GT(steps.m_strOut.size(), strTail.size());
        EXPECT_EQ(steps.m_strOut.substr(steps.m_strOut.size() - strTail.size()), strTail);
        EXPECT_EQ(steps.m_strOut.rfind("# ", 0), 0u) << steps.m_strOut;

        // --latex is added ahead of --steps; that output must begin with \begin{align*} and end
        // with \end{align*}.
        vecSteps.insert(vecSteps.begin(), "--latex");
        const CRun latex = RunCli(vecSteps);
        EXPECT_EQ(latex.m_nExit, 0);
        EXPECT_EQ(latex.m_strOut.rfind("\\begin{align*}\n", 0), 0u) << latex.m_strOut;
        const std::string strEnd = "\\end{align*}\n";
        EXPECT_EQ(latex.m_strOut.substr(latex.m_strOut.size() - strEnd.size()), strEnd);
    }

    // Reducing 1 2 | 3 and 2 4 | 7 takes twice row 1 from row 2, leaving 0 0 | 1: the row
    // "0\t0\t1" appears, with no "# result" block and exit 3.
    const CRun none = RunCli({ "--steps", "solve", "1 2; 2 4", "3; 7" });
    EXPECT_EQ(none.m_nExit, 3);
    EXPECT_EQ(none.m_strOut.rfind("# ", 0), 0u);
    EXPECT_NE(none.m_strOut.find("0\t0\t1\n"), std::string::npos) << none.m_strOut;
    EXPECT_EQ(none.m_strOut.find("# result"), std::string::npos);
    EXPECT_EQ(none.m_strErr, "tessarin-cli: the system has no solution: row 2 of the reduced [A|B] reads 0 = 1\n");
}

// --json: one object a line, the texts printed without it named.
TEST(CliAnalysis, JsonNamesThePrintedTexts)
{
    const struct
    {
        std::vector<std::string> vecArgs;
        int nExit;
        const char* pszOut;
    } cases[] = {
        { { "--json", "rank", "1 2; 2 4" }, 0, "{\"operation\":\"rank\",\"rank\":1}\n" },
        { { "--json", "trace", "1/2 0; 0 1/3" }, 0, "{\"operation\":\"trace\",\"trace\":\"5/6\"}\n" },
        { { "--json", "power", "1 1; 1 0", "3" }, 0, "{\"operation\":\"power\",\"result\":\"3\\t2\\n2\\t1\\n\"}\n" },
        { { "--json", "colspace", "1 2; 2 4" }, 0,
          "{\"operation\":\"colspace\",\"dimension\":1,\"basis\":\"1\\n2\\n\"}\n" },
        { { "--json", "solve", "1 2; 3 4", "5; 6" }, 0,
          "{\"operation\":\"solve\",\"solutions\":\"one\",\"solution\":\"-4\\n9/2\\n\"}\n" },
        { { "--json", "solve", "1 2; 2 4", "3; 6" }, 0,
          "{\"operation\":\"solve\",\"solutions\":\"infinite\",\"particular\":\"3\\n0\\n\",\"null space\":\"-2\\n1\\n\"}\n" },
        { { "--json", "solve", "1 2; 2 4", "3; 7" }, 3,
          "{\"operation\":\"solve\",\"solutions\":\"none\",\"message\":\"the system has no solution: row 2 of the "
          "reduced [A|B] reads 0 = 1\"}\n" },
        { { "--json", "lu", "0 1; 1 0" }, 0,
          "{\"operation\":\"lu\",\"P\":\"0\\t1\\n1\\t0\\n\",\"L\":\"1\\t0\\n0\\t1\\n\",\"U\":\"1\\t0\\n0\\t1\\n\"}\n" },
    };
    // Only the exit status and standard output are compared; standard error is not checked here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[1]);
        const CRun run = RunCli(c.vecArgs);
        EXPECT_EQ(run.m_nExit, c.nExit) << run.m_strErr;
        EXPECT_EQ(run.m_strOut, c.pszOut);
    }
    // With --steps, the steps' text as --steps prints it before the result blocks.
    const CRun steps = RunCli({ "--steps", "rank", "1 2; 2 4" });
    // The steps text is everything before "\n# result\n", the start of the result blocks.
    const std::string strSteps = steps.m_strOut.substr(0, steps.m_strOut.rfind("\n# result\n"));
    std::string strEscaped;
    // The expected JSON string escapes only newlines and tabs, as "\\n" and "\\t".
    for (char ch : strSteps)
        strEscaped += ch == '\n' ? std::string("\\n") : ch == '\t' ? std::string("\\t") : std::string(1, ch);
    // With --json and --steps, the steps go in a "steps" field after the rank.
    EXPECT_EQ(RunCli({ "--json", "--steps", "rank", "1 2; 2 4" }).m_strOut,
              "{\"operation\":\"rank\",\"rank\":1,\"steps\":\"" + strEscaped + "\"}\n");
}

// In a script, single values and JSON objects stand one a line; blocks apart.
TEST_F(CCliTest, AnalysisValuesAndJsonStandOneALineInAScript)
{
    // Expected: rank 1, trace 1 + 4 = 5, nothing for the identity's null space, det 2, two JSON
    // lines, the row space block between blank lines, then rank 1.
    WriteBytes(Path("s.txt"), "rank '1 2; 2 4'\ntrace '1 2; 3 4'\nnullspace '1 0; 0 1'\ndet 2\n"
                              "--json rank 1\n--json trace 7\nrowspace '1 2'\nrank 3\n");
    const CRun run = RunCli({ "-f", Path("s.txt") });
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut,
              "1\n5\n2\n{\"operation\":\"rank\",\"rank\":1}\n{\"operation\":\"trace\",\"trace\":\"7\"}\n\n1\t2\n\n1\n");
    EXPECT_EQ(run.m_strErr.rfind("tessarin-cli: line 3: the null space is {0}", 0), 0u) << run.m_strErr;
}

// --into stores a matrix that fits; otherwise it prints the result, leaves the
// slot as it was, names why and exits 1.
class CliAnalysisInto : public CCliBookTest
{
};

TEST_F(CliAnalysisInto, StoresWhatFitsAndNamesWhatItCannotStore)
{
    EXPECT_CLI_OK(Run({ "set", "A", "1 2; 2 4" }), "");
    EXPECT_CLI_OK(Run({ "set", "C", "7", "--desc", "kept" }), "");
    // Storing into C replaces its entries but keeps its description "kept", as checked below.
    EXPECT_CLI_OK(Run({ "nullspace", "A", "--into", "C" }), "-2\n1\n");
    // [1 1; 1 0]^2 = [2 1; 1 1], whose determinant is 1, so its inverse is [1 -1; -1 2].
    EXPECT_CLI_OK(Run({ "power", "1 1; 1 0", "-2", "--into", "D" }), "1\t-1\n-1\t2\n");
    EXPECT_CLI_OK(Run({ "solve", "2 0; 0 4", "1; 1", "--into", "E" }), "1/2\n1/4\n");
    // The checks read slot 2 as C, slot 3 as D and slot 4 as E.
    const CTessarinDoc doc = Load();
    EXPECT_EQ(doc.m_matrix[2].m_nRows, 2);
    EXPECT_EQ(doc.m_matrix[2].m_nCols, 1);
    EXPECT_EQ(doc.m_matrix[2].m_elem[0][0].m_num, -2);
    EXPECT_EQ(doc.m_matrix[2].m_strDescription, "kept");
    EXPECT_EQ(doc.m_matrix[3].m_elem[0][1].m_num, -1);
    EXPECT_EQ(doc.m_matrix[4].m_elem[1][0].m_den, 4);

    // The workbook's bytes before the refused runs; they must be unchanged at the end.
    const std::string strBefore = ReadBytes(Book());
    const struct
    {
        std::vector<std::string> vecArgs;
        const char* pszOut;
        const char* pszErr;
    } cases[] = {
        { { "power", "65536", "2", "--into", "C" }, "4294967296\n",
          "tessarin-cli: the result does not fit the workbook, so C is left as it was: entry (1, 1) is 4294967296, and "
          "a fraction there holds integers of -2147483647..2147483647 only\n" },
        { { "solve", "A", "3; 6", "--into", "C" }, "# particular\n3\n0\n\n# null space\n-2\n1\n",
          "tessarin-cli: the system has infinitely many solutions and --into stores only a unique one, so C is left as "
          "it was\n" },
        { { "nullspace", "1 0; 0 1", "--into", "C" }, "",
          "tessarin-cli: the null space is {0}, which has no basis vector to store, so C is left as it was\n" },
    };
    // Each refused --into exits 1 yet still prints the result on standard output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0]);
        const CRun run = Run(c.vecArgs);
        EXPECT_EQ(run.m_nExit, 1);
        EXPECT_EQ(run.m_strOut, c.pszOut);
        EXPECT_EQ(run.m_strErr, c.pszErr);
    }
    // A system with no solution exits 3 and stores nothing either.
    const CRun none = Run({ "solve", "A", "3; 7", "--into", "C" });
    EXPECT_EQ(none.m_nExit, 3);
    EXPECT_EQ(ReadBytes(Book()), strBefore);
}

TEST(CliAnalysisErrors, RefusedWithTheReason)
{
    // The singular message is the tool's prefix with the text of IDS_SINGULAR.
    const std::string strSingular = std::string("tessarin-cli: ") + LoadString(IDS_SINGULAR) + "\n";
    const struct
    {
        std::vector<std::string> vecArgs;
        int nExit;
        std::string strErr;
    } cases[] = {
        { { "power", "1 2; 2 4", "-1" }, 3, strSingular },
        { { "power", "0", "-5" }, 3, strSingular },
        { { "power", "2", "9223372036854775807" }, 2,
          "tessarin-cli: power: X^9223372036854775807 is too large: an entry would pass 1048576 bits\n" },
        { { "power", "1 2", "2" }, 2, "tessarin-cli: power needs a square matrix; this one is 1 x 2\n" },
        { { "trace", "1; 2" }, 2, "tessarin-cli: trace needs a square matrix; this one is 2 x 1\n" },
        { { "power", "1", "1.5" }, 2, "tessarin-cli: power: K must be a whole number such as 3 or -2, not '1.5'\n" },
        { { "power", "1", "2/1" }, 2, "tessarin-cli: power: K must be a whole number such as 3 or -2, not '2/1'\n" },
        { { "power", "1", "" }, 2, "tessarin-cli: power: K must be a whole number such as 3 or -2, not ''\n" },
        { { "power", "1", "-9223372036854775808" }, 2,
          "tessarin-cli: power: K '-9223372036854775808' is out of range "
          "(-9223372036854775807..9223372036854775807)\n" },
        { { "solve", "1 2; 3 4", "1; 2; 3" }, 2,
          "tessarin-cli: solve needs as many rows in B as in A; A is 2 x 2, B is 3 x 1\n" },
        { { "rank", "1", "--into", "A", "-w", "b.mtx" }, 2,
          "tessarin-cli: --into does not go with rank: a rank is one number, not a matrix\n" },
        { { "lu", "1", "--into", "A", "-w", "b.mtx" }, 2,
          "tessarin-cli: --into does not go with lu: it gives three matrices, P, L and U\n" },
        { { "--unbounded", "solve", "1", "1" }, 2,
          "tessarin-cli: --unbounded is not needed with solve: it works with fractions of any size already\n" },
        { { "--whole", "rank", "1" }, 2, "tessarin-cli: --whole goes with --unbounded, power and solve only\n" },
        { { "--json", "det", "1" }, 2,
          "tessarin-cli: --json goes with rank, trace, power, nullspace, colspace, rowspace, solve, lu, charpoly, "
          "minpoly, eigen and diagonalize only\n" },
    };
    // Every refusal prints nothing on standard output; a singular power exits 3, the others exit
    // 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vecArgs[0] + " " + c.vecArgs[1]);
        const CRun run = RunCli(c.vecArgs);
        EXPECT_EQ(run.m_nExit, c.nExit);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, c.strErr);
    }
}

// An inf or nan (which '-' reads as tessarin-cli prints them) would make every
// singular value meaningless: a basis of zero vectors, a solution that solves
// nothing. Refused; trace and power stay arithmetic, as mul is.
TEST(CliAnalysisErrors, NonFiniteEntriesAreRefusedWhereAToleranceDecides)
{
    // Each operation reads X from standard input through "-", and the message names the 1-based
    // entry (2, 2) that holds nan.
    for (const char* pszOp : { "rank", "nullspace", "colspace", "rowspace", "lu" }) {
        const CRun run = RunCli({ pszOp, "-" }, "1 2\n3 nan\n");
        EXPECT_EQ(run.m_nExit, 2) << pszOp;
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, std::string("tessarin-cli: ") + pszOp + " needs finite entries: entry (2, 2) of X is nan\n");
    }
    // Here "-" stands for B, so the message names entry (2, 1) of B.
    const CRun solve = RunCli({ "solve", "1 0; 0 1", "-" }, "1\n-inf\n");
    EXPECT_EQ(solve.m_nExit, 2);
    EXPECT_EQ(solve.m_strErr, "tessarin-cli: solve needs finite entries: entry (2, 1) of B is -inf\n");
    // trace still adds the entries: inf + 1 prints inf.
    EXPECT_CLI_OK(RunCli({ "trace", "-" }, "inf 0\n0 1\n"), "inf\n");
}

} // namespace
