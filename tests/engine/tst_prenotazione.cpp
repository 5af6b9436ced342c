// The booking question after a short challenge: the ten-second booking
// window, the booking by key or mouse, the fifteen-second answer window,
// the judging, the other contestant's chance and the void end.
#include "competitions/frmPunteggi.h"
#include "shell/frmComandiGioco.h"
#include "shell/frmMenu.h"
#include "shell/frmMenuZolmer.h"
#include "testkit/board.h"
#include "testkit/bytes.h"

#include <QRegularExpression>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

// Builds the name of every sound a booking question may play. There are four plain names, then
// numbered variants from 1 up to each stem's count, so {"esatto", 6} yields esatto1.wav through
// esatto6.wav. Domanda writes each name under sounds1/ as a half-second wave.
QStringList suoniDellaDomanda()
{
    QStringList nomi = {"suono1.wav", "suono2.wav", "domanda.wav", "ruota.wav"};
    const std::pair<const char*, int> varianti[] = {{"esatto", 6}, {"errato", 6}, {"scaduto", 3}, {"nullo", 3},
                                                   {"primo", 3},  {"secondo", 3}, {"formaggio", 3}, {"dolce", 3},
                                                   {"frutta", 3}, {"dieta", 3},  {"doppione", 6}, {"jolly", 3}};
    for (const auto& [radice, quante] : varianti)
        for (int n = 1; n <= quante; ++n)
            nomi << QStringLiteral("%1%2.wav").arg(QLatin1String(radice)).arg(n);
    return nomi;
}

// A match at turn 2, its short challenge about to hand the booking question
// over. Inputs are scheduled in seconds from that moment, then arma() plays
// everything out in virtual time.
struct Domanda : BoardWorld {
    // The booking settings are written before apri() opens the board. mouse "1" overrides prenota1
    // and puts contestant 1 on the mouse for both booking and spinning. mouse "2" does the same
    // for contestant 2 and keeps prenota1 as contestant 1's key.
    explicit Domanda(const QString& mouse = {}, const QString& prenota1 = "Z")
    {
        for (const QString& s : suoniDellaDomanda())
            touch("sounds1/" + s, onda(0.5));
        M().strParlato = "Play";
        M().strEffetti = "Play";
        M().strPrenota1 = prenota1;
        if (mouse == "1") {
            M().strPrenota1 = "Mouse";
            M().strGira1 = "Mouse";
        } else if (mouse == "2") {
            M().strPrenota2 = "Mouse";
            M().strGira2 = "Mouse";
        }
        // R keeps the board for the whole fixture, and sostituisciProve is applied to it before
        // the first passo.
        R = &apri();
        sostituisciProve(*R);
        passo();
        run([&] { prova()->nulla(); });
        passo();
        // Every offset given to a() is measured from this instant, so a(10.05, ...) fires 10.05 s
        // of virtual time after the short challenge ends.
        t0 = loop().now();
    }
    // Inputs are only queued here. They run when arma() lets the loop play out, so all a() calls
    // must come before arma().
    void a(double t, std::function<void()> fn) { loop().at(t0 + t, std::move(fn)); }
    // The third option is 32 blanks, which theAnswerArea clicks to show that a blank option leaves
    // the answer box alone. The right answer defaults to "ROMA", and typed answers such as " roma
    // " are judged against it.
    void arma(const QString& giusta = "ROMA")
    {
        run([&] {
            ScriviOpzioni(*ctx, "Roma", "Parigi", QString(32, QLatin1Char(' ')));
            M().strRispostaEsatta = giusta;
            M().strFileDomanda = path("sounds1/domanda.wav");
            prova()->armaDomanda("Qual e' la capitale d'Italia?");
        });
    }
    // Contestant 1 books with Z/"z" and anyone else with N/"n". This matches contestant 1 only
    // while the fixture's default key "Z" is in place.
    void prenota(int w) { keyClick(*R, w == 1 ? Qt::Key_Z : Qt::Key_N, w == 1 ? "z" : "n"); }
    // setText fills the box without key events, so only the click on cmdOK goes through the
    // board's input handling.
    void rispondi(const QString& testo)
    {
        R->txtRisposta.setText(testo);
        click(R->cmdOK);
    }
    // The question and the comments heard, numbered variants by their
    // stem; the buzzers left out.
    QStringList voci() const
    {
        QStringList out;
        // The pattern is static so it is compiled once. It strips any trailing digits plus ".wav",
        // so "errato4.wav" becomes "errato" and "domanda.wav" becomes "domanda".
        static const QRegularExpression numero(QStringLiteral("[0-9]*\\.wav$"));
        for (const QString& v : fakes.audio.played("frmRuota.mmcMelodia"))
            if (!v.startsWith("suono"))
                out << QString(v).remove(numero);
        return out;
    }
    bool nulla() const
    {
        // This is the board after a void end: answer frame and booking picture hidden, step button
        // shown and usable, Tobrano shown, and both booking buttons disabled and blue.
        return !R->Frame2.visible() && !R->imgPPrenota.visible() && R->cmdFine.visible() && R->cmdFine.enabled()
            && R->Tobrano.visible() && !R->cmdPrenota1.enabled() && !R->cmdPrenota2.enabled()
            && R->cmdPrenota1.backColor() == frmRuota::kBlu && R->cmdPrenota2.backColor() == frmRuota::kBlu;
    }
    frmRuota* R = nullptr;
    double t0 = 0;
};

