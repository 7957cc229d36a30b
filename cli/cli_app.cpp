/*
 * Runs one call of tessarin-cli, from the words typed to the text printed and the workbook saved.
 * A static table of operations gives each name its operand kinds, its help text and whether --into
 * may store its result. CCall::Run then goes through fixed steps: check the options, read '-' from
 * standard input, open and lock the workbook, resolve the operands, compute, store and save,
 * print. Analysis, eigen, row operation and --unbounded calls are handed to their own modules; the
 * rest are worked here under the 32-bit overflow check. Errors travel as CBadInput or CExit, and
 * RunInvocation turns them into an exit status.
 */
#include "cli/cli_app.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/analysis_call.h"
#include "cli/bad_input.h"
#include "cli/eigen_call.h"
#include "cli/matrix_literal.h"
#include "cli/open_book.h"
#include "cli/rowop_call.h"
#include "cli/stderr_alerts.h"
#include "cli/unbounded_call.h"
#include "cli/steps_output.h"
#include "exchange/exchange_formats.h"
#include "exchange/text_excerpt.h"
#include "matrix/alerts.h"
#include "matrix/archive.h"
#include "matrix/document.h"
#include "matrix/list_line.h"
#include "matrix/string_table.h"
#include "matrix/workbook_file.h"

namespace {

// An 8 x 8 matrix needs a few kilobytes; a larger input is a mistake (or
// /dev/zero), and reading it whole would only exhaust memory.
constexpr std::size_t kMaxInputBytes = 1 << 20;

// Reads the stream in 64 KiB chunks and checks the size after each one, so at most about 1 MiB
// plus one chunk is ever held. An empty stream gives "". strWhat names the source in the error.
std::string ReadLimited(std::istream& in, const std::string& strWhat)
{
    std::string str;
    char buf[65536];
    // istream::read fails on a short last chunk but still sets gcount(), so the second test keeps
    // those bytes. The next pass reads 0 bytes and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        str.append(buf, static_cast<std::size_t>(in.gcount()));
        // Input of exactly 1 << 20 = 1048576 bytes is accepted; 1048577 bytes throws.
        if (str.size() > kMaxInputBytes)
            throw CBadInput(strWhat + " is too large for a matrix (over 1 MiB)");
    }
    return str;
}

// The operation that Apply switches on. The analysis, eigen and RowOp groups are sent elsewhere
// before the switch, so their cases there do nothing.
enum class EOp {
    Show, List, Set, Undefine, Zero, Identity, Negate, Transpose, Conjugate, Float, Fraction,
    Reduce, Echelon, Canonical, Inverse, Det, Add, Sub, Mul, Scale,
    RowOp,                                                        // cli/rowop_call.h
    Rank, Trace, Power, NullSpace, ColSpace, RowSpace, Solve, Lu, // cli/analysis_call.h
    Charpoly, Minpoly, Eigen, Diagonalize,                        // cli/eigen_call.h
    Export, Import,
};

// What each operand is: a matrix (slot, literal or '-'), a slot letter to write,
// one element text, a file name, an integer (power's K), or a row operation.
enum class EArg { Matrix, Slot, Element, File, Integer, RowOperation };

// One row of the operation table. Its operand kinds drive the count checks, the reading of '-' and
// the resolving of operands. The usage, summary and example feed the help text.
struct COperation
{
    const char* pszName;
    EOp op;
    std::vector<EArg> vecArgs;
    const char* pszOperands;
    const char* pszSummary;
    const char* pszExample;
    bool bInto;    // --into may store its result
    // Only rowop sets this, so it can take a list of row operations after X.
    bool bMoreOfLast = false; // the last operand may be given again, any number of times
};

