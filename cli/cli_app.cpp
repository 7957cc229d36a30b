#include "cli/cli_app.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/bad_input.h"
#include "cli/exchange_formats.h"
#include "cli/matrix_literal.h"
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

std::string ReadLimited(std::istream& in, const std::string& strWhat)
{
    std::string str;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        str.append(buf, static_cast<std::size_t>(in.gcount()));
        if (str.size() > kMaxInputBytes)
            throw CBadInput(strWhat + " is too large for a matrix (over 1 MiB)");
    }
    return str;
}

// Thrown once the message has been written: the alerts wrote the program's own text.
struct CExit
{
    int m_nCode;
};

// The core's messages go to standard error; the beep rings nothing in a shell.
class CStderrAlerts : public CAlerts
{
public:
    void Beep() override {}
    void Message(unsigned nStringId) override
    {
        std::cerr << "tessarin-cli: " << m_strContext << LoadString(nStringId) << '\n';
    }

    std::string m_strContext; // names the file a load message is about
};

enum class EOp {
    Show, List, Set, Undefine, Zero, Identity, Negate, Transpose, Conjugate, Float, Fraction,
    Reduce, Echelon, Canonical, Inverse, Det, Add, Sub, Mul, Scale, Export, Import,
};

// What each operand is: a matrix (slot, literal or '-'), a slot letter to write,
// one element text, or a file name.
enum class EArg { Matrix, Slot, Element, File };

struct COperation
{
    const char* pszName;
    EOp op;
    std::vector<EArg> vecArgs;
    const char* pszOperands;
    const char* pszSummary;
    const char* pszExample;
    bool bInto;    // --into may store its result
};

const std::vector<COperation>& Operations()
{
    using A = EArg;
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
        { "export", EOp::Export, { A::Matrix }, "X --as csv|tsv|latex|mm", "write X as CSV, TSV, LaTeX or Matrix Market",
          "tessarin-cli -w book.mtx export A --as latex", false },
        { "import", EOp::Import, { A::Slot, A::File }, "SLOT FILE [--desc TEXT]",
          "read a CSV, TSV or Matrix Market file into SLOT", "tessarin-cli -w book.mtx import C data.csv", false },
    };
    return s_ops;
}

std::string Shape(const CMatrix& m)
{
    return std::to_string(m.m_nRows) + " x " + std::to_string(m.m_nCols);
}

std::string Usage(const COperation& op)
{
    return std::string(op.pszName) + (*op.pszOperands ? " " : "") + op.pszOperands;
}

// A slot named where a slot must stand: one letter A..P, either case.
int SlotToWrite(const std::string& str)
{
    if (str.size() == 1) {
        const char ch = static_cast<char>(str[0] & ~0x20);
        if (ch >= 'A' && ch <= 'P')
            return ch - 'A';
    }
    throw CBadInput("unknown slot '" + str + "': slots are the letters A to P");
}

struct CBook
{
    bool m_bGiven = false;
    std::string m_strPath;
    CTessarinDoc m_doc;
};

void OpenBook(CBook& book, const CInvocation& inv, bool bMayCreate, CStderrAlerts& alerts)
{
    book.m_bGiven = inv.m_bBook;
    book.m_strPath = inv.m_strBook;
    if (!book.m_bGiven)
        return;
    if (book.m_strPath.empty())
        throw CBadInput("-w needs the path of a workbook");
    std::error_code ec;
    const auto status = std::filesystem::status(book.m_strPath, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        if (!bMayCreate)
            throw CBadInput(book.m_strPath + ": no such workbook (set and --into create one)");
        book.m_doc.OnNewDocument();
        return;
    }
    if (status.type() == std::filesystem::file_type::directory)
        throw CBadInput(book.m_strPath + " is a directory, not a workbook");
    alerts.m_strContext = book.m_strPath + ": ";
    const ELoadResult result = LoadWorkbookFile(book.m_doc, book.m_strPath);
    alerts.m_strContext.clear();
    switch (result) {
    case ELoadResult::Ok:
        return;
    case ELoadResult::BadHeader:
        throw CExit{ kExitBadInput };
    case ELoadResult::Damaged:
        throw CBadInput(book.m_strPath + ": " + LoadString(IDS_UNEXPECTED_FORMAT) +
                        " The workbook is damaged or cut short; it is left as it is.");
    case ELoadResult::CannotOpen:
        break;
    }
    throw CBadInput(book.m_strPath + ": " + LoadString(IDS_FAILED_TO_OPEN) + " The file cannot be read.");
}