// Counts the key presses that reach a control.
class TastiArrivati : public QObject {
public:
    // Counts only KeyPress events; releases and other events are ignored.
    int quanti = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++quanti;
        // Returning the base result, false, lets every counted key still reach the control. The
        // filter only watches.
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

class TestPrenotazione : public QObject {
    Q_OBJECT
private slots:
    void nobodyBooks()
    {
        Domanda d;
        frmRuota& R = *d.R;
        QStringList orologio;
        // Samples the clock at 0.25, 1.25 … 9.25 and once more at 9.75. That gives eleven
        // captions, ten of them a quarter second after each whole second.
        for (int k = 0; k <= 9; ++k)
            d.a(k + 0.25, [&] { orologio << R.lblOrologio.caption(); });
        d.a(9.75, [&] { orologio << R.lblOrologio.caption(); });
        d.arma();
        // The caption drops by one each second, from "10" at 0.25 s to "01" at 9.25 s, and "00"
        // shows by 9.75 s.
        QCOMPARE(orologio, (QStringList{"10", "09", "08", "07", "06", "05", "04", "03", "02", "01", "00"}));
        QVERIFY(R.tmrSecondi.enabled());
        QVERIFY2(R.imgPPrenota.visible(), "void only at the time-out's tick");
        // The extra 0.1 s lets the pending time-out tick fire. Only then does the board reach its
        // void state and count one error.
        d.advance(0.1);
        QVERIFY(d.nulla());
        QCOMPARE(d.voci(), (QStringList{"domanda", "nullo"}));
        QCOMPARE(d.R->prenotazione.varErrori, 1);
    }

