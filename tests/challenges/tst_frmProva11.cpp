// "TIRO AL PIATTO": the plate swings, "Lancia" shoots one arrow a turn, the
// arrow scores by where the plate stands when it arrives, and after five
// shots each the points decide.
#include "challenges/action/frmProva11.h"
#include "shell/frmMenu.h"
#include "testkit/board.h"
#include "testkit/bytes.h"

#include <QFileInfo>

using namespace zolmera;
using namespace zolmera::testing;

namespace {
const char* const kSuoni[] = {"tennis.wav", "moltobene.wav", "laser.wav",  "nooo.wav",  "vince.wav",
                              "pari.wav",   "nullo1.wav",    "nullo2.wav", "nullo3.wav"};
// Each wait in these tests is a whole number of these ticks. The first test shows that one tick
// moves the plate one step of 120 twips and, in flight, moves the arrow up 240 twips.
constexpr double kTick = 0.05;
// The plate travels eleven steps between the shot and the score.
constexpr int kVolo = 11 * frmProva11::kPassoPiatto;

// Creates every sound the challenge may play under sounds1 and both pictures under images1, the
// pictures holding only a GIF header. It must run before the board and the challenge open, because
// the first test finds both pictures already loaded right after construction.
void fileDelPoligono(TestWorld& w)
{
    for (const char* f : kSuoni)
        w.touch(QStringLiteral("sounds1/") + QLatin1String(f), onda(0));
    for (const char* f : {"images1/centro.gif", "images1/freccia.gif"})
        w.touch(QString::fromLatin1(f), "GIF89a");
}

// The start press, then the clock halfway between two ticks, where every
// later wait of whole ticks keeps it.
void inizia(TestWorld& w, frmProva11& p)
{
    w.click(p.cmdEsegui);
    w.advance(kTick / 2);
}

// Tick by tick until the shooter can shoot with the plate at this Left on
// its way right.
bool mira(TestWorld& w, frmProva11& p, int left)
{
    // 400 ticks are far more than enough: one full swing between 120 and 4680 takes 76 ticks, and
    // the pause after a score takes 60. A false return lets the caller fail instead of waiting
    // forever.
    for (int tick = 0; tick < 400; ++tick) {
        // The plate reaches the same Left going both ways, but it lands elsewhere eleven steps
        // later. For example, a shot at 4200 going right bounces back to 3840. Requiring "destra"
        // makes the arrival equal to the start plus kVolo.
        if (p.cmdLancio.enabled() && p.centro.left() == left && p.strDirezione == QLatin1String("destra"))
            return true;
        w.advance(kTick);
    }
    return false;
}

// Where the plate must stand at the shot for the arrow to score these points.
int partenzaPer(int punti)
{
    // These are the right-hand arrivals from the scoring table: 100 only at 2400, 75 at 2520, 50
    // at 2760, 25 at 3000, 0 at 3120. Any other value of punti falls through to 3120 and scores 0.
    const int arrivo = punti == 100 ? 2400 : punti == 75 ? 2520 : punti == 50 ? 2760 : punti == 25 ? 3000 : 3120;
    // kVolo is eleven steps of 120, so 1320. For example, partenzaPer(50) = 2760 - 1320 = 1440,
    // the start the scoring table gives for 2760.
    return arrivo - kVolo;
}

// One shot for these points, to its score.
bool tira(TestWorld& w, frmProva11& p, int punti)
{
    if (!mira(w, p, partenzaPer(punti)))
        return false;
    w.click(p.cmdLancio);
    // The arrow climbs for ten ticks, and the eleventh tick scores the shot.
    w.advance(11 * kTick);
    // tmrSecondi is off once the score is in. A true result therefore means the shot has been
    // resolved, not that it is still in flight.
    return !p.tmrSecondi.enabled();
}

struct Poligono : BoardWorld {
    // primo: who shoots first, as the load's draw decides.
    explicit Poligono(int primo = 1)
    {
        // Both switches start on, so every sound is heard.
        // theArrowScoresByWhereThePlateStandsAtItsArrival clears strParlato to show which sounds
        // follow the effects switch alone.
        M().strEffetti = "Play";
        M().strParlato = "Play";
        fileDelPoligono(*this);
        R = &apri();
        // This must be queued before apriProva, because loading the challenge takes this draw to
        // choose who shoots first.
        fakes.random.pushDraw(primo, 2);
        p = &apriProva<frmProva11>();
    }
    // Shots in turn from the first shooter, each for its points.
    bool gioca(const QList<int>& punti)
    {
        // The list is in firing order, since the challenge hands the turn over itself. The loop
        // stops at the first shot that cannot be aimed or does not resolve.
        for (int v : punti)
            if (!tira(*this, *p, v))
                return false;
        return true;
    }
    // These are the sounds started on the challenge's player, in order. Tests call
    // fakes.audio.clear() to count only what comes after.
    QStringList suoni() { return fakes.audio.played(QStringLiteral("frmProva11.mmcSonoro")); }
    // Reads a control array's captions in index order, so a whole row can be compared at once.
    QStringList riga(const ControlArray<Label>& tiri)
    {
        QStringList r;
        for (int i = 0; i < tiri.count(); ++i)
            r << tiri[i].caption();
        return r;
    }
    // Tests expect this to be cmdLancio after the start press and after each handover.
    QWidget* fuoco() { return p->window()->focusWidget(); }
    frmRuota* R = nullptr;
    frmProva11* p = nullptr;
};

// Two rows of shots, one from each contestant in turn.
QList<int> alterna(const QList<int>& primo, const QList<int>& secondo)
{
    // Interleaves the two rows into firing order. For example, alterna({100, 0}, {75, 25}) gives
    // {100, 75, 0, 25}. secondo must be at least as long as primo.
    QList<int> tiri;
    for (int i = 0; i < primo.size(); ++i)
        tiri << primo[i] << secondo[i];
    return tiri;
}
}  // namespace

