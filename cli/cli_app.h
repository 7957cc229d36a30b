// tessarin-cli's operations and the running of one call.
//
// main.cpp turns the command line, or one line of a script (cli/session.h), into a
// CInvocation (with CLI11); RunInvocation looks the operation up in one table, locks
// and reads the workbook (or takes the one a session holds open), resolves the
// operands (slot letters, literals, standard input, files), applies the same core
// operation the window's command applies, stores and saves when asked, and prints
// the result.
// The table also gives --help its list of operations with their examples, and the
// interactive mode its help and completion.
#pragma once

#include <string>
#include <vector>

enum : int {
    kExitOk = 0,
    kExitOverflow = 1,  // fraction overflow in a checked operation; a result --into could not store
    kExitBadInput = 2,  // bad usage or bad input
    kExitSingular = 3,  // inverse of a singular matrix; a system without solution
};

struct CInvocation
{
    std::string m_strOp;
    std::vector<std::string> m_vecOperands;
    bool m_bBook = false;
    std::string m_strBook;
    bool m_bInto = false;
    std::string m_strInto;
    bool m_bDesc = false;
    std::string m_strDesc;
    bool m_bAs = false;
    std::string m_strAs;
    bool m_bFull = false; // results in full precision instead of the grid's texts
    bool m_bUnbounded = false; // exact results of any size (cli/unbounded_call.h)
    bool m_bWhole = false;     // with --unbounded: every entry whole, no common factor
    bool m_bSteps = false; // the steps before the result (cli/steps_output.h)
    bool m_bBy = false;    // det --steps worked another way: m_strBy
    std::string m_strBy;
    bool m_bLatex = false; // the steps as one LaTeX block
    bool m_bJson = false;  // the analysis's result as one JSON object (cli/analysis_call.h)
    bool m_bExact = false; // export --as csv|tsv: fractions as p/q, for Tessarin to read back
    bool m_bOverflowToFloat = false; // import and '-': integers beyond 32-bit fractions as doubles
};

class COpenBook;

// What a script's lines printed last: a script puts an empty line between two
// outputs unless both are single values (det), so one matrix is told from the next.
enum class EPrinted { Nothing, Value, Block };

// Where a call runs. A single call opens its workbook itself; the calls of a script
// or an interactive session share the workbook the session holds open, and their
// messages may name the line.
struct CCallSite
{
    std::string m_strPrefix = "tessarin-cli: "; // starts every message
    COpenBook* m_pBook = nullptr;               // the session's workbook, open, or null
    const char* m_pszStdin = nullptr;           // what standard input is taken by, if it is
    EPrinted* m_pPrinted = nullptr;             // a script's last output, or null
};

// Every operation with its operands, what it does and one example; for --help.
std::string DescribeOperations();
// Every operation with its operands and what it does, one a line; for help.
std::string DescribeOperationsBriefly();

// What the interactive mode completes: the operations' names, and what the k-th
// operand of an operation is (None past its last; rowop's row operations go on).
enum class EOperandKind { Matrix, Slot, Element, File, Integer, RowOperation, None };
std::vector<std::string> OperationNames();
EOperandKind OperandKind(const std::string& strOp, std::size_t k);

// Runs one call: the result on standard output, messages on standard error.
// Returns the exit status.
int RunInvocation(const CInvocation& inv, const CCallSite& site = CCallSite());
