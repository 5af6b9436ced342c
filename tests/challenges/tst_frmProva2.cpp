// "SCASSA QUINDICI": nine cards turned in turn, stops, and the verdict on
// the two sums.
#include "challenges/mind/frmProva2.h"
#include "shell/frmMenu.h"
#include "testkit/board.h"
#include "testkit/bytes.h"

#include <QRegularExpression>

using namespace zolmera;
using namespace zolmera::testing;

namespace {
// A board world that opens the wheel and then this challenge, with the random draws queued
// beforehand, and reads the challenge back as short strings so a test can compare a whole position
// in one step.
struct Scassa : BoardWorld {
    // primo: the contestant the load draws to start; estratti: the deal's
    // draws, so with nothing rejected the numbers under cards 0 to 8.
    explicit Scassa(int primo = 1, const char* estratti = "123456789")
    {
        // The expected sound lists below show "Play" in strEffetti allowing the glass and stop
        // sounds, and "Play" in strParlato allowing the verdict sound and the winner's voice.
        M().strEffetti = "Play";
        M().strParlato = "Play";
        // Index 1 and 2 are the contestants' numbers, so the winner's voice shows up by file name,
        // ANNA or BRUNO.
        M().strVoceConcorrente[1] = path("sounds1/ANNA.wav");
        M().strVoceConcorrente[2] = path("sounds1/BRUNO.wav");
        for (const char* f : {"vetro1", "vetro2", "stop", "vince", "pari", "nullo1", "nullo2", "nullo3", "ANNA", "BRUNO"})
            touch(QStringLiteral("sounds1/%1.wav").arg(QLatin1String(f)), onda(0.5));
        // The wheel is opened first and kept in R, so the tests can check what it shows once the
        // challenge hands back.
        R = &apri();
        // Draws are read in the order pushed. The starter's draw, from 1 to 2, goes before the
        // nine deal draws, and all of them before the challenge opens, because its load consumes
        // them.
        fakes.random.pushDraw(primo, 2);
        // Each character becomes a draw from 1 to 9, so '5' gives 5.
        for (const char* c = estratti; *c; ++c)
            fakes.random.pushDraw(*c - '0', 9);
        // Opening the challenge runs its load, which takes the starter draw first and then the
        // deck draws.
        p = &apriProva<frmProva2>();
    }
    // The card hiding a number.
    Label& carta(int numero)
    {
        // Label1 counts from 0 and intMazzo from 1, so card i shows intMazzo[i + 1]. With the
        // default deck, carta(4) is Label1[3].
        for (int i = 0; i < 9; ++i)
            if (p->intMazzo[i + 1] == numero)
                return p->Label1[i];
        // qFatal ends the run, so a number outside the deck never returns without a card.
        qFatal("no card hides %d", numero);
    }
    // Moves in order: a digit turns the card that hides it, "s" presses the
    // Stop of the contestant whose turn it is.
    void gioca(const char* mosse)
    {
        // Each character is one click, in the order written. "983ss" is ANNA 9, BRUNO 8, ANNA 3,
        // then BRUNO's stop and ANNA's, as intTurnoDi passes between them.
        for (const char* c = mosse; *c; ++c) {
            // intTurnoDi is 1 or 2, so subtracting 1 picks cmdFerma[0] or cmdFerma[1].
            if (*c == 's')
                click(p->cmdFerma[p->intTurnoDi - 1]);
            else
                click(carta(*c - '0'));
        }
    }
    // The deck as nine digits, from intMazzo[1] to [9], e.g. "582917364".
    QString mazzo() const
    {
        QString s;
        for (int i = 1; i <= 9; ++i)
            s += QString::number(p->intMazzo[i]);
        return s;
    }
    // The cards as the players see them: "#" covered, else the number shown.
    QString tavolo()
    {
        QString s;
        for (int i = 0; i < 9; ++i) {
            const Label& c = p->Label1[i];
            // A card counts as covered only with the covered colour and no caption, and as turned
            // only with the turned colour. Any other mix shows "?", so a half-updated card cannot
            // pass as either.
            s += c.backColor() == frmProva2::kCoperta && c.caption().isEmpty() ? QStringLiteral("#")
                 : c.backColor() == frmProva2::kScoperta                        ? c.caption()
                                                                                : QStringLiteral("?");
        }
        return s;
    }
    QString stato()
    {
        // Table, sums as "a/b", the big button's caption, then four digits: whose turn it is, each
        // stop's enabled flag as 0 or 1, and bytConcorrente. "1234##### 10/0 Ora tocca a ANNA
        // 1100" means ANNA is to play, only her stop is on, and there is no winner.
        return tavolo() + ' ' + p->lblPunti[0].caption() + '/' + p->lblPunti[1].caption() + ' ' +
               p->cmdEsegui.caption() + ' ' + QString::number(p->intTurnoDi) + QString::number(p->cmdFerma[0].enabled()) +
               QString::number(p->cmdFerma[1].enabled()) + QString::number(M().bytConcorrente);
    }
    // Sounds heard since the given instant, the glass's two variants as one.
    QStringList suoniDopo(double t) const
    {
        QStringList out;
        for (const auto& e : fakes.audio.events)
            if (e.at >= t && !e.file.isEmpty())
                out << QFileInfo(e.file).completeBaseName().replace(QRegularExpression("^vetro[12]$"), "vetro");
        return out;
    }
    frmRuota* R = nullptr;
    frmProva2* p = nullptr;
};
}  // namespace

