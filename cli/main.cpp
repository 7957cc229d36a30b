// tessarin-cli: Tessarin's exact matrix arithmetic from the shell.
//
// The arguments are parsed with CLI11, those of the command line and those of each
// line of a script or an interactive session alike; the operations live in
// cli_app.cpp, scripts in session.cpp, the interactive mode in interactive.cpp.
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <CLI/CLI.hpp>

#include "cli/cli_app.h"
#include "cli/interactive.h"
#include "cli/line_reader.h"
#include "cli/session.h"
#include "exchange/text_excerpt.h"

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

// CLI11's messages quote the arguments as it saw them: without the marks, and a
// long or binary argument as a short escaped excerpt.
std::string UnmarkAll(std::string str, const std::vector<std::string>& vecArgs)
{
    str.erase(std::remove(str.begin(), str.end(), kMark), str.end());
    for (const std::string& strArg : vecArgs) {
        const std::string strExcerpt = QuotedExcerpt(strArg);
        if (strArg.empty() || strExcerpt.size() == strArg.size() + 2)
            continue;
        for (std::size_t nAt = 0; (nAt = str.find(strArg, nAt)) != std::string::npos; nAt += strExcerpt.size())
            str.replace(nAt, strArg.size(), strExcerpt);
    }
    return str;
}

// --help and --version: their text, or a failure when it cannot be written.
int PrintHelpOrVersion(CLI::App& app, const CLI::ParseError& e, const std::string& strPrefix)
{
    const int nCode = app.exit(e);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << strPrefix << "cannot write standard output\n";
        return kExitBadInput;
    }
    return nCode;
}

// The usage line names the operation and operands as people write them.
class CHelpFormatter : public CLI::Formatter
{
public:
    std::string make_usage(const CLI::App*, std::string) const override
    {
        return "\nUsage: tessarin-cli [-w BOOK.mtx] [--into SLOT] OP [OPERAND ...]\n"
               "       tessarin-cli [-w BOOK.mtx] [--keep-going] -f SCRIPT\n"
               "       tessarin-cli -w BOOK.mtx          (interactive, at a terminal)\n";
    }
};

// CLI11's App::clear leaves the list of the options parsed, in their order, which
// grows by every line of a script; this App clears it too.
class CCallApp : public CLI::App
{
public:
    using CLI::App::App;
    void ClearAll()
    {
        clear();
        parse_order_.clear();
    }
};

// The options of the command line that choose many calls in one run, not one call.
struct CRunOptions
{
    std::string m_strScript;
    bool m_bScript = false;
    bool m_bKeepGoing = false;
};

// The parser of one call's arguments: CLI11's options, bound to an invocation.
// One parser serves the command line and every line of a script, cleared before
// each, as building it costs more than running a line; clearing keeps its memory
// the same whatever the number of lines.
class CCallParser
{
public:
    CCallParser();

    CCallApp m_app;
    CInvocation m_inv;
    CRunOptions m_run;
    CLI::Option* m_pBook;
    CLI::Option* m_pInto;
    CLI::Option* m_pDesc;
    CLI::Option* m_pAs;
    CLI::Option* m_pBy;
    CLI::Option* m_pScript;
    CLI::Option* m_pKeepGoing;
};

