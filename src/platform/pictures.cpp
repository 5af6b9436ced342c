#include "platform/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace zolmera {

namespace {
// By the pixmap's cache key, which copies share and no other pixmap ever
// takes. Entries outlive their pictures: a handful per window opened.
QHash<qint64, Figura>& figure()
{
    static QHash<qint64, Figura> registro;
    return registro;
}
}  // namespace

void segnaFigura(const QPixmap& picture, const Figura& figura)
{
    if (!picture.isNull())
        figure().insert(picture.cacheKey(), figura);
}

Figura figuraDi(const QPixmap& picture)
{
    if (picture.isNull())
        return {};
    if (auto it = figure().constFind(picture.cacheKey()); it != figure().constEnd())
        return *it;
    return Figura{QStringLiteral("#%1").arg(picture.cacheKey()), -1};
}

PictureLoader::~PictureLoader() = default;

QPixmap PictureLoader::loadForView(const QString& path, QSize) { return load(path); }

QPixmap FilePictureLoader::load(const QString& path) { return decode(path, {}); }

QPixmap FilePictureLoader::loadForView(const QString& path, QSize vista) { return decode(path, vista); }

QPixmap FilePictureLoader::decode(const QString& path, QSize vista)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const qint64 stamp = info.lastModified().toMSecsSinceEpoch();
    const auto inMemoria = [&](const QString& chiave) -> const QPixmap* {
        const auto it = cache_.constFind(chiave);
        return it != cache_.cend() && it->stamp == stamp && it->size == info.size() ? &it->pixmap : nullptr;
    };
    // A whole picture found kept is not even opened.
    if (!vista.isValid())
        if (const QPixmap* p = inMemoria(path))
            return *p;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Halved while the half still covers the box: the JPEG decoder does
    // that itself, at a fraction of the work of the whole picture.
    int parti = 1;
    if (vista.isValid() && reader.format() == "jpeg") {
        const QSize intera = reader.size();
        while (parti < 8 && intera.width() / (parti * 2) >= vista.width()
               && intera.height() / (parti * 2) >= vista.height())
            parti *= 2;
        if (parti > 1)
            reader.setScaledSize(intera / parti);
    }
    const QString chiave = parti > 1 ? path + QStringLiteral("|%1").arg(parti) : path;
    if (vista.isValid())
        if (const QPixmap* p = inMemoria(chiave))
            return *p;

    const QImage image = reader.read();
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    segnaFigura(pixmap, Figura{path, -1});
    if (cache_.size() > 256)
        cache_.clear();
    cache_.insert(chiave, Entry{stamp, info.size(), pixmap});
    return pixmap;
}

QPixmap FakePictureLoader::load(const QString& path)
{
    requested << path;
    if (fromFiles)
        return files_.load(path);
    if (!QFileInfo(path).isFile())
        return {};
    QPixmap p(size);
    p.fill(colourOf(QFileInfo(path).fileName()));
    segnaFigura(p, Figura{path, -1});
    return p;
}

QColor FakePictureLoader::colourOf(const QString& fileName)
{
    const size_t h = qHash(fileName);
    return QColor(int(h & 0xFF), int((h >> 8) & 0xFF), int((h >> 16) & 0xFF));
}

void PictureClip::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    cells_.clear();
}

void PictureClip::setRows(int rows)
{
    rows_ = qMax(rows, 1);
    cells_.clear();
}

void PictureClip::setCols(int cols)
{
    cols_ = qMax(cols, 1);
    cells_.clear();
}

void PictureClip::setStretch(const QSize& size)
{
    stretch_ = size;
    cells_.clear();
}

QPixmap PictureClip::graphicCell(int index) const
{
    if (picture_.isNull() || index < 0 || index >= cellCount())
        return {};
    if (auto it = cells_.constFind(index); it != cells_.constEnd())
        return *it;
    const int w = picture_.width() / cols_;
    const int h = picture_.height() / rows_;
    QPixmap cell = picture_.copy((index % cols_) * w, (index / cols_) * h, w, h);
    if (stretch_.isValid() && !stretch_.isEmpty() && cell.size() != stretch_)
        cell = cell.scaled(stretch_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    segnaFigura(cell, Figura{figuraDi(picture_).file, index});
    cells_.insert(index, cell);
    return cell;
}

}  // namespace zolmera