class TestScassaQuindici : public QObject {
    Q_OBJECT
private slots:
    void loadDealsTheDeckAndNamesTheStarter_data()
    {
        QTest::addColumn<int>("primo");
        QTest::addColumn<QString>("didascalia");
        // Captions pad each name to eleven characters: ANNA plus seven spaces, BRUNO plus six.
        QTest::newRow("ANNA") << 1 << "Inizia ANNA       ";
        QTest::newRow("BRUNO") << 2 << "Inizia BRUNO      ";
    }
    void loadDealsTheDeckAndNamesTheStarter()
    {
        QFETCH(int, primo);
        QFETCH(QString, didascalia);
        // No number is drawn twice here, so every draw is taken and the deck reads back exactly as
        // queued.
        Scassa w(primo, "582917364");
        QCOMPARE(w.mazzo(), QStringLiteral("582917364"));
        QCOMPARE(w.p->intTurnoDi, primo);
        QCOMPARE(w.p->cmdEsegui.caption(), didascalia);
        QCOMPARE(w.p->cmdEsegui.toolTipText(), QStringLiteral("Premi QUI per continuare"));
        QCOMPARE(w.p->lblGiocatore[0].caption(), QStringLiteral("ANNA       "));
        QCOMPARE(w.p->lblGiocatore[1].caption(), QStringLiteral("BRUNO      "));
        QCOMPARE(w.p->cmdFerma[0].toolTipText(), QStringLiteral("ANNA premi QUI per fermarti"));
        QCOMPARE(w.p->cmdFerma[1].toolTipText(), QStringLiteral("BRUNO premi QUI per fermarti"));
        QCOMPARE(w.p->cmdFerma[1].backColor(), frmProva2::kFerma);
        // Before the start every card is covered, both sums are 0, the turn is the starter's and
        // both stops are off. For primo 2 the string ends in "2000".
        QCOMPARE(w.stato(), QStringLiteral("######### 0/0 ") + didascalia + " " + QString::number(primo) + "000");
        QVERIFY(!w.p->Frame1.enabled());
        // The start opens the cards and both stops, and still names the starter.
        w.click(w.p->cmdEsegui);
        // The start enables the cards' frame and disables itself, so it cannot be pressed twice.
        QVERIFY(w.p->Frame1.enabled() && !w.p->cmdEsegui.enabled());
        QCOMPARE(w.stato(), QStringLiteral("######### 0/0 ") + didascalia + " " + QString::number(primo) + "110");
    }

