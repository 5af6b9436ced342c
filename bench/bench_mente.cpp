// The mind duels under the real clock, over a shown board. A geo-anagram turn
// nobody plays must sleep (goal: under 2% of one core), and a letter dragged
// across the play area at 60 moves a second must show each move within a few
// milliseconds (goal: 99th percentile from move to paint under 5 ms).
#include "attesa_pittura.h"
#include "mondo.h"

#include "board/operazioni.h"
#include "challenges/mind/frmProva5.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <vector>

namespace {

using namespace zolmera;
using zolmera::bench::percentile;
using zolmera::bench::processCpuSeconds;

frmProva5& apriAnagramma(bench::TabelloneReale& mondo)
{
    frmProva5* p = nullptr;
    mondo.loop.dispatch([&] {
        BloccaTabellone(mondo.ctx);
        p = &mondo.ctx.screens.get<frmProva5>();
        p->show();
    });
    return *p;
}

// A mouse event as the window system delivers it to a widget.
void mouse(QWidget* w, QEvent::Type tipo, const QPoint& qui, Qt::MouseButtons tasti)
{
    const QPointF globale = w->mapToGlobal(QPointF(qui));
    QMouseEvent e(tipo, QPointF(qui), globale, Qt::LeftButton, tasti, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The start press, then the whole sixty seconds of the turn with nobody at
// the mouse.
void BM_GeoAnagrammaTurnoVuoto(benchmark::State& state)
{
    bench::TabelloneReale mondo;
    double cpu = 0, durata = 0;
    for (auto _ : state) {
        frmProva5& p = apriAnagramma(mondo);
        const double c0 = processCpuSeconds();
        const double t0 = mondo.loop.now();
        // The turn runs inside the start press, as the player's click would.
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        mondo.loop.dispatch([&] { p.unload(); });
    }
    state.counters["turn_seconds"] = durata / double(state.iterations());
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}
BENCHMARK(BM_GeoAnagrammaTurnoVuoto)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

// Five seconds into a turn a letter is taken up and carried to and fro over
// the play area, a move every sixtieth of a second, for five seconds; then
// it is dropped on an answer tile and the turn confirmed. Each move is timed
// to the next paint of the outline that follows the pointer.
void BM_GeoAnagrammaTrascinamento(benchmark::State& state)
{
    constexpr double kInizio = 1.0, kDurata = 5.0, kPasso = 1.0 / 60.0;
    bench::TabelloneReale mondo;
    std::vector<double> attese;
    double cpu = 0, durata = 0;
    int mosse = 0;
    for (auto _ : state) {
        frmProva5& p = apriAnagramma(mondo);
        Label& lettera = p.riga(1)[0];
        Label& arrivo = p.riga(4)[5];
        QWidget* superficie = p.surface();
        bench::AttesaPittura spia(attese);
        // The outline lives from the press to the drop.
        QPointer<QWidget> sagoma;
        const double t0 = mondo.loop.now();
        const QPoint da = lettera.widget()->mapTo(superficie, lettera.widget()->rect().center());
        const QPoint a = arrivo.widget()->mapTo(superficie, arrivo.widget()->rect().center());
        mondo.loop.startSingleShot(kInizio, [&] {
            const QList<QWidget*> prima = superficie->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            mouse(lettera.widget(), QEvent::MouseButtonPress, lettera.widget()->rect().center(), Qt::LeftButton);
            for (QWidget* w : superficie->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!prima.contains(w))
                    sagoma = w;
            if (sagoma)
                sagoma->installEventFilter(&spia);
        });
        const int passi = int(kDurata / kPasso);
        for (int i = 1; i <= passi; ++i)
            mondo.loop.startSingleShot(kInizio + i * kPasso, [&, i] {
                // To and fro between the first anagram tile and the last answer tile.
                const double f = (i % 120) < 60 ? (i % 60) / 60.0 : 1.0 - (i % 60) / 60.0;
                const QPoint qui = da + (a - da) * f;
                spia.input();
                mouse(superficie, QEvent::MouseMove, qui, Qt::LeftButton);
                ++mosse;
            });
        mondo.loop.startSingleShot(kInizio + kDurata + 0.1, [&] {
            mouse(arrivo.widget(), QEvent::MouseButtonRelease, arrivo.widget()->rect().center(), Qt::NoButton);
            p.cmdEsegui_Click();
        });
        const double c0 = processCpuSeconds();
        mondo.loop.dispatch([&] { p.cmdEsegui_Click(); });
        durata += mondo.loop.now() - t0;
        cpu += processCpuSeconds() - c0;
        if (sagoma)
            sagoma->removeEventFilter(&spia);
        if (arrivo.caption().isEmpty())
            state.SkipWithError("the letter was not dropped");
        mondo.loop.dispatch([&] { p.unload(); });
    }
    state.counters["moves"] = double(mosse);
    state.counters["moves_painted"] = double(attese.size());
    state.counters["move_to_paint_median_ms"] = percentile(attese, 0.5);
    state.counters["move_to_paint_p99_ms"] = percentile(attese, 0.99);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / durata;
}
BENCHMARK(BM_GeoAnagrammaTrascinamento)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Apply(zolmera::bench::registra);

}  // namespace
