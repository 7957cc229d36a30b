// tessarin-cli's operations and the running of one call.
//
// main.cpp turns the command line into a CInvocation (with CLI11); RunInvocation
// looks the operation up in one table, locks and reads the workbook, resolves the
// operands (slot letters, literals, standard input, files), applies the same core
// operation the window's command applies, stores and saves when asked, and prints
// the result.
// The table also gives --help its list of operations with their examples.
#pragma once

#include <string>
#include <vector>

enum : int {
    kExitOk = 0,
    kExitOverflow = 1,  // fraction overflow in a checked operation
    kExitBadInput = 2,  // bad usage or bad input
    kExitSingular = 3,  // inverse of a singular matrix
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
    bool m_bSteps = false; // the steps before the result (cli/steps_output.h)
    bool m_bLatex = false; // the steps as one LaTeX block
};

// Every operation with its operands, what it does and one example; for --help.
std::string DescribeOperations();

// Runs one call: the result on standard output, messages on standard error.
// Returns the exit status.
int RunInvocation(const CInvocation& inv);
