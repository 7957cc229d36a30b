// Loading and saving a full workbook: sixteen 8 x 8 slots of complex floats with
// 1000-byte descriptions, in memory and through a file. A plain copy of the same
// number of bytes is the baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "matrix/document.h"
#include "matrix/workbook_file.h"

namespace {

// Each of the sixteen slots gets an 8 x 8 matrix and a description of 1000 copies of the letter
// 'A' + k, so every slot differs. For entry k = 1, i = 3, j = 0, the element is 2 - (1/7)i.
CTessarinDoc MakeFullWorkbook()
{
    CTessarinDoc doc;
    for (int k = 0; k < 16; ++k) {
        CMatrix& m = doc.m_matrix[k] = CMatrix(8, 8);
        m.m_strDescription.assign(1000, static_cast<char>('A' + k));
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                m.m_elem[i][j].SetComplex(k + i / 3.0, j - k / 7.0);
    }
    return doc;
}

const CTessarinDoc& FullWorkbook()
{
    // The workbook is built once and shared by every benchmark.
    static const CTessarinDoc doc = MakeFullWorkbook();
    return doc;
}

void BM_CopyBaseline(benchmark::State& state)
{
    // The bytes are saved once, outside the timing, so only the memcpy of the same size is
    // measured.
    const std::vector<unsigned char> bytes = SaveWorkbookBytes(FullWorkbook());
    std::vector<unsigned char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        // ClobberMemory makes the copy's stores count as observed, so the copy is not skipped.
        benchmark::ClobberMemory();
    }
    // The byte throughput makes the baseline comparable with the load and save rates.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBaseline);

void BM_SaveWorkbookBytes(benchmark::State& state)
{
    const CTessarinDoc& doc = FullWorkbook();
    std::size_t cb = 0;
    for (auto _ : state) {
        std::vector<unsigned char> bytes = SaveWorkbookBytes(doc);
        cb = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cb));
    // file_bytes reports the size of one saved workbook.
    state.counters["file_bytes"] = static_cast<double>(cb);
}
BENCHMARK(BM_SaveWorkbookBytes);

void BM_LoadWorkbookBytes(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = SaveWorkbookBytes(FullWorkbook());
    // One document is reused, so each load overwrites the previous one.
    CTessarinDoc doc;
    for (auto _ : state) {
        if (LoadWorkbookBytes(doc, bytes.data(), bytes.size()) != ELoadResult::Ok)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(&doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadWorkbookBytes);

std::string ScratchPath()
{
    const char* pszTmp = std::getenv("TMPDIR");
    // Uses TMPDIR unless it is unset or empty, otherwise /tmp. The process id in the name keeps
    // concurrent runs from sharing a file.
    return std::string(pszTmp && *pszTmp ? pszTmp : "/tmp") + "/bench_workbook_" + std::to_string(::getpid()) + ".mtx";
}

// Includes the temporary file, fsync and rename of the all-or-nothing save.
void BM_SaveWorkbookFile(benchmark::State& state)
{
    const CTessarinDoc& doc = FullWorkbook();
    const std::string strPath = ScratchPath();
    std::string strError;
    for (auto _ : state)
        if (!SaveWorkbookFile(doc, strPath, &strError))
            state.SkipWithError(strError.c_str());
    // The scratch file is removed once timing ends.
    std::remove(strPath.c_str());
}
// Real time is used because file writes and their sync wait outside the CPU.
BENCHMARK(BM_SaveWorkbookFile)->UseRealTime();

void BM_LoadWorkbookFile(benchmark::State& state)
{
    const std::string strPath = ScratchPath();
    // The file is written once before timing. If that fails, the benchmark is skipped before its
    // loop runs.
    if (!SaveWorkbookFile(FullWorkbook(), strPath, nullptr)) {
        state.SkipWithError("cannot write the scratch file");
        return;
    }
    CTessarinDoc doc;
    for (auto _ : state)
        if (LoadWorkbookFile(doc, strPath) != ELoadResult::Ok)
            state.SkipWithError("load failed");
    std::remove(strPath.c_str());
}
BENCHMARK(BM_LoadWorkbookFile)->UseRealTime();

} // namespace
