// The lucky player's knowledge, checked where it is easy to see: a
// contestant who plays only the winning inputs of a challenge, against one
// who clicks about at random, wins it, whichever of the two the window
// calls first. The monkey relies on it to win challenges for its favourite.
#include "board/frmRuota.h"
#include "board/operazioni.h"
#include "challenges/action/frmProva1.h"
#include "challenges/action/frmProva11.h"
#include "challenges/action/frmProva9.h"
#include "challenges/mind/frmProva15.h"
#include "challenges/mind/frmProva18.h"
#include "challenges/mind/frmProva2.h"
#include "challenges/mind/frmProva20.h"
#include "challenges/mind/frmProva4.h"
#include "challenges/mind/frmProva5.h"
#include "challenges/mind/frmProva6.h"
#include "testkit/board.h"
#include "testkit/fortuna.h"

using namespace zolmera;
using namespace zolmera::testing;

namespace {
// The game's own pictures and sounds, as the build made them: some windows
// cut or compare their pictures.
struct Sala : BoardWorld {
    Sala() { collegaDatiDellaBuild(dir.path()); }
};

using Apri = FinestraProva& (*)(BoardWorld&);
template <class T>
FinestraProva& apri(BoardWorld& w)
{
    return w.apriProva<T>();
}

bool verdetto(const FinestraProva& p)
{
    const QString c = p.cmdEsegui.caption();
    return c.startsWith(QLatin1String("Vince ")) || c == QStringLiteral("Gara in parità!")
           || c == QLatin1String("Gioco nullo!");
}
}  // namespace

class TestFortuna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenWarnings(); }

    void aLuckyContestantWinsTheChallenge_data()
    {
        QTest::addColumn<Apri>("apri");
        QTest::addColumn<int>("fortunato");
        QTest::addColumn<int>("primo");   // whom the window's draw calls first
        const std::pair<const char*, Apri> finestre[] = {
            {"minefield", &apri<frmProva1>},   {"fifteen", &apri<frmProva2>},  {"safe", &apri<frmProva4>},
            {"geo-anagram", &apri<frmProva5>}, {"card row", &apri<frmProva6>}, {"snowmen", &apri<frmProva9>},
            {"clay plate", &apri<frmProva11>}, {"puzzle", &apri<frmProva15>},  {"singers", &apri<frmProva18>},
            {"rebus", &apri<frmProva20>},
        };
        for (const auto& [nome, f] : finestre)
            for (int fortunato : {1, 2})
                for (int primo : {1, 2})
                    QTest::addRow("%s, contestant %d lucky, %d first", nome, fortunato, primo) << f << fortunato << primo;
    }
    void aLuckyContestantWinsTheChallenge()
    {
        QFETCH(Apri, apri);
        QFETCH(int, fortunato);
        QFETCH(int, primo);
        Sala w;
        w.apri();
        // The windows that draw who starts draw it first: a draw of 2 for
        // the second contestant. The rest of the draws stay random.
        w.fakes.random.seedFallback(quint64(fortunato * 10 + primo));
        w.fakes.random.pushDraw(primo, 2);
        FinestraProva& p = apri(w);
        quint32 caso = 12345u + quint32(fortunato * 7 + primo);
        const auto aCaso = [&caso](int n) {
            caso = caso * 1103515245u + 12345u;
            return int((caso >> 16) % quint32(n));
        };
        // The player's hands, a quarter of a second apart: the lucky
        // contestant's winning input, else the start button when it is lit,
        // else now and then a click of the other's anywhere in the window.
        // The winning input comes first because in some windows the start
        // button also stops the running turn: pressed before he is done, it
        // would throw away what he has still to lay.
        QPointer<FinestraProva> finestra = &p;
        std::function<void()> mano = [&] {
            if (!finestra || !finestra->visible() || verdetto(*finestra))
                return;
            w.loop().startSingleShot(0.25, mano);
            if (const std::optional<Mossa> m = mossaVincente(*finestra, fortunato)) {
                gioca(*m);
            } else if (finestra->cmdEsegui.visible() && finestra->cmdEsegui.enabled()) {
                w.click(finestra->cmdEsegui);
            } else if (aCaso(3) == 0) {
                std::vector<Control*> cliccabili;
                for (Control* c : finestra->controls())
                    if (c != &finestra->cmdEsegui && c->widget() && c->widget()->isVisible() && c->widget()->isEnabled())
                        cliccabili.push_back(c);
                if (!cliccabili.empty())
                    w.click(*cliccabili.at(std::size_t(aCaso(int(cliccabili.size())))));
            }
        };
        w.loop().startSingleShot(0.25, mano);
        QVERIFY2(w.finoA([&] { return !finestra || verdetto(*finestra); }, 15 * 60),
                 qPrintable(finestra ? finestra->cmdEsegui.caption() : QStringLiteral("the window closed")));
        QVERIFY(finestra);
        QCOMPARE(finestra->cmdEsegui.caption(), QStringLiteral("Vince ") + w.M().strNomeConcorrente[fortunato].str());
    }

    // On the board: he books the question a short challenge hands over
    // before the other, answers it right and earns the spin.
    void aLuckyContestantWinsTheBookingQuestion_data()
    {
        QTest::addColumn<int>("fortunato");
        QTest::newRow("contestant 1") << 1;
        QTest::newRow("contestant 2") << 2;
    }
    void aLuckyContestantWinsTheBookingQuestion()
    {
        QFETCH(int, fortunato);
        BoardWorld w;
        frmRuota& R = w.apri();
        w.sostituisciProve(R);
        w.passo();
        w.run([&] { w.prova()->nulla(); });
        w.passo();
        std::function<void()> mano = [&] {
            if (R.M.bytGiri[1] + R.M.bytGiri[2] > 0)
                return;
            w.loop().startSingleShot(0.25, mano);
            if (const std::optional<Mossa> m = mossaVincente(R, fortunato))
                gioca(*m);
        };
        w.loop().startSingleShot(0.25, mano);
        w.run([&] {
            ScriviOpzioni(*w.ctx, "Roma", "Parigi", "Londra");
            w.M().strRispostaEsatta = "ROMA";
            w.prova()->armaDomanda("Qual e' la capitale d'Italia?");
        });
        QVERIFY(w.finoA([&] { return R.M.bytGiri[1] + R.M.bytGiri[2] > 0; }, 30));
        QCOMPARE(int(R.M.bytGiri[fortunato]), 1);
        QCOMPARE(int(R.M.bytGiri[3 - fortunato]), 0);
    }
};

ZOLMERA_TEST_MAIN(TestFortuna)
#include "tst_fortuna.moc"