// Built once on first use and returned by reference, so m_pOp can point into it for the whole
// call. The order of the entries is the order the help lists them and OperationNames returns them.
const std::vector<COperation>& Operations()
{
    using A = EArg;
    // Fields by position: name, EOp, operand kinds, usage operands, summary, example, bInto, then
    // bMoreOfLast where it is given.
    static const std::vector<COperation> s_ops = {
        { "show", EOp::Show, { A::Matrix }, "X", "print X", "tessarin-cli show '1/2 2/4; 1,2 1e3'", true },
        { "list", EOp::List, {}, "", "the sixteen slots of BOOK, as the window lists them",
          "tessarin-cli -w book.mtx list", false },
        { "set", EOp::Set, { A::Slot, A::Matrix }, "SLOT X [--desc TEXT]",
          "store X into SLOT (creates BOOK)", "tessarin-cli -w book.mtx set A '2 1; 1 1' --desc 'Fibonacci'", false },
        { "undefine", EOp::Undefine, { A::Slot }, "SLOT", "make SLOT undefined",
          "tessarin-cli -w book.mtx undefine A", false },
        { "zero", EOp::Zero, { A::Matrix }, "X", "the zero matrix of X's size", "tessarin-cli zero '1 2 3; 4 5 6'", true },
        { "identity", EOp::Identity, { A::Matrix }, "X", "the identity of X's size (square X)",
          "tessarin-cli identity '0 0; 0 0'", true },
        { "negate", EOp::Negate, { A::Matrix }, "X", "-X", "tessarin-cli negate '-2/3 1,2'", true },
        { "transpose", EOp::Transpose, { A::Matrix }, "X", "the transpose of X",
          "tessarin-cli -w book.mtx transpose A --into B", true },
        { "conjugate", EOp::Conjugate, { A::Matrix }, "X", "the complex conjugate of X",
          "tessarin-cli conjugate '1,2 3-4i'", true },
        { "float", EOp::Float, { A::Matrix }, "X", "fractions to floating point", "tessarin-cli float '1/3 -7/2'", true },
        { "fraction", EOp::Fraction, { A::Matrix }, "X", "integral floats to fractions",
          "tessarin-cli fraction '2.0 2.5'", true },
        { "reduce", EOp::Reduce, { A::Matrix }, "X", "row reduce X", "tessarin-cli reduce '2 4; 1 3'", true },
        { "echelon", EOp::Echelon, { A::Matrix }, "X", "row echelon form of X",
          "tessarin-cli echelon '0 0 1; 0 2 3; 4 5 6'", true },
        { "canonical", EOp::Canonical, { A::Matrix }, "X", "row canonical form of X",
          "tessarin-cli canonical '1 2 3; 2 4 6; 1 1 1'", true },
        { "inverse", EOp::Inverse, { A::Matrix }, "X", "the inverse of X (square X)",
          "tessarin-cli inverse '1 2; 3 4'", true },
        { "det", EOp::Det, { A::Matrix }, "X", "the determinant of X (square X)",
          "tessarin-cli det '1/2 1/3; 1/4 1/5'", false },
        { "add", EOp::Add, { A::Matrix, A::Matrix }, "X Y", "X + Y", "tessarin-cli -w book.mtx add A B --into C", true },
        { "sub", EOp::Sub, { A::Matrix, A::Matrix }, "X Y", "X - Y", "tessarin-cli sub '1 2' '1/2 1/3'", true },
        { "mul", EOp::Mul, { A::Matrix, A::Matrix }, "X Y", "X * Y", "tessarin-cli mul '1/2 1/3 1/6' '6; 6; 6'", true },
        { "scale", EOp::Scale, { A::Matrix, A::Element }, "X S", "X * S for one element S",
          "tessarin-cli scale '1 2; 3 4' 2/3", true },
        { "rowop", EOp::RowOp, { A::Matrix, A::RowOperation }, "X ROWOP...",
          "apply the row operations to X in order: 'R1 <-> R2', 'R2 <- (1/2) R2', 'R3 <- R3 - 3 R1'",
          "tessarin-cli rowop '1 2; 3 4' 'R2 <- R2 - 3 R1' 'R2 <- (-1/2) R2'", true, true },
        { "rank", EOp::Rank, { A::Matrix }, "X", "the rank of X", "tessarin-cli rank '1 2 3; 2 4 6; 1 1 1'", false },
        { "trace", EOp::Trace, { A::Matrix }, "X", "the sum of the diagonal of X (square X)",
          "tessarin-cli trace '1/2 1; 3 1/3'", false },
        { "power", EOp::Power, { A::Matrix, A::Integer }, "X K",
          "X to the integer power K (square X; K < 0: the inverse's power)", "tessarin-cli power '1 1; 1 0' 10", true },
        { "nullspace", EOp::NullSpace, { A::Matrix }, "X", "a basis of the null space of X, as columns",
          "tessarin-cli nullspace '1 2 3; 2 4 6'", true },
        { "colspace", EOp::ColSpace, { A::Matrix }, "X", "a basis of the column space of X, as columns",
          "tessarin-cli colspace '1 2 0; 2 4 1'", true },
        { "rowspace", EOp::RowSpace, { A::Matrix }, "X", "a basis of the row space of X, as rows",
          "tessarin-cli rowspace '1 2 3; 2 4 6; 1 1 1'", true },
        { "solve", EOp::Solve, { A::Matrix, A::Matrix }, "A B",
          "solve A X = B: X, or a particular solution and a basis of the null space",
          "tessarin-cli solve '1 2; 2 4' '3; 6'", true },
        { "lu", EOp::Lu, { A::Matrix }, "X", "P X = L U: the blocks P, L and U", "tessarin-cli lu '0 2; 1 3'",
          false },
        { "charpoly", EOp::Charpoly, { A::Matrix }, "X", "the characteristic polynomial det(xI - X) (square X)",
          "tessarin-cli charpoly '6 -11 6; 1 0 0; 0 1 0'", false },
        { "minpoly", EOp::Minpoly, { A::Matrix }, "X", "the minimal polynomial of X (square X)",
          "tessarin-cli minpoly '2 1 0; 0 2 0; 0 0 2'", false },
        { "eigen", EOp::Eigen, { A::Matrix }, "X",
          "each eigenvalue of X, its multiplicities and a basis of its eigenspace (square X)",
          "tessarin-cli eigen '1 2; 3 4'", false },
        { "diagonalize", EOp::Diagonalize, { A::Matrix }, "X", "X = P D P^-1: the blocks P and D, or why not (square X)",
          "tessarin-cli diagonalize '2 1; 1 2'", false },
        { "export", EOp::Export, { A::Matrix }, "X --as csv|tsv|latex|latex-doc|mm [--exact]",
          "write X as CSV, TSV, LaTeX (a bmatrix or a whole document) or Matrix Market",
          "tessarin-cli -w book.mtx export A --as latex", false },
        { "import", EOp::Import, { A::Slot, A::File }, "SLOT FILE [--desc TEXT] [--overflow-to-float]",
          "read a CSV, TSV or Matrix Market file (- for standard input) into SLOT (creates BOOK)",
          "tessarin-cli -w book.mtx import C data.csv", false },
    };
    return s_ops;
}

// For example, "2 x 3" for two rows and three columns.
std::string Shape(const CMatrix& m)
{
    return std::to_string(m.m_nRows) + " x " + std::to_string(m.m_nCols);
}

// "add" with "X Y" gives "add X Y"; list has no operands and gives "list" with no trailing space.
std::string Usage(const COperation& op)
{
    return std::string(op.pszName) + (*op.pszOperands ? " " : "") + op.pszOperands;
}

// A slot named where a slot must stand: one letter A..P, either case.
int SlotToWrite(const std::string& str)
{
    // Only a single character can name a slot; "AB" or "" falls through to the error.
    if (str.size() == 1) {
        // Clearing bit 0x20 maps ASCII lowercase onto uppercase, so 'c' (0x63) becomes 'C' (0x43).
        // Only a..p and A..P land in 'A'..'P', which gives the indexes 0 to 15.
        const char ch = static_cast<char>(str[0] & ~0x20);
        if (ch >= 'A' && ch <= 'P')
            return ch - 'A';
    }
    throw CBadInput("unknown slot " + QuotedExcerpt(str) + ": slots are the letters A to P");
}

