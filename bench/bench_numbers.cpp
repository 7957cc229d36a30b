// Element arithmetic and text forms, per operation.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "numbers/element.h"

namespace {

// Builds an element through SetFraction, so each benchmark starts from set operands.
CElement Frac(std::int32_t n, std::int32_t d)
{
    CElement e;
    e.SetFraction(n, d);
    return e;
}

CElement Cplx(double re, double im)
{
    CElement e;
    e.SetComplex(re, im);
    return e;
}

void BM_FractionSum(benchmark::State& state)
{
    // The operands are built once, outside the timed loop.
    CElement a = Frac(355, 113), b = Frac(-22, 7);
    for (auto _ : state) {
        // Passing the operands through DoNotOptimize on each iteration stops the compiler from
        // folding the constant sum out of the loop. Passing r keeps the result.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        CElement r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FractionSum);

void BM_FractionProduct(benchmark::State& state)
{
    CElement a = Frac(355, 113), b = Frac(-22, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        CElement r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FractionProduct);

void BM_ComplexProduct(benchmark::State& state)
{
    // The complex operands are the same for the product and the quotient, so the two are directly
    // comparable.
    CElement a = Cplx(1.25, -0.5), b = Cplx(3.0, 4.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        CElement r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComplexProduct);

void BM_ComplexQuotient(benchmark::State& state)
{
    CElement a = Cplx(1.25, -0.5), b = Cplx(3.0, 4.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        CElement r = a / b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComplexQuotient);

// Each iteration parses the same text into the same element. The cases cover a signed fraction,
// the largest 32-bit integer and a complex number with an exponent.
void BM_Parse(benchmark::State& state, const char* pszText)
{
    CElement e;
    for (auto _ : state) {
        e.Parse(pszText);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK_CAPTURE(BM_Parse, fraction, "-355/113");
BENCHMARK_CAPTURE(BM_Parse, integer, "2147483647");
BENCHMARK_CAPTURE(BM_Parse, complex, "1.25e-3+4.5i");

// The element is taken by value and formatted into a buffer of kMaxText characters.
void BM_Format(benchmark::State& state, CElement e)
{
    char sz[CElement::kMaxText];
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        e.Format(sz, sizeof sz);
        benchmark::DoNotOptimize(sz);
    }
}
BENCHMARK_CAPTURE(BM_Format, fraction, Frac(-355, 113));
BENCHMARK_CAPTURE(BM_Format, complex, Cplx(1.25, -4.5));
// A real part of 1e300 is timed apart from the ordinary values.
BENCHMARK_CAPTURE(BM_Format, huge, Cplx(1e300, 0));

} // namespace
