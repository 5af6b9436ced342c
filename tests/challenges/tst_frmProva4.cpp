// "LA CASSAFORTE": three dials, five attempts each, a hint after every miss.
#include "challenges/mind/frmProva4.h"
#include "shell/frmMenu.h"
#include "testkit/board.h"
#include "testkit/bytes.h"

#include <QScrollBar>

using namespace zolmera;
using namespace zolmera::testing;

namespace {
// The sound files made under sounds1: six hints from very high to very low, the win sound, three
// void variants and the two voices.
const char* const kSuoni[] = {"altissimo.wav", "alto.wav",   "altino.wav", "bassino.wav", "basso.wav",
                              "bassissimo.wav", "vince.wav", "nullo1.wav", "nullo2.wav",  "nullo3.wav",
                              "ANNA.wav",       "BRUNO.wav"};

// A board world that opens the wheel and then this challenge, queuing the starter's draw and the
// code's draw before the load consumes them.
struct Cassaforte : BoardWorld {
    // codice: the secret code the load draws; primo: who tries first.
    explicit Cassaforte(int codice, int primo = 1, bool voce = false)
    {
        // With voce false the hint file is still set on the player but not played, as
        // eachMissIsToldHowFarOffItWas checks.
        M().strParlato = voce ? QStringLiteral("Play") : QString();
        M().strVoceConcorrente[1] = path("sounds1/ANNA.wav");
        M().strVoceConcorrente[2] = path("sounds1/BRUNO.wav");
        for (const char* f : kSuoni)
            touch(QStringLiteral("sounds1/") + QLatin1String(f), onda(1.0));
        R = &apri();
        // The starter draw, 1 or 2, is read first, then the code draw.
        fakes.random.pushDraw(primo, 2);
        // The code draw runs from 1 to 1000 and the code is one less. So codice 321 queues 322 and
        // varCodice reads 321; 999 queues 1000.
        fakes.random.pushDraw(codice + 1, 1000);
        p = &apriProva<frmProva4>();
    }
    void componi(int n)
    {
        // Hundreds, tens and units, one per dial: 86 gives {0, 8, 6} and 601 gives {6, 0, 1}.
        const int cifre[3] = {n / 100, n / 10 % 10, n % 10};
        for (int i = 0; i < 3; ++i)
            p->scbNumero[i].setValue(cifre[i]);
    }
    void prova(int n)
    {
        componi(n);
        // One attempt: the dials are set first, then Ok reads them.
        click(p->cmdConferma);
    }
    QString cifre() const
    {
        // e.g. "086" after dialling 86.
        return p->lblNumero[0].caption() + p->lblNumero[1].caption() + p->lblNumero[2].caption();
    }
    // Each contestant's remaining attempts as the captions show them, starting from "5".
    QStringList crediti() const { return {p->lblPunti[0].caption(), p->lblPunti[1].caption()}; }
    // Only plays by the challenge's mmcSonoro player are listed, by file name.
    QStringList suoni() { return fakes.audio.played(QStringLiteral("frmProva4.mmcSonoro")); }
    frmRuota* R = nullptr;
    frmProva4* p = nullptr;
};

// The share of a message line's place on the window that shows its blue
// bar, and whether white text is written on it.
struct Riga {
    // Fraction of the line's pixels that are pure blue, from 0 to 1.
    double blu = 0;
    // True once more than 20 pixels are white.
    bool testo = false;
};
// Grabs the whole window and counts pixels inside the line's rectangle. A pixel with red and green
// under 40 and blue over 215 counts as blue; one with all three over 215 counts as white.
Riga comeAppare(frmProva4& p, int i)
{
    QWidget* finestra = p.surface()->window();
    QWidget* riga = p.Label1[i].widget();
    const QImage img = finestra->grab().toImage();
    // mapTo gives the line's top-left in window coordinates, so the count reads the pixels the
    // line covers on the grabbed picture, whatever its parent.
    const QRect r(riga->mapTo(finestra, QPoint(0, 0)), riga->size());
    int blu = 0, bianco = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            blu += qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 215;
            bianco += qRed(c) > 215 && qGreen(c) > 215 && qBlue(c) > 215;
        }
    // For example, a 200 by 20 line with 2400 blue pixels gives 0.6.
    return {double(blu) / (r.width() * r.height()), bianco > 20};
}

