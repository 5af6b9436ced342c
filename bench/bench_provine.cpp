// The many-coloured cup under the real clock, over a shown board: each
// change must come on its beat, the big cup repainted within a few
// milliseconds of the tick that was due (goal: 99th percentile under 5 ms),
// and the showing must sleep between changes (goal: a few % of one core).
#include "mondo.h"

#include "board/operazioni.h"
#include "challenges/short/frmProvina5.h"

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <vector>

namespace {

using namespace zolmera;
using zolmera::bench::percentile;
using zolmera::bench::processCpuSeconds;

// Notes when the cup's box paints a change it has not painted yet.
class PitturaCambi final : public QObject {
public:
    PitturaCambi(const frmProvina5& p, const QtEventLoop& orologio, std::vector<double>& dipinti)
        : p_(p), orologio_(orologio), dipinti_(dipinti)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && p_.varCambi > visti_ && p_.varCambi <= p_.varRisposta) {
            visti_ = p_.varCambi;
            dipinti_.push_back(orologio_.now());
        }
        return false;
    }

private:
    const frmProvina5& p_;
    const QtEventLoop& orologio_;
    std::vector<double>& dipinti_;
    int visti_ = 0;
};

// The start press, then the whole showing of fifteen changes (the longest,
// with the shortest beats) until the window hands over to the board.
void BM_CoppaMulticolore(benchmark::State& state)
{
    std::vector<double> ritardiPittura, ritardiTic;
    double cpu = 0, durata = 0, scarto = 0;
    for (auto _ : state) {
        // A board of its own each round: the last one's question is armed.
        bench::TabelloneReale mondo;
        mondo.fakes.random.pushDraw(1, 3);
        mondo.fakes.random.pushDraw(9, 9);   // fifteen changes
        frmProvina5* p = nullptr;
        mondo.loop.dispatch([&] {
            BloccaTabellone(mondo.ctx);
            p = &mondo.ctx.screens.get<frmProvina5>();
            p->show();
        });
        // When each tick was due (from the tick that set its interval), and
        // when it came.
        std::vector<double> dovuti, venuti;
        QEventLoop attesa;
        auto tic = p->tmrSecondi.Tick;
        p->tmrSecondi.Tick = [&, tic] {
            const double ora = mondo.loop.now();
            venuti.push_back(ora);
            tic();
            dovuti.push_back(ora + p->tmrSecondi.interval() / 1000.0);
            // The hand-over stops the timer and closes the window.
            if (!p->tmrSecondi.enabled())
                attesa.quit();
        };
        std::vector<double> dipinti;
        PitturaCambi spia(*p, mondo.loop, dipinti);
        p->txtDomanda.textSurface()->installEventFilter(&spia);
        QTimer::singleShot(20000, &attesa, &QEventLoop::quit);
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        dovuti.insert(dovuti.begin(), t0 + frmProvina5::kPrimoTic / 1000.0);
        mondo.loop.dispatch([&] { p->cmdEsegui.click(); });
        attesa.exec();
        const double fine = mondo.loop.now();
        durata += fine - t0;
        cpu += processCpuSeconds() - c0;
        if (!mondo.R->imgPPrenota.visible() || venuti.size() != 17) {
            state.SkipWithError("the showing did not run to its hand-over");
            break;
        }
        // On the short run's quick clock two changes may come between two
        // paints; a spy that saw none is watching the wrong widget.
        if (bench::breve() ? dipinti.empty() : dipinti.size() != 15) {
            state.SkipWithError("the cup's changes were not seen painted");
            break;
        }
        scarto += venuti.back() - t0 - 9.9;
        for (std::size_t i = 0; i < venuti.size(); ++i)
            ritardiTic.push_back(1000.0 * (venuti[i] - dovuti[i]));
        // Change k is made by tick k + 1 (the first tick changes nothing).
        for (std::size_t k = 0; k < dipinti.size(); ++k)
            ritardiPittura.push_back(1000.0 * (dipinti[k] - dovuti[k + 1]));
    }
    const double giri = double(state.iterations());
    state.counters["showing_seconds"] = durata / giri;
    state.counters["drift_over_whole_showing_ms"] = 1000.0 * scarto / giri;
    state.counters["tick_late_median_ms"] = percentile(ritardiTic, 0.5);
    state.counters["tick_late_p99_ms"] = percentile(ritardiTic, 0.99);
    state.counters["change_to_paint_late_median_ms"] = percentile(ritardiPittura, 0.5);
    state.counters["change_to_paint_late_p99_ms"] = percentile(ritardiPittura, 0.99);
    state.counters["change_to_paint_late_max_ms"] = percentile(ritardiPittura, 1.0);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}
BENCHMARK(BM_CoppaMulticolore)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

}  // namespace