CCallParser::CCallParser()
    : m_app("Tessarin's exact matrix arithmetic from the shell.\n\n"
            "An operand that is one letter A..P (either case) is that slot of BOOK; '-' reads a matrix\n"
            "from standard input; anything else is a matrix literal: rows separated by ';' or line\n"
            "breaks, entries by spaces or tabs, each entry a number as the grid reads it ('2/4' is 1/2,\n"
            "'1,2' is 1+2i, '1e3' is 1000.0; '0+3i' is imaginary). At most 8 rows and 8 columns. An operand that\n"
            "begins with '-' and a digit or '.' is never an option; put -- before any other\n"
            "operand that begins with '-'.",
            "tessarin-cli")
{
    CLI::App& app = m_app;
    CInvocation& inv = m_inv;
    app.formatter(std::make_shared<CHelpFormatter>());
    CLI::Option* pBook = app.add_option("-w,--workbook", inv.m_strBook, "the workbook file (.mtx)")->type_name("BOOK");
    CLI::Option* pInto = app.add_option("--into", inv.m_strInto,
                                        "also store the result into SLOT of BOOK and save BOOK (creates BOOK)")
                             ->type_name("SLOT");
    CLI::Option* pDesc = app.add_option("--desc", inv.m_strDesc, "the description for set and import; without it a slot that holds a matrix keeps its own, "
                                          "also under --into; --desc '' clears it")
                             ->type_name("TEXT");
    CLI::Option* pAs = app.add_option("--as", inv.m_strAs, "export format: csv, tsv, latex, latex-doc or mm")
                           ->type_name("FORMAT");
    app.add_flag("--exact", inv.m_bExact,
                 "export --as csv or tsv: fractions as p/q (for Tessarin to read back) instead of the decimals "
                 "NumPy, pandas, Octave and spreadsheets read");
    app.add_flag("--overflow-to-float", inv.m_bOverflowToFloat,
                 "import and '-': read an integer or fraction that does not fit 32-bit fractions as the nearest "
                 "floating point number instead of refusing the file");
    app.add_flag("--full", inv.m_bFull,
                 "print results in full precision (the shortest text that reads back to the same double) "
                 "instead of the grid's six decimals; eigenvalues and eigenvectors as decimals likewise");
    app.add_flag("--unbounded", inv.m_bUnbounded,
                 "exact results of any size: fractions of unbounded integers, never an overflow (reduce, "
                 "echelon, canonical, inverse, det, add, sub, mul, scale, rowop); with --into only a result that fits "
                 "is stored; a result whose entries share a denominator d is printed as '(1/d) *' and "
                 "integer rows where that is shorter");
    app.add_flag("--whole", inv.m_bWhole, "with --unbounded, power and solve: print every entry whole, no common "
                                          "denominator factored out");
    app.add_flag("--steps", inv.m_bSteps,
                 "reduce, echelon, canonical, inverse, det, rowop, rank, trace, power, nullspace, colspace, "
                 "rowspace, solve, lu, charpoly, minpoly, eigen, diagonalize: print every step, each a line "
                 "'# STEP' and the matrix after it, before a block '# result' (or the result's own blocks)");
    CLI::Option* pBy = app.add_option("--by", inv.m_strBy,
                                      "with det --steps: work the determinant by row reduction to a triangle "
                                      "(rows) or by expansion along the row or column with the most zeros (line) "
                                      "instead of along the first row")
                           ->type_name("rows|line");
    app.add_flag("--latex", inv.m_bLatex,
                 "with --steps: print the steps as one LaTeX (amsmath) block; charpoly, minpoly, eigen, "
                 "diagonalize: print the result as LaTeX, after the steps with --steps");
    app.add_flag("--json", inv.m_bJson,
                 "rank, trace, power, nullspace, colspace, rowspace, solve, lu, charpoly, minpoly, eigen, "
                 "diagonalize: print the result as one JSON object on one line, each text printed without it as "
                 "a named string (the eigen-analysis's coefficients, factors and bases as arrays)");
    app.add_option("OP", inv.m_strOp, "the operation (listed below)");
    app.add_option("OPERAND", inv.m_vecOperands, "its operands");
    app.set_version_flag("--version", "tessarin-cli " TESSARIN_VERSION);
    CRunOptions& run = m_run;
    CLI::Option* pScript = app.add_option("-f,--file", run.m_strScript,
                                          "run SCRIPT: one operation a line, written as its arguments are "
                                          "written here ('-' reads standard input)")
                               ->type_name("SCRIPT");
    CLI::Option* pKeepGoing = app.add_flag("--keep-going", run.m_bKeepGoing,
                                           "run every line of SCRIPT even after one fails; the exit status is "
                                           "the first failure's");
    // The footer is made only when --help asks for it: a script parses every line.
    app.footer([] {
        return "\n" + DescribeOperations() +
               "\nWith -f, each line of SCRIPT is one operation written as its arguments are written here\n"
               "(quoted as in a shell; # begins a comment; at most 1 MiB); messages name the line. With\n"
               "-w BOOK and no operation at a terminal, tessarin-cli reads such lines interactively\n"
               "(type help; Ctrl+C drops a line, Ctrl+D or quit ends). Standard input is read before\n"
               "BOOK is locked; a script from a pipe or terminal locks BOOK only while a line runs.\n"
               "\nExit status: 0 success; 1 fraction overflow (repeat with --unbounded or in floating\n"
               "point), or --into left the slot as it was; 2 bad usage or bad input; 3 singular matrix,\n"
               "a system without solution, or a matrix that is not diagonalisable. Messages go to\n"
               "standard error.\n";
    });
    m_pBook = pBook;
    m_pInto = pInto;
    m_pDesc = pDesc;
    m_pAs = pAs;
    m_pBy = pBy;
    m_pScript = pScript;
    m_pKeepGoing = pKeepGoing;
}

