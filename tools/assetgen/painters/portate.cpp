// The five courses in a row, one cell each: the pictures the board lays on the
// serving trays when a course is won, and offers in the jolly's choice. Round
// each plate the picture is clear, so each place shows its own ground: the
// tray's place on the backdrop, the cream of the jolly's frame. The plate fills
// its cell as the tray's empty plate fills its place, so a won course covers
// the empty plate beneath it.
//
// Parameters: ordine (the courses left to right, comma separated; default
// primo,secondo,formaggio,dolce,frutta).

#include "painters/coursekit.h"
#include "painters/painter.h"

#include <QPainter>

namespace assetgen {

namespace {

QImage paintPortate(const PaintRequest& request)
{
    QList<kit::Course> order;
    const QString names = request.text(QStringLiteral("ordine"), QStringLiteral("primo,secondo,formaggio,dolce,frutta"));
    for (const QString& name : names.split(u',', Qt::SkipEmptyParts)) {
        if (const auto course = kit::courseFromName(name))
            order << *course;
    }
    if (order.isEmpty())
        order << kit::Course::Primo;

    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cell = qreal(request.size.width()) / order.size();
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QRectF box(cell * i, 0, cell, request.size.height());
        p.save();
        p.setClipRect(box);
        kit::drawCourse(p, order[i], box);
        p.restore();
    }
    return image;
}

}  // namespace

}  // namespace assetgen

ZOLMERA_PAINTER("portate", assetgen::paintPortate)