    // A right answer typed in lower case between blanks; the key that booked
    // never lands in the answer box, a second press of it does.
    void aRightAnswerEarnsASpin()
    {
        Domanda d;
        frmRuota& R = *d.R;
        QString dopoLaPrenotazione, dopoIlTasto;
        TastiArrivati arrivati;
        // The filter goes on the control that holds the focus half a second before the booking key
        // arrives.
        d.a(1.5, [&] {
            R.Command1.setFocus();
            R.Command1.widget()->installEventFilter(&arrivati);
        });
        d.a(2, [&] { d.prenota(2); });
        // One second after booking the clock reads "14", so the answer window counts down from
        // fifteen. The question text box is empty and the repeat button hidden for the first
        // contestant to book.
        d.a(3, [&] {
            dopoLaPrenotazione = R.txtRisposta.text();
            QVERIFY(R.imgPostaz2.visible() && R.txtRisposta.visible() && R.cmdOK.visible());
            QVERIFY(!R.cmdRipetere.visible());
            QVERIFY(R.txtOpzione[0].enabled());
            QCOMPARE(R.txtDomanda.text(), QString());
            QCOMPARE(R.lblOrologio.caption(), QStringLiteral("14"));
            // A second N press, now that contestant 2 is answering, lands in the answer box as
            // "n".
            d.prenota(2);
            dopoIlTasto = R.txtRisposta.text();
        });
        d.a(4, [&] { d.rispondi(" roma "); });
        d.arma();
        QCOMPARE(dopoLaPrenotazione, QString());
        QCOMPARE(arrivati.quanti, 0);   // the control focused when the key booked never saw it
        QCOMPARE(dopoIlTasto, QStringLiteral("n"));
        // The stored answer " roma " comes back trimmed and upper-cased as "ROMA".
        QCOMPARE(d.R->prenotazione.varRisposta, QStringLiteral("ROMA"));
        QCOMPARE(d.voci(), (QStringList{"domanda", "esatto"}));
        // Contestant 2's buzzer plays once, so the second N press does not sound it again.
        QCOMPARE(d.fakes.audio.played("frmRuota.mmcMelodia").count("suono2.wav"), 1);
        QCOMPARE(int(d.M().bytGiri[2]), 1);
        QVERIFY(R.cmdGira2.enabled() && R.cmdGira2.backColor() == frmRuota::kGiallo);
        QVERIFY(!R.Frame2.visible() && !R.imgPPrenota.visible() && !R.imgPostaz2.visible());
        QVERIFY(!R.Tobrano.visible() && !R.cmdFine.visible());
        // One more second shows that no countdown is left running to undo the spin already given.
        d.advance(1);
        QVERIFY2(!R.tmrSecondi.enabled() && R.cmdGira2.enabled(), "no time-out after the answer");
    }

    // A right answer gives exactly one spin, however many the contestant
    // held before; the other contestant's are left alone.
    void aRightAnswerGivesExactlyOneSpin_data()
    {
        QTest::addColumn<int>("giri");
        QTest::newRow("holding one") << 1;
        QTest::newRow("holding two") << 2;
    }
    void aRightAnswerGivesExactlyOneSpin()
    {
        QFETCH(int, giri);
        Domanda d;
        // Contestant 1 starts with 1 or 2 spins and contestant 2 with 2. After contestant 1's
        // right answer, contestant 1 has exactly 1, so the spin count is set, not added to.
        d.M().bytGiri[1] = quint8(giri);
        d.M().bytGiri[2] = 2;
        d.a(1, [&] { d.prenota(1); });
        d.a(2, [&] { d.rispondi("roma"); });
        d.arma();
        QCOMPARE(int(d.M().bytGiri[1]), 1);
        QCOMPARE(int(d.M().bytGiri[2]), 2);
        QVERIFY(d.R->cmdGira1.enabled());
    }