// What a file operand of import holds. A folder or device is refused; a named
// pipe is opened without waiting for a writer, so one that nobody writes ends at once.
std::string ReadInputFile(const std::string& strPath)
{
    // The system would read the name only up to a NUL: another file.
    if (strPath.find('\0') != std::string::npos)
        throw CBadInput("the file name " + QuotedExcerpt(strPath) + " holds a NUL byte");
    // If stat fails, the name may not exist; open below then reports the system's reason through
    // strerror.
    struct stat st;
    if (::stat(strPath.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw CBadInput(strPath + " is a folder, not a file");
        if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
            throw CBadInput(strPath + " is a device or socket, not a file; use - for standard input");
    }
    // O_NONBLOCK lets the open of a FIFO return even when no writer is attached. O_CLOEXEC keeps
    // the descriptor out of any child process.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw CBadInput(strPath + ": cannot open the file: " + std::strerror(errno));
    std::string str;
    // The descriptor is checked again with fstat, because the name could point elsewhere by now.
    // O_NONBLOCK is then cleared so reads wait for data. If either step fails, bOk is false, the
    // loop is skipped and "cannot read" is thrown.
    bool bOk = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) &&
               ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    char buf[65536];
    while (bOk) {
        const ssize_t cb = ::read(fd, buf, sizeof buf);
        // A read cut short by a signal is tried again, not taken as an error.
        if (cb < 0 && errno == EINTR)
            continue;
        // 0 is end of file, which is a success; a negative count is a read error.
        if (cb <= 0) {
            bOk = cb == 0;
            break;
        }
        str.append(buf, static_cast<std::size_t>(cb));
        // The descriptor is closed before the throw so it does not stay open after the error.
        if (str.size() > kMaxInputBytes) {
            ::close(fd);
            throw CBadInput(strPath + " is too large for a matrix (over 1 MiB)");
        }
    }
    ::close(fd);
    if (!bOk)
        throw CBadInput(strPath + ": cannot read the file");
    return str;
}

// One operand that names a matrix.
struct COperand
{
    // A copy of the matrix as resolved: from a slot, standard input or a literal.
    CMatrix m_matrix;
    // Set by ResolveMatrix only when the operand named a slot.
    bool m_bSlot = false;
};

// ComposeListLine fills a fixed buffer of kListLineMax bytes; the text is then copied into a
// std::string.
std::string ListLine(int nSlot, const CMatrix& m)
{
    char szLine[kListLineMax];
    ComposeListLine(nSlot, m, szLine, sizeof szLine);
    return szLine;
}

// One call of tessarin-cli, in the order it happens: read the command, open the
// workbook under its lock, resolve the operands, apply the operation, store and
// save, print.
class CCall
{
public:
    // m_book binds to the session's open workbook when the site supplies one, and otherwise to
    // m_ownBook. m_ownBook is declared first, so it is built before the reference is used.
    CCall(const CInvocation& inv, const CCallSite& site, CStderrAlerts& alerts)
        : m_inv(inv), m_site(site), m_alerts(alerts), m_book(site.m_pBook ? *site.m_pBook : m_ownBook)
    {
    }

    // The order matters. Standard input is read before OpenBook takes the lock. Slots are resolved
    // only after the workbook is open. Store saves and releases the lock before Print. Any step
    // can end the call by throwing, so kExitOk is returned only when every step finished.
    int Run()
    {
        ReadCommand();
        ReadStdinOperand();
        OpenBook();
        ResolveOperands();
        Apply();
        Store();
        Print();
        return kExitOk;
    }

private:
    void ReadCommand();
    void ReadStdinOperand();
    void OpenBook();
    void ResolveOperands();
    COperand ResolveMatrix(const std::string& str);
    CMatrix ReadFile(const std::string& strBytes, const std::string& strWhat) const;
    void Apply();
    void ApplyAnalysis();
    void ApplyRowOperations();
    void Store();
    void Print();
    // Writes str to standard output, after an empty line where a script needs one.
    void Emit(const std::string& str);

    // The commands that read the grid see a slot as its cells show it; the Math
    // commands take the stored slots; a literal is already what a typed cell gives.
    // An operand as the operation reads it: a slot's stored entries, every digit
    // of a float included (not the six decimals a grid cell shows).
    CMatrix Working(std::size_t k) const { return m_vecMatrices[k].m_matrix; }
    // The message names the operation, for example "inverse needs a square matrix; this one is 2 x
    // 3".
    void NeedSquare(const CMatrix& m) const
    {
        if (!m.IsSquare())
            throw CBadInput(std::string(m_pOp->pszName) + " needs a square matrix; this one is " + Shape(m));
    }
    // Output is TSV, rounded as the grid shows it unless --full asks for every digit.
    std::string Text(const CMatrix& m) const
    {
        return WriteExchange(m, EExchangeFormat::Tsv, m_inv.m_bFull ? EPrecision::Full : EPrecision::Grid);
    }
    // Slot index to letter: 0 gives "A", 15 gives "P".
    std::string Slot(int nSlot) const
    {
        return std::string(1, static_cast<char>('A' + nSlot));
    }
    // A slot that holds a matrix keeps its description, as the window's Update keeps
    // it, unless --desc gives one; an undefined slot takes the result's own (a
    // copied slot's, or none).
    void KeepDescription(int nSlot)
    {
        // Reads the slot from OwnDoc, which OpenBook filled with the workbook's slots whenever
        // this call writes.
        if (m_inv.m_bDesc)
            m_result.m_strDescription = m_inv.m_strDesc;
        else if (OwnDoc().m_matrix[nSlot].IsDefined())
            m_result.m_strDescription = OwnDoc().m_matrix[nSlot].m_strDescription;
    }
    // The slots as this call sees them: its own copy once it will change them.
    const CTessarinDoc& Doc() const { return m_bWritesBook ? OwnDoc() : m_book.Doc(); }
    // Made on first use: most calls of a script never change a slot.
    CTessarinDoc& OwnDoc() const
    {
        // Because the pointer is mutable, the const Doc() can create the copy when it is first
        // needed.
        if (!m_pDoc)
            m_pDoc = std::make_unique<CTessarinDoc>();
        return *m_pDoc;
    }

    const CInvocation& m_inv;
    const CCallSite& m_site;
    CStderrAlerts& m_alerts;
    // Points into the static table from Operations(); ReadCommand sets it before any other step
    // runs.
    const COperation* m_pOp = nullptr;
    // Used only by export; set from --as in ReadCommand.
    EExchangeFormat m_format = EExchangeFormat::Csv;
    int m_nInto = -1;   // --into's slot
    int m_nTarget = -1; // the slot operand of set, undefine, import
    // True for --into, set, undefine and import. It picks the exclusive lock, the own copy of the
    // slots and the save in Store.
    bool m_bWritesBook = false;

