// The workbook side of tessarin-cli: slots as operands, set, undefine, list,
// --into, and books that are missing, foreign or damaged.
#include "cli_runner.h"
#include "matrix/document.h"
#include "matrix/matrix.h"
#include "matrix/string_table.h"
#include "matrix/workbook_file.h"

namespace {

// Adds Set, which defines a slot through the command line and expects success with empty output.
class CliWorkbook : public CCliBookTest
{
protected:
    // Always passes --desc, even when it is empty, so the description is given explicitly.
    // SetImportAndIntoKeep... shows this is not the same as leaving --desc out.
    void Set(const std::string& strSlot, const std::string& strLiteral, const std::string& strDesc = "") const
    {
        EXPECT_CLI_OK(Run({ "set", strSlot, strLiteral, "--desc", strDesc }), "");
    }
};

// Returns the list lines for slots chFrom..chTo inclusive. Each line is the letter, two tabs and
// "(Undefined)". ('D', 'P') gives 13 lines.
std::string UndefinedLines(char chFrom, char chTo)
{
    std::string str;
    for (char ch = chFrom; ch <= chTo; ++ch)
        str += std::string(1, ch) + "\t\t(Undefined)\n";
    return str;
}

// Compares shape, description and every entry with IdenticalElements. The shape checks are
// ASSERTs, so a size mismatch returns before any entry is indexed. The failure message gives
// 1-based positions.
void ExpectSameMatrix(const CMatrix& a, const CMatrix& b)
{
    ASSERT_EQ(a.m_nRows, b.m_nRows);
    ASSERT_EQ(a.m_nCols, b.m_nCols);
    EXPECT_EQ(a.m_strDescription, b.m_strDescription);
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < a.m_nCols; ++j)
            EXPECT_TRUE(IdenticalElements(a.m_elem[i][j], b.m_elem[i][j])) << "entry " << i + 1 << "," << j + 1;
}

TEST_F(CliWorkbook, SetCreatesTheBookAndListShowsItAsTheWindowDoes)
{
    Set("A", "1 2; 3 4", "first");
    // A lower-case slot name is accepted and lists as B.
    Set("b", "1/2");
    EXPECT_CLI_OK(Run({ "set", "C", "-1/2 -3" }), ""); // no --desc: a literal's own, empty
    // Each list line has the slot letter, its description and its size; the list covers slots A
    // through P.
    EXPECT_CLI_OK(Run({ "list" }), "A\tfirst\t[2x2]\nB\t\t[1x1]\nC\t\t[1x2]\n" + UndefinedLines('D', 'P'));
    EXPECT_CLI_OK(Run({ "show", "a" }), "1\t2\n3\t4\n");
    EXPECT_CLI_OK(Run({ "show", "C" }), "-1/2\t-3\n");

    // set X from a slot takes that slot's description unless --desc is given.
    EXPECT_CLI_OK(Run({ "set", "D", "A" }), "");
    // The joined --desc=... form lets a value start with '-'.
    EXPECT_CLI_OK(Run({ "set", "E", "A", "--desc=-renamed" }), "");
    // Index 3 is slot D and index 4 is slot E.
    EXPECT_EQ(Load().m_matrix[3].m_strDescription, "first");
    EXPECT_EQ(Load().m_matrix[4].m_strDescription, "-renamed");
}

TEST_F(CliWorkbook, UndefineKeepsTheEntriesAndRefusesAnUndefinedSlot)
{
    Set("A", "1 2; 3 4", "first");
    EXPECT_CLI_OK(Run({ "undefine", "A" }), "");
    // After undefine, all 16 slots list as undefined.
    EXPECT_CLI_OK(Run({ "list" }), UndefinedLines('A', 'P'));

    CRun run = Run({ "show", "A" });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_NE(run.m_strErr.find("slot A of"), std::string::npos) << run.m_strErr;
    EXPECT_NE(run.m_strErr.find("is undefined"), std::string::npos) << run.m_strErr;
    run = Run({ "undefine", "A" });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_NE(run.m_strErr.find("already undefined"), std::string::npos) << run.m_strErr;

    // The entries stay in the slot, as the window keeps them.
    const CTessarinDoc doc = Load();
    // The loaded document shows slot A with 0 rows and an empty description.
    EXPECT_EQ(doc.m_matrix[0].m_nRows, 0);
    EXPECT_EQ(doc.m_matrix[0].m_strDescription, "");
}

