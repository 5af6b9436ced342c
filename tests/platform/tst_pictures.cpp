// Pictures from files and the picture clip's cells.
#include "platform/pictures.h"
#include "testkit/world.h"

#include <QImage>
#include <QPainter>

using namespace zolmera;
using namespace zolmera::testing;

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void filesAreDecodedByTheirContent_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("bmp") << QByteArray("BMP") << "a.bmp";
        QTest::newRow("jpeg") << QByteArray("JPG") << "b.jpg";
        QTest::newRow("jpeg named .bmp") << QByteArray("JPG") << "c.bmp";
    }
    void filesAreDecodedByTheirContent()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        TestWorld w;
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(w.path(name), format.constData()));
        FilePictureLoader loader;
        const QPixmap p = loader.load(w.path(name));
        QCOMPARE(p.size(), QSize(30, 20));
        QVERIFY(loader.load(w.path("missing.gif")).isNull());
        w.touch("broken.jpg", "not a picture");
        QVERIFY(loader.load(w.path("broken.jpg")).isNull());
    }

    // A picture shown stretched in a smaller box: a JPEG is decoded by
    // halves while the half still fills the box; other formats, and a box
    // as large as the picture, keep the whole picture.
    void aPictureForASmallerBoxIsDecodedSmaller_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("vista");
        QTest::addColumn<QSize>("decodificata");
        QTest::newRow("no box") << QByteArray("JPG") << QSize() << QSize(400, 300);
        QTest::newRow("a box as large") << QByteArray("JPG") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("half fills it") << QByteArray("JPG") << QSize(200, 150) << QSize(200, 150);
        QTest::newRow("half too short") << QByteArray("JPG") << QSize(150, 151) << QSize(400, 300);
        QTest::newRow("a quarter fills it") << QByteArray("JPG") << QSize(100, 60) << QSize(100, 75);
        QTest::newRow("an eighth at most") << QByteArray("JPG") << QSize(10, 10) << QSize(50, 38);
        QTest::newRow("bmp") << QByteArray("BMP") << QSize(100, 75) << QSize(400, 300);
    }
    void aPictureForASmallerBoxIsDecodedSmaller()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, vista);
        QFETCH(QSize, decodificata);
        TestWorld w;
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(w.path("slide"), format.constData()));
        FilePictureLoader loader;
        QCOMPARE(loader.loadForView(w.path("slide"), vista).size(), decodificata);
        // Each size is kept apart: the whole picture is still whole after.
        QCOMPARE(loader.load(w.path("slide")).size(), QSize(400, 300));
        QCOMPARE(figuraDi(loader.loadForView(w.path("slide"), vista)).file, w.path("slide"));
    }

    void clipCellsAreNumberedRowByRowFromZero()
    {
        // A 3 x 2 strip: each cell painted a colour of its own.
        QImage strip(60, 40, QImage::Format_RGB32);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
        QPainter painter(&strip);
        for (int i = 0; i < 6; ++i)
            painter.fillRect((i % 3) * 20, (i / 3) * 20, 20, 20, colours[i]);
        painter.end();
        PictureClip clip;
        clip.setPicture(QPixmap::fromImage(strip));
        clip.setRows(2);
        clip.setCols(3);
        QCOMPARE(clip.cellCount(), 6);
        for (int i = 0; i < 6; ++i) {
            const QImage cell = clip.graphicCell(i).toImage();
            QCOMPARE(cell.size(), QSize(20, 20));
            QCOMPARE(QColor(cell.pixel(10, 10)), colours[i]);
        }
        QVERIFY(clip.graphicCell(6).isNull());
        QVERIFY(clip.graphicCell(-1).isNull());
    }
};

ZOLMERA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