    COpenBook m_ownBook; // a single call's workbook
    COpenBook& m_book;   // that, or the one the session holds open
    mutable std::unique_ptr<CTessarinDoc> m_pDoc; // the slots a call that saves changes, saved all or nothing
    bool m_bStdinUsed = false;
    // Filled once by ReadStdinOperand; ResolveMatrix and ResolveOperands parse it later.
    std::string m_strStdin; // what a '-' operand read, before the workbook was locked
    // One entry per Matrix operand, in order. Index k is the k-th matrix operand, not the k-th
    // operand: scale's scalar is not in it.
    std::vector<COperand> m_vecMatrices;
    // What import read from its file or from standard input, ready to be stored in Apply.
    CMatrix m_imported;

    // The matrix that --into or set stores; for most operations it is also what gets printed.
    CMatrix m_result;
    // Cleared by operations that set m_strOut themselves or print nothing, so Apply does not
    // overwrite their text with Text(m_result).
    bool m_bMatrixResult = true;
    bool m_bValue = false; // one line, as det's: no empty line around it in a script
    std::string m_strOut;
    std::vector<std::string> m_vecNotes; // for standard error, after the output they are about
};

// Every check here uses only the command line. A usage error therefore stops the call before
// standard input, a file or the workbook is touched.
void CCall::ReadCommand()
{
    const CInvocation& inv = m_inv;
    if (inv.m_strOp.empty())
        throw CBadInput("no operation given; tessarin-cli --help lists them");
    for (const COperation& op : Operations())
        if (inv.m_strOp == op.pszName) {
            m_pOp = &op;
            break;
        }
    if (!m_pOp)
        throw CBadInput("unknown operation " + QuotedExcerpt(inv.m_strOp) + "; tessarin-cli --help lists them");
    const COperation& op = *m_pOp;

    // For example, "add" with one operand throws "add needs 2 operands: add X Y". rowop with only
    // X throws "rowop needs at least 2 operands: rowop X ROWOP...".
    if (inv.m_vecOperands.size() < op.vecArgs.size())
        throw CBadInput(std::string(op.pszName) + " needs " + (op.bMoreOfLast ? "at least " : "") +
                        std::to_string(op.vecArgs.size()) + " operand" + (op.vecArgs.size() == 1 ? "" : "s") + ": " +
                        Usage(op));
    // The first extra operand is the one quoted in the message.
    if (inv.m_vecOperands.size() > op.vecArgs.size() && !op.bMoreOfLast)
        throw CBadInput("extra operand " + QuotedExcerpt(inv.m_vecOperands[op.vecArgs.size()]) + ": " + Usage(op));
    // Each operation without bInto gets its own reason; list, set, undefine, export and import get
    // none.
    if (inv.m_bInto && !op.bInto)
        throw CBadInput(std::string("--into does not go with ") + op.pszName +
                        (op.op == EOp::Det     ? ": a determinant is one element, not a matrix"
                         : op.op == EOp::Trace ? ": a trace is one element, not a matrix"
                         : op.op == EOp::Rank  ? ": a rank is one number, not a matrix"
                         : op.op == EOp::Lu    ? ": it gives three matrices, P, L and U"
                         : op.op == EOp::Charpoly || op.op == EOp::Minpoly ? ": a polynomial is not a matrix"
                         : op.op == EOp::Eigen       ? ": it gives a block for each eigenvalue"
                         : op.op == EOp::Diagonalize ? ": it gives two matrices, P and D"
                                                     : ""));
    if (inv.m_bInto && !inv.m_bBook)
        throw CBadInput("--into needs a workbook: give -w BOOK");
    // A bad --into letter is refused here, before anything is read.
    m_nInto = inv.m_bInto ? SlotToWrite(inv.m_strInto) : -1;
    // Covers both the analysis and the eigen groups, which take --json and refuse --unbounded.
    const bool bAnalysis = IsAnalysisOperation(op.pszName) || IsEigenOperation(op.pszName);
    // Without --unbounded, --whole is allowed only where AnalysisFactorsResult says yes. The
    // message depends on whether the operation is an analysis one.
    if (inv.m_bWhole && !inv.m_bUnbounded && !AnalysisFactorsResult(op.pszName))
        throw CBadInput(bAnalysis ? "--whole goes with --unbounded, power and solve only"
                                  : "--whole goes with --unbounded only");
    if (inv.m_bUnbounded && bAnalysis)
        throw CBadInput(std::string("--unbounded is not needed with ") + op.pszName +
                        ": it works with fractions of any size already");
    if (inv.m_bUnbounded && !HasUnboundedVariant(op.pszName))
        throw CBadInput("--unbounded goes with " + UnboundedOperationList() + " only");
    if (inv.m_bDesc && op.op != EOp::Set && op.op != EOp::Import)
        throw CBadInput("--desc goes with set and import only");
    if (inv.m_bDesc && inv.m_strDesc.size() > CArchive::kMaxString)
        throw CBadInput("--desc: a description holds at most 65535 bytes");
    if (op.op == EOp::Export && !inv.m_bAs)
        throw CBadInput("export needs --as csv, tsv, latex, latex-doc or mm");
    if (inv.m_bAs && op.op != EOp::Export)
        throw CBadInput("--as goes with export only");
    // This sets m_format, which the --exact check on the next line reads, so this lookup must come
    // first.
    if (inv.m_bAs && !LookUpExchangeFormat(inv.m_strAs, &m_format))
        throw CBadInput("--as: unknown format " + QuotedExcerpt(inv.m_strAs) + " (csv, tsv, latex, latex-doc or mm)");
    if (inv.m_bExact && (op.op != EOp::Export || (m_format != EExchangeFormat::Csv && m_format != EExchangeFormat::Tsv)))
        throw CBadInput("--exact goes with export --as csv or tsv only");
    // The find looks at every operand, so a '-' anywhere on the line allows the option.
    if (inv.m_bOverflowToFloat && op.op != EOp::Import &&
        std::find(inv.m_vecOperands.begin(), inv.m_vecOperands.end(), "-") == inv.m_vecOperands.end())
        throw CBadInput("--overflow-to-float goes with import and the '-' operand only");
    CheckStepsOptions(op.pszName, inv.m_bSteps, inv.m_bLatex, inv.m_bBy, inv.m_strBy);
    if (inv.m_bJson && !bAnalysis)
        throw CBadInput("--json goes with rank, trace, power, nullspace, colspace, rowspace, solve, lu, charpoly, "
                        "minpoly, eigen and diagonalize only");
    // --json with --latex is refused unless --steps is also given, since the LaTeX is for the
    // steps.
    if (inv.m_bJson && inv.m_bLatex && !inv.m_bSteps)
        throw CBadInput("--json and --latex go together with --steps only (the steps as LaTeX)");
    // Undefine writes the workbook too, although it has no --into.
    m_bWritesBook = inv.m_bInto || op.op == EOp::Set || op.op == EOp::Undefine || op.op == EOp::Import;
    // list only reads the workbook, but it still has nothing to list without one.
    if ((m_bWritesBook || op.op == EOp::List) && !inv.m_bBook)
        throw CBadInput(std::string(op.pszName) + " needs a workbook: give -w BOOK");
    // Slots to write are checked before anything is read.
    if (!op.vecArgs.empty() && op.vecArgs[0] == EArg::Slot)
        m_nTarget = SlotToWrite(inv.m_vecOperands[0]);
}