class TestTiroAlPiatto : public QObject {
    Q_OBJECT
private slots:
    void theLoadDrawsTheShooterAndTheStartSwingsThePlate_data()
    {
        QTest::addColumn<int>("primo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("altro");
        // The captions carry the names padded with spaces to eleven characters, so the expected
        // strings keep those spaces.
        QTest::newRow("ANNA shoots first") << 1 << "ANNA       " << "BRUNO      ";
        QTest::newRow("BRUNO shoots first") << 2 << "BRUNO      " << "ANNA       ";
    }
    void theLoadDrawsTheShooterAndTheStartSwingsThePlate()
    {
        QFETCH(int, primo);
        QFETCH(QString, nome);
        QFETCH(QString, altro);
        Poligono w(primo);
        frmProva11& p = *w.p;
        QCOMPARE(p.cmdEsegui.caption(), "Inizia " + nome);
        QCOMPARE(int(w.M().bytConcorrente), 0);
        QCOMPARE((QStringList{p.lblGiocatore[0].caption(), p.lblGiocatore[1].caption()}),
                 (QStringList{"ANNA       ", "BRUNO      "}));
        // Ten empty labels: five shot cells for each contestant.
        QCOMPARE(w.riga(p.lblTiro1) + w.riga(p.lblTiro2), QStringList(10, QString()));
        QCOMPARE(w.riga(p.lblPunti), (QStringList{"0", "0"}));
        QCOMPARE(w.riga(p.Label12), (QStringList{"punti", "tiro 1", "tiro 2", "tiro 3", "tiro 4", "tiro 5"}));
        QVERIFY(!p.centro.picture().isNull() && !p.freccia.picture().isNull());
        QCOMPARE(QPoint(p.centro.left(), p.centro.top()), QPoint(2400, 240));
        QCOMPARE(QPoint(p.freccia.left(), p.freccia.top()), QPoint(2880, 3240));
        QVERIFY(!p.Frame1.enabled());

        inizia(w, p);
        QVERIFY(!p.cmdEsegui.enabled());
        QCOMPARE(p.cmdEsegui.caption(), "Inizia " + nome);
        QVERIFY(p.Frame1.enabled() && p.cmdLancio.enabled());
        QCOMPARE(w.fuoco(), p.cmdLancio.widget());
        // Right from the middle to the end of the range, back from there.
        w.advance(19 * kTick);
        // The plate starts at 2400 going right: 2400 + 19 × 120 = 4680. The next tick turns it
        // back to 4560. Then 37 more ticks bring it to 4560 - 37 × 120 = 120, and the one after
        // sends it right again.
        QCOMPARE(p.centro.left(), 4680);
        w.advance(kTick);
        QCOMPARE(p.centro.left(), 4560);
        QCOMPARE(p.strDirezione, QStringLiteral("sinistra"));
        w.advance(37 * kTick);
        QCOMPARE(p.centro.left(), 120);
        w.advance(kTick);
        QCOMPARE(p.centro.left(), 240);
        QCOMPARE(p.freccia.top(), 3240);
        QVERIFY(w.suoni().isEmpty());

        // The shot: the arrow climbs ten ticks with the plate still swinging,
        // and the eleventh scores it.
        w.click(p.cmdLancio);
        QVERIFY(!p.cmdLancio.enabled());
        QCOMPARE(w.suoni(), QStringList{"tennis.wav"});
        for (int tick = 1; tick <= 10; ++tick) {
            w.advance(kTick);
            QCOMPARE(p.freccia.top(), 3240 - 240 * tick);
            // After ten ticks the arrow stands at 840 and the plate at 1440. The eleventh tick
            // puts the plate at 1560, which is outside every scoring band, so the shot scores 0
            // with nooo.wav.
            QCOMPARE(p.centro.left(), 240 + 120 * tick);
        }
        QCOMPARE(w.riga(primo == 1 ? p.lblTiro1 : p.lblTiro2)[0], QString());
        w.advance(kTick);
        QCOMPARE(p.centro.left(), 1560);
        QCOMPARE((primo == 1 ? p.lblTiro1 : p.lblTiro2)[0].caption(), QStringLiteral("0"));
        QCOMPARE(w.suoni(), (QStringList{"tennis.wav", "nooo.wav"}));

        // Everything stands still through the pause, then the other one aims
        // at the plate back in the middle.
        w.advance(3.0 - kTick);
        QCOMPARE(p.centro.left(), 1560);
        QCOMPARE(p.freccia.top(), 840);
        QVERIFY(!p.cmdLancio.enabled());
        QCOMPARE(p.cmdEsegui.caption(), "Inizia " + nome);
        w.advance(kTick);
        QCOMPARE(p.cmdEsegui.caption(), "Ora tocca a " + altro);
        // The turn passes to the other contestant: 3 - primo turns 1 into 2 and 2 into 1.
        QCOMPARE(p.intTiratore, qint16(3 - primo));
        // Both the plate and the arrow are back at their starting places for the new turn.
        QCOMPARE(QPoint(p.centro.left(), p.freccia.top()), QPoint(2400, 3240));
        QVERIFY(p.cmdLancio.enabled());
        QCOMPARE(w.fuoco(), p.cmdLancio.widget());
        w.advance(kTick);
        QCOMPARE(p.centro.left(), 2520);
        QVERIFY(!p.cmdEsegui.enabled());
    }

    // Every Left the plate can stop at near the middle, and a bounce on the
    // way; the voice is off, so only the effects are heard.
    // At rest the arrow stands on "Lancia", whose button covers the foot of
    // the arrow's picture: the arrow the build drew, fletching and nock
    // included, ends above the button with two pixels to spare, in every
    // edition.
    void theLauncherLeavesTheRestingArrowWhole_data() { righePerEdizione(); }
    void theLauncherLeavesTheRestingArrowWhole()
    {
        QFETCH(QString, cifra);
        const QString file = QStringLiteral("images%1/freccia.gif").arg(cifra);
        const QImage freccia = figuraDellaBuild(cifra, QStringLiteral("freccia.gif"));
        QVERIFY2(!freccia.isNull(), qPrintable(file));
        Poligono w;
        inizia(w, *w.p);
        // After the start press the arrow rests at kFrecciaVia. Only at rest can it sit over the
        // button.
        QCOMPARE(w.p->freccia.top(), frmProva11::kFrecciaVia);
        QWidget* campo = w.p->Frame1.widget();
        const QRect vista = w.p->freccia.widget()->geometry();
        const QRect bottone = w.p->cmdLancio.widget()->geometry().adjusted(-2, -2, 2, 2);
        // Both widgets must share Frame1 as their parent, so that their geometries are measured in
        // the same coordinates.
        QVERIFY(campo == w.p->freccia.widget()->parentWidget() && campo == w.p->cmdLancio.widget()->parentWidget());
        // kx and ky are picture pixels per widget pixel. For example, a picture 20 pixels wide
        // shown 40 pixels wide gives kx = 0.5, so its pixel 3 spans widget x from left + 6 to left
        // + 8.
        const double kx = double(freccia.width()) / vista.width(), ky = double(freccia.height()) / vista.height();
        int coperti = 0, visti = 0;
        for (int y = 0; y < freccia.height(); ++y)
            for (int x = 0; x < freccia.width(); ++x) {
                // Fully transparent pixels are not part of the drawn arrow, so they may lie under
                // the button.
                if (qAlpha(freccia.pixel(x, y)) == 0)
                    continue;
                ++visti;
                // The pixel's place on the range.
                const QRectF qui(vista.left() + x / kx, vista.top() + y / ky, 1 / kx, 1 / ky);
                coperti += bottone.toRectF().intersects(qui);
            }
        // Without this check, a fully transparent picture would pass with no pixel tested.
        QVERIFY(visti > 0);
        QVERIFY2(coperti == 0, qPrintable(QStringLiteral("%1: %2 of the arrow's %3 pixels lie under \"Lancia\"")
                                              .arg(file)
                                              .arg(coperti)
                                              .arg(visti)));
    }

    void theArrowScoresByWhereThePlateStandsAtItsArrival_data()
    {
        // Each start is its arrival minus 1320, except the last row. There the plate goes from
        // 4200 up to 4680 in four steps, then back seven steps to 3840.
        QTest::addColumn<int>("partenza");   // the plate's Left at the shot, moving right
        QTest::addColumn<int>("arrivo");     // at the score
        QTest::addColumn<int>("punti");
        QTest::addColumn<QString>("suono");
        QTest::addColumn<bool>("effetto");   // the sound takes the effects' switch
        // The rows give the scoring bands around 2400: 100 at 2400 itself, 75 at ±120, 50 at ±240
        // to ±360, 25 at ±480 to ±600, and 0 from ±720 outward.
        QTest::newRow("centre, shot at 1080") << 1080 << 2400 << 100 << "moltobene.wav" << false;
        QTest::newRow("2280") << 960 << 2280 << 75 << "laser.wav" << true;
        QTest::newRow("2520") << 1200 << 2520 << 75 << "laser.wav" << true;
        QTest::newRow("2040") << 720 << 2040 << 50 << "laser.wav" << true;
        QTest::newRow("2160") << 840 << 2160 << 50 << "laser.wav" << true;
        QTest::newRow("2640") << 1320 << 2640 << 50 << "laser.wav" << true;
        QTest::newRow("2760") << 1440 << 2760 << 50 << "laser.wav" << true;
        QTest::newRow("1800") << 480 << 1800 << 25 << "laser.wav" << true;
        QTest::newRow("1920") << 600 << 1920 << 25 << "laser.wav" << true;
        QTest::newRow("2880") << 1560 << 2880 << 25 << "laser.wav" << true;
        QTest::newRow("3000") << 1680 << 3000 << 25 << "laser.wav" << true;
        QTest::newRow("1680") << 360 << 1680 << 0 << "nooo.wav" << false;
        QTest::newRow("3120") << 1800 << 3120 << 0 << "nooo.wav" << false;
        QTest::newRow("shot at 4200, bounced back to 3840") << 4200 << 3840 << 0 << "nooo.wav" << false;
    }
    void theArrowScoresByWhereThePlateStandsAtItsArrival()
    {
        QFETCH(int, partenza);
        QFETCH(int, arrivo);
        QFETCH(int, punti);
        QFETCH(QString, suono);
        QFETCH(bool, effetto);
        Poligono w;
        frmProva11& p = *w.p;
        // The voice is turned off before the start. Because of that, moltobene.wav and nooo.wav go
        // unheard while laser.wav still plays, which is what the effetto column records.
        w.M().strParlato = QString();
        inizia(w, p);
        // ANNA's opening 100 makes the tested shot BRUNO's. So it lands in lblTiro2[0], while
        // lblPunti[0] stays at 100.
        QVERIFY(w.gioca({100}));
        QVERIFY(mira(w, p, partenza));
        // The sounds are cleared after aiming, so only this shot's sounds are counted.
        w.fakes.audio.clear();
        w.click(p.cmdLancio);
        w.advance(10 * kTick);
        QCOMPARE(p.freccia.top(), 840);
        QCOMPARE(p.lblTiro2[0].caption(), QString());
        w.advance(kTick);
        QCOMPARE(p.centro.left(), arrivo);
        QCOMPARE(p.varValoreTiro, punti);
        QCOMPARE(p.lblTiro2[0].caption(), QString::number(punti));
        QCOMPARE(p.lblPunti[1].caption(), QString::number(punti));
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("100"));
        // The player is given the score sound's file even when its switch keeps it silent.
        QCOMPARE(QFileInfo(p.mmcSonoro.fileName()).fileName(), suono);
        QCOMPARE(w.suoni(), effetto ? (QStringList{"tennis.wav", suono}) : QStringList{"tennis.wav"});
    }