    // Every way the question can fail, and who may book after the first
    // failure.
    void failures_data()
    {
        QTest::addColumn<QString>("copione");
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<int>("giro");   // who earned the spin, 0 for a void question
        QTest::newRow("wrong, then nobody books")
            << "1 sbaglia" << QStringList{"domanda", "errato", "nullo"} << 0;
        QTest::newRow("wrong, then the other is right")
            << "1 sbaglia, 2 indovina" << QStringList{"domanda", "errato", "esatto"} << 2;
        QTest::newRow("wrong twice") << "2 sbaglia, 1 sbaglia" << QStringList{"domanda", "errato", "nullo"} << 0;
        QTest::newRow("too late, then wrong")
            << "1 tace, 2 sbaglia" << QStringList{"domanda", "scaduto", "nullo"} << 0;
        QTest::newRow("too late twice") << "2 tace, 1 tace" << QStringList{"domanda", "scaduto", "nullo"} << 0;
    }
    void failures()
    {
        QFETCH(QString, copione);
        QFETCH(QStringList, voci);
        QFETCH(int, giro);
        Domanda d;
        frmRuota& R = *d.R;
        // A script is a list of steps split on ", ". Each step starts with the contestant's digit
        // and ends in sbaglia (answers wrong), indovina (answers "roma") or tace (lets the window
        // run out). For example, "1 sbaglia, 2 indovina" gives primo 1 and altro 2.
        const QStringList passi = copione.split(", ");
        const int primo = passi[0].left(1).toInt();
        // With two contestants the other one is 3 - primo: 1 gives 2, 2 gives 1.
        const int altro = 3 - primo;
        QString invito;
        bool ripetereVisto = false;
        d.a(1, [&] { d.prenota(primo); });
        // A wrong answer fails at 2 s, one second after booking at 1 s. A silent one fails when
        // the fifteen-second answer window opened at 1 s runs out, plus 0.1 s for the time-out
        // tick: 16.1 s.
        const double fallito = passi[0].endsWith("tace") ? 1 + 15.1 : 2;
        if (!passi[0].endsWith("tace"))
            d.a(2, [&] { d.rispondi("Parigi"); });
        // Half a second after the first failure, only the other contestant may book. The failed
        // contestant's key and a stray Ok change nothing, and one error is counted.
        d.a(fallito + 0.5, [&] {
            invito = R.txtDomanda.text();
            QVERIFY(!R.txtRisposta.visible() && !R.txtOpzione[0].enabled() && !R.imgPostaz1.visible());
            QCOMPARE(int(d.M().bytConcorrente), 0);
            QVERIFY((altro == 1 ? R.cmdPrenota1 : R.cmdPrenota2).enabled());
            QVERIFY(!(primo == 1 ? R.cmdPrenota1 : R.cmdPrenota2).enabled());
            d.prenota(primo);   // his own key books nothing now
            QCOMPARE(int(d.M().bytConcorrente), 0);
            R.cmdOK.click();    // nor does Ok, with nobody answering
            QCOMPARE(R.prenotazione.varErrori, 1);
            QVERIFY((altro == 1 ? R.cmdPrenota1 : R.cmdPrenota2).enabled());
        });
        if (passi.size() > 1) {
            // The other contestant books one second after the failure. Half a second later the
            // repeat button is checked, since it should show for a second booker.
            d.a(fallito + 1, [&] { d.prenota(altro); });
            d.a(fallito + 1.5, [&] { ripetereVisto = R.cmdRipetere.visible(); });
            // A second step ending in tace schedules no answer and leaves that window to run out.
            if (passi[1].endsWith("sbaglia"))
                d.a(fallito + 2, [&] { d.rispondi("Milano"); });
            else if (passi[1].endsWith("indovina"))
                d.a(fallito + 2, [&] { d.rispondi("roma"); });
        }
        d.arma();
        // The time-outs take over 100 ms after each expired window.
        QVERIFY(d.finoA([&] { return !R.tmrSecondi.enabled(); }, 1));
        // Contestant 1's name is ANNA and contestant 2's is BRUNO. The invitation names the
        // contestant still allowed to book.
        const QString nome = altro == 1 ? "ANNA" : "BRUNO";
        QCOMPARE(invito, nome + " ti puoi prenotare!");
        QCOMPARE(d.voci(), voci);
        QCOMPARE(ripetereVisto, passi.size() > 1);
        // Only the contestant who answered right holds a spin, and exactly one. A void question
        // leaves both at 0 and counts two errors.
        QCOMPARE(int(d.M().bytGiri[1]), giro == 1 ? 1 : 0);
        QCOMPARE(int(d.M().bytGiri[2]), giro == 2 ? 1 : 0);
        if (giro == 0) {
            QVERIFY(d.nulla());
            QCOMPARE(d.R->prenotazione.varErrori, 2);
        }
    }

    // The void end after a second wrong answer gives the step button the
    // focus; after expired windows the focus stays where it was.
    void theStepButtonAfterAWrongSecondAnswerHasTheFocus()
    {
        Domanda d;
        frmRuota& R = *d.R;
        // Both wrong answers come within four seconds, so no window expires, and the void end
        // comes from the second wrong answer alone.
        d.a(1, [&] { d.prenota(1); });
        d.a(2, [&] { d.rispondi("x"); });
        d.a(3, [&] { d.prenota(2); });
        d.a(4, [&] { d.rispondi("y"); });
        d.arma();
        QVERIFY(d.nulla());
        QCOMPARE(R.window()->focusWidget(), R.cmdFine.widget());
    }