// Standard input is read before the workbook is locked: a person typing a matrix,
// or a pipe that is slow to fill, must not hold up the window and other runs. A
// script that holds its workbook lets it go meanwhile and reads it again after.
void CCall::ReadStdinOperand()
{
    // Only the required positions are scanned, so rowop's extra operands are never taken as
    // standard input. Only Matrix and File operands read '-'.
    for (std::size_t k = 0; k < m_pOp->vecArgs.size(); ++k) {
        if (m_inv.m_vecOperands[k] != "-" || (m_pOp->vecArgs[k] != EArg::Matrix && m_pOp->vecArgs[k] != EArg::File))
            continue;
        // When the call site sets m_pszStdin, standard input is already in use, and '-' is refused
        // with the site's own reason.
        if (m_site.m_pszStdin)
            throw CBadInput(std::string("standard input ('-') is ") + m_site.m_pszStdin +
                            " here; give the matrix or file itself");
        // The text is read once, so a second '-' would have nothing left to read.
        if (m_bStdinUsed)
            throw CBadInput("standard input ('-') can stand for one operand only");
        m_bStdinUsed = true;
        // Closing here makes OpenBook open the workbook again, because IsOpen() is then false.
        m_book.Close();
        m_strStdin = ReadLimited(std::cin, "standard input");
    }
}

// Takes the workbook's lock before reading it, exclusive when this call will save:
// a read-modify-write that no other run can interleave with. A session's workbook
// is open already, under its exclusive lock, unless standard input let it go.
void CCall::OpenBook()
{
    // Without -w there is no workbook; any slot operand is refused later in ResolveMatrix.
    if (!m_inv.m_bBook)
        return;
    // The lock is exclusive for a call that saves, and also inside a session, which keeps its
    // workbook under an exclusive lock.
    if (!m_book.IsOpen())
        m_book.Open(m_inv.m_strBook, m_bWritesBook || m_site.m_pBook, m_alerts);
    // A missing workbook is allowed only for calls that create one. undefine writes, but it needs
    // an existing workbook with something to undefine.
    if (!m_book.Exists() && (!m_bWritesBook || m_pOp->op == EOp::Undefine))
        throw CBadInput(m_inv.m_strBook + ": no such workbook (set, import and --into create one)");
    // The call works on a copy of every slot. Store saves that copy as a whole, and until then
    // Doc() reads from it.
    if (m_bWritesBook)
        OwnDoc() = m_book.Doc();
}

// The exchange reader's matrix; its notes go to standard error.
CMatrix CCall::ReadFile(const std::string& strBytes, const std::string& strWhat) const
{
    CExchangeRead read;
    try {
        read = ReadExchange(strBytes, strWhat, m_inv.m_bOverflowToFloat);
    } catch (const CExchangeError& e) {
        // An entry too wide to be read exactly gets a hint that --overflow-to-float reads it as a
        // float.
        throw CBadInput(std::string(e.what()) +
                        (e.m_bTooWide ? "; --overflow-to-float reads such entries as the nearest floating point number"
                                      : ""));
    }
    // The reader's notes go out at once with the site's prefix, before any output of the
    // operation.
    for (const std::string& strNote : read.m_vecNotes)
        std::cerr << m_site.m_strPrefix << strNote << '\n';
    return read.m_matrix;
}

COperand CCall::ResolveMatrix(const std::string& str)
{
    COperand operand;
    // Any single letter is taken as a slot name, so "q" is refused by SlotToWrite with "unknown
    // slot" and is not read as a literal.
    if (str.size() == 1 && ((str[0] >= 'A' && str[0] <= 'Z') || (str[0] >= 'a' && str[0] <= 'z'))) {
        const int nSlot = SlotToWrite(str);
        if (!m_inv.m_bBook)
            throw CBadInput("slot " + Slot(nSlot) + " needs a workbook: give -w BOOK");
        // Reads through Doc(), so inside a writing call it sees this call's own copy of the slots.
        operand.m_matrix = Doc().m_matrix[nSlot];
        if (!operand.m_matrix.IsDefined())
            throw CBadInput("slot " + Slot(nSlot) + " of " + m_inv.m_strBook + " is undefined");
        operand.m_bSlot = true;
    } else if (str == "-") {
        // For example, "1\t2\n3\t4\n" has no ';' or ',' and goes to the file reader, while "1 2; 3
        // 4" goes to the literal parser.
        const std::string& strText = m_strStdin;
        // What tessarin-cli prints (TAB-separated rows, signed exponents, inf, nan)
        // is read as a file is; a literal's ';' rows or '1,2' as a literal.
        if (strText.find_first_of(";,") == std::string::npos)
            operand.m_matrix = ReadFile(strText, "standard input");
        else
            operand.m_matrix = ParseMatrixLiteral(strText, "the matrix on standard input");
    } else {
        operand.m_matrix = ParseMatrixLiteral(str, [&str] { return "the matrix " + QuotedExcerpt(str); });
    }
    return operand;
}