    // Rejected draws come from the generator's running sequence, so a clock
    // that does not move cannot hold the deal up, nor can a generator that
    // keeps answering a number already dealt.
    void theDealEndsWithAPermutationWhateverTheDraws_data()
    {
        QTest::addColumn<QByteArray>("estratti");
        QTest::addColumn<QString>("mazzo");
        // Traced: 5 is taken; 5 and 5 are rejected; 3 is taken and 3 rejected; 9 and 1 are taken;
        // three more 1s are rejected; then 2, 4, 6, 7 and 8 are taken, giving 539124678.
        QTest::newRow("taken numbers drawn again") << QByteArray("555339111124678") << "539124678";
        // Once 1 is taken every later draw repeats it. The expected deck still ends with the eight
        // untaken numbers in ascending order.
        QTest::newRow("a generator stuck on one number") << QByteArray(2000, '1') << "123456789";
        // Likewise, with 9 taken first, 1 to 8 follow in order.
        QTest::newRow("stuck on the last number") << QByteArray(2000, '9') << "912345678";
    }
    void theDealEndsWithAPermutationWhateverTheDraws()
    {
        QFETCH(QByteArray, estratti);
        QFETCH(QString, mazzo);
        // BRUNO starts here, so the caption check shows the starter's draw is still read first,
        // however long the deal's queue is.
        Scassa w(2, estratti.constData());
        QCOMPARE(w.mazzo(), mazzo);
        QCOMPARE(w.p->cmdEsegui.caption(), QStringLiteral("Inizia BRUNO      "));
    }