    void aSecondPressWhileTheArrowFliesFiresNothing_data()
    {
        QTest::addColumn<QString>("seconda");   // how the second press comes
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("space bar") << "space";
    }
    void aSecondPressWhileTheArrowFliesFiresNothing()
    {
        QFETCH(QString, seconda);
        Poligono w;
        frmProva11& p = *w.p;
        inizia(w, p);
        QVERIFY(mira(w, p, partenzaPer(50)));
        // intLanciato reads -1 while the arrow is in flight.
        w.keyClick(p, Qt::Key_Return, "\r");   // the first shot from the keyboard
        QCOMPARE(p.intLanciato, qint16(-1));
        w.advance(4 * kTick);
        if (seconda == "click")
            w.click(p.cmdLancio);
        else if (seconda == "enter")
            w.keyClick(p, Qt::Key_Return, "\r");
        else
            w.keyClick(p, Qt::Key_Space, " ");
        // 3240 - 4 × 240 = 2280: the arrow has climbed four ticks undisturbed, so the second press
        // did not restart it.
        QCOMPARE(p.freccia.top(), 3240 - 4 * 240);
        w.advance(7 * kTick);
        QCOMPARE(w.suoni(), (QStringList{"tennis.wav", "laser.wav"}));
        // Only one shot is counted, and only one launch sound was heard.
        QCOMPARE((QList<qint16>{p.intTiri[0], p.intTiri[1]}), (QList<qint16>{1, 0}));
        QCOMPARE(p.lblTiro1[0].caption(), QStringLiteral("50"));
        QVERIFY(!p.cmdEsegui.enabled());
    }