// The working copy the window's command would read from the grid: each entry of
// the used region parsed back from the text its cell shows.
CMatrix AsGridShowsIt(const CMatrix& m)
{
    CMatrix w = m;
    for (int i = 0; i < w.m_nRows; ++i)
        for (int j = 0; j < w.m_nCols; ++j)
            w.m_elem[i][j].Parse(ElementText(m.m_elem[i][j]).c_str());
    return w;
}

// One operand that names a matrix.
struct COperand
{
    CMatrix m_matrix;
    bool m_bSlot = false;
};

class CResolver
{
public:
    explicit CResolver(const CBook& book) : m_book(book) {}

    COperand Resolve(const std::string& str)
    {
        COperand operand;
        if (str.size() == 1 && ((str[0] >= 'A' && str[0] <= 'Z') || (str[0] >= 'a' && str[0] <= 'z'))) {
            const int nSlot = SlotToWrite(str);
            const std::string strSlot(1, static_cast<char>('A' + nSlot));
            if (!m_book.m_bGiven)
                throw CBadInput("slot " + strSlot + " needs a workbook: give -w BOOK");
            operand.m_matrix = m_book.m_doc.m_matrix[nSlot];
            if (!operand.m_matrix.IsDefined())
                throw CBadInput("slot " + strSlot + " of " + m_book.m_strPath + " is undefined");
            operand.m_bSlot = true;
        } else if (str == "-") {
            if (m_bStdinUsed)
                throw CBadInput("standard input ('-') can stand for one operand only");
            m_bStdinUsed = true;
            std::string strText = ReadLimited(std::cin, "standard input");
            operand.m_matrix = ParseMatrixLiteral(strText, "the matrix on standard input");
        } else {
            operand.m_matrix = ParseMatrixLiteral(str, "the matrix '" + str + "'");
        }
        return operand;
    }

private:
    const CBook& m_book;
    bool m_bStdinUsed = false;
};

void ClearOverflow()
{
    g_bOverflow = 0;
}

// The window's Check: on overflow the result is thrown away with the warning.
void CheckOverflow()
{
    if (ReportOverflow())
        throw CExit{ kExitOverflow };
}

std::string ListLine(int nSlot, const CMatrix& m)
{
    char szLine[kListLineMax];
    ComposeListLine(nSlot, m, szLine, sizeof szLine);
    return szLine;
}

std::string ReadFile(const std::string& strPath)
{
    std::error_code ec;
    if (std::filesystem::is_directory(strPath, ec))
        throw CBadInput(strPath + " is a directory");
    std::ifstream in(strPath, std::ios::binary);
    if (!in)
        throw CBadInput(strPath + ": cannot open the file");
    std::string str = ReadLimited(in, strPath);
    if (in.bad())
        throw CBadInput(strPath + ": cannot read the file");
    return str;
}