// Names are padded to eleven characters, matching the captions.
const QString kAnna = QStringLiteral("ANNA       ");
const QString kBruno = QStringLiteral("BRUNO      ");
}  // namespace

class TestCassaforte : public QObject {
    Q_OBJECT
private slots:
    void theLoadDrawsTheFirstContestantAndTheStartOpensThePanel_data()
    {
        QTest::addColumn<int>("primo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("ANNA first") << 1 << kAnna;
        QTest::newRow("BRUNO first") << 2 << kBruno;
    }
    void theLoadDrawsTheFirstContestantAndTheStartOpensThePanel()
    {
        QFETCH(int, primo);
        QFETCH(QString, nome);
        Cassaforte w(321, primo);
        frmProva4& p = *w.p;
        QCOMPARE(p.cmdEsegui.caption(), "Inizia " + nome);
        // 321 was queued as 322, which shows the one-based draw.
        QCOMPARE(p.varCodice, 321);
        QCOMPARE(int(w.M().bytConcorrente), 0);
        QCOMPARE(w.cifre(), QStringLiteral("000"));
        QCOMPARE(w.crediti(), (QStringList{"5", "5"}));
        QCOMPARE(p.lblGiocatore[1].caption(), kBruno);
        // The open lamp stays off and the closed lamp lit until the safe opens.
        QCOMPARE(p.lblAperto.backColor(), frmProva4::kApertoSpento);
        QCOMPARE(p.lblChiuso.backColor(), frmProva4::kChiusoAcceso);
        // The panel is shut until the start.
        w.click(p.cmdConferma);
        QCOMPARE(w.crediti(), (QStringList{"5", "5"}));
        w.click(p.cmdEsegui);
        QVERIFY(!p.cmdEsegui.enabled());
        QVERIFY(p.Frame1.enabled());
        QCOMPARE(p.cmdEsegui.caption(), "Inizia " + nome);
        // 100 misses 321, costs the starter one credit and passes the turn.
        w.prova(100);
        QCOMPARE(w.crediti(), primo == 1 ? (QStringList{"4", "5"}) : (QStringList{"5", "4"}));
        QCOMPARE(p.cmdEsegui.caption(), "Ora tocca a " + (primo == 1 ? kBruno : kAnna));
    }

    // Each dial writes its digit as it moves: by its arrows and while its
    // thumb is dragged.
    void theDialsWriteTheirDigits()
    {
        Cassaforte w(0);
        frmProva4& p = *w.p;
        w.click(p.cmdEsegui);
        // The tens dial's QScrollBar is driven as a user would drive it, so the digit must follow
        // the bar's own moves, not only setValue.
        auto* decine = static_cast<QScrollBar*>(p.scbNumero[1].widget());
        // Nine single steps up from 0 show 9; one step down shows 8.
        for (int i = 0; i < 9; ++i)
            decine->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.cifre(), QStringLiteral("090"));
        decine->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(w.cifre(), QStringLiteral("080"));
        auto* unita = static_cast<QScrollBar*>(p.scbNumero[2].widget());
        // While the thumb is held down, moving it must already write 6, before release.
        unita->setSliderDown(true);
        unita->setSliderPosition(6);
        QCOMPARE(w.cifre(), QStringLiteral("086"));
        unita->setSliderDown(false);
        QCOMPARE(w.cifre(), QStringLiteral("086"));
        w.click(p.cmdConferma);
        // varTentativo reads 086 as 86.
        QCOMPARE(p.varTentativo, 86);
    }

