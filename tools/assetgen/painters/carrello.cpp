// The dessert trolley the topics are chosen from, and its twelve covered dishes.
// "carrello" is the trolley seen from the front, filling the picture edge to edge
// as it fills the board's frame under the caption, with twelve niches, 4 across
// and 3 down, where the board's plan (pianta_tabellone.h) lays the topic boxes;
// "coperchi" is the sheet of twelve covers, row by row, each a niche's size, that
// the board lays into the niches. Each cover stands on the niche's own velvet and
// plate, so a cover taken away leaves the empty plate it stood on.
//
// Parameters: none.

#include "board/pianta_tabellone.h"
#include "painters/coursekit.h"
#include "painters/painter.h"
#include "painters/studiokit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace assetgen {

namespace {

using namespace kit;
namespace pianta = zolmera::pianta_tabellone;

// The plan's twips at the pictures' own scale, 15 to a pixel.
constexpr qreal kPixel = 1 / 15.0;
constexpr qreal kNiche = pianta::kNicchiaLato * kPixel;
constexpr int kColumns = pianta::kColonneNicchie, kRows = pianta::kRigheNicchie;

// The back of a compartment: velvet in the edition's colour under a small lamp, and
// the plate a cover stands on.
void paintNiche(QPainter& p, const QRectF& rect, const EditionLook& look)
{
    p.save();
    p.setClipRect(rect);
    fillVertical(p, rect, look.wall.darker(115), look.deep);
    drawGlow(p, QRectF(rect.left() - 10, rect.top() - 30, rect.width() + 20, rect.height() + 20), alpha(look.glow, 110));
    p.restore();
    drawClochePlate(p, rect);
}

// Twelve colours round the colour wheel, one a cover.
QColor bandColour(int index)
{
    return QColor::fromHsvF(float(index % 12) / 12.0f, 0.78f, 0.92f);
}

QImage paintCoperchi(const PaintRequest& request)
{
    const EditionLook look = editionLook(request.edition);
    QImage image(QSize(int(kNiche) * kColumns, int(kNiche) * kRows), QImage::Format_ARGB32_Premultiplied);
    image.fill(look.deep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < kColumns * kRows; ++k) {
        const QRectF cell(kNiche * (k % kColumns), kNiche * (k / kColumns), kNiche, kNiche);
        paintNiche(p, cell, look);
        drawCloche(p, cell, bandColour(k), k + 1);
    }
    p.end();
    if (image.size() != request.size)
        return image.scaled(request.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Where niche (column, row) lies in the trolley's picture, at its own scale.
QRectF nicheAt(int column, int row)
{
    const pianta::Rettangolo n = pianta::nicchia(row * kColumns + column);
    return QRectF((n.left - pianta::kCarrello.left) * kPixel, (n.top - pianta::kCarrello.top) * kPixel, n.width * kPixel,
                  n.height * kPixel);
}

QImage paintCarrello(const PaintRequest& request)
{
    const EditionLook look = editionLook(request.edition);
    constexpr qreal width = pianta::kCarrello.width * kPixel, height = pianta::kCarrello.height * kPixel;
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(request.size.width() / width, request.size.height() / height);

    // The cabinet fills the picture: polished wood behind a brass rim that runs
    // round the picture's edges, where the frame's edges are.
    const QRectF body(0, 0, width, height);
    QLinearGradient wood(body.topLeft(), body.topRight());
    wood.setColorAt(0, QColor(0x5a, 0x2c, 0x16));
    wood.setColorAt(0.35, QColor(0x9a, 0x56, 0x2c));
    wood.setColorAt(0.6, QColor(0x86, 0x48, 0x22));
    wood.setColorAt(1, QColor(0x4a, 0x22, 0x10));
    p.fillRect(body, wood);
    drawGlow(p, QRectF(30, -20, width * 0.5, 80), QColor(255, 230, 200, 50));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.gold.darker(200), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(body.adjusted(1, 1, -1, -1));
    p.setPen(QPen(look.gold, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(body.adjusted(3.2, 3.2, -3.2, -3.2));

    const QRectF first = nicheAt(0, 0), last = nicheAt(kColumns - 1, kRows - 1);
    const qreal pitch = nicheAt(1, 0).left() - first.left();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRectF niche = nicheAt(column, row);
            paintNiche(p, niche, look);
            p.setPen(QPen(look.gold.darker(150), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(niche.adjusted(-0.6, -0.6, 0.6, 0.6));
        }
        // The shelf under each row: a brass lip from rim to rim.
        const qreal y = nicheAt(0, row).bottom();
        QLinearGradient lip(QPointF(0, y), QPointF(0, y + 7));
        lip.setColorAt(0, look.gold.lighter(150));
        lip.setColorAt(0.5, look.gold);
        lip.setColorAt(1, look.gold.darker(170));
        p.setPen(QPen(look.gold.darker(230), 0.8));
        p.setBrush(lip);
        p.drawRoundedRect(QRectF(5, y + 0.5, width - 10, 6.5), 2, 2);
        for (int i = 0; i <= kColumns; ++i)
            drawBulb(p, QPointF(first.left() - (pitch - kNiche) / 2 + pitch * i, y + 3.7), 1.8, QColor(0xff, 0xf6, 0xd8));
    }

    // The push bar along the top, in the room the plan leaves over the niches,
    // on two brass brackets.
    const qreal barY = first.top() / 2;
    for (const qreal x : {first.left() - 6, last.right() + 6}) {
        p.setPen(QPen(look.gold.darker(230), 0.8));
        p.setBrush(look.gold.darker(120));
        p.drawRect(QRectF(x - 3, barY - 2, 6, first.top() - barY));
    }
    QLinearGradient tube(QPointF(0, barY - 4), QPointF(0, barY + 4));
    tube.setColorAt(0, look.gold.lighter(170));
    tube.setColorAt(0.5, look.gold);
    tube.setColorAt(1, look.gold.darker(170));
    p.setBrush(tube);
    p.drawRoundedRect(QRectF(first.left() - 12, barY - 4, last.right() - first.left() + 24, 8), 4, 4);
    for (const qreal x : {first.left() - 12, last.right() + 12})
        drawBulb(p, QPointF(x, barY), 4, look.glow);
    // A crest in the middle of the bar: a gold medallion with a star.
    const QPointF crest(width / 2, barY);
    p.setPen(QPen(look.gold.darker(230), 1));
    p.setBrush(tube);
    p.drawEllipse(crest, 14, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(look.accent);
    p.drawPath(starOutline(crest, 6, 2.6));
    drawSparkle(p, crest + QPointF(10, -4), 4, QColor(0xff, 0xfb, 0xe6));

    return image;
}

}  // namespace

}  // namespace assetgen

ZOLMERA_PAINTER("carrello", assetgen::paintCarrello)
ZOLMERA_PAINTER("coperchi", assetgen::paintCoperchi)