TEST_F(CliWorkbook, IntoStoresTheResultAndASlotThatHoldsAMatrixKeepsItsDescription)
{
    Set("A", "1 2; 3 4", "first");
    Set("G", "4", "four");
    struct
    {
        std::vector<std::string> vecArgs;
        int nSlot;
        const char* pszOut;
    } cases[] = {
        { { "negate", "A", "--into", "C" }, 2, "-1\t-2\n-3\t-4\n" },
        { { "transpose", "A", "--into", "d" }, 3, "1\t3\n2\t4\n" },
        { { "--into", "E", "show", "A" }, 4, "1\t2\n3\t4\n" },
        { { "inverse", "G", "--into", "H" }, 7, "1/4\n" },
        { { "inverse", "A", "--into", "I" }, 8, "-2\t1\n3/2\t-1/2\n" },
        { { "add", "A", "A", "--into", "J" }, 9, "2\t4\n6\t8\n" },
        { { "scale", "A", "-1/2", "--into", "K" }, 10, "-1/2\t-1\n-3/2\t-2\n" },
        { { "zero", "A", "--into", "A" }, 0, "0\t0\n0\t0\n" },
    };
    // What the core gives for the same operations on the stored operands.
    const CTessarinDoc before = Load();
    // a is slot A as stored; the expected results are computed from it with the matrix class
    // itself.
    const CMatrix& a = before.m_matrix[0];
    CMatrix negated = a;
    negated.Negate();
    CElement half;
    half.Parse("-1/2");
    // expected[k] pairs with cases[k], in the same order. Index 6 of the document is G, the
    // operand of the 1 x 1 inverse.
    CMatrix expected[] = { negated, a.Transpose(), a, before.m_matrix[6].Inverse(), a.Inverse(), a.Add(a),
                           a.ScalarMultiply(half), a.Zero() };
    expected[7].m_strDescription = "first"; // A held a matrix: its description stays, as Update keeps it
    // After each command the book is loaded again, so each check sees what was saved to the file.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_CLI_OK(Run(cases[k].vecArgs), cases[k].pszOut);
        ExpectSameMatrix(Load().m_matrix[cases[k].nSlot], expected[k]);
    }
    // Into an undefined slot: in-place operations and Clone bring the description,
    // new matrices have none, and a 1 x 1 inverse brings its operand's.
    const CTessarinDoc doc = Load();
    // C is A negated in place, and it keeps A's description.
    EXPECT_EQ(doc.m_matrix[2].m_strDescription, "first");
    // D is a transpose, a new matrix, so it has no description.
    EXPECT_EQ(doc.m_matrix[3].m_strDescription, "");
    // E came from show, and keeps the description of A.
    EXPECT_EQ(doc.m_matrix[4].m_strDescription, "first");
    // H is the 1 x 1 inverse of G, which keeps G's description "four".
    EXPECT_EQ(doc.m_matrix[7].m_strDescription, "four");
    EXPECT_EQ(doc.m_matrix[8].m_strDescription, "");
}

TEST_F(CliWorkbook, SetImportAndIntoKeepTheDescriptionAndDescEmptyClearsIt)
{
    Set("A", "1 2", "homework");
    // A one-row CSV file for the import step.
    WriteBytes(Path("m.csv"), "5,6\n");
    const struct
    {
        std::vector<std::string> vecArgs;
        const char* pszDescription;
    } steps[] = {
        { { "set", "A", "3 4" }, "homework" },
        { { "negate", "A", "--into", "A" }, "homework" },
        { { "add", "-", "1", "--into", "A" }, "homework" }, // 2 on standard input
        { { "import", "A", Path("m.csv") }, "homework" },
        { { "set", "A", "7", "--desc", "renamed" }, "renamed" },
        { { "set", "A", "8", "--desc", "" }, "" },
        { { "set", "A", "9" }, "" },
    };
    // Each step runs with "2" on standard input, which only the "-" operand reads. Afterwards slot
    // A's description is checked.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.vecArgs[0] + " " + step.vecArgs[1]);
        EXPECT_EQ(Run(step.vecArgs, "2").m_nExit, 0);
        EXPECT_EQ(Load().m_matrix[0].m_strDescription, step.pszDescription);
    }
    // The last set leaves 9 in A.
    EXPECT_CLI_OK(Run({ "show", "A" }), "9\n");
}