int RunScriptFile(std::string strBook, CRunOptions run);

// A line of an operation and its operands only, the usual script line: words that
// CLI11 could only take as positional arguments and would hand on unchanged.
bool IsPlainLine(const std::vector<std::string>& vecWords)
{
    if (vecWords.empty())
        return false;
    for (const std::string& str : vecWords)
        if (str.empty() || str[0] == kMark || (str[0] == '-' && !LooksNegative(str)))
            return false;
    return !LooksNegative(vecWords[0]);
}

// One call's arguments, from the command line (pSite null) or from one line of a
// script or session (pSite the line's site): parses them and runs the call, the
// script or the interactive session they ask for. Returns the exit status.
int RunArguments(const std::vector<std::string>& vecIn, const CCallSite* pSite)
{
    const std::string strPrefix = pSite ? pSite->m_strPrefix : CCallSite().m_strPrefix;
    // Such a line needs none of the parser's work, which would cost more than many
    // an operation.
    if (pSite && IsPlainLine(vecIn)) {
        CInvocation inv;
        inv.m_strOp = vecIn[0];
        inv.m_vecOperands.assign(vecIn.begin() + 1, vecIn.end());
        inv.m_bBook = pSite->m_pBook != nullptr;
        inv.m_strBook = inv.m_bBook ? pSite->m_pBook->Path() : std::string();
        try {
            return RunInvocation(inv, *pSite);
        } catch (const std::exception& e) {
            std::cerr << strPrefix << e.what() << "\n";
            return kExitBadInput;
        }
    }
    std::vector<std::string> vecArgs;
    for (auto it = vecIn.rbegin(); it != vecIn.rend(); ++it) {
        std::string str = *it;
        if (LooksNegative(str) || (!str.empty() && str[0] == kMark))
            str.insert(str.begin(), kMark);
        vecArgs.push_back(std::move(str)); // CLI11 takes them in reverse order
    }

    // One parser for the process: the lines of a script are parsed with it while the
    // command line's run goes on, so that run copies what it needs (the workbook's
    // path, the script, --keep-going) before the first line.
    static CCallParser s_parser;
    CCallApp& app = s_parser.m_app;
    CInvocation& inv = s_parser.m_inv;
    CRunOptions& run = s_parser.m_run;
    CLI::Option *pBook = s_parser.m_pBook, *pInto = s_parser.m_pInto, *pDesc = s_parser.m_pDesc,
                *pAs = s_parser.m_pAs, *pBy = s_parser.m_pBy, *pScript = s_parser.m_pScript,
                *pKeepGoing = s_parser.m_pKeepGoing;
    app.ClearAll();
    inv = CInvocation();
    run = CRunOptions();

    try {
        app.parse(vecArgs);
    } catch (const CLI::CallForHelp& e) {
        return PrintHelpOrVersion(app, e, strPrefix);
    } catch (const CLI::CallForVersion& e) {
        return PrintHelpOrVersion(app, e, strPrefix);
    } catch (const CLI::ParseError& e) {
        std::cerr << strPrefix << UnmarkAll(e.what(), vecIn) << "\n";
        return kExitBadInput;
    }

    inv.m_bBook = pBook->count() > 0;
    inv.m_bInto = pInto->count() > 0;
    inv.m_bDesc = pDesc->count() > 0;
    inv.m_bAs = pAs->count() > 0;
    inv.m_bBy = pBy->count() > 0;
    for (std::string* pstr :
         { &inv.m_strBook, &inv.m_strInto, &inv.m_strDesc, &inv.m_strAs, &inv.m_strBy, &inv.m_strOp })
        *pstr = Unmark(*pstr);
    for (std::string& str : inv.m_vecOperands)
        str = Unmark(str);
    run.m_bScript = pScript->count() > 0;
    run.m_strScript = Unmark(run.m_strScript);

    try {
        if (pSite) {
            // One workbook, locked for the whole run: a line naming another could
            // wait for a lock that a run waiting for ours holds.
            if (pBook->count() > 0)
                throw std::runtime_error(
                    "a line cannot name a workbook: the run's workbook is the one -w gives on the command line");
            if (run.m_bScript || pKeepGoing->count() > 0)
                throw std::runtime_error("-f and --keep-going go on the command line, not on a line");
            inv.m_bBook = pSite->m_pBook != nullptr;
            inv.m_strBook = inv.m_bBook ? pSite->m_pBook->Path() : std::string();
            return RunInvocation(inv, *pSite);
        }
        if (inv.m_bBook && inv.m_strBook.empty())
            throw std::runtime_error("-w needs the path of a workbook");
        if (run.m_bScript || run.m_bKeepGoing) {
            if (!run.m_bScript)
                throw std::runtime_error("--keep-going goes with -f SCRIPT");
            // Everything but the workbook belongs on the script's lines.
            for (const CLI::Option* pOpt : app.get_options())
                if (pOpt->count() > 0 && pOpt != pBook && pOpt != pScript && pOpt != pKeepGoing)
                    throw std::runtime_error(pOpt->get_name() + " goes on the lines of the script, not with -f");
            return RunScriptFile(inv.m_bBook ? inv.m_strBook : std::string(), run);
        }
        const auto onlyBook = [&] {
            for (const CLI::Option* pOpt : app.get_options())
                if (pOpt->count() > 0 && pOpt != pBook)
                    return false;
            return true;
        };
        if (inv.m_strOp.empty() && inv.m_bBook && onlyBook() && ::isatty(STDIN_FILENO))
            return RunInteractive(inv.m_strBook, [](const std::vector<std::string>& vecWords, const CCallSite& site) {
                return RunArguments(vecWords, &site);
            });
        return RunInvocation(inv);
    } catch (const std::exception& e) {
        std::cerr << strPrefix << e.what() << "\n";
        return kExitBadInput;
    }
}

int RunScriptFile(std::string strBook, CRunOptions run)
{
    CSession session([](const std::vector<std::string>& vecWords,
                        const CCallSite& site) { return RunArguments(vecWords, &site); },
                     std::move(strBook));
    const bool bStdin = run.m_strScript == "-";
    const int fd = bStdin ? STDIN_FILENO : ::open(run.m_strScript.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(run.m_strScript + ": cannot open the script: " + std::strerror(errno));
    CLineReader reader(fd, kMaxScriptLine);
    const int nCode = session.RunScript(reader, bStdin, run.m_bKeepGoing);
    if (!bStdin)
        ::close(fd);
    return nCode;
}

} // namespace

int main(int argc, char** argv)
{
    return RunArguments(std::vector<std::string>(argv + 1, argv + argc), nullptr);
}
