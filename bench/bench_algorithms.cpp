// Matrix algorithms on 8 x 8 matrices: the shared-table determinant and inverse
// side by side with the plain cofactor expansion they must equal, and the row
// reductions and product for scale.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/bench_sequence.h"

#include "matrix/matrix.h"
#include "tests/algorithms/reference_determinant.h"

namespace {

// Entries -3..3: by Hadamard's bound no minor of order 8 leaves the exact range,
// so the whole inverse stays exact; a nonsingular one is taken.
CMatrix SmallIntegerMatrix()
{
    // The fixed seed gives the same matrix on every run. Each rejected try draws fresh entries
    // from the same sequence until the determinant is nonzero.
    CSequence seq(12345);
    for (;;) {
        CMatrix m(8, 8);
        for (auto& row : m.m_elem)
            for (CElement& e : row)
                e.SetFraction(seq.Next(-3, 3), 1);
        // g_bOverflow is cleared before each determinant, so it reflects only this try.
        g_bOverflow = 0;
        if (!IsZero(m.Determinant()))
            return m;
    }
}

// The real and imaginary parts are drawn in turn as multiples of 1/250 within -4..4; for example,
// a draw of 500 gives 2.0.
CMatrix ComplexMatrix()
{
    CSequence seq(54321);
    CMatrix m(8, 8);
    for (auto& row : m.m_elem)
        for (CElement& e : row)
            e.SetComplex(seq.Next(-1000, 1000) / 250.0, seq.Next(-1000, 1000) / 250.0);
    return m;
}

// The static locals build each operand once, on first use, outside any timed loop. nKind 0 selects
// the fractions and any other value the complex matrix.
const CMatrix& Operand(int nKind)
{
    static const CMatrix fraction = SmallIntegerMatrix();
    static const CMatrix complex = ComplexMatrix();
    return nKind == 0 ? fraction : complex;
}

void Label(benchmark::State& state)
{
    // The label uses the same rule as Operand: 0 means fractions, and any other value means
    // complex.
    state.SetLabel(state.range(0) == 0 ? "small-integer fractions" : "complex");
}

void BM_DeterminantPlain(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    // DoNotOptimize keeps the unused result from being discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::Determinant(m));
    Label(state);
}
// Each benchmark is registered with Arg 0 and Arg 1, so both operand kinds run.
BENCHMARK(BM_DeterminantPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Determinant(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(m.Determinant());
    Label(state);
}
BENCHMARK(BM_Determinant)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_InversePlain(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::Inverse(m));
    Label(state);
}
BENCHMARK(BM_InversePlain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Inverse(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(m.Inverse());
    Label(state);
}
BENCHMARK(BM_Inverse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RowReduce(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The reductions work in place, so each iteration reduces a fresh copy, and the copy is
        // part of the measured time.
        CMatrix w = m;
        w.RowReduce();
        benchmark::DoNotOptimize(w);
    }
    Label(state);
}
BENCHMARK(BM_RowReduce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RowEchelonReduce(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CMatrix w = m;
        w.RowEchelonReduce();
        benchmark::DoNotOptimize(w);
    }
    Label(state);
}
BENCHMARK(BM_RowEchelonReduce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RowCanonicalReduce(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CMatrix w = m;
        w.RowCanonicalReduce();
        benchmark::DoNotOptimize(w);
    }
    Label(state);
}
BENCHMARK(BM_RowCanonicalReduce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Multiply(benchmark::State& state)
{
    const CMatrix& m = Operand(static_cast<int>(state.range(0)));
    // The operand is multiplied by itself.
    for (auto _ : state)
        benchmark::DoNotOptimize(m.Multiply(m));
    Label(state);
}
BENCHMARK(BM_Multiply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