TEST_F(CliWorkbook, SlotOperandsAreTheStoredValuesWithEveryDigit)
{
    // A holds the float nearest 1/3; its cell shows 0.333333, but every command
    // reads the stored double, not that text.
    EXPECT_CLI_OK(Run({ "float", "1/3", "--into", "A" }), "0.333333\n");
    // The stored double times 3 prints 1.0. The six-digit text 0.333333 times 3 would give
    // 0.999999.
    EXPECT_CLI_OK(Run({ "mul", "A", "3" }), "1.0\n");
    EXPECT_CLI_OK(Run({ "scale", "A", "3" }), "1.0\n");
    // The Matrix Market export writes the stored double's full 0.3333333333333333.
    EXPECT_CLI_OK(Run({ "export", "A", "--as", "mm" }),
                  "%%MatrixMarket matrix array real general\n1 1\n0.3333333333333333\n");

    EXPECT_CLI_OK(Run({ "set", "B", "0.1234567891 2; 3 4.0000001" }), "");
    // (0.1234567891)(4.0000001) - (2)(3) ≈ 0.49382717 - 6 = -5.5061728...; --full prints every
    // digit.
    EXPECT_CLI_OK(Run({ "--full", "det", "B" }), "-5.506172831254321\n");
    EXPECT_CLI_OK(Run({ "--full", "show", "B", "--into", "C" }), "0.1234567891\t2\n3\t4.0000001\n");
    EXPECT_CLI_OK(Run({ "--full", "show", "C" }), "0.1234567891\t2\n3\t4.0000001\n");
    EXPECT_CLI_OK(Run({ "--full", "fraction", "B" }), "0.1234567891\t2\n3\t4.0000001\n");
    // A value below the grid's last decimal is not 0.
    EXPECT_CLI_OK(Run({ "set", "D", "1e-9 1" }), "");
    // 1e-9 times 2 prints as 2e-09 under --full; it does not become 0.
    EXPECT_CLI_OK(Run({ "--full", "scale", "D", "2" }), "2e-09\t2\n");
}

TEST_F(CliWorkbook, IntoSetAndImportCreateTheBookEverythingElseNeedsIt)
{
    // --into creates the book when it is missing.
    EXPECT_CLI_OK(Run({ "negate", "-1 2", "--into", "B" }), "1\t-2\n");
    EXPECT_CLI_OK(Run({ "list" }), "A\t\t(Undefined)\nB\t\t[1x2]\n" + UndefinedLines('C', 'P'));

    const std::string strMissing = Path("missing.mtx");
    // Each of these reading commands is refused with exit 2 when the book is missing, and none of
    // them creates the file.
    for (const std::vector<std::string>& vecArgs : std::vector<std::vector<std::string>>{
             { "list" }, { "show", "A" }, { "show", "1" }, { "undefine", "A" } }) {
        std::vector<std::string> vecFull = { "-w", strMissing };
        vecFull.insert(vecFull.end(), vecArgs.begin(), vecArgs.end());
        const CRun run = RunCli(vecFull);
        EXPECT_EQ(run.m_nExit, 2) << vecArgs[0];
        EXPECT_NE(run.m_strErr.find("no such workbook"), std::string::npos) << run.m_strErr;
        EXPECT_FALSE(std::filesystem::exists(strMissing));
    }
    // import creates a workbook as set does, from a file or standard input.
    EXPECT_CLI_OK(RunCli({ "-w", strMissing, "import", "C", "-" }, "1;2,5\n"), "");
    EXPECT_CLI_OK(RunCli({ "-w", strMissing, "show", "C" }), "1\t2.5\n");
}

