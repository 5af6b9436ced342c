// The platform layer's costs: a countdown's wait must sleep, the game must
// start about as fast as a bare Qt window, and record files must be quick.
#include "breve.h"
#include "tempo_cpu.h"

#include "platform/qt_eventloop.h"
#include "platform/recordfile.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {
using zolmera::bench::processCpuSeconds;

// A countdown of three real seconds with nothing happening: the goal is
// under 2% of one core.
void BM_RealWaitThreeSeconds(benchmark::State& state)
{
    zolmera::QtEventLoop loop{zolmera::bench::rapidita()};
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = processCpuSeconds();
        const double t0 = loop.now();
        loop.waitUntil(t0 + 3.0, [] { return false; });
        wall += loop.now() - t0;
        cpu += processCpuSeconds() - c0;
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_RealWaitThreeSeconds)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// Milliseconds from the probe's start to its first window, or a negative
// figure when it did not show one in time.
double timeStart(const QString& mode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("DISPLAY") && !env.contains("WAYLAND_DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(ZOLMERA_STARTUP_PROBE), {mode});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// From process start to the game's first window on screen (the slides on a
// fresh folder, else the start screen), against a bare Qt window started the
// same way in the same run: the goal is under 1.5 times. Each figure is the
// median of its runs, so that one start delayed by the machine does not make
// the ratio. A probe that shows no window, crashes or fails gives no figure
// at all.
void BM_StartupAgainstBareQt(benchmark::State& state)
{
    std::vector<double> bare, game;
    for (auto _ : state) {
        const double b = timeStart(QStringLiteral("bare"));
        const double g = timeStart(QStringLiteral("game"));
        if (b < 0 || g < 0) {
            state.SkipWithError(b < 0 ? "the bare Qt probe showed no window within 30 s"
                                      : "the game showed no window within 30 s");
            return;
        }
        bare.push_back(b);
        game.push_back(g);
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    };
    if (bare.empty())
        return;
    state.counters["bare_ms"] = mediana(bare);
    state.counters["game_ms"] = mediana(game);
    state.counters["game_over_bare"] = mediana(game) / mediana(bare);
}
BENCHMARK(BM_StartupAgainstBareQt)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// One record written (the whole file replaced safely) and read back.
void BM_RecordWriteReadRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    zolmera::RecordFile file(dir.filePath(QStringLiteral("stagione.003")));
    zolmera::RecordWriter w;
    w.fixedText(QStringLiteral("ROSSI"), 11);
    w.int16(12);
    w.fixedText(QString(30, QLatin1Char('n')), 30);
    w.int32(125000);
    const int slotCount = int(state.range(0));
    int n = 0;
    for (auto _ : state) {
        const int slot = 1 + (n++ % slotCount);
        if (!file.writeSlot(slot, w.bytes()))
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(file.readSlot(slot));
    }
}
BENCHMARK(BM_RecordWriteReadRoundTrip)->Arg(2)->Arg(300)->Unit(benchmark::kMicrosecond)
    ->Apply(zolmera::bench::registra);
}  // namespace
