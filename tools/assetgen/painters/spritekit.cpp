/*
 * Gives the sprites their drawing helpers: round-capped pens, ellipse paths, a highlight gradient,
 * two-pass figure painting, transparent canvases and a painter scaled to a grid. drawWhole builds
 * on enterGrid's scale and then adds a fitting transform, so callers pass it a clear canvas's
 * painter.
 */
#include "painters/spritekit.h"

#include "painters/studiokit.h"

#include <algorithm>

namespace assetgen::sprite {

QPen pen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QRadialGradient rounded(const QPainterPath& path, const QColor& colour)
{
    const QRectF box = path.boundingRect();
    // The light's centre sits a quarter of the box's width left and three tenths of its height
    // above the middle; the radius is 0.95 of the longer side, so a 20 x 10 box gets 19.
    QRadialGradient shade(box.center() - QPointF(box.width() * 0.25, box.height() * 0.3),
                          std::max(box.width(), box.height()) * 0.95);
    shade.setColorAt(0, colour.lighter(122));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(128));
    return shade;
}

void paintFigure(QPainter& p, const std::vector<Part>& parts, const QColor& ink, qreal outline, qreal line)
{
    QPainterPath whole;
    // Uniting first means the bold outline follows only the silhouette, not seams where parts
    // overlap.
    for (const Part& part : parts)
        whole = whole.united(part.path);
    // Stroked before any fill, so each part's fill covers the outline's inner half.
    p.strokePath(whole, pen(ink, outline));
    for (const Part& part : parts) {
        p.setPen(pen(ink, line));
        p.setBrush(rounded(part.path, part.colour));
        p.drawPath(part.path);
    }
}

QImage clearCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void enterGrid(QPainter& p, QSize size, qreal grid)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Width alone sets the scale and height shares it: a 32-pixel-wide picture on grid 100 gives k
    // = 0.32.
    const qreal k = size.width() / grid;
    p.scale(k, k);
}

void drawWhole(QPainter& p, QSize size, qreal grid, const std::function<void(QPainter&)>& draw)
{
    enterGrid(p, size, grid);
    const qreal k = size.width() / grid;
    // The pixel and a half of clearance, expressed in grid units.
    const qreal margin = 1.5 / k;
    const QRectF frame = QRectF(0, 0, grid, size.height() / k).adjusted(margin, margin, -margin, -margin);
    p.setTransform(kit::keepWithin(draw, frame, QTransform::fromScale(k, k)), true);
    draw(p);
}

}  // namespace assetgen::sprite
