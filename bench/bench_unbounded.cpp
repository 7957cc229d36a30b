// The unbounded exact determinant and inverse of 8 x 8 matrices where every
// 32-bit one overflows: integers -99..99 and fractions p/q with |p|, q <= 99.
// bench/unbounded_vs_gp.py times PARI/GP on the very same matrices (the same
// sequence) for the ratio. The Expansion ones run the memoised expansion that
// the step records keep, the scale of what the fast path replaced.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_sequence.h"

#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

namespace {

constexpr int kMatrices = 16;

// kMatrices matrices, row by row: integers -99..99 from seed 2024, or with
// bFractions p/q (p -99..99, then q 1..99) from seed 2025.
template <bool bFractions>
const std::vector<CMatrix>& Matrices()
{
    static const std::vector<CMatrix> s_vec = [] {
        CSequence seq(bFractions ? 2025 : 2024);
        std::vector<CMatrix> vec;
        for (int k = 0; k < kMatrices; ++k) {
            CMatrix m(8, 8);
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j) {
                    const int p = seq.Next(-99, 99);
                    m.m_elem[i][j].SetFraction(p, bFractions ? seq.Next(1, 99) : 1);
                }
            vec.push_back(m);
        }
        return vec;
    }();
    return s_vec;
}

// Per matrix: each iteration converts one matrix and computes.
template <bool bFractions>
void BM_UnboundedDeterminant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices<bFractions>()[k++ % kMatrices]);
        benchmark::DoNotOptimize(big.Determinant());
    }
}
BENCHMARK_TEMPLATE(BM_UnboundedDeterminant, false)->Name("BM_UnboundedDeterminant")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UnboundedDeterminant, true)->Name("BM_UnboundedFractionDeterminant")->Unit(benchmark::kMicrosecond);

template <bool bFractions>
void BM_UnboundedInverse(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices<bFractions>()[k++ % kMatrices]);
        benchmark::DoNotOptimize(big.Inverse());
    }
}
BENCHMARK_TEMPLATE(BM_UnboundedInverse, false)->Name("BM_UnboundedInverse")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UnboundedInverse, true)->Name("BM_UnboundedFractionInverse")->Unit(benchmark::kMicrosecond);

template <bool bFractions>
void BM_ExpansionDeterminant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices<bFractions>()[k++ % kMatrices]);
        benchmark::DoNotOptimize(DeterminantOf(big));
    }
}
BENCHMARK_TEMPLATE(BM_ExpansionDeterminant, false)->Name("BM_ExpansionDeterminant")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExpansionDeterminant, true)->Name("BM_ExpansionFractionDeterminant")->Unit(benchmark::kMicrosecond);

template <bool bFractions>
void BM_ExpansionInverse(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CBigMatrix big(Matrices<bFractions>()[k++ % kMatrices]);
        benchmark::DoNotOptimize(InverseOf(big, nullptr));
    }
}
BENCHMARK_TEMPLATE(BM_ExpansionInverse, false)->Name("BM_ExpansionInverse")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExpansionInverse, true)->Name("BM_ExpansionFractionInverse")->Unit(benchmark::kMicrosecond);

// The 32-bit determinant of the integer matrices, which overflows: the scale of the plain path.
void BM_Bounded32Determinant(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Matrices<false>()[k++ % kMatrices].Determinant());
    g_bOverflow = 0;
}
BENCHMARK(BM_Bounded32Determinant)->Unit(benchmark::kMicrosecond);

} // namespace