    // The void end after an expired window switches off every spin button,
    // whatever was lit; the void end after a second wrong answer leaves them
    // as they were.
    void theVoidEndAndTheSpinButtons_data()
    {
        QTest::addColumn<QString>("copione");
        QTest::addColumn<bool>("spenti");
        QTest::newRow("nobody books") << "" << true;
        QTest::newRow("wrong, then nobody books") << "1 sbaglia" << true;
        QTest::newRow("too late, then the other too late") << "2 tace, 1 tace" << true;
        QTest::newRow("wrong twice") << "1 sbaglia, 2 sbaglia" << false;
    }
    void theVoidEndAndTheSpinButtons()
    {
        QFETCH(QString, copione);
        QFETCH(bool, spenti);
        Domanda d;
        frmRuota& R = *d.R;
        // Both spin buttons are lit yellow first, so the test can see whether the void end
        // switches them off.
        d.run([&] {
            for (CommandButton* b : {&R.cmdGira1, &R.cmdGira2}) {
                b->setEnabled(true);
                b->setBackColor(frmRuota::kGiallo);
            }
        });
        double t = 1;
        // SkipEmptyParts turns the empty script into no steps, so in "nobody books" nothing is
        // scheduled and the ten-second booking window runs out.
        for (const QString& passo : copione.split(", ", Qt::SkipEmptyParts)) {
            const int chi = passo.left(1).toInt();
            // chi is captured by value because the lambda runs later, inside arma(), after the
            // loop variable is gone.
            d.a(t, [&d, chi] { d.prenota(chi); });
            if (passo.endsWith("sbaglia")) {
                d.a(t + 1, [&d] { d.rispondi("Parigi"); });
                // A wrong answer takes two seconds: booking at t and answering at t + 1. For "1
                // sbaglia, 2 sbaglia" the bookings fall at 1 and 3.
                t += 2;
            } else {
                t += 15.5;   // his answer window expires, the other's opens
            }
        }
        d.arma();
        QVERIFY(d.finoA([&] { return !R.tmrSecondi.enabled(); }, 1));
        QVERIFY(d.nulla());
        for (CommandButton* b : {&R.cmdGira1, &R.cmdGira2}) {
            QCOMPARE(b->enabled(), !spenti);
            QCOMPARE(b->backColor(), spenti ? frmRuota::kBlu : frmRuota::kGiallo);
        }
    }