void CCall::ResolveOperands()
{
    // Slot, Element, Integer and RowOperation operands are skipped here. They are read where they
    // are used: in ReadCommand, in Apply for scale and power, and in ApplyRowOperations.
    for (std::size_t k = 0; k < m_pOp->vecArgs.size(); ++k) {
        const std::string& str = m_inv.m_vecOperands[k];
        if (m_pOp->vecArgs[k] == EArg::Matrix) {
            m_vecMatrices.push_back(ResolveMatrix(str));
        } else if (m_pOp->vecArgs[k] == EArg::File) {
            const bool bStdin = str == "-";
            const std::string strWhat = bStdin ? "standard input" : str;
            // For '-', the text read before the lock is parsed; for any other name, the file is
            // read now, while the workbook is locked.
            m_imported = ReadFile(bStdin ? m_strStdin : ReadInputFile(str), strWhat);
        }
    }
}

// Dispatch order: the analysis and eigen groups, then rowop, then --unbounded, then the 32-bit
// operations in the switch. Each of the first three returns early.
void CCall::Apply()
{
    const EOp op = m_pOp->op;
    if (IsAnalysisOperation(m_pOp->pszName) || IsEigenOperation(m_pOp->pszName)) {
        ApplyAnalysis();
        return;
    }
    if (op == EOp::RowOp) {
        ApplyRowOperations();
        return;
    }
    // ReadCommand already allowed --unbounded only for operations with an unbounded variant, so
    // RunUnbounded receives only those.
    if (m_inv.m_bUnbounded) {
        CUnboundedCall call;
        call.m_strOp = m_pOp->pszName;
        for (std::size_t k = 0; k < m_vecMatrices.size(); ++k) {
            call.m_vecWorking.push_back(Working(k));
            call.m_vecStored.push_back(m_vecMatrices[k].m_matrix);
        }
        // scale's scalar is passed as typed, so the unbounded side parses it itself.
        call.m_strScalar = op == EOp::Scale ? m_inv.m_vecOperands[1] : std::string();
        call.m_bFull = m_inv.m_bFull;
        call.m_bWhole = m_inv.m_bWhole;
        call.m_bInto = m_nInto >= 0;
        call.m_strInto = call.m_bInto ? Slot(m_nInto) : std::string();
        CUnboundedResult result = RunUnbounded(call);
        // A nonzero status from RunUnbounded ends the call with that status; Store and Print do
        // not run.
        if (result.m_nExit != kExitOk)
            throw CExit{ result.m_nExit };
        m_result = result.m_result;
        m_strOut = result.m_strOut;
        // The steps are recorded from the first matrix operand and placed around the unbounded
        // result.
        if (m_inv.m_bSteps)
            m_strOut = StepsOutput(RecordSteps(m_pOp->pszName, Working(0), m_inv.m_strBy), m_inv.m_bFull,
                                   m_inv.m_bLatex, m_strOut);
        return;
    }
    // Every checked operation starts with a clear overflow flag, and its result is
    // thrown away with the window's warning when the flag is set after it. The
    // exact steps are shown all the same, with where the 32-bit fractions failed.
    auto checked = [&](auto compute) {
        g_bOverflow = 0;
        compute();
        // Steps are printed on overflow only with --steps; a plain call gets just the warning.
        if (g_bOverflow && m_inv.m_bSteps) {
            const CExactSteps steps = RecordSteps(m_pOp->pszName, Working(0), m_inv.m_strBy);
            Emit(StepsOutput(steps, m_inv.m_bFull, m_inv.m_bLatex, std::string()));
            std::cerr << m_site.m_strPrefix << OverflowStepNote(steps, m_inv.m_bFull) << '\n';
        }
        // When ReportOverflow returns true, the call ends with kExitOverflow before m_result is
        // printed or stored.
        if (ReportOverflow())
            throw CExit{ kExitOverflow };
    };
    switch (op) {
    // m_result is set too, so "show X --into B" stores X. m_strOut is already the printed text, so
    // m_bMatrixResult is cleared.
    case EOp::Show:
        m_result = Working(0);
        m_strOut = Text(m_vecMatrices[0].m_matrix);
        m_bMatrixResult = false;
        break;
    case EOp::List:
        // The sixteen slots A to P are listed in order, one line each.
        for (int n = 0; n < 16; ++n)
            m_strOut += ListLine(n, Doc().m_matrix[n]) + '\n';
        m_bMatrixResult = false;
        break;
    // The slot is changed in the call's own copy, which Store saves; set prints nothing.
    case EOp::Set:
        m_result = Working(0);
        KeepDescription(m_nTarget);
        OwnDoc().m_matrix[m_nTarget] = m_result;
        OwnDoc().SetModifiedFlag();
        m_bMatrixResult = false;
        break;
    case EOp::Undefine: {
        CMatrix& slot = OwnDoc().m_matrix[m_nTarget];
        // Undefining a slot that is already undefined is an error, not a silent no-op.
        if (!slot.IsDefined())
            throw CBadInput("slot " + Slot(m_nTarget) + " of " + m_inv.m_strBook + " is already undefined");
        slot.SetUndefined();
        OwnDoc().SetModifiedFlag();
        m_bMatrixResult = false;
        break;
    }
    case EOp::Zero:
        m_result = m_vecMatrices[0].m_matrix.Zero();
        break;
    case EOp::Identity:
        NeedSquare(m_vecMatrices[0].m_matrix);
        m_result = m_vecMatrices[0].m_matrix.Identity();
        break;
    case EOp::Negate:
        m_result = Working(0);
        m_result.Negate();
        break;
    case EOp::Transpose:
        m_result = Working(0).Transpose();
        break;
    case EOp::Conjugate:
        m_result = Working(0);
        m_result.Conjugate();
        break;
    case EOp::Float:
        m_result = Working(0);
        m_result.ToFloat();
        break;
    case EOp::Fraction:
        m_result = Working(0);
        m_result.ToFraction();
        break;
    case EOp::Reduce:
    case EOp::Echelon:
    case EOp::Canonical:
        m_result = Working(0);
        checked([&] {
            if (op == EOp::Reduce)
                m_result.RowReduce();
            else if (op == EOp::Echelon)
                m_result.RowEchelonReduce();
            else
                m_result.RowCanonicalReduce();
        });
        break;
    // checked runs first, so an overflow ends the call before the singular test. A singular matrix
    // exits with kExitSingular and stores nothing.
    case EOp::Inverse: {
        const CMatrix w = Working(0);
        NeedSquare(w);
        bool bSingular = false;
        checked([&] { m_result = w.Inverse(&bSingular); });
        if (bSingular)
            throw CExit{ kExitSingular };
        break;
    }
    // The determinant is one element printed as text. Without --steps, Emit counts it as a
    // one-line value.
    case EOp::Det: {
        const CMatrix w = Working(0);
        NeedSquare(w);
        CElement d;
        checked([&] { d = w.Determinant(); });
        m_strOut = (m_inv.m_bFull ? FullElementText(d) : ElementText(d)) + '\n';
        m_bMatrixResult = false;
        break;
    }
    case EOp::Add:
    case EOp::Sub:
    // The shapes are checked before any arithmetic. For example, adding a 2 x 3 and a 3 x 2 matrix
    // fails, and so does multiplying a 2 x 3 matrix by another 2 x 3 matrix.
    case EOp::Mul: {
        const CMatrix& x = m_vecMatrices[0].m_matrix;
        const CMatrix& y = m_vecMatrices[1].m_matrix;
        if (op != EOp::Mul && !x.HasShapeOf(y))
            throw CBadInput(std::string(m_pOp->pszName) + " needs two matrices of one shape; X is " + Shape(x) +
                            ", Y is " + Shape(y));
        if (op == EOp::Mul && !x.CanMultiplyBy(y))
            throw CBadInput("mul needs as many columns in X as rows in Y; X is " + Shape(x) + ", Y is " + Shape(y));
        checked([&] { m_result = op == EOp::Add ? x.Add(y) : op == EOp::Sub ? x.Subtract(y) : x.Multiply(y); });
        break;
    }
    // The scalar is the second operand's text, parsed as one element.
    case EOp::Scale: {
        const CMatrix w = Working(0);
        const std::string& strScalar = m_inv.m_vecOperands[1];
        const CElement s = ParseElementLiteral(strScalar, "the scalar");
        checked([&] { m_result = w.ScalarMultiply(s); });
        break;
    }
    // LaTeX output follows --full. CSV, TSV and Matrix Market always get full precision, and
    // fractions are written as decimals unless --exact is given. nInexact counts the fractions
    // written as the nearest double.
    case EOp::Export: {
        int nInexact = 0;
        m_strOut = WriteExchange(m_vecMatrices[0].m_matrix, m_format,
                                 m_format == EExchangeFormat::Latex || m_format == EExchangeFormat::LatexDocument
                                     ? (m_inv.m_bFull ? EPrecision::Full : EPrecision::Grid)
                                     : EPrecision::Full,
                                 m_inv.m_bExact ? EFractions::Exact : EFractions::Decimal, &nInexact);
        if (nInexact > 0)
            std::cerr << m_site.m_strPrefix << nInexact << (nInexact == 1 ? " fraction has" : " fractions have")
                      << " no exact decimal and " << (nInexact == 1 ? "is" : "are")
                      << " written as the nearest double"
                      << (m_format == EExchangeFormat::MatrixMarket ? " (Matrix Market has no fractions)"
                                                                    : "; --exact writes p/q for Tessarin to read back")
                      << '\n';
        m_bMatrixResult = false;
        break;
    }
    // Never reached: Apply returned before the switch for these operations.
    case EOp::Rank:
    case EOp::Trace:
    case EOp::Power:
    case EOp::NullSpace:
    case EOp::ColSpace:
    case EOp::RowSpace:
    case EOp::Solve:
    case EOp::Lu:
    case EOp::Charpoly:
    case EOp::Minpoly:
    case EOp::Eigen:
    case EOp::Diagonalize:
        break; // ApplyAnalysis
    case EOp::RowOp:
        break; // ApplyRowOperations
    // m_imported was read in ResolveOperands; like set, import keeps or replaces the description
    // and prints nothing.
    case EOp::Import:
        m_result = m_imported;
        KeepDescription(m_nTarget);
        OwnDoc().m_matrix[m_nTarget] = m_result;
        OwnDoc().SetModifiedFlag();
        m_bMatrixResult = false;
        break;
    }
    // Operations that left m_bMatrixResult set print their result as TSV.
    if (m_bMatrixResult)
        m_strOut = Text(m_result);
    // With --steps, the steps are placed around whatever output was built above.
    if (m_inv.m_bSteps)
        m_strOut = StepsOutput(RecordSteps(m_pOp->pszName, Working(0), m_inv.m_strBy), m_inv.m_bFull, m_inv.m_bLatex,
                               m_strOut);
}

