/*
 * Runs the tool as a child process through posix_spawn, in one of two ways. RunCli sends the given
 * input and collects stdout and stderr through files in a fresh temporary folder, waits for the
 * child, then deletes the folder. SpawnCli starts the child on descriptors the caller supplies and
 * returns at once; WaitCli then polls that child until it ends or the limit passes, and reports
 * its exit, peak memory and time. Both take the program from TESSARIN_CLI when it is set and
 * non-empty, else from TESSARIN_CLI_PATH. CCliTest makes a mkdtemp folder per test and removes it
 * in TearDown.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

// Streams the whole file through its rdbuf in binary mode, so the bytes come back with no newline
// translation.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& strBytes)
{
    // trunc drops whatever the file held before, so a shorter write leaves no old tail behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << strBytes;
}

CRun RunCli(const std::vector<std::string>& vecArgs, const std::string& strStdin)
{
    // Files rather than pipes: nothing can block, whatever the child prints.
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tessarin-cli-run-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer; on failure a default CRun comes
    // back, with m_nExit -1 and empty output.
    if (!mkdtemp(strTemplate.data()))
        return {};
    const std::filesystem::path dir = strTemplate;
    // Standard input comes from a file too, so the child reads exactly strStdin and then end of
    // file.
    const std::string strIn = (dir / "in").string(), strOut = (dir / "out").string(), strErr = (dir / "err").string();
    WriteBytes(strIn, strStdin);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions open these files in the child before the program starts, on descriptors 0,
    // 1 and 2; output files get mode 0600.
    posix_spawn_file_actions_addopen(&actions, 0, strIn.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, strErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> vecArgv;
    // TESSARIN_CLI points the tests at another build of the tool (an installed or sanitizer one).
    const char* pszProgram = std::getenv("TESSARIN_CLI");
    std::string strProgram = pszProgram && *pszProgram ? pszProgram : TESSARIN_CLI_PATH;
    vecArgv.push_back(strProgram.data());
    // argv needs non-const char*, so the arguments are copied; vecCopy and strProgram must stay
    // alive until posix_spawn returns.
    std::vector<std::string> vecCopy = vecArgs;
    for (std::string& str : vecCopy)
        vecArgv.push_back(str.data());
    vecArgv.push_back(nullptr);

    CRun run;
    pid_t pid;
    // If the spawn fails, m_nExit stays -1 and the output files never exist, so both captured
    // strings come back empty.
    if (posix_spawn(&pid, strProgram.c_str(), &actions, nullptr, vecArgv.data(), environ) == 0) {
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        // A normal exit gives its own code; a death by signal gives 128 plus the signal, so
        // SIGKILL (9) becomes 137.
        run.m_nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.m_strOut = ReadBytes(strOut);
    run.m_strErr = ReadBytes(strErr);
    // The folder is removed only after both outputs have been read.
    std::filesystem::remove_all(dir);
    return run;
}

pid_t SpawnCli(const std::vector<std::string>& vecArgs, int fdIn, int fdOut, int fdErr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 places the caller's descriptors on 0, 1 and 2 in the child only; the parent's
    // descriptors stay as they were.
    posix_spawn_file_actions_adddup2(&actions, fdIn, 0);
    posix_spawn_file_actions_adddup2(&actions, fdOut, 1);
    posix_spawn_file_actions_adddup2(&actions, fdErr, 2);
    const char* pszProgram = std::getenv("TESSARIN_CLI");
    std::string strProgram = pszProgram && *pszProgram ? pszProgram : TESSARIN_CLI_PATH;
    std::vector<std::string> vecCopy = vecArgs;
    std::vector<char*> vecArgv = { strProgram.data() };
    for (std::string& str : vecCopy)
        vecArgv.push_back(str.data());
    vecArgv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, strProgram.c_str(), &actions, nullptr, vecArgv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

CEnded WaitCli(pid_t pid, std::chrono::seconds limit)
{
    CEnded ended;
    const auto start = std::chrono::steady_clock::now();
    int nStatus = 0;
    rusage usage = {};
    // With WNOHANG, wait4 returns 0 while the child still runs, so this loop polls every 2 ms and
    // also collects the child's resource usage once it ends.
    while (::wait4(pid, &nStatus, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - start > limit) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &nStatus, 0, &usage);
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ended.m_dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // ru_maxrss is given in the platform's own unit, which is kilobytes on Linux.
    ended.m_nMaxRssKb = usage.ru_maxrss;
    ended.m_nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    return ended;
}

void CCliTest::SetUp()
{
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tessarin-cli-test-XXXXXX").string();
    // If mkdtemp fails, the ASSERT ends SetUp and the test does not run.
    ASSERT_NE(mkdtemp(strTemplate.data()), nullptr);
    m_dir = strTemplate;
}

void CCliTest::TearDown()
{
    std::filesystem::remove_all(m_dir);
}
