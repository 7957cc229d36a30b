// The unbounded exact determinant and inverse of 8 x 8 integer matrices with
// entries -99..99, where every 32-bit one overflows; bench/unbounded_vs_gp.py
// times PARI/GP on the very same matrices (the same sequence) for the ratio.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_sequence.h"

#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

namespace {

constexpr int kMatrices = 16;

// kMatrices matrices, row by row, entries -99..99, from seed 2024.
const std::vector<CMatrix>& Matrices()
{
    static const std::vector<CMatrix> s_vec = [] {
        CSequence seq(2024);
        std::vector<CMatrix> vec;
        for (int k = 0; k < kMatrices; ++k) {
            CMatrix m(8, 8);
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j)
                    m.m_elem[i][j].SetFraction(seq.Next(-99, 99), 1);
            vec.push_back(m);
        }
        return vec;
    }();
    return s_vec;
}

// Per matrix: each iteration converts one matrix and computes.
void BM_UnboundedDeterminant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices()[k++ % kMatrices]);
        benchmark::DoNotOptimize(big.Determinant());
    }
}
BENCHMARK(BM_UnboundedDeterminant)->Unit(benchmark::kMicrosecond);

void BM_UnboundedInverse(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices()[k++ % kMatrices]);
        benchmark::DoNotOptimize(big.Inverse());
    }
}
BENCHMARK(BM_UnboundedInverse)->Unit(benchmark::kMicrosecond);

// The 32-bit determinant of the same matrices, which overflows: the scale of the plain path.
void BM_Bounded32Determinant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Matrices()[k++ % kMatrices].Determinant());
    g_bOverflow = 0;
}
BENCHMARK(BM_Bounded32Determinant)->Unit(benchmark::kMicrosecond);

} // namespace