// Only the matrix operands are passed on; power's K goes as text.
void CCall::ApplyAnalysis()
{
    CAnalysisCall call;
    call.m_strOp = m_pOp->pszName;
    for (const COperand& operand : m_vecMatrices)
        call.m_vecOperands.push_back(operand.m_matrix);
    call.m_strPower = m_pOp->op == EOp::Power ? m_inv.m_vecOperands[1] : std::string();
    call.m_bFull = m_inv.m_bFull;
    call.m_bWhole = m_inv.m_bWhole;
    call.m_bSteps = m_inv.m_bSteps;
    call.m_bLatex = m_inv.m_bLatex;
    call.m_bJson = m_inv.m_bJson;
    call.m_bInto = m_nInto >= 0;
    call.m_strInto = call.m_bInto ? Slot(m_nInto) : std::string();
    // One call structure serves both groups: the eigen operations go to RunEigen, the rest to
    // RunAnalysis.
    const CAnalysisResult result = IsEigenOperation(call.m_strOp) ? RunEigen(call) : RunAnalysis(call);
    // Set before any Emit, so the blank-line choice in a script already knows this is a one-line
    // value.
    m_bValue = result.m_bValue;
    // CExit skips Print, so the output and notes are written here, the output first.
    if (result.m_nExit != kExitOk) {
        // What is printed all the same: a result --into could not store, the steps to a row
        // 0 = c or to an eigenvalue short of eigenvectors.
        Emit(result.m_strOut);
        for (const std::string& strNote : result.m_vecNotes)
            std::cerr << m_site.m_strPrefix << strNote << '\n';
        throw CExit{ result.m_nExit };
    }
    m_vecNotes = result.m_vecNotes;
    m_strOut = result.m_strOut;
    m_result = result.m_result;
}

