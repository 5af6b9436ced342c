// The action duels under the real clock, over a shown board: the ticks of
// the penalty ball, the guards and the swinging plate must come on time
// (goal: 99th percentile of lateness under 5 ms, a few % of one core), two
// held keys in the maze and in the balloon race must cost little and show
// each step within a frame (16 ms), and a minefield turn nobody plays must
// sleep (goal: under 2% of one core). The slot machine's reels turn on the
// same 50 ms ticks and are held to the same goal.
#include "attesa_pittura.h"
#include "mondo.h"

#include "board/operazioni.h"
#include "challenges/action/frmProva1.h"
#include "challenges/action/frmProva11.h"
#include "challenges/action/frmProva12.h"
#include "challenges/action/frmProva13.h"
#include "challenges/action/frmProva16.h"
#include "challenges/action/frmProva8.h"
#include "challenges/mind/frmProvaExtra.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace {

using namespace zolmera;
using zolmera::bench::percentile;
using zolmera::bench::processCpuSeconds;

template <class T>
T& apriProva(bench::TabelloneReale& mondo)
{
    T* p = nullptr;
    mondo.loop.dispatch([&] {
        BloccaTabellone(mondo.ctx);
        p = &mondo.ctx.screens.get<T>();
        p->show();
    });
    return *p;
}

template <class T>
void chiudi(bench::TabelloneReale& mondo, T& p)
{
    mondo.loop.dispatch([&] { p.unload(); });
}

// Notes the moment of each tick of a timer before its own work.
void segnaTick(bench::TabelloneReale& mondo, Timer& timer, std::vector<double>& istanti)
{
    timer.Tick = [&mondo, &istanti, passo = timer.Tick] {
        istanti.push_back(mondo.loop.now());
        passo();
    };
}

// How much later than its interval each tick came after the one before.
void aggiungiRitardi(std::vector<double>& ritardi, const std::vector<double>& istanti, double intervallo)
{
    for (std::size_t i = 1; i < istanti.size(); ++i)
        ritardi.push_back(std::max(0.0, (istanti[i] - istanti[i - 1] - intervallo) * 1000.0));
}

// How late a timer's ticks came, and what the whole run cost.
void riportaRitardi(benchmark::State& state, const std::vector<double>& ritardi, double cpu, double durata)
{
    state.counters["ticks"] = double(ritardi.size());
    state.counters["late_median_ms"] = percentile(ritardi, 0.5);
    state.counters["late_p99_ms"] = percentile(ritardi, 0.99);
    state.counters["late_max_ms"] = percentile(ritardi, 1.0);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}

// A key as the window system delivers it to the window.
void tasto(Form& f, QChar c, bool ripetuto = false)
{
    QWidget* w = f.window()->focusWidget() ? f.window()->focusWidget() : f.window();
    QKeyEvent press(QEvent::KeyPress, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c), ripetuto);
    QCoreApplication::sendEvent(w, &press);
    if (!ripetuto) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

// Ten centre kicks a game, two games: the ball flies on 50 ms ticks.
void BM_RigoriVentiTiri(benchmark::State& state)
{
    bench::TabelloneReale mondo;
    std::vector<double> ritardi;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        frmProva13& p = apriProva<frmProva13>(mondo);
        std::vector<double> istanti;
        segnaTick(mondo, p.tmrSecondi, istanti);
        // The whistle's pause is not what is measured.
        p.tmrPausa.setInterval(200);
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        while (!p.decisa()) {
            mondo.loop.waitUntil(mondo.loop.now() + 30.0, [&] {
                return p.decisa() || (!p.tmrPausa.running() && !p.tmrSecondi.running());
            });
            if (!p.decisa()) {
                istanti.clear();
                tasto(p, QLatin1Char('3'));
                mondo.loop.waitUntil(mondo.loop.now() + 5.0, [&] { return !p.tmrSecondi.running(); });
                aggiungiRitardi(ritardi, istanti, 0.050);
            }
        }
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        chiudi(mondo, p);
    }
    riportaRitardi(state, ritardi, cpu, durata);
}
BENCHMARK(BM_RigoriVentiTiri)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// Both contestants hold a key, repeated 30 times a second each, for five
// seconds: each figure runs up and down, turning where a step is refused.
template <class T>
void tastiTenuti(benchmark::State& state)
{
    bench::TabelloneReale mondo;
    std::vector<double> attese;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        T& p = apriProva<T>(mondo);
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        // Keys count once the countdown before the race is over.
        mondo.loop.waitUntil(mondo.loop.now() + 10.0, [&] { return !p.tmrSecondi.running(); });
        // Time from a key that moved a figure to that figure's next paint.
        bench::AttesaPittura spia(attese);
        p.cane.widget()->installEventFilter(&spia);
        p.coniglio.widget()->installEventFilter(&spia);
        const QString su[2] = {mondo.ctx.M.strSu1, mondo.ctx.M.strSu2};
        const QString giu[2] = {mondo.ctx.M.strGiu1, mondo.ctx.M.strGiu2};
        bool scende[2] = {false, true};
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        for (int i = 0; mondo.loop.now() - t0 < 5.0 && !p.decisa(); ++i) {
            const int k = i % 2;
            Image& figura = k == 0 ? p.cane : p.coniglio;
            const int prima = figura.top();
            spia.input();
            tasto(p, (scende[k] ? giu[k] : su[k]).at(0).toLower(), true);
            if (figura.top() == prima) {
                spia.nulla();
                scende[k] = !scende[k];
            }
            mondo.loop.waitUntil(mondo.loop.now() + 1.0 / 60.0, [] { return false; });
        }
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        p.cane.widget()->removeEventFilter(&spia);
        p.coniglio.widget()->removeEventFilter(&spia);
        chiudi(mondo, p);
    }
    state.counters["moves_painted"] = double(attese.size());
    state.counters["key_to_paint_median_ms"] = percentile(attese, 0.5);
    state.counters["key_to_paint_p99_ms"] = percentile(attese, 0.99);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}