    void eachMissIsToldHowFarOffItWas_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("tentativo");
        QTest::addColumn<QString>("esclamazione");
        QTest::addColumn<QString>("intervallo");
        QTest::addColumn<QString>("suono");
        // In the rows, d is the attempt minus the code. High hints give attempt - 100 to attempt -
        // 11 for "troppo" and attempt - 10 to attempt - 1 for "un pochino"; low hints add instead.
        // Over 100 off, only the bound 100 away is given.
        const QString tra = QStringLiteral("Il numero esatto è compreso tra %1 e %2");
        // 601 - 100 = 501.
        QTest::newRow("d = 101") << 500 << 601 << "E' VERAMENTE TROPPO ALTO!" << "Il numero esatto è inferiore a 501"
                                 << "altissimo.wav";
        // 600 - 100 = 500 and 600 - 11 = 589.
        QTest::newRow("d = 100") << 500 << 600 << "E' TROPPO ALTO!" << tra.arg(500).arg(589) << "alto.wav";
        QTest::newRow("d = 11") << 500 << 511 << "E' TROPPO ALTO!" << tra.arg(411).arg(500) << "alto.wav";
        // 510 - 10 = 500 and 510 - 1 = 509.
        QTest::newRow("d = 10") << 500 << 510 << "E' UN POCHINO ALTO!" << tra.arg(500).arg(509) << "altino.wav";
        QTest::newRow("d = 1") << 500 << 501 << "E' UN POCHINO ALTO!" << tra.arg(491).arg(500) << "altino.wav";
        // 499 + 1 = 500 and 499 + 10 = 509.
        QTest::newRow("d = -1") << 500 << 499 << "E' UN POCHINO BASSO!" << tra.arg(500).arg(509) << "bassino.wav";
        QTest::newRow("d = -10") << 500 << 490 << "E' UN POCHINO BASSO!" << tra.arg(491).arg(500) << "bassino.wav";
        // 489 + 11 = 500 and 489 + 100 = 589.
        QTest::newRow("d = -11") << 500 << 489 << "E' TROPPO BASSO!" << tra.arg(500).arg(589) << "basso.wav";
        QTest::newRow("d = -100") << 500 << 400 << "E' TROPPO BASSO!" << tra.arg(411).arg(500) << "basso.wav";
        // 399 + 100 = 499.
        QTest::newRow("d = -101") << 500 << 399 << "E' VERAMENTE TROPPO BASSO!"
                                  << "Il numero esatto è superiore a 499" << "bassissimo.wav";
        // 50 - 100 would be -50, but the lower bound stops at 0, while 50 - 11 = 39 stands.
        QTest::newRow("code 0, 50: from 0") << 0 << 50 << "E' TROPPO ALTO!" << tra.arg(0).arg(39) << "alto.wav";
        // 5 - 10 would be -5, so 0 again; 5 - 1 = 4.
        QTest::newRow("code 0, 5: from 0") << 0 << 5 << "E' UN POCHINO ALTO!" << tra.arg(0).arg(4) << "altino.wav";
        // The upper bound is not held to 999: 995 + 10 = 1005.
        QTest::newRow("code 999, 995: past 999") << 999 << 995 << "E' UN POCHINO BASSO!" << tra.arg(996).arg(1005)
                                                 << "bassino.wav";
        // 0 + 100 = 100.
        QTest::newRow("code 999, 0") << 999 << 0 << "E' VERAMENTE TROPPO BASSO!"
                                     << "Il numero esatto è superiore a 100" << "bassissimo.wav";
    }
    void eachMissIsToldHowFarOffItWas()
    {
        QFETCH(int, codice);
        QFETCH(int, tentativo);
        QFETCH(QString, esclamazione);
        QFETCH(QString, intervallo);
        QFETCH(QString, suono);
        Cassaforte w(codice);
        frmProva4& p = *w.p;
        w.click(p.cmdEsegui);
        w.prova(tentativo);
        QCOMPARE(p.Label1[0].caption(), esclamazione);
        QCOMPARE(p.Label1[1].caption(), intervallo);
        // The hint's file is set on the player even with speech off.
        QCOMPARE(p.mmcSonoro.fileName(), w.path("sounds1/" + suono));
        QVERIFY2(w.suoni().isEmpty(), "spoken comments are off");
        // The next contestant goes on from the same dials.
        QCOMPARE(p.cmdEsegui.caption(), "Ora tocca a " + kBruno);
        QVERIFY(!p.cmdEsegui.enabled() && p.Frame1.enabled());
        // The dials keep the last attempt, written with three digits.
        QCOMPARE(w.cifre(), QStringLiteral("%1").arg(tentativo, 3, 10, QLatin1Char('0')));
        QCOMPARE(p.lblChiuso.backColor(), frmProva4::kChiusoAcceso);
    }

    void withTheVoiceOnTheExclamationIsSpokenNotWritten()
    {
        Cassaforte w(500);
        frmProva4& p = *w.p;
        w.click(p.cmdEsegui);
        w.prova(600);
        // With speech off, the exclamation for 600 is written.
        QCOMPARE(p.Label1[0].caption(), QStringLiteral("E' TROPPO ALTO!"));
        w.M().strParlato = QStringLiteral("Play");
        w.prova(450);
        // With speech on, the line keeps the earlier exclamation instead of one for 450. The range
        // is still rewritten: 450 + 11 = 461 to 450 + 100 = 550.
        QCOMPARE(p.Label1[0].caption(), QStringLiteral("E' TROPPO ALTO!"));
        QCOMPARE(p.Label1[1].caption(), QStringLiteral("Il numero esatto è compreso tra 461 e 550"));
        QCOMPARE(w.suoni(), QStringList{"basso.wav"});
        // The next attempt cuts the hint still being spoken.
        w.advance(0.5);
        w.prova(499);
        QCOMPARE(w.suoni(), (QStringList{"basso.wav", "bassino.wav"}));
        const auto& ev = w.fakes.audio.events;
        QVERIFY(ev.size() >= 2);
        // An event with an empty file is read as the stop of the playing sound, and it must come
        // less than one second after the first event.
        QVERIFY2(ev[ev.size() - 2].file.isEmpty() && ev[ev.size() - 2].at < 1.0 + ev.front().at,
                 "basso.wav is stopped before it has played to its end");
    }

    // A message line is a blue bar with white text while it says something,
    // and nothing over the safe's door while it is empty: before the first
    // attempt, the exclamation's line while the voice says it, the range's
    // line after the verdict.
    void aMessageLineIsABarOnlyWhileItSaysSomething()
    {
        Cassaforte w(500, 1, true);
        frmProva4& p = *w.p;
        w.click(p.cmdEsegui);
        // Before any attempt both lines are empty, showing under 2% blue.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(comeAppare(p, i).blu < 0.02, qPrintable(QString::number(i)));
        w.prova(450);
        // 450 is a miss and the exclamation is spoken, so its line stays clear while the range
        // line becomes a bar with text.
        QVERIFY(comeAppare(p, 0).blu < 0.02);
        QVERIFY(comeAppare(p, 1).blu > 0.6);
        QVERIFY(comeAppare(p, 1).testo);
        // 500 opens the safe: the exclamation line becomes a bar and the range line is emptied.
        w.prova(500);
        QVERIFY(comeAppare(p, 0).blu > 0.6);
        QVERIFY(comeAppare(p, 0).testo);
        QVERIFY(comeAppare(p, 1).blu < 0.02);
    }

    // The door's picture is drawn round what the window lays over it: under
    // every control of the panel, and three pixels round it, the picture the
    // build made shows the plain steel face, never the frame, a hinge or a
    // bolt, in every edition. A message line counts where it stands, since it
    // turns into a blue bar once it speaks.
    void theControlsStandOnTheDoorsPlainFace_data() { righePerEdizione(); }
    void theControlsStandOnTheDoorsPlainFace()
    {
        QFETCH(QString, cifra);
        // The file name is only for the failure message; the picture comes from figuraDellaBuild.
        const QString file = QStringLiteral("images%1/cassaforte.bmp").arg(cifra);
        const QImage porta = figuraDellaBuild(cifra, QStringLiteral("cassaforte.bmp"));
        QVERIFY2(!porta.isNull(), qPrintable(file));
        // The face is a light, cool grey; the frame and the door's edge are
        // darker, the hinges and bolts outlined in near black, the rivets gold.
        const auto faccia = [](QRgb c) {
            // A pixel is face when its darkest channel is at least 0x80 and its channels differ by
            // at most 0x28. (0xC0, 0xC8, 0xD0) is face; (0xC0, 0xA0, 0x40) is not.
            const int basso = std::min({qRed(c), qGreen(c), qBlue(c)});
            const int alto = std::max({qRed(c), qGreen(c), qBlue(c)});
            return basso >= 0x80 && alto - basso <= 0x28;
        };
        Cassaforte w(500);
        frmProva4& p = *w.p;
        QWidget* finestra = p.surface()->window();
        QWidget* immagine = p.Image1.widget();
        const QRect sfondo(immagine->mapTo(finestra, QPoint(0, 0)), immagine->size());
        // The picture can be shown at another size than its own, so window pixels are scaled by
        // these factors into picture pixels.
        const double kx = double(porta.width()) / sfondo.width(), ky = double(porta.height()) / sfondo.height();
        int controlli = 0;
        QStringList sopra;
        // The direct children of Frame1 are the panel's controls; the picture itself is skipped.
        for (QWidget* c : p.Frame1.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c == immagine)
                continue;
            ++controlli;
            // Each control's rectangle grows by three pixels on every side and is shifted so the
            // picture's top-left is 0,0.
            const QRect r =
                QRect(c->mapTo(finestra, QPoint(0, 0)), c->size()).adjusted(-3, -3, 3, 3).translated(-sfondo.topLeft());
            // Flooring the corner and rounding the size up makes the scaled area cover every
            // picture pixel the control touches.
            const QRect sul(int(std::floor(r.left() * kx)), int(std::floor(r.top() * ky)), int(std::ceil(r.width() * kx)),
                            int(std::ceil(r.height() * ky)));
            QPoint dove(-1, -1);
            // Only the first offending pixel is kept. A pixel outside the picture counts as
            // offending.
            for (int y = sul.top(); y <= sul.bottom() && dove.x() < 0; ++y)
                for (int x = sul.left(); x <= sul.right() && dove.x() < 0; ++x)
                    if (!porta.rect().contains(x, y) || !faccia(porta.pixel(x, y)))
                        dove = QPoint(x, y);
            if (dove.x() >= 0)
                sopra << QStringLiteral("%1 at %2,%3").arg(c->objectName()).arg(dove.x()).arg(dove.y());
        }
        QCOMPARE(controlli, 11);   // two lines, three digits and their dials, "Ok", two lamps
        QVERIFY2(sopra.isEmpty(), qPrintable(file + QStringLiteral(": controls over the door's edges: ") + sopra.join(u", ")));
    }

    // Turns alternate strictly over the ten attempts, each taking one credit
    // from its contestant; the tenth decides.
    void theTenthAttemptWinsOrMakesTheGameVoid_data()
    {
        QTest::addColumn<int>("primo");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("right: the second contestant wins") << 1 << true;
        QTest::newRow("wrong: void") << 2 << false;
    }
    void theTenthAttemptWinsOrMakesTheGameVoid()
    {
        QFETCH(int, primo);
        QFETCH(bool, giusto);
        Cassaforte w(7, primo, true);
        frmProva4& p = *w.p;
        const QString nomi[3] = {{}, kAnna, kBruno};
        const int secondo = 3 - primo;
        w.click(p.cmdEsegui);
        // Attempts 501 to 509 all miss code 7. Odd attempts are primo's and even ones secondo's.
        // After attempt n, its player has 5 - (n + 1) / 2 credits and the other 5 - n / 2; at n =
        // 3, primo has 3 and secondo 4.
        for (int n = 1; n <= 9; ++n) {
            w.prova(500 + n);
            const int chi = n % 2 ? primo : secondo;
            const int altro = 3 - chi;
            QCOMPARE(p.lblPunti[chi - 1].caption(), QString::number(5 - (n + 1) / 2));
            QCOMPARE(p.lblPunti[altro - 1].caption(), QString::number(5 - n / 2));
            QCOMPARE(p.cmdEsegui.caption(), "Ora tocca a " + nomi[altro]);
        }
        // The void verdict draws one of three sounds. This queued 2 picks nullo2.wav, so it must
        // be queued before the tenth attempt.
        w.fakes.random.pushDraw(2, 3);   // which "nullo"
        w.fakes.audio.clear();
        // The tenth attempt is secondo's, so a right code gives secondo the win.
        w.prova(giusto ? 7 : 8);
        QCOMPARE(w.crediti(), (QStringList{"0", "0"}));
        QVERIFY(!p.Frame1.enabled());
        QVERIFY(p.cmdEsegui.enabled());
        // In both outcomes the open lamp lights and the closed one goes off.
        QCOMPARE(p.lblAperto.backColor(), frmProva4::kApertoAcceso);
        QCOMPARE(p.lblChiuso.backColor(), frmProva4::kChiusoSpento);
        QCOMPARE(p.Label1[1].caption(), QString());
        if (giusto) {
            QCOMPARE(p.Label1[0].caption(), QStringLiteral("Numero ESATTO!"));
            QCOMPARE(p.cmdEsegui.caption(), "Vince " + nomi[secondo]);
            QCOMPARE(int(w.M().bytConcorrente), secondo);
            QCOMPARE(int(w.M().bytGiri[secondo]), 1);
            QCOMPARE(w.cifre(), QStringLiteral("007"));
            // Only a win starts the timer for the winner's voice.
            QVERIFY(p.Timer1.enabled());
        } else {
            QCOMPARE(p.Label1[0].caption(), QStringLiteral("Il numero era: 7"));
            QCOMPARE(w.cifre(), QStringLiteral("007"));
            QCOMPARE(p.cmdEsegui.caption(), QStringLiteral("Gioco nullo!"));
            QCOMPARE(int(w.M().bytConcorrente), 0);
            QVERIFY(!p.Timer1.enabled());
        }
        // bytGiri is indexed by contestant; only secondo's is set, and only on a win.
        QCOMPARE((QList<int>{w.M().bytGiri[1], w.M().bytGiri[2]}), (QList<int>{0, giusto ? 1 : 0}));
        const QStringList verdetto{giusto ? "vince.wav" : "nullo2.wav"};
        QCOMPARE(w.suoni(), verdetto);

        // The panel is shut: no press on "Ok", not even one reaching its
        // handler, changes the verdict.
        const QString didascalia = p.cmdEsegui.caption();
        w.click(p.cmdConferma);
        // The direct call reaches the handler past the disabled panel.
        w.run([&] { p.cmdConferma_Click(); });
        QCOMPARE(p.cmdEsegui.caption(), didascalia);
        QCOMPARE(p.Label1[0].caption(), giusto ? QStringLiteral("Numero ESATTO!") : QStringLiteral("Il numero era: 7"));
        QCOMPARE(w.crediti(), (QStringList{"0", "0"}));
        QCOMPARE(int(w.M().bytConcorrente), giusto ? secondo : 0);
        QCOMPARE(w.suoni(), verdetto);

        // Handed back before the winner's voice: it never sounds.
        w.advance(2.0);
        // Two seconds in, the voice has not sounded. The press hands back, and the five seconds
        // after it bring no voice.
        w.click(p.cmdEsegui);
        QVERIFY(!w.ctx->screens.find<frmProva4>());
        QVERIFY(w.R->enabled());
        w.advance(5);
        QCOMPARE(w.suoni(), verdetto);
        if (giusto) {
            QVERIFY((secondo == 1 ? w.R->cmdGira1 : w.R->cmdGira2).enabled());
        } else {
            // A void game shows and enables cmdFine and enables neither spin.
            QVERIFY(w.R->cmdFine.visible() && w.R->cmdFine.enabled());
            QVERIFY(!w.R->cmdGira1.enabled() && !w.R->cmdGira2.enabled());
        }
    }

    void abandoning_data()
    {
        // With aperta, ANNA's first attempt of 42 opens the safe. Otherwise 40 misses and BRUNO is
        // to play.
        QTest::addColumn<bool>("aperta");
        QTest::addColumn<int>("risposta");
        QTest::newRow("during the attempts, No") << false << mb::No;
        QTest::newRow("during the attempts, Yes") << false << mb::Yes;
        QTest::newRow("before the winner's voice, No") << true << mb::No;
        QTest::newRow("before the winner's voice, Yes") << true << mb::Yes;
    }
    void abandoning()
    {
        QFETCH(bool, aperta);
        QFETCH(int, risposta);
        Cassaforte w(42, 1, true);
        frmProva4& p = *w.p;
        w.click(p.cmdEsegui);
        w.prova(aperta ? 42 : 40);
        // Cleared so only sounds after the close are counted.
        w.fakes.audio.clear();
        w.fakes.messages.setNextAnswer(risposta);
        p.window()->close();
        // settle lets the close and its question be handled before checking.
        w.settle();
        QCOMPARE(w.fakes.messages.asked.size(), 1);
        // Five seconds pass the time the winner's voice is due.
        w.advance(5);
        if (risposta == mb::Yes) {
            QVERIFY(!w.ctx->screens.find<frmProva4>());
            QVERIFY(!w.ctx->screens.find<frmRuota>());
            QVERIFY(w.ctx->screens.find<frmMenu>()->visible());
            QVERIFY(w.suoni().isEmpty());
            return;
        }
        // On No the challenge stays open and the wheel stays disabled.
        QVERIFY(p.visible());
        QVERIFY(!w.R->enabled());
        if (aperta) {
            // The voice still comes, and the button still hands back.
            QCOMPARE(w.suoni(), QStringList{"ANNA.wav"});
            QCOMPARE(p.cmdEsegui.caption(), "Vince " + kAnna);
            w.click(p.cmdEsegui);
            QVERIFY(w.R->enabled() && w.R->cmdGira1.enabled());
        } else {
            // BRUNO's turn goes on.
            w.prova(42);
            QCOMPARE(p.cmdEsegui.caption(), "Vince " + kBruno);
        }
    }

    void playedFromTheBoardsCatalogue()
    {
        BoardWorld w;
        w.M().strParlato = "Play";
        for (const char* f : kSuoni)
            w.touch(QStringLiteral("sounds1/") + QLatin1String(f), onda(1.0));
        frmRuota& R = w.apri();
        // The draws are read in this order: the wheel's pick of the challenge, then the starter,
        // then the code draw, where 44 gives code 43.
        w.fakes.random.pushDraw(4, 20);      // LA CASSAFORTE
        w.fakes.random.pushDraw(2, 2);       // BRUNO first
        w.fakes.random.pushDraw(44, 1000);   // the code 43
        w.passo();
        auto* p = w.ctx->screens.find<frmProva4>();
        QVERIFY(p && p->visible());
        QVERIFY(!R.enabled());
        QCOMPARE(p->lblTitolo.caption(), QStringLiteral("LA CASSAFORTE"));
        QCOMPARE(p->cmdEsegui.caption(), "Inizia " + kBruno);
        w.click(p->cmdEsegui);
        // BRUNO sets only the tens, leaving 050. 50 - 43 = 7 is a small high miss, so the range is
        // 40 to 49 and altino.wav plays.
        p->scbNumero[1].setValue(5);
        w.click(p->cmdConferma);
        QCOMPARE(p->Label1[1].caption(), QStringLiteral("Il numero esatto è compreso tra 40 e 49"));
        // ANNA keeps the hundreds at 0 and dials 043, the code, and wins.
        p->scbNumero[1].setValue(4);
        p->scbNumero[2].setValue(3);
        w.click(p->cmdConferma);
        QCOMPARE(p->cmdEsegui.caption(), "Vince " + kAnna);
        QCOMPARE(w.fakes.audio.played(QStringLiteral("frmProva4.mmcSonoro")), (QStringList{"altino.wav", "vince.wav"}));
        w.keyClick(*p, Qt::Key_Return, "\r");   // Enter presses the button
        QVERIFY(!w.ctx->screens.find<frmProva4>());
        QVERIFY(R.enabled());
        // Only the winner's spin, ANNA's, is enabled, and it is lit yellow.
        QVERIFY(R.cmdGira1.enabled() && !R.cmdGira2.enabled());
        QCOMPARE(R.cmdGira1.backColor(), frmRuota::kGiallo);
    }
};

ZOLMERA_TEST_MAIN(TestCassaforte)
#include "tst_frmProva4.moc"