    void theVerdictComesFromTheSums_data()
    {
        QTest::addColumn<QString>("mosse");
        QTest::addColumn<QString>("somme");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("concorrente");
        // giri holds the expected bytGiri[1] and bytGiri[2]. suono is an anchored pattern, so
        // "nullo[123]" accepts any of the three void sounds; no draw is queued to choose one.
        QTest::addColumn<QList<int>>("giri");
        QTest::addColumn<QString>("suono");
        // ANNA starts; the deck lays 1 to 9 in order.
        QTest::newRow("both stop at once: void") << "ss" << "0/0" << "Gioco nullo!" << 0 << QList<int>{0, 0} << "nullo[123]";
        // ANNA 9, BRUNO 5, then both stop. The tests expect 9 against 5 to be void, like both
        // stopping at 0, with no spin for anyone.
        QTest::newRow("9 against 5: void") << "95ss" << "9/5" << "Gioco nullo!" << 0 << QList<int>{0, 0} << "nullo[123]";
        // ANNA 9 + 3 = 12 against BRUNO's 8. BRUNO stops, then ANNA, and ANNA earns one spin.
        QTest::newRow("12 against 8") << "983ss" << "12/8" << "Vince ANNA       " << 1 << QList<int>{1, 0} << "vince";
        // ANNA 9 + 2 = 11 and BRUNO 8 + 3 = 11. A tie gives each contestant a spin and sets
        // bytConcorrente to 1.
        QTest::newRow("11 against 11: a tie") << "9823ss" << "11/11" << "Gara in parità!" << 1 << QList<int>{1, 1} << "pari";
        // ANNA 9, BRUNO 1, ANNA 6 reaches exactly 15, which ends the game with no stop pressed.
        QTest::newRow("15 wins at once") << "916" << "15/1" << "Vince ANNA       " << 1 << QList<int>{1, 0} << "vince";
        // ANNA 7, BRUNO 8, then ANNA stops, so BRUNO keeps the turn: 8 + 6 = 14, then 1 makes 15.
        QTest::newRow("15 after the other stopped") << "78s61" << "7/15" << "Vince BRUNO      " << 2 << QList<int>{0, 1} << "vince";
        // ANNA's 8 + 9 = 17 passes 15 and loses on that card, so BRUNO wins with 2.
        QTest::newRow("17 against 2 loses at once") << "829" << "17/2" << "Vince BRUNO      " << 2 << QList<int>{0, 1} << "vince";
        // BRUNO stops at 0 after ANNA's 9. ANNA plays on alone: 9 + 1 = 10, then 6 makes 16, and
        // she loses to BRUNO's 0.
        QTest::newRow("over 15 loses to a stopped 0") << "9s16" << "16/0" << "Vince BRUNO      " << 2 << QList<int>{0, 1} << "vince";
    }
    void theVerdictComesFromTheSums()
    {
        QFETCH(QString, mosse);
        QFETCH(QString, somme);
        QFETCH(QString, didascalia);
        QFETCH(int, concorrente);
        QFETCH(QList<int>, giri);
        QFETCH(QString, suono);
        Scassa w;
        w.click(w.p->cmdEsegui);
        // The time is taken after the start press, so only sounds from the moves are compared.
        const double inizio = w.loop().now();
        w.gioca(mosse.toLatin1().constData());
        QCOMPARE(w.p->lblPunti[0].caption() + '/' + w.p->lblPunti[1].caption(), somme);
        QCOMPARE(w.p->cmdEsegui.caption(), didascalia);
        QVERIFY(w.p->cmdEsegui.enabled());
        QVERIFY(!w.p->Frame1.enabled() && !w.p->cmdFerma[0].enabled() && !w.p->cmdFerma[1].enabled());
        QCOMPARE(int(w.M().bytConcorrente), concorrente);
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), giri);
        // The winner's voice follows a win, and nothing else.
        w.advance(3);
        QStringList suoni = w.suoniDopo(inizio);
        // Glass and stop sounds depend on the moves, so they are dropped; only the verdict sound
        // and the voice are compared, in order.
        suoni.removeAll("vetro");
        suoni.removeAll("stop");
        QStringList attesi{suono};
        if (suono == "vince")
            attesi << (concorrente == 1 ? "ANNA" : "BRUNO");
        QCOMPARE(suoni.size(), attesi.size());
        for (int i = 0; i < attesi.size(); ++i)
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(attesi[i])).match(suoni[i]).hasMatch(),
                     qPrintable(suoni.join(' ')));

        // The hand-back: a tie lights only contestant 1's spin.
        w.click(w.p->cmdEsegui);
        // The second press closes the challenge and enables the wheel again.
        QVERIFY(!w.ctx->screens.find<frmProva2>());
        QVERIFY(w.R->enabled());
        // Only bytConcorrente's spin button is enabled. On a void game, with 0, neither is.
        QCOMPARE(w.R->cmdGira1.enabled(), concorrente == 1);
        QCOMPARE(w.R->cmdGira2.enabled(), concorrente == 2);
        if (concorrente)
            QCOMPARE((concorrente == 1 ? w.R->cmdGira1 : w.R->cmdGira2).backColor(), frmRuota::kGiallo);
        // A void game instead shows and enables cmdFine and shows Tobrano.
        QCOMPARE(w.R->cmdFine.visible() && w.R->cmdFine.enabled() && w.R->Tobrano.visible(), concorrente == 0);
    }

    void aStopWorksOnlyOnItsOwnersTurnAfterTheStart_data()
    {
        QTest::addColumn<int>("primo");
        QTest::newRow("ANNA starts") << 1;
        QTest::newRow("BRUNO starts") << 2;
    }
    void aStopWorksOnlyOnItsOwnersTurnAfterTheStart()
    {
        QFETCH(int, primo);
        Scassa w(primo);
        // The other contestant: 3 - 1 = 2 and 3 - 2 = 1.
        const int altro = 3 - primo;
        // Before the start neither stop answers, even called straight.
        const QString caricata = w.stato();
        // This click goes to a disabled button, and the direct call below reaches the handler
        // itself. So the handler must check that the game has started.
        w.click(w.p->cmdFerma[primo - 1]);
        w.run([&] { w.p->cmdFerma_Click(primo - 1); });
        QCOMPARE(w.stato(), caricata);

        w.click(w.p->cmdEsegui);
        const QString avviata = w.stato();
        w.fakes.audio.clear();
        // After the start both stops are enabled, so this click reaches the handler. Out of turn
        // it must change nothing and play no sound.
        w.click(w.p->cmdFerma[altro - 1]);
        QCOMPARE(w.stato(), avviata);
        QVERIFY(w.fakes.audio.played().isEmpty());

        // On its owner's turn a stop disables only that button, passes the turn and plays only
        // stop.wav.
        w.click(w.p->cmdFerma[primo - 1]);
        QVERIFY(!w.p->cmdFerma[primo - 1].enabled() && w.p->cmdFerma[altro - 1].enabled());
        QCOMPARE(w.p->intTurnoDi, altro);
        QCOMPARE(w.p->cmdEsegui.caption(), "Ora tocca a " + w.M().strNomeConcorrente[altro].str());
        QCOMPARE(w.fakes.audio.played(), QStringList{"stop.wav"});
    }

    void afterOneStopsTheOtherPlaysOn()
    {
        Scassa w;
        w.click(w.p->cmdEsegui);
        w.gioca("1");   // ANNA 1
        w.gioca("s");   // BRUNO stops
        // With BRUNO stopped, the turn stays with ANNA after each card.
        for (const char* c : {"2", "3", "4"}) {
            w.gioca(c);
            QCOMPARE(w.p->cmdEsegui.caption(), QStringLiteral("Ora tocca a ANNA       "));
        }
        // A turned card and the stopped contestant's button do nothing.
        const QString prima = w.stato();
        // Card 3 is already turned; clicking it again must not add 3 to ANNA's sum.
        w.click(w.carta(3));
        // Index 1 is BRUNO's stop, already used; even called straight, it must do nothing.
        w.run([&] { w.p->cmdFerma_Click(1); });
        QCOMPARE(w.stato(), prima);
        // 1 + 2 + 3 + 4 = 10 for ANNA against 0. It is turn 1, ANNA's stop is on, BRUNO's is off,
        // and there is no winner.
        QCOMPARE(w.stato(), QStringLiteral("1234##### 10/0 Ora tocca a ANNA        1100"));
        w.gioca("s");
        QCOMPARE(w.p->cmdEsegui.caption(), QStringLiteral("Vince ANNA       "));
    }

    void eachSwitchSilencesItsOwnSounds_data()
    {
        QTest::addColumn<QString>("effetti");
        QTest::addColumn<QString>("parlato");
        QTest::addColumn<QStringList>("suoni");
        // "9s6" is ANNA 9, BRUNO's stop, then ANNA 6 to reach 15. With both switches on, the
        // sounds are glass, stop, glass, the verdict sound and ANNA's voice.
        QTest::newRow("both on") << "Play" << "Play" << QStringList{"vetro", "stop", "vetro", "vince", "ANNA"};
        QTest::newRow("effects off") << "" << "Play" << QStringList{"vince", "ANNA"};
        QTest::newRow("speech off") << "Play" << "" << QStringList{"vetro", "stop", "vetro"};
        QTest::newRow("both off") << "" << "" << QStringList{};
    }
    void eachSwitchSilencesItsOwnSounds()
    {
        QFETCH(QString, effetti);
        QFETCH(QString, parlato);
        QFETCH(QStringList, suoni);
        Scassa w;
        // The switches are set after the load and still govern every sound that follows.
        w.M().strEffetti = effetti;
        w.M().strParlato = parlato;
        w.click(w.p->cmdEsegui);
        w.gioca("9s6");
        w.advance(3);
        QCOMPARE(w.p->cmdEsegui.caption(), QStringLiteral("Vince ANNA       "));
        // suoniDopo(0) takes every sound since the run began.
        QCOMPARE(w.suoniDopo(0), suoni);
    }

    void clicksAfterTheVerdictChangeNothing()
    {
        Scassa w;
        w.click(w.p->cmdEsegui);
        w.gioca("983ss");
        const QString decisa = w.stato();
        // Cards 3, 8 and 9 are turned for 12 to 8. It is turn 1, both stops are off, and
        // bytConcorrente is 1.
        QCOMPARE(decisa, QStringLiteral("##3####89 12/8 Vince ANNA        1001"));
        // Audio is cleared so any sound from the late clicks would show.
        w.fakes.audio.clear();
        for (int i = 0; i < 9; ++i)
            w.click(w.p->Label1[i]);
        w.click(w.p->cmdFerma[0]);
        w.click(w.p->cmdFerma[1]);
        // Even reaching the handlers, the clicks find the game over.
        w.run([&] {
            for (int i = 0; i < 9; ++i)
                w.p->Label1_Click(i);
            w.p->cmdFerma_Click(0);
            w.p->cmdFerma_Click(1);
        });
        QCOMPARE(w.stato(), decisa);
        // The spin earned by the verdict is not given a second time.
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), (QList<int>{1, 0}));
        QVERIFY(w.fakes.audio.played().isEmpty());
    }

    void abandoning_data()
    {
        QTest::addColumn<bool>("conEsci");
        // decisa is whether ANNA has already won with "916"; conEsci chooses the Esci button over
        // closing the window.
        QTest::addColumn<bool>("decisa");
        QTest::addColumn<int>("risposta");
        QTest::newRow("close box in play, No") << false << false << mb::No;
        QTest::newRow("Esci after the win, No") << true << true << mb::No;
        QTest::newRow("close box in play, Yes") << false << false << mb::Yes;
        QTest::newRow("Esci after the win, Yes") << true << true << mb::Yes;
        QTest::newRow("close box after the win, Yes") << false << true << mb::Yes;
    }
    // After a win the winner's voice is still due when the window closes.
    void abandoning()
    {
        QFETCH(bool, conEsci);
        QFETCH(bool, decisa);
        QFETCH(int, risposta);
        Scassa w;
        w.click(w.p->cmdEsegui);
        // "91" leaves the game open with ANNA to play, 9 against 1.
        w.gioca(decisa ? "916" : "91");
        const QString prima = w.stato();
        // One second after the win the voice has not yet sounded: the No rows still hear it after
        // the close.
        w.advance(1);
        // The confirmation question gets this answer. Exactly one question is expected, whichever
        // way the window is left.
        w.fakes.messages.setNextAnswer(risposta);
        w.run([&] {
            if (conEsci)
                w.p->Esci.click();
            else
                w.p->window()->close();
        });
        QCOMPARE(w.fakes.messages.asked.size(), 1);
        const double chiusa = w.loop().now();
        if (risposta == mb::No) {
            QCOMPARE(w.stato(), prima);
            QVERIFY(!w.R->enabled());
            w.advance(3);
            // After a refused close on a win, the voice that was due plays once. An open game has
            // nothing due.
            QCOMPARE(w.suoniDopo(chiusa), decisa ? QStringList{"ANNA"} : QStringList{});
            if (!decisa) {
                // ANNA turns 5 for 9 + 5 = 14 and the turn passes to BRUNO, so play goes on after
                // a refused close.
                w.gioca("5");
                QCOMPARE(w.stato(), QStringLiteral("1###5###9 14/1 Ora tocca a BRUNO       2110"));
            }
            return;
        }
        // Yes closes both the challenge and the wheel and shows the menu.
        QVERIFY(!w.ctx->screens.find<frmProva2>());
        QVERIFY(!w.ctx->screens.find<frmRuota>());
        QVERIFY(w.ctx->screens.find<frmMenu>()->visible());
        w.advance(10);
        // After a confirmed close nothing more sounds, not even the winner's voice that was due.
        QCOMPARE(w.suoniDopo(chiusa), QStringList{});
        // A win already given is kept, with ANNA as bytConcorrente 1 and one spin. An open game
        // leaves both at 0.
        QCOMPARE(int(w.M().bytConcorrente), decisa ? 1 : 0);
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), (QList<int>{decisa ? 1 : 0, 0}));
    }
};

ZOLMERA_TEST_MAIN(TestScassaQuindici)
#include "tst_frmProva2.moc"
