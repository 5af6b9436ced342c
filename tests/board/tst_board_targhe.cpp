// The contestants' names on their desks' plates: each stands in the middle
// of the plate the backdrop draws for it, and the widest name an eleven
// letter field holds stays on its plate, a little smaller.
#include "testkit/board.h"
#include "testkit/ispezione.h"

#include <QImage>
#include <QLabel>
#include <QtMath>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

const QString kLargo = QStringLiteral("WWWWWWWWWWW");

bool simile(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40
           && std::abs(qBlue(a) - qBlue(b)) <= 40;
}

}  // namespace

class TestBoardTarghe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenWarnings(); }

    void theNamesStandInTheMiddleOfTheirPlates_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("nome1");
        QTest::addColumn<QString>("nome2");
        const QString chiavi[4] = {"ZOLMER90", "SERO92", "ZOLMER91", "ZOLMER93"};
        for (int d = 1; d <= 4; ++d)
            for (const char* picture : {"schermata1.bmp", "schermata2.bmp"}) {
                const QString file = QStringLiteral("images%1/%2").arg(d).arg(picture);
                QTest::addRow("%s %s, wide name first", qPrintable(chiavi[d - 1]), picture)
                    << chiavi[d - 1] << QString::number(d) << file << kLargo << QStringLiteral("UGO");
                QTest::addRow("%s %s, wide name second", qPrintable(chiavi[d - 1]), picture)
                    << chiavi[d - 1] << QString::number(d) << file << QStringLiteral("ANNA") << kLargo;
            }
    }
    // On the backdrop's pixels, along the middle of the letters: the plate's
    // colour reaches as far to the left of the name as to its right, and
    // round the widest name still, a few pixels of it on either side.
    void theNamesStandInTheMiddleOfTheirPlates()
    {
        QFETCH(QString, key);
        QFETCH(QString, digit);
        QFETCH(QString, picture);
        QFETCH(QString, nome1);
        QFETCH(QString, nome2);
        const QImage fondo = QImage(QStringLiteral(ZOLMERA_PROGRAM_DIR "/") + picture).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!fondo.isNull(), qPrintable(picture));
        BoardWorld w;
        w.M().strModGioco = key;
        w.M().strNumModGioco = digit;
        // As the new-game screen stores them: eleven characters, blank-padded.
        w.M().strNomeConcorrente[1] = nome1.leftJustified(11);
        w.M().strNomeConcorrente[2] = nome2.leftJustified(11);
        frmRuota& R = w.apri();
        QWidget* superficie = R.surface();
        const QRectF sfondo = R.Image1.widget()->geometry();
        const double kx = fondo.width() / sfondo.width(), ky = fondo.height() / sfondo.height();
        for (Label* l : {&R.lblConc1, &R.lblConc2}) {
            QWidget* v = l->widget();
            const QRect ink = inchiostro(v);
            QVERIFY2(!ink.isEmpty(), qPrintable(l->name()));
            const QPointF in = v->mapTo(superficie, ink.topLeft()) - sfondo.topLeft();
            const QRect sul(qFloor(in.x() * kx), qFloor(in.y() * ky), qCeil(ink.width() * kx), qCeil(ink.height() * ky));
            const QString dove = QStringLiteral("%1 \"%2\" inked at x %3..%4")
                                     .arg(l->name(), l->caption())
                                     .arg(sul.left())
                                     .arg(sul.right());
            // The plate under the letters' middle, followed out to its edges.
            const int y = sul.center().y();
            const QRgb piastra = fondo.pixel(sul.center().x(), y);
            int sinistra = sul.center().x(), destra = sinistra;
            while (sinistra > 0 && simile(fondo.pixel(sinistra - 1, y), piastra))
                --sinistra;
            while (destra + 1 < fondo.width() && simile(fondo.pixel(destra + 1, y), piastra))
                ++destra;
            const int aSinistra = sul.left() - sinistra, aDestra = destra - sul.right();
            const QString misure = QStringLiteral(" on the plate at x %1..%2: %3 px left of it, %4 right")
                                       .arg(sinistra)
                                       .arg(destra)
                                       .arg(aSinistra)
                                       .arg(aDestra);
            QVERIFY2(aSinistra >= 2 && aDestra >= 2, qPrintable(dove + misure));
            QVERIFY2(std::abs(aSinistra - aDestra) <= 3, qPrintable(dove + misure));
        }
    }

    // A short name keeps the size of the edition's look; only a long one is
    // made smaller, and the label's FontSize stays.
    void onlyALongNameIsMadeSmaller()
    {
        BoardWorld w;
        w.M().strNomeConcorrente[1] = kLargo;
        w.M().strNomeConcorrente[2] = QStringLiteral("UGO").leftJustified(11);
        frmRuota& R = w.apri();
        QCOMPARE(R.lblConc1.fontSize(), 9.0);
        QCOMPARE(R.lblConc2.fontSize(), 9.0);
        const double lungo = R.lblConc1.widget()->font().pointSizeF();
        const double corto = R.lblConc2.widget()->font().pointSizeF();
        QVERIFY2(lungo < corto, qPrintable(QStringLiteral("%1 and %2 pt").arg(lungo).arg(corto)));
        QCOMPARE(corto, 9.0 * R.pixelsPerTwip() * kTwipsPerPixel);
        QCOMPARE(R.lblConc1.caption(), kLargo);
        QCOMPARE(R.lblConc2.caption(), QStringLiteral("UGO        "));
    }
};

ZOLMERA_TEST_MAIN(TestBoardTarghe)
#include "tst_board_targhe.moc"