void CCall::ApplyRowOperations()
{
    CRowOpCall call;
    call.m_start = Working(0);
    // Every operand after X is a row operation, which is why rowop has bMoreOfLast.
    call.m_vecTexts.assign(m_inv.m_vecOperands.begin() + 1, m_inv.m_vecOperands.end());
    call.m_bFull = m_inv.m_bFull;
    call.m_bSteps = m_inv.m_bSteps;
    call.m_bLatex = m_inv.m_bLatex;
    call.m_bUnbounded = m_inv.m_bUnbounded;
    call.m_bWhole = m_inv.m_bWhole;
    call.m_bInto = m_nInto >= 0;
    call.m_strInto = call.m_bInto ? Slot(m_nInto) : std::string();
    const CRowOpResult result = RunRowOperations(call);
    if (result.m_nExit != kExitOk) {
        // The exact steps or an unbounded result that --into could not store are printed all the same.
        Emit(result.m_strOut);
        for (const std::string& strNote : result.m_vecNotes)
            std::cerr << m_site.m_strPrefix << strNote << '\n';
        // An overflow also gets the warning from ReportOverflow, after the notes.
        if (result.m_bOverflow)
            ReportOverflow();
        throw CExit{ result.m_nExit };
    }
    m_strOut = result.m_strOut;
    m_result = result.m_result;
}

// Store runs before Print, so a write failure in Print can still report that the workbook was
// saved.
void CCall::Store()
{
    if (m_nInto >= 0) {
        // The --into slot keeps its description unless --desc gives one, as a set slot does.
        KeepDescription(m_nInto);
        OwnDoc().m_matrix[m_nInto] = m_result;
        OwnDoc().SetModifiedFlag();
    }
    // The whole copy of the slots is saved in one go, so a call that fails earlier saves nothing.
    if (m_bWritesBook)
        m_book.Save(OwnDoc());
    // Others may go on as soon as the workbook is saved; printing needs no lock.
    // A session's workbook stays locked for the session.
    m_ownBook.Close();
}

// An empty string prints nothing and leaves the script's spacing state unchanged.
void CCall::Emit(const std::string& str)
{
    if (str.empty())
        return;
    // m_pPrinted is present only where a script keeps track of what it printed last.
    if (m_site.m_pPrinted) {
        const EPrinted printed =
            (m_pOp->op == EOp::Det && !m_inv.m_bSteps) || m_bValue ? EPrinted::Value : EPrinted::Block;
        EPrinted& last = *m_site.m_pPrinted;
        // A blank line goes between two outputs unless both are one-line values. For example, det
        // then rank prints no blank line, but det then show prints one. The first output of a
        // script has no blank line before it.
        if (last != EPrinted::Nothing && (last == EPrinted::Block || printed == EPrinted::Block))
            std::cout << '\n';
        last = printed;
    }
    std::cout << str << std::flush;
}

// The notes go after the output they refer to.
void CCall::Print()
{
    Emit(m_strOut);
    for (const std::string& strNote : m_vecNotes)
        std::cerr << m_site.m_strPrefix << strNote << '\n';
    // A failed standard output, such as a closed pipe, exits with the bad-input status. A writing
    // call says the workbook was still saved.
    if (!std::cout)
        throw CBadInput(m_bWritesBook ? "cannot write standard output; " + m_inv.m_strBook + " was saved"
                                      : std::string("cannot write standard output"));
}

} // namespace

// The usage is padded to at least 34 characters with at least two spaces. "show X" gets 28 spaces;
// a long usage such as import's gets only two.
std::string DescribeOperations()
{
    std::string str = "Operations, one example each:\n";
    for (const COperation& op : Operations()) {
        std::string strUsage = Usage(op);
        strUsage.resize(std::max<std::size_t>(strUsage.size() + 2, 34), ' ');
        str += "  " + strUsage + op.pszSummary + "\n      " + op.pszExample + "\n";
    }
    return str;
}

// The same aligned lines, without the heading or the examples.
std::string DescribeOperationsBriefly()
{
    std::string str;
    for (const COperation& op : Operations()) {
        std::string strUsage = Usage(op);
        strUsage.resize(std::max<std::size_t>(strUsage.size() + 2, 34), ' ');
        str += "  " + strUsage + op.pszSummary + "\n";
    }
    return str;
}

// Returns the names in table order.
std::vector<std::string> OperationNames()
{
    std::vector<std::string> vec;
    for (const COperation& op : Operations())
        vec.push_back(op.pszName);
    return vec;
}

// Gives the kind of operand k of strOp. An unknown operation, one with no operands such as list,
// or a k past the end returns None. For rowop, any k from 1 on is clamped to the last kind, so k =
// 5 gives RowOperation.
EOperandKind OperandKind(const std::string& strOp, std::size_t k)
{
    for (const COperation& op : Operations()) {
        if (strOp != op.pszName || op.vecArgs.empty())
            continue;
        if (k >= op.vecArgs.size() && !op.bMoreOfLast)
            break;
        switch (op.vecArgs[std::min(k, op.vecArgs.size() - 1)]) {
        case EArg::Matrix:
            return EOperandKind::Matrix;
        case EArg::Slot:
            return EOperandKind::Slot;
        case EArg::Element:
            return EOperandKind::Element;
        case EArg::File:
            return EOperandKind::File;
        case EArg::Integer:
            return EOperandKind::Integer;
        case EArg::RowOperation:
            return EOperandKind::RowOperation;
        }
    }
    return EOperandKind::None;
}

// The stderr alerts are installed for the length of the call, and the previous ones are put back
// after it. CExit gives its own status; CBadInput prints its message with the site's prefix and
// gives kExitBadInput.
int RunInvocation(const CInvocation& inv, const CCallSite& site)
{
    CStderrAlerts alerts(site.m_strPrefix);
    CAlerts* pOld = SetAlerts(&alerts);
    int nCode;
    try {
        nCode = CCall(inv, site, alerts).Run();
    } catch (const CExit& e) {
        nCode = e.m_nCode;
    } catch (const CBadInput& e) {
        std::cerr << site.m_strPrefix << e.what() << '\n';
        nCode = kExitBadInput;
    }
    SetAlerts(pOld);
    return nCode;
}
