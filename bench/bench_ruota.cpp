// The wheel turns a cell every 25 ms at full force: under the real clock the
// ticks must come on time (goal: 99th percentile of lateness under 5 ms)
// while the board repaints the wheel at each one, at a small cost in CPU.
#include "mondo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace zolmera;
using zolmera::bench::percentile;
using zolmera::bench::processCpuSeconds;

void BM_RuotaCinqueSecondi(benchmark::State& state)
{
    bench::TabelloneReale mondo;
    frmRuota* R = mondo.R;
    std::vector<double> ritardi;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        std::vector<double> istanti;
        const auto giro = R->tmrTempo.Tick;
        R->tmrTempo.Tick = [&] {
            istanti.push_back(mondo.loop.now());
            giro();
        };
        mondo.loop.dispatch([&] {
            mondo.ctx.M.bytConcorrente = 1;
            mondo.ctx.M.bytGiri[1] = 1;
            // A force no slow-down can bring below full speed: five seconds
            // of 25 ms cells.
            R->ruota.intForza = 1000;
            R->tmrTempo.setInterval(25);
            R->ruota.RilasciaRotazioneTastiera();
        });
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        mondo.loop.waitUntil(t0 + 5.0, [] { return false; });
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        R->tmrTempo.setEnabled(false);
        R->tmrTempo.Tick = giro;
        for (std::size_t i = 1; i < istanti.size(); ++i)
            ritardi.push_back(std::max(0.0, (istanti[i] - istanti[i - 1] - 0.025) * 1000.0));
    }
    state.counters["ticks"] = double(ritardi.size());
    state.counters["late_median_ms"] = percentile(ritardi, 0.5);
    state.counters["late_p99_ms"] = percentile(ritardi, 0.99);
    state.counters["late_max_ms"] = percentile(ritardi, 1.0);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}
BENCHMARK(BM_RuotaCinqueSecondi)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

}  // namespace
