#pragma once
// The short run: every benchmark once, on a clock ten times quicker than the
// wall's, so the test suite can see each one through to its figures in a few
// seconds. Its figures mean nothing; that it reaches them is what it proves.
// Set ZOLMERA_BENCH_BREVE in the environment to have it.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zolmera::bench {

inline bool breve()
{
    static const bool si = std::getenv("ZOLMERA_BENCH_BREVE") != nullptr;
    return si;
}

// How much quicker than the wall the benchmarks' clock runs.
inline double rapidita() { return breve() ? 10.0 : 1.0; }

// The last word of every benchmark's registration: once, in the short run.
inline void registra(benchmark::internal::Benchmark* b)
{
    if (breve())
        b->Iterations(1);
}

}  // namespace zolmera::bench