int Run(const CInvocation& inv, CStderrAlerts& alerts)
{
    const COperation* pOp = nullptr;
    for (const COperation& op : Operations())
        if (inv.m_strOp == op.pszName)
            pOp = &op;
    if (inv.m_strOp.empty())
        throw CBadInput("no operation given; tessarin-cli --help lists them");
    if (!pOp)
        throw CBadInput("unknown operation '" + inv.m_strOp + "'; tessarin-cli --help lists them");
    const COperation& op = *pOp;

    if (inv.m_vecOperands.size() < op.vecArgs.size())
        throw CBadInput(std::string(op.pszName) + " needs " + std::to_string(op.vecArgs.size()) + " operand" +
                        (op.vecArgs.size() == 1 ? "" : "s") + ": " + Usage(op));
    if (inv.m_vecOperands.size() > op.vecArgs.size())
        throw CBadInput("extra operand '" + inv.m_vecOperands[op.vecArgs.size()] + "': " + Usage(op));
    if (inv.m_bInto && !op.bInto)
        throw CBadInput(std::string("--into does not go with ") + op.pszName +
                        (op.op == EOp::Det ? ": a determinant is one element, not a matrix" : ""));
    if (inv.m_bInto && !inv.m_bBook)
        throw CBadInput("--into needs a workbook: give -w BOOK");
    const int nInto = inv.m_bInto ? SlotToWrite(inv.m_strInto) : -1;
    if (inv.m_bDesc && op.op != EOp::Set && op.op != EOp::Import)
        throw CBadInput("--desc goes with set and import only");
    if (inv.m_bDesc && inv.m_strDesc.size() > CArchive::kMaxString)
        throw CBadInput("--desc: a description holds at most 65535 bytes");
    EExchangeFormat format = EExchangeFormat::Csv;
    if (op.op == EOp::Export && !inv.m_bAs)
        throw CBadInput("export needs --as csv, tsv, latex or mm");
    if (inv.m_bAs && op.op != EOp::Export)
        throw CBadInput("--as goes with export only");
    if (inv.m_bAs && !LookUpExchangeFormat(inv.m_strAs, &format))
        throw CBadInput("--as: unknown format '" + inv.m_strAs + "' (csv, tsv, latex or mm)");
    const bool bWritesBook = inv.m_bInto || op.op == EOp::Set || op.op == EOp::Undefine || op.op == EOp::Import;
    if ((bWritesBook || op.op == EOp::List) && !inv.m_bBook)
        throw CBadInput(std::string(op.pszName) + " needs a workbook: give -w BOOK");
    // Slots to write are checked before anything is read.
    int nTarget = -1;
    if (!op.vecArgs.empty() && op.vecArgs[0] == EArg::Slot)
        nTarget = SlotToWrite(inv.m_vecOperands[0]);

    CBook book;
    OpenBook(book, inv, inv.m_bInto || op.op == EOp::Set, alerts);

    CResolver resolver(book);
    std::vector<COperand> vecMatrices;
    for (std::size_t k = 0; k < op.vecArgs.size(); ++k)
        if (op.vecArgs[k] == EArg::Matrix)
            vecMatrices.push_back(resolver.Resolve(inv.m_vecOperands[k]));

    // The commands that read the grid see a slot as its cells show it; the Math
    // commands take the stored slots; a literal is already what a typed cell gives.
    auto working = [&](std::size_t k) {
        const COperand& operand = vecMatrices[k];
        return operand.m_bSlot ? AsGridShowsIt(operand.m_matrix) : operand.m_matrix;
    };
    auto needSquare = [&](const CMatrix& m) {
        if (!m.IsSquare())
            throw CBadInput(std::string(op.pszName) + " needs a square matrix; this one is " + Shape(m));
    };

    CMatrix result;
    bool bMatrixResult = true;
    std::string strOut;
    switch (op.op) {
    case EOp::Show:
        result = working(0);
        strOut = WriteExchange(vecMatrices[0].m_matrix, EExchangeFormat::Tsv);
        bMatrixResult = false;
        break;
    case EOp::List:
        for (int n = 0; n < 16; ++n)
            strOut += ListLine(n, book.m_doc.m_matrix[n]) + '\n';
        bMatrixResult = false;
        break;
    case EOp::Set:
        result = working(0);
        if (inv.m_bDesc)
            result.m_strDescription = inv.m_strDesc;
        book.m_doc.m_matrix[nTarget] = result;
        book.m_doc.SetModifiedFlag();
        bMatrixResult = false;
        break;
    case EOp::Undefine: {
        CMatrix& slot = book.m_doc.m_matrix[nTarget];
        if (!slot.IsDefined())
            throw CBadInput("slot " + std::string(1, static_cast<char>('A' + nTarget)) + " of " + book.m_strPath +
                            " is already undefined");
        slot.SetUndefined();
        book.m_doc.SetModifiedFlag();
        bMatrixResult = false;
        break;
    }
    case EOp::Zero:
        result = vecMatrices[0].m_matrix.Zero();
        break;
    case EOp::Identity:
        needSquare(vecMatrices[0].m_matrix);
        result = vecMatrices[0].m_matrix.Identity();
        break;
    case EOp::Negate:
        result = working(0);
        result.Negate();
        break;
    case EOp::Transpose:
        result = working(0).Transpose();
        break;
    case EOp::Conjugate:
        result = working(0);
        result.Conjugate();
        break;
    case EOp::Float:
        result = working(0);
        result.ToFloat();
        break;
    case EOp::Fraction:
        result = working(0);
        result.ToFraction();
        break;
    case EOp::Reduce:
    case EOp::Echelon:
    case EOp::Canonical:
        result = working(0);
        ClearOverflow();
        if (op.op == EOp::Reduce)
            result.RowReduce();
        else if (op.op == EOp::Echelon)
            result.RowEchelonReduce();
        else
            result.RowCanonicalReduce();
        CheckOverflow();
        break;
    case EOp::Inverse: {
        const CMatrix w = working(0);
        needSquare(w);
        ClearOverflow();
        bool bSingular = false;
        result = w.Inverse(&bSingular);
        CheckOverflow();
        if (bSingular)
            throw CExit{ kExitSingular };
        break;
    }
    case EOp::Det: {
        const CMatrix w = working(0);
        needSquare(w);
        ClearOverflow();
        const CElement d = w.Determinant();
        CheckOverflow();
        strOut = ElementText(d) + '\n';
        bMatrixResult = false;
        break;
    }
    case EOp::Add:
    case EOp::Sub:
    case EOp::Mul: {
        const CMatrix& x = vecMatrices[0].m_matrix;
        const CMatrix& y = vecMatrices[1].m_matrix;
        if (op.op != EOp::Mul && !x.HasShapeOf(y))
            throw CBadInput(std::string(op.pszName) + " needs two matrices of one shape; X is " + Shape(x) +
                            ", Y is " + Shape(y));
        if (op.op == EOp::Mul && !x.CanMultiplyBy(y))
            throw CBadInput("mul needs as many columns in X as rows in Y; X is " + Shape(x) + ", Y is " + Shape(y));
        ClearOverflow();
        result = op.op == EOp::Add ? x.Add(y) : op.op == EOp::Sub ? x.Subtract(y) : x.Multiply(y);
        CheckOverflow();
        break;
    }
    case EOp::Scale: {
        const CMatrix w = working(0);
        CElement s;
        s.Parse(inv.m_vecOperands[1].c_str());
        ClearOverflow();
        result = w.ScalarMultiply(s);
        CheckOverflow();
        break;
    }
    case EOp::Export:
        strOut = WriteExchange(vecMatrices[0].m_matrix, format);
        bMatrixResult = false;
        break;
    case EOp::Import:
        result = ReadExchange(ReadFile(inv.m_vecOperands[1]), inv.m_vecOperands[1]);
        if (inv.m_bDesc)
            result.m_strDescription = inv.m_strDesc;
        book.m_doc.m_matrix[nTarget] = result;
        book.m_doc.SetModifiedFlag();
        bMatrixResult = false;
        break;
    }
    if (bMatrixResult)
        strOut = WriteExchange(result, EExchangeFormat::Tsv);

    if (nInto >= 0) {
        book.m_doc.m_matrix[nInto] = result;
        book.m_doc.SetModifiedFlag();
    }
    if (bWritesBook) {
        std::string strError;
        if (!SaveWorkbookFile(book.m_doc, book.m_strPath, &strError))
            throw CBadInput(book.m_strPath + ": " + LoadString(IDS_FAILED_TO_SAVE) + " " + strError);
    }

    std::cout << strOut << std::flush;
    if (!std::cout)
        throw CBadInput("cannot write standard output");
    return kExitOk;
}

} // namespace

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

int RunInvocation(const CInvocation& inv)
{
    CStderrAlerts alerts;
    CAlerts* pOld = SetAlerts(&alerts);
    int nCode;
    try {
        nCode = Run(inv, alerts);
    } catch (const CExit& e) {
        nCode = e.m_nCode;
    } catch (const CBadInput& e) {
        std::cerr << "tessarin-cli: " << e.what() << '\n';
        nCode = kExitBadInput;
    }
    SetAlerts(pOld);
    return nCode;
}