    void edgesOfTheBookingWindow_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("a key after 00, before the time-out") << "tardi";
        QTest::newRow("both keys at once") << "insieme";
        QTest::newRow("a side screen closed restarts the ten seconds") << "schermo";
        QTest::newRow("a side screen closed between 00 and the time-out") << "schermoTardi";
    }
    void edgesOfTheBookingWindow()
    {
        QFETCH(QString, caso);
        Domanda d;
        frmRuota& R = *d.R;
        int prenotato = -1;
        double scadenza = 0;
        if (caso == "tardi") {
            // At 10.05 s the clock already reads "00" but the time-out has not fired. A booking
            // then is still accepted, and it stops the countdown.
            d.a(10.05, [&] {
                QCOMPARE(R.lblOrologio.caption(), QStringLiteral("00"));
                QVERIFY(R.tmrSecondi.enabled());
                d.prenota(1);
            });
            d.a(10.5, [&] {
                prenotato = d.M().bytConcorrente;
                QVERIFY2(!R.tmrSecondi.enabled(), "the pending time-out is cancelled");
                d.rispondi("ROMA");
            });
        } else if (caso == "insieme") {
            // Both bookings are queued for the same instant, contestant 2's first. Contestant 2
            // wins, and contestant 1's buzzer never plays on any channel.
            d.a(2, [&] { d.prenota(2); });
            d.a(2, [&] {
                d.prenota(1);
                prenotato = d.M().bytConcorrente;
            });
            d.a(3, [&] { d.rispondi("roma"); });
        } else if (caso == "schermo") {
            // F3 at 6 s opens the command screen and disables the board. Returning at 8 s starts
            // the ten seconds again, so the deadline becomes t0 + 8 + 10 = t0 + 18.
            d.a(6, [&] { d.keyClick(R, Qt::Key_F3); });
            d.a(8, [&] {
                QVERIFY(!R.enabled());
                d.click(d.ctx->screens.get<frmComandiGioco>().cmdRitorna);
                scadenza = d.R->prenotazione.varScadenza;
            });
            // At 10.5 s the first deadline has passed, yet the booking picture is still up and no
            // countdown timer runs.
            d.a(10.5, [&] { QVERIFY(R.imgPPrenota.visible() && !R.tmrSecondi.enabled()); });
        } else {
            // The re-activation drops the time-out already armed: the
            // question is not void, and the ten seconds start again.
            d.a(10.02, [&] {
                QVERIFY(R.tmrSecondi.enabled());
                // F3 comes at 10.02 s, after "00" but before the time-out tick. The return at
                // 10.06 s reopens booking instead of voiding the question.
                d.keyClick(R, Qt::Key_F3);
            });
            d.a(10.06, [&] { d.click(d.ctx->screens.get<frmComandiGioco>().cmdRitorna); });
            d.a(12, [&] {
                QVERIFY(R.imgPPrenota.visible() && R.cmdPrenota1.enabled() && !R.tmrSecondi.enabled());
                d.prenota(1);
            });
            d.a(13, [&] { d.rispondi("roma"); });
        }
        d.arma();
        // The extra 0.2 s lets any last tick fire. In the "schermo" case, this is where the void
        // end after the deadline at t0 + 18 becomes visible.
        d.advance(0.2);
        if (caso == "tardi") {
            QCOMPARE(prenotato, 1);
            QCOMPARE(int(d.M().bytGiri[1]), 1);
        } else if (caso == "insieme") {
            QCOMPARE(prenotato, 2);
            QCOMPARE(int(d.M().bytGiri[2]), 1);
            QCOMPARE(int(d.M().bytGiri[1]), 0);
            QCOMPARE(d.fakes.audio.played().count("suono1.wav"), 0);
        } else if (caso == "schermo") {
            QCOMPARE(scadenza, d.t0 + 18);
            QVERIFY(d.nulla());
        } else {
            QCOMPARE(int(d.M().bytGiri[1]), 1);
            QCOMPARE(d.R->prenotazione.varErrori, 0);
            QCOMPARE(d.voci(), (QStringList{"domanda", "esatto"}));
        }
    }

    void theAnswerArea()
    {
        Domanda d;
        frmRuota& R = *d.R;
        // Contestant 1 fails first, so contestant 2 books as the second booker, when the repeat
        // button is offered.
        d.a(1, [&] { d.prenota(1); });
        d.a(2, [&] { d.rispondi("Milano"); });
        d.a(3, [&] { d.prenota(2); });
        d.a(4, [&] {
            QVERIFY(R.cmdRipetere.visible());
            // Repeat replays domanda.wav, hides itself and moves the focus to the answer box.
            d.click(R.cmdRipetere);
            QVERIFY(!R.cmdRipetere.visible());
            QCOMPARE(d.fakes.audio.played("frmRuota.mmcMelodia").last(), QStringLiteral("domanda.wav"));
            QCOMPARE(R.window()->focusWidget(), R.txtRisposta.widget());
            d.click(R.txtOpzione[1]);
            QCOMPARE(R.txtRisposta.text(), QStringLiteral("Parigi"));
            // Clicking the blank third option leaves the previous "Parigi" in the box.
            d.click(R.txtOpzione[2]);
            QCOMPARE(R.txtRisposta.text(), QStringLiteral("Parigi"));
            d.click(R.cmdCancella);
            QCOMPARE(R.txtRisposta.text(), QString());
            // The first option fills in "Roma", and the Ok at 5 s wins contestant 2 the spin.
            d.click(R.txtOpzione[0]);
        });
        d.a(5, [&] { d.click(R.cmdOK); });
        d.arma();
        QCOMPARE(int(d.M().bytGiri[2]), 1);
    }