    void tenAlternatingShotsFillBothRows()
    {
        // BRUNO shoots first, yet his shots land in lblTiro2. The rows belong to the contestants,
        // not to the firing order.
        Poligono w(2);
        frmProva11& p = *w.p;
        const QList<int> bruno{100, 75, 50, 25, 0};
        const QList<int> anna{0, 25, 50, 100, 75};
        inizia(w, p);
        const QList<int> tiri = alterna(bruno, anna);
        for (int i = 0; i < tiri.size(); ++i) {
            QVERIFY(mira(w, p, partenzaPer(tiri[i])));
            // The caption checked before each shot names who is about to shoot. Odd indexes are
            // ANNA's turns, since BRUNO opens.
            QCOMPARE(p.cmdEsegui.caption(),
                     i == 0 ? QStringLiteral("Inizia BRUNO      ")
                            : QStringLiteral("Ora tocca a ") + (i % 2 ? "ANNA       " : "BRUNO      "));
            QVERIFY(tira(w, p, tiri[i]));
        }
        QCOMPARE(w.riga(p.lblTiro1), (QStringList{"0", "25", "50", "100", "75"}));
        QCOMPARE(w.riga(p.lblTiro2), (QStringList{"100", "75", "50", "25", "0"}));
        // Both totals are 250, so the tie caption follows.
        QCOMPARE(w.riga(p.lblPunti), (QStringList{"250", "250"}));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Gara in parità!"));
    }

