// The eigen-analysis for the window: the same functions as eigen.cpp's, which
// load the module tessarin-eigen (and with it FLINT and Arb) on the first call,
// from a worker thread, instead of at every start-up.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <mutex>
#include <stdexcept>
#include <string>

#include "analysis/eigen_module.h"

namespace {

std::string ExecutableFolder()
{
    char sz[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", sz, sizeof sz - 1);
    if (n <= 0)
        return std::string();
    const std::string str(sz, static_cast<std::size_t>(n));
    return str.substr(0, str.rfind('/'));
}

// The installed module beside the program's libraries, or, for a program run
// from its build tree (the tests), the module built there.
const CEigenModule* Load(std::string* pstrWhy)
{
    const std::string strFolder = ExecutableFolder();
    std::string vecPaths[2] = { strFolder + "/" TESSARIN_EIGEN_RELATIVE, std::string() };
    if (strFolder.rfind(TESSARIN_BUILD_DIR "/", 0) == 0)
        vecPaths[1] = TESSARIN_EIGEN_BUILT;
    for (const std::string& strPath : vecPaths) {
        if (strPath.empty() || ::access(strPath.c_str(), R_OK) != 0)
            continue;
        void* pHandle = ::dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!pHandle) {
            *pstrWhy = ::dlerror();
            continue;
        }
        auto pfnModule = reinterpret_cast<const CEigenModule* (*)()>(::dlsym(pHandle, "TessarinEigenModule"));
        const CEigenModule* pModule = pfnModule ? pfnModule() : nullptr;
        if (pModule && pModule->nVersion == kEigenModuleVersion)
            return pModule;
        *pstrWhy = strPath + " is of another build of Tessarin";
    }
    if (pstrWhy->empty())
        *pstrWhy = "tessarin-eigen.so is not installed beside " + strFolder;
    return nullptr;
}

std::atomic<const CEigenModule*> g_pModule{ nullptr };
std::once_flag g_once;
std::string g_strWhy;

const CEigenModule& Module()
{
    std::call_once(g_once, [] { g_pModule = Load(&g_strWhy); });
    const CEigenModule* pModule = g_pModule;
    if (!pModule)
        throw std::runtime_error("the eigen-analysis could not be loaded: " + g_strWhy);
    return *pModule;
}

} // namespace

CEigenAnalysis AnalyseEigen(const CMatrix& a, CEigenSteps* pSteps)
{
    return Module().pfnAnalyseEigen(a, pSteps);
}

CEigenAnalysis AnalysePolynomials(const CMatrix& a, CEigenSteps* pSteps)
{
    return Module().pfnAnalysePolynomials(a, pSteps);
}

void ReleaseAnalysisCaches()
{
    // Only a thread that used the module has caches to free.
    if (const CEigenModule* pModule = g_pModule)
        pModule->pfnReleaseAnalysisCaches();
}
