#include "pictures.h"

#include "gifwriter.h"
#include "manifest.h"
#include "painters/painter.h"

#include <QDataStream>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace assetgen {

QImage drawPicture(const ManifestLine& line, int edition, QString* error)
{
    const PainterFunction painter = findPainter(line.painter);
    if (!painter) {
        *error = QStringLiteral("no painter \"%1\" (there are: %2)").arg(line.painter, painterNames().join(u", "));
        return {};
    }
    const QImage image = painter(PaintRequest{edition, line.size, line.params});
    if (image.size() != line.size) {
        *error = QStringLiteral("painter \"%1\" drew %2x%3 instead of %4x%5")
                     .arg(line.painter)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(line.size.width())
                     .arg(line.size.height());
        return {};
    }
    return image;
}

namespace {

// A 32-bit BMP that keeps the picture's transparency: Qt writes BMPs at 24 bits
// only, and reads the alpha mask of a version 4 or 5 header.
QByteArray encodeBmpWithAlpha(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 kFileHeader = 14, kInfoHeader = 124;
    const quint32 pixels = quint32(image.width()) * quint32(image.height()) * 4;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint8('B') << quint8('M') << quint32(kFileHeader + kInfoHeader + pixels) << quint16(0) << quint16(0)
      << quint32(kFileHeader + kInfoHeader);
    // BITMAPV5HEADER: bottom-up rows, BI_BITFIELDS, 96 dpi, masks for BGRA bytes,
    // sRGB, perceptual intent.
    s << kInfoHeader << qint32(image.width()) << qint32(image.height()) << quint16(1) << quint16(32) << quint32(3)
      << pixels << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    s << quint32(0x00ff0000) << quint32(0x0000ff00) << quint32(0x000000ff) << quint32(0xff000000)
      << quint32(0x73524742);
    for (int i = 0; i < 12; ++i)   // endpoints and gamma, unused with sRGB
        s << quint32(0);
    s << quint32(4) << quint32(0) << quint32(0) << quint32(0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            s << quint32(row[x]);
    }
    return out;
}

}  // namespace

QString writePicture(const QImage& image, const QString& path, const QColor& ground, Bmp bmp)
{
    const QString type = QFileInfo(path).suffix().toLower();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());

    if (type == u"gif") {
        file.write(encodeGif(image));
    } else if (type == u"bmp" && bmp == Bmp::Alfa) {
        file.write(encodeBmpWithAlpha(image));
    } else {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(ground);
        {
            QPainter p(&opaque);
            p.drawImage(0, 0, image);
        }
        const bool jpeg = type == u"jpg" || type == u"jpeg";
        if (bmp == Bmp::Colori256 && !jpeg) {
            // Qt writes an indexed picture as an 8-bit BMP with its palette.
            const IndexedPicture reduced = reduceColours(opaque);
            opaque = reduced.indices;
            opaque.setColorTable(reduced.palette);
        }
        QImageWriter writer(&file, jpeg ? "jpeg" : "bmp");
        if (jpeg)
            writer.setQuality(90);
        if (!writer.write(opaque)) {
            file.cancelWriting();
            return QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        }
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

}  // namespace assetgen
