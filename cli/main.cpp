// tessarin-cli: Tessarin's exact matrix arithmetic from the shell.
//
// The arguments are parsed with CLI11; the operations live in cli_app.cpp.
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli_app.h"

namespace {

// A literal such as '-2 1; 3 4' or '-.5' is an operand, never an option. CLI11
// would take '-.5' for an option, so such arguments travel through the parser
// with a mark in front, which is taken off again afterwards. An argument that
// already begins with the mark gets one more, so every argument comes back as given.
constexpr char kMark = '\x01';

bool LooksNegative(const std::string& str)
{
    return str.size() > 1 && str[0] == '-' && ((str[1] >= '0' && str[1] <= '9') || str[1] == '.');
}

std::string Unmark(std::string str)
{
    if (!str.empty() && str[0] == kMark)
        str.erase(0, 1);
    return str;
}

// CLI11's messages quote the arguments as it saw them.
std::string UnmarkAll(std::string str)
{
    str.erase(std::remove(str.begin(), str.end(), kMark), str.end());
    return str;
}

// The usage line names the operation and operands as people write them.
class CHelpFormatter : public CLI::Formatter
{
public:
    std::string make_usage(const CLI::App*, std::string) const override
    {
        return "\nUsage: tessarin-cli [-w BOOK.mtx] [--into SLOT] OP [OPERAND ...]\n";
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> vecArgs;
    for (int i = argc - 1; i >= 1; --i) {
        std::string str = argv[i];
        if (LooksNegative(str) || (!str.empty() && str[0] == kMark))
            str.insert(str.begin(), kMark);
        vecArgs.push_back(std::move(str)); // CLI11 takes them in reverse order
    }

    CInvocation inv;
    CLI::App app("Tessarin's exact matrix arithmetic from the shell.\n\n"
                 "An operand that is one letter A..P (either case) is that slot of BOOK; '-' reads a matrix\n"
                 "from standard input; anything else is a matrix literal: rows separated by ';' or line\n"
                 "breaks, entries by spaces or tabs, each entry a number as the grid reads it ('2/4' is 1/2,\n"
                 "'1,2' is 1+2i, '1e3' is 1000.0; '0+3i' is imaginary). At most 8 rows and 8 columns. An operand that\n"
                 "begins with '-' and a digit or '.' is never an option; put -- before any other\n"
                 "operand that begins with '-'.",
                 "tessarin-cli");
    app.formatter(std::make_shared<CHelpFormatter>());
    CLI::Option* pBook = app.add_option("-w,--workbook", inv.m_strBook, "the workbook file (.mtx)")->type_name("BOOK");
    CLI::Option* pInto = app.add_option("--into", inv.m_strInto,
                                        "also store the result into SLOT of BOOK and save BOOK (creates BOOK)")
                             ->type_name("SLOT");
    CLI::Option* pDesc = app.add_option("--desc", inv.m_strDesc, "the description for set and import")
                             ->type_name("TEXT");
    CLI::Option* pAs = app.add_option("--as", inv.m_strAs, "export format: csv, tsv, latex, latex-doc or mm")
                           ->type_name("FORMAT");
    app.add_flag("--full", inv.m_bFull,
                 "print results in full precision (the shortest text that reads back to the same double) "
                 "instead of the grid's six decimals");
    app.add_flag("--unbounded", inv.m_bUnbounded,
                 "exact results of any size: fractions of unbounded integers, never an overflow (reduce, "
                 "echelon, canonical, inverse, det, add, sub, mul, scale); with --into only a result that fits "
                 "is stored");
    app.add_flag("--steps", inv.m_bSteps,
                 "reduce, echelon, canonical, inverse, det: print every step, each a line '# STEP' and the "
                 "matrix after it, before a block '# result'");
    app.add_flag("--latex", inv.m_bLatex, "with --steps: print the steps as one LaTeX (amsmath) block");
    app.add_option("OP", inv.m_strOp, "the operation (listed below)");
    app.add_option("OPERAND", inv.m_vecOperands, "its operands");
    app.set_version_flag("--version", "tessarin-cli " TESSARIN_VERSION);
    app.footer("\n" + DescribeOperations() +
               "\nExit status: 0 success; 1 fraction overflow (repeat in floating point); 2 bad usage or\n"
               "bad input; 3 singular matrix. Messages go to standard error.\n");

    try {
        app.parse(vecArgs);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "tessarin-cli: " << UnmarkAll(e.what()) << "\n";
        return kExitBadInput;
    }

    inv.m_bBook = pBook->count() > 0;
    inv.m_bInto = pInto->count() > 0;
    inv.m_bDesc = pDesc->count() > 0;
    inv.m_bAs = pAs->count() > 0;
    for (std::string* pstr : { &inv.m_strBook, &inv.m_strInto, &inv.m_strDesc, &inv.m_strAs, &inv.m_strOp })
        *pstr = Unmark(*pstr);
    for (std::string& str : inv.m_vecOperands)
        str = Unmark(str);

    try {
        return RunInvocation(inv);
    } catch (const std::exception& e) {
        std::cerr << "tessarin-cli: " << e.what() << "\n";
        return kExitBadInput;
    }
}
