// "SLOT MACHINE": ten credits, one a pull; the reels turn for half a
// second, three equal courses win a spin and ten pulls without them make the
// game void.
#include "challenges/mind/frmProvaExtra.h"
#include "shell/frmMenu.h"
#include "testkit/board.h"
#include "testkit/bytes.h"

#include <QFileInfo>

using namespace zolmera;
using namespace zolmera::testing;

namespace {
// The reels' timer period in seconds, 50 ms, so the ten ticks of a pull make the half-second spin
// and giro waits 10 * kTick after a pull.
constexpr double kTick = 0.05;
using Facce = QList<int>;

// Creates each sound and reel picture the slot machine uses, under the test world's sounds1 and
// images1 folders; the pictures hold only a GIF header.
void fileDellaSlot(TestWorld& w)
{
    // The tests hear rullo at a pull with effects on, no after a lost pull, vince after a win and
    // nullo3 when the game goes void; voce is a file the first test sets as the player's voice.
    for (const char* f : {"rullo.wav", "no.wav", "vince.wav", "nullo1.wav", "nullo2.wav", "nullo3.wav", "voce.wav"})
        w.touch(QStringLiteral("sounds1/") + QLatin1String(f), onda(0));
    for (const char* f : {"slot_formaggio.gif", "slot_torta.gif", "slot_anguria.gif"})
        w.touch(QStringLiteral("images1/") + QLatin1String(f), "GIF89a");
}

// The draws of one pull: nine ticks of three different courses, then the
// faces the reels stop on.
void preparaGiro(TestWorld& w, const Facce& finali)
{
    // Each tick draws one course per reel, rotated by the tick so the three reels differ and no
    // tick before the stop can show a win: tick 0 draws 1,2,3, tick 1 draws 2,3,1, tick 2 draws
    // 3,1,2; nine ticks take 27 draws.
    for (int tick = 0; tick < 9; ++tick)
        for (int i = 0; i < 3; ++i)
            w.fakes.random.pushDraw((tick + i) % 3 + 1, 3);
    // The tenth tick's three draws are the faces the reels keep, so a pull uses 30 draws in all.
    for (int v : finali)
        w.fakes.random.pushDraw(v, 3);
}

// The course a reel shows (1 to 3, 0 for none of them), told by the picture
// it took and checked against its colour.
int faccia(frmProvaExtra& p, int i)
{
    // Matches the reel's picture by cache key against the three course images; a matching picture
    // on another course's colour gives the negated course, e.g. picture 2 on colour 1 gives -2, so
    // a wrong colour fails any comparison with positive faces.
    for (int v = 1; v <= 3; ++v)
        if (p.figura[i].picture().cacheKey() == p.imgPiet[v - 1].picture().cacheKey())
            return p.figura[i].backColor() == frmProvaExtra::kColori[v - 1] ? v : -v;
    return 0;
}
// Reels left to right, in the order each tick's draws fill them.
Facce facce(frmProvaExtra& p) { return {faccia(p, 0), faccia(p, 1), faccia(p, 2)}; }

// A pull, then the clock to halfway between two ticks, where every later
// wait of whole ticks keeps it.
void tira(TestWorld& w, frmProvaExtra& p)
{
    // The credit is taken and the spin starts at this click, as the second test reads the credit
    // straight after.
    w.click(p.cmdPremi);
    // Half a tick puts the clock between ticks, so a later wait of n ticks ends with exactly n
    // ticks fired instead of on a tick's instant: from the click at 0 s, this wait plus 10 * kTick
    // ends at 0.525 s, past the tenth tick at 0.5 s.
    w.advance(kTick / 2);
}

// A pull played to its stop.
void giro(TestWorld& w, frmProvaExtra& p, const Facce& finali)
{
    // The draws are queued before the pull because the first tick already takes them.
    preparaGiro(w, finali);
    tira(w, p);
    w.advance(10 * kTick);
}

// The board at its sixth step with one contestant's menu complete: the next
// press of the step button opens the slot machine.
frmRuota& allaSestaProva(BoardWorld& w, int menu)
{
    // The board opens first; the turn and the menu are then set through run, with the sixth step
    // held as turn 5.
    frmRuota& R = w.apri();
    w.run([&] {
        R.turni.intTurno = 5;
        // The value names the contestant who has the menu and the slot machine goes to the other
        // one: 1 makes BRUNO play, 2 makes ANNA play.
        w.M().bytMenuCompleto = quint8(menu);
    });
    return R;
}

// A board world with the slot machine already open and both sound switches on; the constructor
// creates the files, opens the board and sets the menu before it opens the challenge.
struct Slot : BoardWorld {
    explicit Slot(int menu = 1)
    {
        // "Play" switches sound effects on here and spoken comments on the next line; an empty
        // string switches either off, as theSoundsFollowTheirSwitches shows.
        M().strEffetti = "Play";
        M().strParlato = "Play";
        fileDellaSlot(*this);
        R = &apri();
        M().bytMenuCompleto = quint8(menu);
        p = &apriProva<frmProvaExtra>();
    }
    // Clicking the start button enables the lever; before it a pull does nothing.
    void inizia() { click(p->cmdEsegui); }
    // The file names played by the challenge's own sound control, in order.
    QStringList suoni() { return fakes.audio.played(QStringLiteral("frmProvaExtra.mmcSonoro")); }
    QWidget* fuoco() { return p->window()->focusWidget(); }
    frmRuota* R = nullptr;
    frmProvaExtra* p = nullptr;
};
}  // namespace