    void theVerdictAfterFiveShotsEach_data()
    {
        QTest::addColumn<QList<int>>("anna");
        QTest::addColumn<QList<int>>("bruno");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("concorrente");
        QTest::addColumn<QList<int>>("giri");
        QTest::addColumn<QString>("suono");
        // The void row is the only one in which no shot hits the middle: ANNA's 75 beats BRUNO's
        // 50 and still wins nothing. The tie gives a spin to both contestants, with contestant 1
        // named.
        QTest::newRow("75 to 50: void although one leads")
            << QList<int>{75, 0, 0, 0, 0} << QList<int>{0, 0, 50, 0, 0} << "Gioco nullo!" << 0 << QList<int>{0, 0}
            << "nullo2.wav";
        QTest::newRow("100 to 0: ANNA") << QList<int>{0, 0, 0, 0, 100} << QList<int>{0, 0, 0, 0, 0}
                                        << "Vince ANNA       " << 1 << QList<int>{1, 0} << "vince.wav";
        QTest::newRow("25 to 100: BRUNO") << QList<int>{25, 0, 0, 0, 0} << QList<int>{0, 0, 0, 100, 0}
                                          << "Vince BRUNO      " << 2 << QList<int>{0, 1} << "vince.wav";
        QTest::newRow("250 to 250: tie") << QList<int>{100, 75, 50, 25, 0} << QList<int>{0, 25, 50, 75, 100}
                                         << "Gara in parità!" << 1 << QList<int>{1, 1} << "pari.wav";
    }
    void theVerdictAfterFiveShotsEach()
    {
        QFETCH(QList<int>, anna);
        QFETCH(QList<int>, bruno);
        QFETCH(QString, didascalia);
        QFETCH(int, concorrente);
        QFETCH(QList<int>, giri);
        QFETCH(QString, suono);
        Poligono w;
        frmProva11& p = *w.p;
        // The winner's jingle, when one is started, is heard.
        w.M().strVoceConcorrente[concorrente == 2 ? 2 : 1] = w.path("sounds1/voce.wav");
        w.touch("sounds1/voce.wav", onda(0));
        inizia(w, p);
        const QList<int> tiri = alterna(anna, bruno);
        // After nine shots the verdict is still open: the button stays disabled and no contestant
        // is named.
        QVERIFY(w.gioca(tiri.mid(0, 9)));
        QVERIFY(!p.cmdEsegui.enabled());
        QCOMPARE(int(w.M().bytConcorrente), 0);
        // Queued just before the tenth shot. The void verdict takes it to choose nullo2.wav.
        w.fakes.random.pushDraw(2, 3);   // the void sound's number
        QVERIFY(w.gioca(tiri.mid(9)));
        QCOMPARE(p.cmdEsegui.caption(), didascalia);
        QVERIFY(p.cmdEsegui.enabled());
        QCOMPARE(int(w.M().bytConcorrente), concorrente);
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), giri);
        const bool vittoria = suono == "vince.wav";
        // Timer1 runs only after a win, to start the winner's jingle.
        QCOMPARE(p.Timer1.running(), vittoria);
        w.fakes.audio.clear();
        w.advance(10);
        // The ten-second wait lets the winner's jingle play. After a void or a tie nothing more
        // sounds.
        QCOMPARE(w.suoni(), vittoria ? QStringList{"voce.wav"} : QStringList{});
        QVERIFY(!p.tmrSecondi.enabled() && !p.tmrPausa.enabled());
        QCOMPARE(QFileInfo(p.mmcSonoro.fileName()).fileName(), vittoria ? "voce.wav" : suono);

        // Pressing the verdict button closes the challenge and returns control to the board: the
        // step button shows only after a void verdict, and each winner's spin button is enabled.
        w.click(p.cmdEsegui);
        QVERIFY(!w.ctx->screens.find<frmProva11>());
        QVERIFY(w.R->enabled());
        QCOMPARE(w.R->cmdFine.visible(), concorrente == 0);
        QCOMPARE(w.R->cmdGira1.enabled(), concorrente == 1);
        QCOMPARE(w.R->cmdGira2.enabled(), concorrente == 2);
    }

    // Before the start press and after the verdict neither "Lancia" nor a
    // key shoots, moves or sounds anything.
    void inputOutsideTheGameDoesNothing()
    {
        Poligono w;
        frmProva11& p = *w.p;
        w.click(p.cmdLancio);
        // Qt key codes for Latin letters and digits equal their uppercase character codes, so "l"
        // and "L" both press Key_L.
        for (const char* c : {"l", "L", "1", "a"})
            w.keyClick(p, Qt::Key(QChar::fromLatin1(*c).toUpper().unicode()), QString::fromLatin1(c));
        w.advance(5);
        QCOMPARE(QPoint(p.centro.left(), p.freccia.top()), QPoint(2400, 3240));
        QVERIFY(!p.tmrSecondi.enabled() && !p.cmdLancio.enabled());
        QCOMPARE(p.intLanciato, qint16(0));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Inizia ANNA       "));
        QVERIFY(w.suoni().isEmpty());

        inizia(w, p);
        QVERIFY(w.gioca(alterna({100, 0, 0, 0, 0}, {0, 0, 0, 0, 0})));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Vince ANNA       "));
        // The presses are made only after the jingle, so any sound they caused would be heard
        // rather than lost among the verdict's sounds.
        w.advance(3);   // past the jingle
        w.fakes.audio.clear();
        const QPoint piatto(p.centro.left(), p.freccia.top());
        w.click(p.cmdLancio);
        w.keyClick(p, Qt::Key_Space, " ");
        w.keyClick(p, Qt::Key_L, "l");
        w.advance(5);
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Vince ANNA       "));
        QCOMPARE(QPoint(p.centro.left(), p.freccia.top()), piatto);
        // Five shots each, and the presses after the verdict add none.
        QCOMPARE((QList<qint16>{p.intTiri[0], p.intTiri[1]}), (QList<qint16>{5, 5}));
        QCOMPARE(w.riga(p.lblPunti), (QStringList{"100", "0"}));
        QCOMPARE(int(w.M().bytConcorrente), 1);
        QVERIFY(w.suoni().isEmpty());
    }

    void abandoning_data()
    {
        QTest::addColumn<bool>("inVolo");
        QTest::addColumn<int>("risposta");
        QTest::newRow("aiming, No") << false << mb::No;
        QTest::newRow("in flight, No") << true << mb::No;
        QTest::newRow("aiming, Yes") << false << mb::Yes;
        QTest::newRow("in flight, Yes") << true << mb::Yes;
    }
    void abandoning()
    {
        QFETCH(bool, inVolo);
        QFETCH(int, risposta);
        Poligono w;
        frmProva11& p = *w.p;
        inizia(w, p);
        // The shot is aimed at 100, so eleven ticks after the shot the plate stands at 2400
        // whether or not it was fired.
        QVERIFY(mira(w, p, partenzaPer(100)));
        if (inVolo)
            w.click(p.cmdLancio);
        w.fakes.audio.clear();
        w.fakes.messages.setNextAnswer(risposta);
        // Closing the window asks exactly one question. The answer queued above decides it.
        p.window()->close();
        w.settle();
        QCOMPARE(w.fakes.messages.asked.size(), 1);
        if (risposta == mb::No) {
            QVERIFY(p.visible());
            QVERIFY(!w.R->enabled());
            // The game goes on where it was.
            w.advance(11 * kTick);
            QCOMPARE(p.centro.left(), 2400);
            // Answering No resumes the game where it stood: an arrow already in flight scores 100
            // with its sound, and an unfired one leaves its cell empty and silent.
            QCOMPARE(p.lblTiro1[0].caption(), inVolo ? QStringLiteral("100") : QString());
            QCOMPARE(w.suoni(), inVolo ? QStringList{"moltobene.wav"} : QStringList{});
            return;
        }
        // Answering Yes ends the match: the challenge and the board both close, the menu shows,
        // and no sound plays.
        w.advance(10);
        QVERIFY(!w.ctx->screens.find<frmProva11>());
        QVERIFY(!w.ctx->screens.find<frmRuota>());
        QVERIFY(w.ctx->screens.find<frmMenu>()->visible());
        QVERIFY(w.suoni().isEmpty());
    }

    void playedFromTheBoardsCatalogue()
    {
        BoardWorld w;
        w.M().strEffetti = "Play";
        fileDelPoligono(w);
        frmRuota& R = w.apri();
        w.fakes.random.pushDraw(11, 20);   // TIRO AL PIATTO
        w.fakes.random.pushDraw(2, 2);     // BRUNO shoots first
        w.passo();
        auto* tiro = w.ctx->screens.find<frmProva11>();
        QVERIFY(tiro && tiro->visible());
        QVERIFY(!R.enabled());
        QCOMPARE(tiro->lblTitolo.caption(), QStringLiteral("TIRO AL PIATTO"));
        QCOMPARE(tiro->cmdEsegui.caption(), QStringLiteral("Inizia BRUNO      "));
        inizia(w, *tiro);
        // BRUNO hits the middle once, ANNA never.
        for (int v : alterna({25, 100, 50, 0, 75}, {0, 25, 0, 50, 25}))
            QVERIFY(tira(w, *tiro, v));
        QCOMPARE(tiro->lblPunti[1].caption(), QStringLiteral("250"));
        QCOMPARE(tiro->lblPunti[0].caption(), QStringLiteral("100"));
        QCOMPARE(tiro->cmdEsegui.caption(), QStringLiteral("Vince BRUNO      "));
        w.keyClick(*tiro, Qt::Key_Return, "\r");   // Enter presses the button
        QVERIFY(!w.ctx->screens.find<frmProva11>());
        QVERIFY(R.enabled());
        QVERIFY(R.cmdGira2.enabled() && !R.cmdGira1.enabled());
        // The winner's spin button is enabled and drawn in the board's yellow, while the loser's
        // stays disabled.
        QCOMPARE(R.cmdGira2.backColor(), frmRuota::kGiallo);
    }
};

ZOLMERA_TEST_MAIN(TestTiroAlPiatto)
#include "tst_frmProva11.moc"
