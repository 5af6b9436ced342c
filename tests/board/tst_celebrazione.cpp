// The celebration of a completed menu: the audience, the jackpot in large
// type, the blinking of the celebrated contestant, and the board it leaves.
#include "platform/application.h"
#include "shell/frmComandiGioco.h"
#include "testkit/board.h"
#include "testkit/ispezione.h"

#include <QApplication>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

struct Tavolo : BoardWorld {
    explicit Tavolo(const QString& edizione = "ZOLMER90", bool natale = false)
    {
        M().strModGioco = edizione;
        M().intNatale = natale;
        R = &apri();
        M().lngMontepremi = 2750;   // as if the jackpot file held it
        R->cmdFine.setCaption("Inizia prova  3");
    }
    // Contestant w wins these cells, each spin thrown and ended.
    void vince(int w, const QList<int>& celle)
    {
        for (int c : celle) {
            giroInCorso(w, 0);
            esito(w, c);
        }
    }
    // Element 0 of each row of contestant w, and his station, as "xxxxx x".
    QString lampeggio(int w) const
    {
        QString s;
        for (ControlArray<Image>* riga : R->righePortate(w))
            s += (*riga)[0].visible() ? u'x' : u'.';
        return s + u' ' + ((w == 1 ? R->imgPostaz1 : R->imgPostaz2).visible() ? u'x' : u'.');
    }
    QString ultimaPlatea() const
    {
        for (qsizetype i = fakes.pictures.requested.size() - 1; i >= 0; --i)
            if (fakes.pictures.requested[i].contains("platea"))
                return fakes.pictures.requested[i].section('/', -1);
        return {};
    }
    frmRuota* R = nullptr;
};

const QList<int> kMenu = {4, 8, 12, 16, 20};

}  // namespace

class TestCelebrazione : public QObject {
    Q_OBJECT
private slots:
    void aCompletedMenuIsCelebratedForThirteenSeconds()
    {
        Tavolo t;
        frmRuota& R = *t.R;
        t.vince(2, {28});
        t.vince(1, kMenu);
        QVERIFY(R.tmrAnimazione.enabled());
        QVERIFY(!R.cmdFine.visible() && !R.Tobrano.visible());

        for (int k = 1; k <= 4; ++k) {
            t.advance(0.25);
            const bool acceso = k % 2 == 1;
            QCOMPARE(R.celebrazione.varPassoAnimazione, k);
            QVERIFY(R.Frame5.visible());
            QCOMPARE(t.lampeggio(1), acceso ? "xxxxx x" : "..... .");
            QCOMPARE(t.lampeggio(2), QStringLiteral("..x.. ."));
            QCOMPARE(t.ultimaPlatea(), acceso ? "platea2.jpg" : "platea1.jpg");
            QCOMPARE(R.lblMontepremi.caption(), QStringLiteral("2.750"));
            QVERIFY(!R.cmdFine.visible() && !R.Tobrano.visible());
        }

        t.advance(12.75 - 1 - 0.01);
        QVERIFY(R.tmrAnimazione.enabled());
        t.advance(0.01);
        QVERIFY(!R.tmrAnimazione.enabled());
        QVERIFY(!R.Frame5.visible());
        QCOMPARE(t.lampeggio(1), QStringLiteral("xxxxx ."));
        QVERIFY(!R.imgPostaz2.visible() && !R.imgPPrenota.visible());
        QVERIFY(R.cmdFine.visible() && R.cmdFine.enabled() && R.Tobrano.visible());
        QCOMPARE(R.cmdFine.caption(), QStringLiteral("Inizia prova  3"));
        QVERIFY(!R.Salva.enabled());
        t.advance(1);
        QCOMPARE(R.celebrazione.varPassoAnimazione, 51);
    }

    void theJackpotTypeOfEachLook_data()
    {
        QTest::addColumn<QString>("edizione");
        QTest::addColumn<QString>("font");
        QTest::addColumn<quint32>("colore");
        QTest::addColumn<bool>("grassetto");
        QTest::newRow("ZOLMER90") << "ZOLMER90" << "DomCasual BT" << quint32(0xFF8080) << false;
        QTest::newRow("ZOLMER93") << "ZOLMER93" << "Cheers ttnorm" << quint32(0xFF) << true;
    }
    void theJackpotTypeOfEachLook()
    {
        QFETCH(QString, edizione);
        QFETCH(QString, font);
        QFETCH(quint32, colore);
        QFETCH(bool, grassetto);
        Tavolo t(edizione);
        t.vince(1, kMenu);
        t.advance(0.25);
        QCOMPARE(t.R->lblMontepremi.fontName(), font);
        QCOMPARE(t.R->lblMontepremi.foreColor(), colore);
        QCOMPARE(t.R->lblMontepremi.fontSize(), 20.0);
        QCOMPARE(t.R->lblMontepremi.fontBold(), grassetto);
    }

