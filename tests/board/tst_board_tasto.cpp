// The board's step button as a player reads it: every caption the match
// writes on it, rendered in the button's own font and size, shows whole and
// in the middle of the button.
#include "testkit/board.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

// Every caption of the step button: the first written at the
// board's load, the next ones by the presses.
const QStringList kDidascalie = {
    "Inizia prova 1",      "Inizia prova  2",       "Inizia prova  3", "Inizia prova  4",
    "Inizia prova  5",     "Inizia prova  6",       "Inizia seconda fase",
    "Continua seconda fase", "Salva risultati",     "Fine partita",
};

// The ink of a rendered button: the pixels inside its border that stand
// out from its face.
QRect inchiostro(const QImage& img, const QRect& dentro)
{
    const QRgb faccia = img.pixel(dentro.left(), dentro.center().y());
    QRect r;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(faccia)) + std::abs(qGreen(p) - qGreen(faccia))
                          + std::abs(qBlue(p) - qBlue(faccia));
            if (d > 40)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// What is wrong with the caption as the button shows it now; empty when
// it reads whole, clear of the edges and centred.
QString difetto(CommandButton& b)
{
    auto* w = static_cast<QPushButton*>(b.widget());
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the border, which is two pixels at most (with the focus).
    const QRect dentro = QRect(QPoint(0, 0), img.size()).adjusted(3, 3, -3, -3);
    const QRect ink = inchiostro(img, dentro);
    const QString testo = b.caption().trimmed();
    // The caption's own ink, as the font draws it whole.
    const QRect intero = QFontMetrics(w->font()).tightBoundingRect(testo);
    if (ink.isEmpty())
        return QStringLiteral("\"%1\" shows nothing").arg(b.caption());
    if (ink.width() < intero.width() - 1)
        return QStringLiteral("\"%1\" shows %2 px of its %3 px").arg(b.caption()).arg(ink.width()).arg(intero.width());
    if (ink.left() <= dentro.left() || ink.right() >= dentro.right())
        return QStringLiteral("\"%1\" runs into the button's edge (ink %2..%3 of 0..%4)")
            .arg(b.caption())
            .arg(ink.left())
            .arg(ink.right())
            .arg(img.width() - 1);
    // Drawn in the middle of the button, as its blanks do not show.
    const double scarto = (ink.left() + ink.right()) / 2.0 - (img.width() - 1) / 2.0;
    if (std::abs(scarto) > 2)
        return QStringLiteral("\"%1\" stands %2 px off the button's middle").arg(b.caption()).arg(scarto);
    return {};
}

// The board at the size it is designed for, a pixel for every 15 twips, so
// its fonts are at their own size: the window grows by its menu bar.
frmRuota& aGrandezzaPiena(BoardWorld& w)
{
    frmRuota& R = w.apri();
    QWidget* finestra = R.window();
    const int menu = R.menuBar()->height();
    finestra->resize(int(std::ceil(frmRuota::kLarghezza / kTwipsPerPixel)),
                     int(std::ceil(frmRuota::kAltezza / kTwipsPerPixel)) + menu);
    w.settle();
    return R;
}

}  // namespace

class TestBoardTasto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenWarnings(); }

    // The button's font is the board's design: Comic Sans MS bold 11 (here
    // Comic Neue, what the game puts in its place), at full size.
    void theStepButtonIsInItsRealFont()
    {
        BoardWorld w;
        frmRuota& R = aGrandezzaPiena(w);
        QCOMPARE(R.cmdFine.fontName(), QStringLiteral("Comic Sans MS"));
        QVERIFY(R.cmdFine.fontBold());
        QCOMPARE(R.cmdFine.fontSize(), 11.0);
        const QFont f = R.cmdFine.widget()->font();
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Comic Neue"));
        QVERIFY(QFontInfo(f).bold());
        QVERIFY2(std::abs(f.pointSizeF() - 11.0) < 0.05, qPrintable(QString::number(f.pointSizeF())));
    }

    // Each caption rendered on the button: the whole of its ink, clear of the
    // edges, in the middle.
    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<QString>("didascalia");
        for (const QString& d : kDidascalie)
            QTest::newRow(qPrintable(d)) << d;
    }
    void everyCaptionShowsWhole()
    {
        QFETCH(QString, didascalia);
        BoardWorld w;
        frmRuota& R = aGrandezzaPiena(w);
        w.run([&] { R.cmdFine.setCaption(didascalia); });
        const QString d = difetto(R.cmdFine);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // A whole match writes exactly those captions, each rendered whole when
    // the button comes back with it.
    void aMatchShowsEachCaptionWhole()
    {
        BoardWorld w;
        frmRuota& R = aGrandezzaPiena(w);
        w.sostituisciProve(R);
        QStringList viste;
        QStringList difetti;
        auto guarda = [&] {
            if (!R.cmdFine.visible() || viste.contains(R.cmdFine.caption()))
                return;
            viste << R.cmdFine.caption();
            const QString d = difetto(R.cmdFine);
            if (!d.isEmpty())
                difetti << d;
        };
        guarda();
        for (int passo = 0; passo < 12 && w.ctx->screens.find<frmRuota>(); ++passo) {
            if (R.Frame4.visible()) {
                w.secondaFaseSenzaRisposte();
            } else {
                if (R.cmdFine.caption() == QLatin1String("Fine partita"))
                    break;
                w.passo();
                if (ProvaDiProva* p = w.prova())
                    w.run([&] { p->nulla(); });
            }
            guarda();
        }
        QCOMPARE(viste, kDidascalie);
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
    }
};

ZOLMERA_TEST_MAIN(TestBoardTasto)
#include "tst_board_tasto.moc"
