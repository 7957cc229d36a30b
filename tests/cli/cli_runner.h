// Runs the built tessarin-cli as a child process and captures what it prints, and
// gives each test a scratch folder of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/document.h"
#include "matrix/workbook_file.h"

// The overflow warning of tessarin-cli, after "tessarin-cli: ".
inline const std::string kOverflowText =
    "Warning: An integer computation has overflowed. Give --unbounded for the exact result, "
    "or repeat the computation using floating point values.";

// OverflowingEightByEight() of tests/support/builders.h as a literal: its 32-bit
// Row Canonical Reduce and inverse overflow.
inline const std::string kOverflowingEightByEight =
    "-5 -3 7 -9 9 -3 -7 -4; 1 3 6 -1 7 -8 -1 7; -5 -4 -8 -3 5 8 0 1; -8 4 8 2 5 -5 -1 6; "
    "-3 3 -7 -3 0 -8 -6 2; 6 -2 -3 -1 -5 5 0 -4; 8 -7 4 -9 -4 2 -6 -7; -6 2 6 7 4 2 -6 2";

struct CRun
{
    int m_nExit = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// Runs tessarin-cli with the arguments, strStdin on its standard input.
CRun RunCli(const std::vector<std::string>& vecArgs, const std::string& strStdin = "");

// What --steps output ends in: the result as printed without --steps, after an
// empty line, under "# result" unless it is blocks of its own ("# P", ...).
inline std::string StepsTail(const std::string& strPlainOut)
{
    return strPlainOut.rfind("# ", 0) == 0 ? "\n" + strPlainOut : "\n# result\n" + strPlainOut;
}

// Starts tessarin-cli with fdIn, fdOut and fdErr as its standard input, output and
// error, without waiting for it; -1 when it cannot start.
pid_t SpawnCli(const std::vector<std::string>& vecArgs, int fdIn, int fdOut, int fdErr);

struct CEnded
{
    int m_nExit = -1;     // -1 when it had to be killed after the time allowed
    long m_nMaxRssKb = 0; // its peak resident memory
    double m_dSeconds = 0;
};
// Waits for a spawned run at most limit, then kills it.
CEnded WaitCli(pid_t pid, std::chrono::seconds limit);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& strBytes);

class CCliTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's own scratch folder.
    std::string Path(const std::string& strName) const { return (m_dir / strName).string(); }

    std::filesystem::path m_dir;
};

// A test around one workbook, book.mtx in the scratch folder.
class CCliBookTest : public CCliTest
{
protected:
    std::string Book() const { return Path("book.mtx"); }

    // Runs with -w BOOK in front.
    CRun Run(std::vector<std::string> vecArgs, const std::string& strStdin = "") const
    {
        vecArgs.insert(vecArgs.begin(), { "-w", Book() });
        return RunCli(vecArgs, strStdin);
    }

    // The workbook as it is on disk now; it must load.
    CTessarinDoc Load() const
    {
        CTessarinDoc doc;
        EXPECT_EQ(LoadWorkbookFile(doc, Book()), ELoadResult::Ok);
        return doc;
    }
};

// What a successful run prints; the exit status and standard error are checked too.
#define EXPECT_CLI_OK(run, expected)                                                                               \
    do {                                                                                                           \
        const CRun& r_ = (run);                                                                                    \
        EXPECT_EQ(r_.m_nExit, 0) << r_.m_strErr;                                                                   \
        EXPECT_EQ(r_.m_strOut, expected);                                                                          \
        EXPECT_EQ(r_.m_strErr, "");                                                                                \
    } while (0)