    // The jackpot is written on the plain barrier under the crowd of each
    // audience picture, in each look's type, and reads there: every pixel of
    // the picture round the amount, three pixels out, keeps 4.5:1 against it.
    void theJackpotReadsOnTheAudiencesBarrier_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("platea");
        const QString chiavi[4] = {"ZOLMER90", "ZOLMER91", "SERO92", "ZOLMER93"};
        for (int d = 1; d <= 4; ++d)
            for (const char* platea : {"platea1.jpg", "platea2.jpg", "Nplatea1.jpg", "Nplatea2.jpg"})
                QTest::addRow("%s %s", qPrintable(chiavi[d - 1]), platea)
                    << chiavi[d - 1] << QStringLiteral("images%1/%2").arg(d).arg(QLatin1String(platea));
    }
    void theJackpotReadsOnTheAudiencesBarrier()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, platea);
        const QImage quadro =
            QImage(QStringLiteral(ZOLMERA_PROGRAM_DIR "/") + platea).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!quadro.isNull(), qPrintable(platea));
        Tavolo t(chiave);
        frmRuota& R = *t.R;
        t.M().lngMontepremi = 8888888;   // the widest amount a jackpot reaches
        t.vince(1, kMenu);
        t.advance(0.25);
        QVERIFY(R.Frame5.visible());
        QWidget* v = R.lblMontepremi.widget();
        const QRect inchiostro = testing::inchiostro(v);
        QVERIFY(!inchiostro.isEmpty());
        // The picture fills the frame; the amount's place on its pixels.
        const QRectF cornice = R.Image3.widget()->geometry();
        const double kx = quadro.width() / cornice.width(), ky = quadro.height() / cornice.height();
        const QPoint in = v->mapTo(R.Frame5.widget(), inchiostro.topLeft());
        const QRect sul = QRect(qFloor(in.x() * kx), qFloor(in.y() * ky), qCeil(inchiostro.width() * kx),
                                qCeil(inchiostro.height() * ky))
                              .adjusted(-3, -3, 3, 3);
        QVERIFY2(quadro.rect().contains(sul), qPrintable(QStringLiteral("the amount at %1,%2 %3x%4 leaves the picture")
                                                             .arg(sul.x()).arg(sul.y()).arg(sul.width()).arg(sul.height())));
        const QColor colore = vbColor(R.lblMontepremi.foreColor());
        for (int y = sul.top(); y <= sul.bottom(); ++y)
            for (int x = sul.left(); x <= sul.right(); ++x) {
                const double c = Application::contrast(colore, QColor(quadro.pixel(x, y)));
                QVERIFY2(c >= kContrastoLeggibile,
                         qPrintable(QStringLiteral("the amount inked over %1,%2 to %3,%4: %5 at %6,%7 gives %8:1")
                                        .arg(sul.left()).arg(sul.top()).arg(sul.right()).arg(sul.bottom())
                                        .arg(QColor(quadro.pixel(x, y)).name()).arg(x).arg(y).arg(c, 0, 'f', 2)));
            }
    }

    // The crowd hides the wheel and its whole cabinet: the wheel's box lies
    // inside the crowd's picture, and on every backdrop the celebration may
    // stand over, from under the crowd down to the desks, beside the left
    // tray's crown (which juts out of the tray a few pixels) and under the
    // cabinet's stand, only the floor shows: each row there is like the
    // floor's row just above the desks, never the cabinet's frame or stand.
    void theCrowdHidesTheWheelsCabinet_data()
    {
        QTest::addColumn<QString>("fondo");
        for (int d = 1; d <= 4; ++d)
            for (const char* fondo : {"schermata1.bmp", "Nschermata1.bmp", "schermata2.bmp", "Nschermata2.bmp"})
                QTest::addRow("images%d/%s", d, fondo) << QStringLiteral("images%1/%2").arg(d).arg(QLatin1String(fondo));
    }
    void theCrowdHidesTheWheelsCabinet()
    {
        QFETCH(QString, fondo);
        const QImage studio = QImage(QStringLiteral(ZOLMERA_PROGRAM_DIR "/") + fondo).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!studio.isNull(), qPrintable(fondo));
        Tavolo t;
        frmRuota& R = *t.R;
        t.vince(1, kMenu);
        t.advance(0.25);
        QVERIFY(R.Frame5.visible());
        // In the board's twips, as the layout lays them.
        const QRect platea(R.Frame5.left() + R.Image3.left(), R.Frame5.top() + R.Image3.top(), R.Image3.width(),
                           R.Image3.height());
        const QRect ruota(R.imgRuota2.left(), R.imgRuota2.top(), R.imgRuota2.width(), R.imgRuota2.height());
        QVERIFY2(platea.contains(ruota), qPrintable(QStringLiteral("the crowd ends at %1, the wheel's box at %2")
                                                        .arg(platea.top() + platea.height())
                                                        .arg(ruota.top() + ruota.height())));
        // On the backdrop's pixels.
        const double kx = studio.width() / double(R.Image1.width()), ky = studio.height() / double(R.Image1.height());
        const auto x = [&](int twips) { return (twips - R.Image1.left()) * kx; };
        const auto y = [&](int twips) { return (twips - R.Image1.top()) * ky; };
        const Image& vassoio = R.primo1[4];
        const int sinistra = qCeil(x(vassoio.left() + vassoio.width())) + 10;
        const int destra = qFloor(x(ruota.center().x())) + 50;
        const int sotto = qCeil(y(platea.top() + platea.height()));
        const int pavimento = qFloor(y(R.imgPostaz1.top())) - 1;
        QVERIFY(sinistra < destra && pavimento < qFloor(y(vassoio.top())));
        QStringList mobile;
        for (int r = sotto; r < pavimento; ++r)
            for (int c = sinistra; c <= destra; ++c) {
                const QRgb qui = studio.pixel(c, r), suolo = studio.pixel(c, pavimento);
                const int scarto = std::abs(qRed(qui) - qRed(suolo)) + std::abs(qGreen(qui) - qGreen(suolo))
                    + std::abs(qBlue(qui) - qBlue(suolo));
                if (scarto > 24 && mobile.size() < 4)
                    mobile << QStringLiteral("%1 at %2,%3 over the floor's %4")
                                  .arg(QColor(qui).name()).arg(c).arg(r).arg(QColor(suolo).name());
            }
        QVERIFY2(mobile.isEmpty(), qPrintable(fondo + QStringLiteral(": under the crowd, ending at row %1: ").arg(sotto)
                                               + mobile.join(u", ")));
    }

    void anUnknownLookKeepsTheLabelAndChristmasDressesTheAudience()
    {
        Tavolo t("PROVA", true);
        const QString font = t.R->lblMontepremi.fontName();
        t.run([&] {
            t.M().bytConcorrente = 1;
            t.M().bytMenuCompleto = 1;
            t.R->celebrazione.avvia(1);
        });
        t.advance(0.25);
        QCOMPARE(t.ultimaPlatea(), QStringLiteral("Nplatea2.jpg"));
        t.advance(0.25);
        QCOMPARE(t.ultimaPlatea(), QStringLiteral("Nplatea1.jpg"));
        QCOMPARE(t.R->lblMontepremi.fontName(), font);
        QCOMPARE(t.R->lblMontepremi.caption(), QStringLiteral("2.750"));
    }

    // Both menus completed early: the match jumps to its end.
    void bothMenusLeadToSavingTheResults()
    {
        Tavolo t;
        frmRuota& R = *t.R;
        R.turni.intTurno = 3;
        t.vince(1, kMenu);
        t.vince(2, kMenu);
        QCOMPARE(R.turni.intTurno, 8);
        QVERIFY(!R.cmdFine.visible());
        t.advance(51 * 0.25);
        QCOMPARE(R.cmdFine.caption(), QStringLiteral("Salva risultati"));
        QVERIFY(R.Salva.enabled());
        QVERIFY(R.cmdFine.visible() && R.cmdFine.enabled());
    }

    void aSideScreenClosedRestartsTheCount()
    {
        Tavolo t;
        frmRuota& R = *t.R;
        t.vince(1, kMenu);
        t.advance(30 * 0.25);
        t.run([&] { R.Comandi_Click(); });
        t.click(t.ctx->screens.get<frmComandiGioco>().cmdRitorna);
        QCOMPARE(R.celebrazione.varPassoAnimazione, 0);
        t.advance(51 * 0.25 - 0.01);
        QVERIFY(R.tmrAnimazione.enabled());
        t.advance(0.01);
        QVERIFY(!R.tmrAnimazione.enabled());
    }

    // The other contestant spins while contestant 1 is celebrated: the
    // blinking stays on contestant 1, and the step button waits for the
    // other's spin to end.
    void theOtherContestantSpinsDuringTheCelebration()
    {
        Tavolo t;
        frmRuota& R = *t.R;
        t.vince(2, {28});
        t.vince(1, kMenu);
        t.concedi(2);
        t.preparaLancio(16, 20);
        t.keyPress(R, Qt::Key_M, "m");
        t.advance(0.3);
        t.keyRelease(R, Qt::Key_M, "m");
        QCOMPARE(int(t.M().bytConcorrente), 2);
        QVERIFY(R.tmrTempo.enabled());

        t.finoA([&] { return R.celebrazione.varPassoAnimazione % 2 == 1; }, 1);
        QCOMPARE(t.lampeggio(1), QStringLiteral("xxxxx x"));
        QCOMPARE(t.lampeggio(2), QStringLiteral("..x.. ."));
        t.advance(0.25);
        QCOMPARE(t.lampeggio(1), QStringLiteral("..... ."));
        QCOMPARE(t.lampeggio(2), QStringLiteral("..x.. ."));

        QVERIFY(t.finoA([&] { return !R.tmrAnimazione.enabled(); }, 13));
        QVERIFY2(R.ruota.inMoto(), "the other contestant's wheel still turns");
        QVERIFY(!R.cmdFine.visible());
        QVERIFY(t.finoAFermo());
        QCOMPARE(R.esito.varDolce[2], 1);
        QVERIFY(R.cmdFine.visible() && R.cmdFine.enabled());
    }

    // What the other contestant does ends while contestant 1 is celebrated,
    // leaving nobody a spin: the step button stays hidden (a press on it would
    // start the next challenge under the celebration) until the celebration
    // ends, and then it comes back with the focus.
    void theStepButtonWaitsForTheCelebration_data()
    {
        QTest::addColumn<bool>("jolly");
        QTest::newRow("the other's spin") << false;
        QTest::newRow("the other's jolly choice") << true;
    }
    void theStepButtonWaitsForTheCelebration()
    {
        QFETCH(bool, jolly);
        Tavolo t;
        frmRuota& R = *t.R;
        t.sostituisciProve(R);
        t.vince(2, {28});
        t.vince(1, kMenu);
        t.advance(1);
        t.giroInCorso(2, 0);
        t.esito(2, jolly ? 0 : 24);
        if (jolly) {
            QVERIFY(R.Frame1.visible());
            t.click(R.imgJsecondo);
        }
        QVERIFY(!R.cmdFine.visible());
        t.keyClick(R, Qt::Key_Return);
        QVERIFY(t.lanci.isEmpty());
        QVERIFY(t.finoA([&] { return !R.tmrAnimazione.enabled(); }, 13));
        QVERIFY(R.cmdFine.visible() && R.cmdFine.enabled());
        QCOMPARE(QApplication::focusWidget(), R.cmdFine.widget());
    }

    // A challenge or a booking question runs across the celebration's end:
    // the step button never shows while either is under way, and comes back
    // only when the last of them has ended and nobody holds a spin.
    void theCelebrationsEndLeavesAChallengeOrAQuestionAlone_data()
    {
        QTest::addColumn<bool>("corta");
        QTest::newRow("a full challenge, then its winner's spin") << false;
        QTest::newRow("a booking question nobody books") << true;
    }
    void theCelebrationsEndLeavesAChallengeOrAQuestionAlone()
    {
        QFETCH(bool, corta);
        Tavolo t;
        frmRuota& R = *t.R;
        t.sostituisciProve(R);
        t.vince(1, kMenu);
        t.advance(8);
        t.run([&] { corta ? R.lancio.LanciaProvina() : R.lancio.LanciaProva(); });
        QVERIFY(t.prova());
        QStringList sottoAttivita;
        t.loop().startRepeating(20, [&] {
            const frmRuota::Attivita a = R.attivita();
            if (R.cmdFine.visible() && a.inCorso())
                sottoAttivita << QStringLiteral("%1 s").arg(t.loop().now());
        });
        if (corta) {
            // Its ten seconds, then the void end, all inside the handler.
            t.run([&] { t.prova()->armaDomanda(QStringLiteral("Quanti?")); });
            QVERIFY(t.finoA([&] { return !R.tmrAnimazione.enabled(); }, 15));
            QVERIFY(R.cmdFine.visible());
        } else {
            t.advance(6);
            QVERIFY(!R.tmrAnimazione.enabled());
            QVERIFY(!R.cmdFine.visible());
            t.run([&] { t.prova()->vince(2); });
            QVERIFY(R.cmdGira2.enabled());
            t.advance(1);
            QVERIFY(!R.cmdFine.visible());
        }
        QVERIFY2(sottoAttivita.isEmpty(), qPrintable(sottoAttivita.join(u' ')));
    }
};

ZOLMERA_TEST_MAIN(TestCelebrazione)
#include "tst_celebrazione.moc"