    // Who books with what: a contestant on the keyboard with his key in
    // either case (a digit too), the one on the mouse with the left button
    // on the board; nobody with anything else.
    void whoBooksWithWhat_data()
    {
        QTest::addColumn<QString>("mouse");
        QTest::addColumn<QString>("prenota1");
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("chi");
        QTest::newRow("lower case") << "" << "Z" << "key:z" << 1;
        QTest::newRow("upper case") << "" << "Z" << "key:Z" << 1;
        QTest::newRow("the other's key") << "" << "Z" << "key:n" << 2;
        QTest::newRow("a digit") << "" << "7" << "key:7" << 1;
        QTest::newRow("a spin key") << "" << "Z" << "key:x" << 0;
        QTest::newRow("left button, nobody on the mouse") << "" << "Z" << "left:board" << 0;
        QTest::newRow("1 on the mouse: left button") << "1" << "" << "left:board" << 1;
        QTest::newRow("1 on the mouse: left on a station") << "1" << "" << "left:imgPostaz2" << 1;
        QTest::newRow("1 on the mouse: left on the question") << "1" << "" << "left:txtDomanda" << 0;
        QTest::newRow("1 on the mouse: right button") << "1" << "" << "right:board" << 0;
        QTest::newRow("1 on the mouse: his old key") << "1" << "" << "key:z" << 0;
        QTest::newRow("2 on the mouse: left button") << "2" << "Z" << "left:board" << 2;
    }
    void whoBooksWithWhat()
    {
        QFETCH(QString, mouse);
        QFETCH(QString, prenota1);
        QFETCH(QString, azione);
        QFETCH(int, chi);
        Domanda d(mouse, prenota1);
        frmRuota& R = *d.R;
        int prenotato = 0;
        d.a(1, [&] {
            // An action has the form kind:target. For keys, the key code comes from the upper-case
            // first character and the text is sent as written, so "key:z" gives Key_Z with "z" and
            // "key:7" gives Key_7 with "7".
            const QString cosa = azione.section(':', 1);
            if (azione.startsWith("key:")) {
                d.keyClick(R, Qt::Key(cosa.toUpper().at(0).unicode()), cosa);
                return;
            }
            const Qt::MouseButton tasto = azione.startsWith("left") ? Qt::LeftButton : Qt::RightButton;
            if (cosa == "board") {
                d.mousePress(R, tasto);
                d.mouseRelease(R, tasto);
            } else {
                // A target other than the board is made visible first, so the press and release
                // land on that control.
                Control& c = cosa == "imgPostaz2" ? static_cast<Control&>(R.imgPostaz2) : R.txtDomanda;
                c.setVisible(true);
                d.mousePress(c, tasto);
                d.mouseRelease(c, tasto);
            }
        });
        d.a(2, [&] {
            // One second after the action the test reads who booked. If anyone did, it answers, so
            // the question ends instead of running its windows out.
            prenotato = d.M().bytConcorrente;
            if (prenotato)
                d.rispondi("roma");
        });
        d.arma();
        QCOMPARE(prenotato, chi);
    }