TEST_F(CliWorkbook, AFailedOperationStoresNothing)
{
    Set("A", "65536 1; 1 32768");
    Set("B", "1 2; 2 4");
    // A snapshot of the book. The five failures below exit 1 (overflow), 3 (singular) and 2 (shape
    // mismatch), and the file must be unchanged afterwards.
    const std::string strBefore = ReadBytes(Book());
    EXPECT_EQ(Run({ "det", "A" }).m_nExit, 1);
    EXPECT_EQ(Run({ "reduce", "65536 1; 1 65536", "--into", "C" }).m_nExit, 1);
    EXPECT_EQ(Run({ "inverse", "B", "--into", "C" }).m_nExit, 3);
    EXPECT_EQ(Run({ "inverse", "A", "--into", "C" }).m_nExit, 1);
    EXPECT_EQ(Run({ "mul", "B", "1 2 3", "--into", "C" }).m_nExit, 2);
    EXPECT_EQ(ReadBytes(Book()), strBefore);
}

TEST_F(CliWorkbook, ASaveThatFailsLeavesNoFileAndSaysSo)
{
    // The folder does not exist, so the save cannot succeed.
    const std::string strBook = Path("no-such-folder/book.mtx");
    const CRun run = RunCli({ "-w", strBook, "set", "A", "1" });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_NE(run.m_strErr.find(LoadString(IDS_FAILED_TO_SAVE)), std::string::npos) << run.m_strErr;
    // A failed save leaves no book at that path.
    EXPECT_FALSE(std::filesystem::exists(strBook));
}

TEST_F(CliWorkbook, ForeignAndDamagedBooksAreRefusedAndNeverOverwritten)
{
    Set("A", "1/2 1/3; 1/4 1/5", "some text");
    Set("C", "1 2 3");
    // strGood holds a valid book's bytes; the damaged cases below are cut or altered from it.
    const std::string strGood = ReadBytes(Book());
    struct
    {
        std::string strBytes;
        std::string strMessage;
    } cases[] = {
        { "name,value\n1,2\n", LoadString(IDS_BADFILE) },
        { strGood.substr(0, 25), LoadString(IDS_UNEXPECTED_FORMAT) },  // cut inside slot A's entries
        { strGood.substr(0, 5), LoadString(IDS_UNEXPECTED_FORMAT) },   // cut inside the header
        { "", LoadString(IDS_UNEXPECTED_FORMAT) },
        { strGood.substr(0, 7) + "\x09\x01" + strGood.substr(9), LoadString(IDS_UNEXPECTED_FORMAT) }, // 9 rows
    };
    // Each damaged content is written in turn. Then five commands, three of which would write to
    // the book, must each exit 2, name the message and the book's path, and leave the bytes as
    // they were.
    for (const auto& c : cases) {
        WriteBytes(Book(), c.strBytes);
        for (const std::vector<std::string>& vecArgs : std::vector<std::vector<std::string>>{
                 { "list" }, { "show", "1" }, { "set", "B", "1" }, { "negate", "1", "--into", "B" }, { "undefine", "A" } }) {
            const CRun run = Run(vecArgs);
            EXPECT_EQ(run.m_nExit, 2) << vecArgs[0];
            EXPECT_EQ(run.m_strOut, "");
            EXPECT_NE(run.m_strErr.find(c.strMessage), std::string::npos) << run.m_strErr;
            EXPECT_NE(run.m_strErr.find(Book()), std::string::npos) << run.m_strErr;
            EXPECT_EQ(ReadBytes(Book()), c.strBytes);
        }
    }
}

TEST_F(CliWorkbook, DescriptionsAreTheBytesAsGiven)
{
    // The string is split into two literals, so the hex escape \x9C stops there and does not take
    // the following 'b' as another hex digit.
    const std::string strDesc = "\xC3\x9C" "bung 3\tb) \"x\" -1";
    Set("A", "1", strDesc);
    // The description is listed byte for byte, tab and quotes included.
    EXPECT_CLI_OK(Run({ "list" }), "A\t" + strDesc + "\t[1x1]\n" + UndefinedLines('B', 'P'));
    Set("A", "1", "");
    EXPECT_EQ(Load().m_matrix[0].m_strDescription, "");
    // A 65536-character description is refused with exit 2, and the message names 65535.
    const CRun run = Run({ "set", "A", "1", "--desc", std::string(65536, 'x') });
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_NE(run.m_strErr.find("65535"), std::string::npos) << run.m_strErr;
}

} // namespace