class TestSlotMachine : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the menu owner, the player's name as the window shows it, padded to eleven
    // characters, and the player's index.
    void theContestantWithoutTheMenuPlaysAndWinsTheSpin_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("giocatore");
        QTest::newRow("ANNA has the menu: BRUNO plays") << 1 << "BRUNO      " << 2;
        QTest::newRow("BRUNO has the menu: ANNA plays") << 2 << "ANNA       " << 1;
    }
    void theContestantWithoutTheMenuPlaysAndWinsTheSpin()
    {
        QFETCH(int, menu);
        QFETCH(QString, nome);
        QFETCH(int, giocatore);
        Slot w(menu);
        frmProvaExtra& p = *w.p;
        QCOMPARE(p.lblTitolo.caption(), QStringLiteral("SLOT MACHINE"));
        QCOMPARE(p.lblGiocatore[0].caption(), nome);
        // Written in his own ink, as every challenge writes his name.
        QCOMPARE(p.lblGiocatore[0].foreColor(), FinestraProva::kInchiostro[giocatore - 1]);
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("10"));
        QCOMPARE(p.Label12.caption(), QStringLiteral("crediti"));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Inizia la prova"));
        QVERIFY(p.cmdEsegui.enabled() && !p.Frame1.enabled());
        QCOMPARE(facce(p), (Facce{1, 2, 3}));
        // No contestant is marked as winner before a spin is won.
        QCOMPARE(int(w.M().bytConcorrente), 0);
        // Nothing pulls before the start.
        w.click(p.cmdPremi);
        // A whole second passes with no credit taken and no sound played.
        w.advance(1);
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("10"));
        QVERIFY(w.suoni().isEmpty());

        w.inizia();
        QVERIFY(!p.cmdEsegui.enabled() && p.Frame1.enabled() && p.cmdPremi.enabled());
        // After the start the lever has the focus, so a key press pulls it.
        QCOMPARE(w.fuoco(), p.cmdPremi.widget());
        // The voice is set before the pull so that it is heard after the jingle, 2.5 s later.
        w.M().strVoceConcorrente[giocatore] = w.path("sounds1/voce.wav");
        giro(w, p, {2, 2, 2});
        QCOMPARE(p.cmdEsegui.caption(), "Vince " + nome);
        QVERIFY(p.cmdEsegui.enabled() && !p.Frame1.enabled());
        QCOMPARE(int(w.M().bytConcorrente), giocatore);
        QCOMPARE(int(w.M().bytGiri[giocatore]), 1);
        // 3 - giocatore is the other contestant, 1 for 2 and 2 for 1; his spins stay untouched.
        QCOMPARE(int(w.M().bytGiri[3 - giocatore]), 0);
        QCOMPARE(w.suoni(), (QStringList{"rullo.wav", "vince.wav"}));
        w.advance(2.5);
        QCOMPARE(w.suoni().last(), QStringLiteral("voce.wav"));

        // Taking the verdict closes the challenge and hands the board back with only the winner's
        // spin button on, in yellow.
        w.click(p.cmdEsegui);
        QVERIFY(!w.ctx->screens.find<frmProvaExtra>());
        CommandButton& vinto = giocatore == 1 ? w.R->cmdGira1 : w.R->cmdGira2;
        CommandButton& altro = giocatore == 1 ? w.R->cmdGira2 : w.R->cmdGira1;
        QVERIFY(w.R->enabled() && vinto.enabled() && !altro.enabled());
        QCOMPARE(vinto.backColor(), frmRuota::kGiallo);
    }

    // The credit goes at the pull; the reels show ten draws, one each 50 ms,
    // and keep the last.
    void aPullTurnsTheReelsTenTimesAndTheLastFacesDecide()
    {
        Slot w;
        frmProvaExtra& p = *w.p;
        w.inizia();
        // The stopping faces 3,3,1 have only two equal, so this pull loses.
        preparaGiro(w, {3, 3, 1});
        tira(w, p);
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("9"));
        QVERIFY(!p.cmdPremi.enabled());
        QCOMPARE(w.suoni(), QStringList{"rullo.wav"});
        QCOMPARE(QFileInfo(p.mmcSonoro.fileName()).fileName(), QStringLiteral("rullo.wav"));
        // After tick + 1 ticks the reels show that tick's rotated draws and varScatti counts the
        // ticks; a click on the lever meanwhile takes no credit.
        for (int tick = 0; tick < 9; ++tick) {
            w.advance(kTick);
            QCOMPARE(facce(p), (Facce{tick % 3 + 1, (tick + 1) % 3 + 1, (tick + 2) % 3 + 1}));
            QCOMPARE(p.varScatti, tick + 1);
            // Another pull cannot start while the reels turn.
            w.click(p.cmdPremi);
            QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("9"));
            QVERIFY(!p.cmdPremi.enabled());
        }
        // The tenth tick lands the kept faces, stops tmrSecondi, plays no.wav and gives the
        // focused lever back, while the start button stays off.
        w.advance(kTick);
        QCOMPARE(facce(p), (Facce{3, 3, 1}));
        QVERIFY(!p.tmrSecondi.enabled());
        QCOMPARE(w.suoni(), (QStringList{"rullo.wav", "no.wav"}));
        QVERIFY(p.cmdPremi.enabled());
        QCOMPARE(w.fuoco(), p.cmdPremi.widget());
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Inizia la prova"));
        QVERIFY(!p.cmdEsegui.enabled());
        QCOMPARE(int(w.M().bytConcorrente), 0);
        // Five idle seconds change no face and play nothing.
        w.advance(5);
        QCOMPARE(facce(p), (Facce{3, 3, 1}));
        QCOMPARE(w.suoni().size(), 2);
        // Enter pulls again from the focused lever.
        preparaGiro(w, {1, 2, 1});
        w.keyClick(p, Qt::Key_Return, "\r");
        // The Return pull takes the credit from 9 to 8.
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("8"));
    }

    void theSoundsFollowTheirSwitches_data()
    {
        QTest::addColumn<QString>("effetti");
        QTest::addColumn<QString>("parlato");
        QTest::addColumn<QStringList>("uditi");
        // The rows show which switch owns which sound: rullo follows the effects, no and vince
        // follow the spoken comments, so each row drops one kind from the four heard with both on.
        QTest::newRow("both on") << "Play" << "Play" << QStringList{"rullo.wav", "no.wav", "rullo.wav", "vince.wav"};
        QTest::newRow("effects off") << "" << "Play" << QStringList{"no.wav", "vince.wav"};
        QTest::newRow("spoken comments off") << "Play" << "" << QStringList{"rullo.wav", "rullo.wav"};
    }
    void theSoundsFollowTheirSwitches()
    {
        QFETCH(QString, effetti);
        QFETCH(QString, parlato);
        QFETCH(QStringList, uditi);
        Slot w;
        frmProvaExtra& p = *w.p;
        w.M().strEffetti = effetti;
        w.M().strParlato = parlato;
        w.inizia();
        // A loss and then a win give the four sounds of the first row in that order.
        giro(w, p, {1, 2, 3});
        giro(w, p, {3, 3, 3});
        QCOMPARE(w.suoni(), uditi);
    }

    void threeEqualCoursesWinAndTwoDoNot_data()
    {
        QTest::addColumn<Facce>("finali");
        QTest::addColumn<bool>("vince");
        QTest::newRow("three cheeses") << Facce{1, 1, 1} << true;
        QTest::newRow("three pies") << Facce{2, 2, 2} << true;
        QTest::newRow("three watermelons") << Facce{3, 3, 3} << true;
        QTest::newRow("two cheeses first") << Facce{1, 1, 2} << false;
        QTest::newRow("two watermelons apart") << Facce{3, 2, 3} << false;
        QTest::newRow("two pies last") << Facce{1, 2, 2} << false;
        QTest::newRow("all different") << Facce{2, 3, 1} << false;
    }
    void threeEqualCoursesWinAndTwoDoNot()
    {
        QFETCH(Facce, finali);
        QFETCH(bool, vince);
        Slot w;
        frmProvaExtra& p = *w.p;
        w.inizia();
        giro(w, p, finali);
        QCOMPARE(facce(p), finali);
        // intRulli holds the faces kept at the stop, the same the pictures show.
        QCOMPARE((Facce{p.intRulli[0], p.intRulli[1], p.intRulli[2]}), finali);
        // A win names the player padded to eleven characters; a loss leaves the start caption.
        QCOMPARE(p.cmdEsegui.caption(), vince ? QStringLiteral("Vince BRUNO      ") : QStringLiteral("Inizia la prova"));
        QCOMPARE(p.cmdEsegui.enabled(), vince);
        QCOMPARE(p.cmdPremi.enabled(), !vince);
        QCOMPARE(p.Frame1.enabled(), !vince);
        QCOMPARE(int(w.M().bytGiri[2]), vince ? 1 : 0);
        // Timer1 runs only after a win.
        QCOMPARE(p.Timer1.running(), vince);
    }

    void aWinOnTheLastCreditIsAWin()
    {
        Slot w;
        frmProvaExtra& p = *w.p;
        w.inizia();
        // Nine losses spend nine credits and leave one, with the lever still on.
        for (int i = 0; i < 9; ++i)
            giro(w, p, {1, 2, 1});
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("1"));
        QVERIFY(p.cmdPremi.enabled());
        // The tenth pull spends the last credit and still counts as a win, even with the credits
        // at 0.
        giro(w, p, {3, 3, 3});
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("0"));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Vince BRUNO      "));
        QCOMPARE(int(w.M().bytConcorrente), 2);
        QCOMPARE(int(w.M().bytGiri[2]), 1);
        QCOMPARE(w.suoni().last(), QStringLiteral("vince.wav"));
    }

    void tenLosingPullsMakeTheGameVoid()
    {
        Slot w;
        frmProvaExtra& p = *w.p;
        // Spins already won before the game stay as they are when it goes void.
        w.M().bytGiri[1] = 2;
        w.M().bytGiri[2] = 1;
        w.inizia();
        for (int i = 0; i < 9; ++i)
            giro(w, p, {2, 2, 3});
        // Clearing the audio keeps only the tenth pull's sounds.
        w.fakes.audio.clear();
        preparaGiro(w, {3, 1, 3});
        // One extra draw after the 30 reel draws picks the void sound: 3 gives nullo3.wav.
        w.fakes.random.pushDraw(3, 3);   // the void sound's number
        tira(w, p);
        w.advance(10 * kTick);
        QCOMPARE(p.lblPunti[0].caption(), QStringLiteral("0"));
        QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Gioco nullo!"));
        QVERIFY(p.cmdEsegui.enabled());
        // After the void the lever is off while the frame stays enabled.
        QVERIFY(!p.cmdPremi.enabled() && p.Frame1.enabled());
        QCOMPARE(facce(p), (Facce{3, 1, 3}));
        QCOMPARE(int(w.M().bytConcorrente), 0);
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), (QList<int>{2, 1}));
        QCOMPARE(w.suoni(), (QStringList{"rullo.wav", "nullo3.wav"}));
        QVERIFY(!p.Timer1.running());

        // A void verdict hands the board back with cmdFine and Tobrano shown and neither spin
        // button on.
        w.click(p.cmdEsegui);
        QVERIFY(!w.ctx->screens.find<frmProvaExtra>());
        QVERIFY(w.R->enabled());
        QVERIFY(w.R->cmdFine.visible() && w.R->cmdFine.enabled() && w.R->Tobrano.visible());
        QVERIFY(!w.R->cmdGira1.enabled() && !w.R->cmdGira2.enabled());
    }

    // Whatever the player presses after the verdict, the game stays as it
    // ended until the start button hands it back.
    void inputAfterTheVerdictChangesNothing_data()
    {
        QTest::addColumn<bool>("vince");
        QTest::newRow("won") << true;
        QTest::newRow("void") << false;
    }
    void inputAfterTheVerdictChangesNothing()
    {
        QFETCH(bool, vince);
        Slot w;
        frmProvaExtra& p = *w.p;
        w.inizia();
        if (vince) {
            giro(w, p, {1, 1, 1});
        } else {
            for (int i = 0; i < 10; ++i)
                giro(w, p, {1, 1, 2});
        }
        // The verdict, faces and credits are kept to compare after the presses.
        const QString verdetto = p.cmdEsegui.caption();
        const Facce ferme = facce(p);
        const QString crediti = p.lblPunti[0].caption();
        w.advance(3);   // past the jingle
        w.fakes.audio.clear();
        preparaGiro(w, {2, 2, 2});
        // The queued draws would be taken by any pull that started; an unchanged count shows none
        // did.
        const int attese = w.fakes.random.pending();
        w.click(p.cmdPremi);
        w.keyClick(p, Qt::Key_Space, " ");
        w.advance(2);
        QCOMPARE(p.cmdEsegui.caption(), verdetto);
        QCOMPARE(facce(p), ferme);
        QCOMPARE(p.lblPunti[0].caption(), crediti);
        QCOMPARE(w.fakes.random.pending(), attese);
        QVERIFY(!p.tmrSecondi.enabled());
        // After a win BRUNO, contestant 2 under the default menu 1, stays marked.
        QCOMPARE(int(w.M().bytConcorrente), vince ? 2 : 0);
        QVERIFY(w.suoni().isEmpty());
        // The window stays open until the start button is clicked.
        QVERIFY(w.ctx->screens.find<frmProvaExtra>());
    }

    void closingDuringTheSpin_data()
    {
        QTest::addColumn<bool>("esci");
        QTest::addColumn<int>("risposta");
        QTest::newRow("close box, Yes") << false << mb::Yes;
        QTest::newRow("Esci, Yes") << true << mb::Yes;
        QTest::newRow("close box, No") << false << mb::No;
    }
    void closingDuringTheSpin()
    {
        QFETCH(bool, esci);
        QFETCH(int, risposta);
        Slot w;
        frmProvaExtra& p = *w.p;
        w.inizia();
        preparaGiro(w, {2, 2, 2});
        tira(w, p);
        // Four ticks after the half-tick wait put the clock midway between the fourth and fifth
        // ticks.
        w.advance(4 * kTick);
        // Draws still queued at this point; an unchanged count after Yes shows no later tick ran.
        const int attese = w.fakes.random.pending();
        w.fakes.audio.clear();
        w.fakes.messages.setNextAnswer(risposta);
        // Esci_Click is called directly; the close box goes through the window's close and a
        // settle.
        if (esci)
            w.run([&] { p.Esci_Click(); });
        else {
            p.window()->close();
            w.settle();
        }
        // Either way of closing asks exactly one question.
        QCOMPARE(w.fakes.messages.asked.size(), 1);
        if (risposta == mb::No) {
            // The reels go on from the fifth tick and stop on the win.
            QVERIFY(p.visible() && p.tmrSecondi.enabled());
            // Six more ticks bring the clock to 10.5 ticks, past the tenth.
            w.advance(6 * kTick);
            QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Vince BRUNO      "));
            QCOMPARE(w.suoni(), QStringList{"vince.wav"});
            return;
        }
        // After Yes the match ends: challenge and board closed, the menu shown.
        w.advance(10);
        QVERIFY(!w.ctx->screens.find<frmProvaExtra>());
        QVERIFY(!w.ctx->screens.find<frmRuota>());
        QVERIFY(w.ctx->screens.find<frmMenu>()->visible());
        // No tick drew another face, nothing sounded, nothing was granted.
        QCOMPARE(w.fakes.random.pending(), attese);
        QVERIFY(w.suoni().isEmpty());
        QCOMPARE(int(w.M().bytConcorrente), 0);
        // Neither contestant gets a spin.
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), (QList<int>{0, 0}));
    }

    // From the board: its sixth step opens the slot machine for the one
    // without the menu, and the verdict goes back to the board.
    void playedFromTheBoardsSixthStep_data()
    {
        QTest::addColumn<bool>("vince");
        QTest::newRow("won on the third pull") << true;
        QTest::newRow("ten pulls lost") << false;
    }
    void playedFromTheBoardsSixthStep()
    {
        QFETCH(bool, vince);
        // A plain board world without the Slot constructor, with only the effects switch set.
        BoardWorld w;
        w.M().strEffetti = "Play";
        fileDellaSlot(w);
        // Menu owner 2 makes ANNA, contestant 1, the player.
        frmRuota& R = allaSestaProva(w, 2);
        // Pressing the step button opens the slot machine and disables the board until the
        // verdict.
        w.passo();
        auto* slot = w.ctx->screens.find<frmProvaExtra>();
        QVERIFY(slot && slot->visible());
        QVERIFY(!R.enabled());
        QCOMPARE(slot->lblGiocatore[0].caption(), QStringLiteral("ANNA       "));
        w.click(slot->cmdEsegui);
        // Two losses and a win make the win the third pull; ten losses make the game void.
        const int perse = vince ? 2 : 10;
        for (int i = 0; i < perse; ++i)
            giro(w, *slot, {3, 1, 1});
        if (vince)
            giro(w, *slot, {1, 1, 1});
        QCOMPARE(slot->cmdEsegui.caption(), vince ? QStringLiteral("Vince ANNA       ") : QStringLiteral("Gioco nullo!"));
        w.click(slot->cmdEsegui);
        QVERIFY(!w.ctx->screens.find<frmProvaExtra>());
        QVERIFY(R.enabled());
        // After a win only ANNA's spin button is on, in yellow; after a void cmdFine and Tobrano
        // show and cmdFine takes the focus.
        QCOMPARE(R.cmdGira1.enabled(), vince);
        QVERIFY(!R.cmdGira2.enabled());
        QCOMPARE(R.cmdFine.visible(), !vince);
        QCOMPARE(R.Tobrano.visible(), !vince);
        QCOMPARE(int(w.M().bytGiri[1]), vince ? 1 : 0);
        if (vince)
            QCOMPARE(R.cmdGira1.backColor(), frmRuota::kGiallo);
        else
            QCOMPARE(R.window()->focusWidget(), R.cmdFine.widget());
    }
};

ZOLMERA_TEST_MAIN(TestSlotMachine)
#include "tst_frmProvaExtra.moc"