    void theSideScreenKeys_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("girando");
        QTest::addColumn<QString>("schermo");
        QTest::newRow("F2") << int(Qt::Key_F2) << false << "menu";
        QTest::newRow("F3") << int(Qt::Key_F3) << false << "comandi";
        QTest::newRow("F4") << int(Qt::Key_F4) << false << "punteggi";
        QTest::newRow("F2 while the wheel turns") << int(Qt::Key_F2) << true << "";
        QTest::newRow("F3 while the wheel turns") << int(Qt::Key_F3) << true << "";
        QTest::newRow("F4 while the wheel turns") << int(Qt::Key_F4) << true << "";
    }
    void theSideScreenKeys()
    {
        QFETCH(int, tasto);
        QFETCH(bool, girando);
        QFETCH(QString, schermo);
        BoardWorld w;
        frmRuota& R = w.apri();
        // The spin is started with the X key after granting one spin. The timer check confirms the
        // wheel is turning when the F-key arrives.
        if (girando) {
            w.concedi(1);
            w.preparaLancio(24, 44);
            w.keyClick(R, Qt::Key_X, "x");
            QVERIFY(R.tmrTempo.enabled());
        }
        w.keyClick(R, Qt::Key(tasto));
        // find returns null for a screen never opened, hence the null checks before visible().
        auto* menu = w.ctx->screens.find<frmMenuZolmer>();
        auto* comandi = w.ctx->screens.find<frmComandiGioco>();
        auto* punteggi = w.ctx->screens.find<frmPunteggi>();
        // Without a spin, F2, F3 and F4 each open their own side screen and disable the board.
        // While the wheel turns, none opens and the board stays enabled.
        QCOMPARE(menu && menu->visible(), schermo == "menu");
        QCOMPARE(comandi && comandi->visible(), schermo == "comandi");
        QCOMPARE(punteggi && punteggi->visible(), schermo == "punteggi");
        QCOMPARE(R.enabled(), schermo.isEmpty());
    }

    // The second phase shows the booking picture during its own questions: a
    // side screen opened and closed then leaves its question alone.
    void aSecondPhaseQuestionIsNotABookingQuestion()
    {
        BoardWorld w;
        frmRuota& R = w.apri();
        w.run([&] {
            // The board is put by hand into a second-phase question, with clock "37" and
            // contestant 2, without going through a booking.
            R.prenotazione.domanda = TipoDomanda::SecondaFase;
            R.imgPPrenota.setVisible(true);
            R.Frame2.setVisible(true);
            R.lblOrologio.setCaption("37");
            R.cmdRipetere.setVisible(true);
            w.M().bytConcorrente = 2;
            R.cmdFine.setVisible(false);
        });
        w.run([&] { R.Comandi_Click(); });
        w.click(w.ctx->screens.get<frmComandiGioco>().cmdRitorna);
        QVERIFY(R.enabled());
        QCOMPARE(R.lblOrologio.caption(), QStringLiteral("37"));
        QVERIFY(R.cmdRipetere.visible() && R.Frame2.visible() && R.imgPPrenota.visible());
        QCOMPARE(int(w.M().bytConcorrente), 2);
        // Eleven seconds outlast a ten-second booking window, yet no countdown starts and no error
        // is counted.
        w.advance(11);
        QVERIFY(!R.tmrSecondi.enabled());
        QCOMPARE(R.prenotazione.varErrori, 0);
    }

    // The outcome of a spin comes while a side screen keeps the board
    // disabled: the step button gets the focus when the board is back.
    void aFocusAskedWhileDisabledWaitsForTheBoard()
    {
        BoardWorld w;
        frmRuota& R = w.apri();
        w.concedi(1);
        w.preparaLancio(24, 44);
        w.keyClick(R, Qt::Key_X, "x");
        // The test waits up to 60 s for the swinging timer, then opens the command screen while
        // the wheel is still moving.
        QVERIFY(w.finoA([&] { return R.tmrDondolio.enabled(); }, 60));
        w.run([&] { R.Comandi_Click(); });
        QVERIFY(!R.enabled());
        // The outcome arrives with the board disabled, and the step button shows but cannot take
        // the focus yet.
        QVERIFY(w.finoAFermo());
        QVERIFY(R.cmdFine.visible());
        // The focus is moved elsewhere before the return, to show that the step button's focus is
        // applied on re-enabling.
        R.Command1.setFocus();
        w.click(w.ctx->screens.get<frmComandiGioco>().cmdRitorna);
        QCOMPARE(R.window()->focusWidget(), R.cmdFine.widget());
    }

    // Quitting the match during the booking window: the countdown ends with
    // the board, touching nothing.
    void quittingDuringTheBookingWindow()
    {
        Domanda d;
        d.a(3, [&] {
            // The Yes answer is queued for the confirmation the close asks, so the board closes at
            // 3 s, inside the ten-second booking window.
            d.fakes.messages.setNextAnswer(mb::Yes);
            d.R->window()->close();
        });
        d.arma();
        QVERIFY(!d.ctx->screens.find<frmRuota>());
        // A further second shows that no time-out of the closed board sounds "nullo" or touches
        // anything later.
        d.advance(1);
        QCOMPARE(d.voci(), QStringList{"domanda"});
        QVERIFY(d.ctx->screens.find<frmMenu>()->visible());
    }
};

ZOLMERA_TEST_MAIN(TestPrenotazione)
#include "tst_prenotazione.moc"