void BM_LabirintoTastiTenuti(benchmark::State& state) { tastiTenuti<frmProva8>(state); }
BENCHMARK(BM_LabirintoTastiTenuti)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

void BM_PalloncinoTastiTenuti(benchmark::State& state) { tastiTenuti<frmProva16>(state); }
BENCHMARK(BM_PalloncinoTastiTenuti)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// A timer of the game left to run for five seconds after the start press:
// the guards' steps, the plate's swing.
template <class T>
void tickDiGioco(benchmark::State& state, Timer T::*timer, double intervallo)
{
    bench::TabelloneReale mondo;
    std::vector<double> ritardi;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        T& p = apriProva<T>(mondo);
        Timer& t = p.*timer;
        std::vector<double> istanti;
        segnaTick(mondo, t, istanti);
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        mondo.loop.waitUntil(t0 + 5.0, [] { return false; });
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        aggiungiRitardi(ritardi, istanti, intervallo);
        chiudi(mondo, p);
    }
    riportaRitardi(state, ritardi, cpu, durata);
}

void BM_GuardianiCinqueSecondi(benchmark::State& state) { tickDiGioco(state, &frmProva12::tmrSecondi, 0.100); }
BENCHMARK(BM_GuardianiCinqueSecondi)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

void BM_PiattoCinqueSecondi(benchmark::State& state) { tickDiGioco(state, &frmProva11::tmrSecondi, 0.050); }
BENCHMARK(BM_PiattoCinqueSecondi)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// A hundred pulls of the slot machine, ten at most a game: the window is
// opened afresh whenever a game ends. Each pull's ten reel ticks are timed
// from the pull itself.
void BM_SlotCentoGiri(benchmark::State& state)
{
    const int kGiri = bench::breve() ? 10 : 100;
    bench::TabelloneReale mondo;
    mondo.ctx.M.bytMenuCompleto = 1;
    std::vector<double> ritardi;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        int giri = 0;
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        while (giri < kGiri) {
            frmProvaExtra& p = apriProva<frmProvaExtra>(mondo);
            std::vector<double> istanti;
            segnaTick(mondo, p.tmrSecondi, istanti);
            mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
            while (giri < kGiri && !p.decisa()) {
                mondo.loop.dispatch([&] {
                    istanti.assign(1, mondo.loop.now());
                    p.cmdPremi_Click();
                });
                mondo.loop.waitUntil(mondo.loop.now() + 5.0, [&] { return !p.tmrSecondi.running(); });
                ++giri;
                aggiungiRitardi(ritardi, istanti, 0.050);
            }
            chiudi(mondo, p);
        }
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
    }
    riportaRitardi(state, ritardi, cpu, durata);
}
BENCHMARK(BM_SlotCentoGiri)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// The start press, then thirty seconds nobody clicks.
void BM_CampoMinatoTurnoVuoto(benchmark::State& state)
{
    bench::TabelloneReale mondo;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        frmProva1& p = apriProva<frmProva1>(mondo);
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        // The turn runs inside the start press, as the player's click would.
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        chiudi(mondo, p);
    }
    state.counters["turn_seconds"] = durata / double(state.iterations());
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}
BENCHMARK(BM_CampoMinatoTurnoVuoto)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

}  // namespace
