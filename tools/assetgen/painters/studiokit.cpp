/*
 * Shared QPainter helpers for generated game art. editionLook picks a colour palette per edition,
 * finalLook derives a darker gold-tinted variant of it, and the drawing functions take that
 * palette as they paint. Small primitives such as gradient fills, glows, bulbs, beams and sparkles
 * are combined into larger pieces: a portal, a prize wheel, a plate, cutlery, a tablecloth, a
 * ribbon and title lettering. Most helpers save and restore the painter, but drawTruss,
 * drawFloorRings, drawGoldFrame, drawPortal and drawCoinStack leave pen and brush changed, so
 * callers must set their own afterwards. keepWithin renders a drawing callback off-screen to
 * measure its ink and returns a transform that pulls the drawing into a frame.
 */
#include "painters/studiokit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::kit {

// Editions 2, 3 and 4 have their own palettes; every other value, including 0, 1 and negatives,
// gets the default one. lightScoreboard is set only for 2 and 4 and otherwise keeps the value
// EditionLook starts with.
EditionLook editionLook(int edition)
{
    EditionLook look;
    switch (edition) {
    case 2:  // SERO92: an evening show in violet and pink
        look.deep = QColor(0x1b, 0x0a, 0x2c);
        look.wall = QColor(0x55, 0x27, 0x80);
        look.glow = QColor(0xff, 0xc9, 0xe4);
        look.accent = QColor(0xe8, 0x3f, 0x8c);
        look.accent2 = QColor(0x2f, 0xb8, 0xc0);
        look.gold = QColor(0xff, 0xcf, 0x5c);
        look.titleTop = QColor(0xff, 0xfb, 0xd0);
        look.titleBottom = QColor(0xff, 0xa8, 0x3a);
        look.titleOutline = QColor(0x2a, 0x08, 0x3c);
        look.floorFar = QColor(0x2a, 0x12, 0x40);
        look.floorNear = QColor(0x4a, 0x2a, 0x66);
        look.lightScoreboard = true;
        break;
    case 3:  // ZOLMER91: midnight blue with orange lights
        look.deep = QColor(0x0b, 0x12, 0x2e);
        look.wall = QColor(0x1d, 0x3c, 0x7c);
        look.glow = QColor(0xff, 0xe2, 0xa6);
        look.accent = QColor(0xf2, 0x6b, 0x1d);
        look.accent2 = QColor(0xff, 0xd2, 0x3f);
        look.gold = QColor(0xf6, 0xc2, 0x44);
        look.titleTop = QColor(0xff, 0xff, 0xff);
        look.titleBottom = QColor(0xff, 0xc8, 0x3a);
        look.titleOutline = QColor(0x0a, 0x10, 0x2a);
        look.floorFar = QColor(0x14, 0x22, 0x48);
        look.floorNear = QColor(0x2e, 0x46, 0x7a);
        break;
    case 4:  // ZOLMER93: emerald and gold
        look.deep = QColor(0x05, 0x22, 0x1e);
        look.wall = QColor(0x0e, 0x5c, 0x53);
        look.glow = QColor(0xff, 0xf0, 0xb8);
        look.accent = QColor(0xe8, 0x55, 0x35);
        look.accent2 = QColor(0xff, 0xcf, 0x4a);
        look.gold = QColor(0xe9, 0xb9, 0x49);
        look.titleTop = QColor(0xff, 0xfb, 0xe0);
        look.titleBottom = QColor(0xff, 0xbe, 0x2e);
        look.titleOutline = QColor(0x04, 0x24, 0x20);
        look.floorFar = QColor(0x0a, 0x30, 0x2b);
        look.floorNear = QColor(0x1b, 0x52, 0x4a);
        look.lightScoreboard = true;
        break;
    default:  // ZOLMER90: wine red and tomato, the first season's colours
        look.deep = QColor(0x26, 0x08, 0x10);
        look.wall = QColor(0x7a, 0x16, 0x2e);
        look.glow = QColor(0xff, 0xd6, 0x86);
        look.accent = QColor(0xe2, 0x3d, 0x28);
        look.accent2 = QColor(0x2f, 0x9e, 0x5a);
        look.gold = QColor(0xf2, 0xb6, 0x3d);
        look.titleTop = QColor(0xff, 0xf6, 0x8a);
        look.titleBottom = QColor(0xff, 0x93, 0x1a);
        look.titleOutline = QColor(0x42, 0x0a, 0x14);
        look.floorFar = QColor(0x3a, 0x0c, 0x18);
        look.floorNear = QColor(0x68, 0x22, 0x30);
        break;
    }
    return look;
}

// Works for any look: background colours move toward notte, light colours toward oro, while
// accent, title colours and lightScoreboard are copied unchanged. For example, deep at 0.7 ends
// 70% of the way to notte.
EditionLook finalLook(const EditionLook& look)
{
    const QColor notte(0x06, 0x08, 0x22), oro(0xff, 0xc8, 0x4a);
    EditionLook f = look;
    f.deep = mix(look.deep, notte, 0.7);
    f.wall = mix(look.wall, notte, 0.55);
    f.glow = mix(look.glow, oro, 0.6);
    f.accent2 = mix(look.accent2, oro, 0.5);
    // Gold is pulled only 40% toward oro and then lighter(110) raises its brightness by a further
    // 10%.
    f.gold = mix(look.gold, oro, 0.4).lighter(110);
    f.floorFar = mix(look.floorFar, notte, 0.6);
    f.floorNear = mix(look.floorNear, notte, 0.45);
    return f;
}

// True only for editions 2 and 4, the same two for which editionLook sets lightScoreboard.
bool secondLookGroup(int edition)
{
    return edition == 2 || edition == 4;
}

// drawWheel cycles through these by slice index, so with eight slices slice 5 reuses the first
// colour.
std::array<QColor, 5> courseColours()
{
    return {QColor(0xf4, 0xc1, 0x3e), QColor(0xc8, 0x4b, 0x36), QColor(0xf5, 0xe6, 0xae), QColor(0x6a, 0xb0, 0x4c),
            QColor(0xe8, 0x7f, 0xb4)};
}

// Linear interpolation of each channel, alpha included, in floating point: t 0 gives a and t 1
// gives b. For example, red channels 0.2 and 0.8 at t 0.25 give 0.2 + 0.6 × 0.25 = 0.35.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Works on a copy, so the caller's colour keeps its alpha; value runs from 0 (transparent) to 255
// (opaque).
QColor alpha(const QColor& colour, int value)
{
    QColor c = colour;
    c.setAlpha(value);
    return c;
}

QFont outlineFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont font(family);
    // Pixel sizes are whole numbers, so the size is rounded and kept at 1 or more: 12.6 becomes 13
    // and 0.4 becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    // Without hinting, glyph outlines are not snapped to the pixel grid, so path text keeps its
    // shape when scaled or rotated.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont playfulFont(qreal pixelSize, bool bold)
{
    // The installed families are queried on every call; when Comic Neue is absent, DejaVu Sans is
    // used instead.
    const bool comic = QFontDatabase::families().contains(QStringLiteral("Comic Neue"));
    QFont font = outlineFont(comic ? QStringLiteral("Comic Neue") : QStringLiteral("DejaVu Sans"), pixelSize, bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void fillVertical(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    // The gradient is anchored to the rect's own top and bottom edges, so it fits the rect
    // wherever it sits.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void drawGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    // A circular glow is an ellipse whose box is 2 × radius on each side.
    drawGlow(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), colour);
}

void drawGlow(QPainter& p, const QRectF& ellipse, const QColor& colour)
{
    p.save();
    // The gradient is defined once on a unit circle and the painter is scaled to the half-axes, so
    // one radial gradient stretches to any ellipse. save and restore undo that scale together with
    // the pen and brush.
    p.translate(ellipse.center());
    p.scale(ellipse.width() / 2, ellipse.height() / 2);
    QRadialGradient gradient(QPointF(0, 0), 1);
    gradient.setColorAt(0, colour);
    // Colour falls to half its alpha at 45% of the radius and to fully transparent at the edge.
    gradient.setColorAt(0.45, alpha(colour, colour.alpha() / 2));
    gradient.setColorAt(1, alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

void drawBeam(QPainter& p, QPointF apex, QPointF target, qreal apexWidth, qreal targetWidth, const QColor& colour)
{
    const QPointF axis = target - apex;
    const qreal length = std::hypot(axis.x(), axis.y());
    // across is the unit normal to the apex-to-target axis. For apex (0,0) and target (0,10), axis
    // is (0,10), length 10 and across (-1,0), so an apexWidth of 2 puts the apex corners at (-1,0)
    // and (1,0).
    const QPointF across(-axis.y() / length, axis.x() / length);
    QPolygonF beam;
    beam << apex + across * apexWidth / 2 << target + across * targetWidth / 2 << target - across * targetWidth / 2
         << apex - across * apexWidth / 2;
    QLinearGradient gradient(apex, target);
    gradient.setColorAt(0, colour);
    // Alpha fades to a sixth along the beam, for example 180 at the apex down to 30 at the target.
    gradient.setColorAt(1, alpha(colour, colour.alpha() / 6));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPolygon(beam);
    p.restore();
    // A flat pool of light at the target, 1.2 × targetWidth wide and 0.28 × tall. Its alpha is
    // doubled but capped at 255, so 100 becomes 200 and 180 becomes 255.
    drawGlow(p, QRectF(target.x() - targetWidth * 0.6, target.y() - targetWidth * 0.14, targetWidth * 1.2,
                       targetWidth * 0.28),
             alpha(colour, std::min(255, colour.alpha() * 2)));
}

// Draws in local coordinates from (0,0) to (width,height), so the caller translates first. The pen
// set here stays on the painter afterwards.
void drawTruss(QPainter& p, qreal width, qreal height, qreal step, qreal penWidth, const QColor& band)
{
    QLinearGradient metal(QPointF(0, 0), QPointF(0, height));
    metal.setColorAt(0, QColor(0x3a, 0x3c, 0x44));
    metal.setColorAt(0.5, QColor(0x7a, 0x7f, 0x8c));
    metal.setColorAt(1, QColor(0x2a, 0x2c, 0x33));
    p.fillRect(QRectF(0, 0, width, height), band);
    p.setPen(QPen(QColor(0x5b, 0x60, 0x6b), penWidth));
    // Each step draws a down stroke and an up stroke, forming a zigzag whose ends sit 3 pixels
    // inside the top and bottom. The last step runs a full step even when x + step passes width.
    for (qreal x = 0; x < width; x += step) {
        p.drawLine(QPointF(x, 3), QPointF(x + step / 2, height - 3));
        p.drawLine(QPointF(x + step / 2, height - 3), QPointF(x + step, 3));
    }
    // The two 3-pixel rails are painted after the zigzag so they cover its line ends. Because the
    // metal gradient spans the whole height, the top rail takes the colours near stop 0 and the
    // bottom rail those near stop 1.
    p.fillRect(QRectF(0, 1, width, 3), metal);
    p.fillRect(QRectF(0, height - 4, width, 3), metal);
}

void drawBulb(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    // A halo 2.8 times the bulb radius goes down first, then the body. The body's highlight is
    // offset up and left by 0.3 radius, so it reads as lit from the top left.
    drawGlow(p, centre, radius * 2.8, alpha(colour, 110));
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    body.setColorAt(0, Qt::white);
    body.setColorAt(0.35, colour.lighter(130));
    body.setColorAt(1, colour.darker(140));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void drawBulbRow(QPainter& p, QPointF from, QPointF to, int count, qreal radius, const QList<QColor>& colours)
{
    for (int i = 0; i < count; ++i) {
        // Bulbs are spaced evenly with both ends included, so a count of 5 gives t = 0, 0.25, 0.5,
        // 0.75 and 1; a single bulb sits at the midpoint. Colours cycle through the list by index.
        const qreal t = count == 1 ? 0.5 : qreal(i) / (count - 1);
        drawBulb(p, from + (to - from) * t, radius, colours[i % colours.size()]);
    }
}

void drawSparkle(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    drawGlow(p, centre, radius * 1.2, alpha(colour, 90));
    QPainterPath star;
    const qreal inner = radius * 0.2;
    // Eight points 45° apart alternate between the full radius and an inner 0.2 radius, giving a
    // four-pointed star. The first point is at -90°, which is straight up because y grows
    // downward.
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * std::numbers::pi / 4 - std::numbers::pi / 2;
        const qreal r = i % 2 == 0 ? radius : inner;
        const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
    p.restore();
}

void drawRays(QPainter& p, QPointF centre, qreal reach, int count, const QColor& colour)
{
    // Each ray is a pie wedge covering a quarter of its period. For example, a count of 12 gives a
    // 30° period, with 7.5° wedges and 22.5° gaps. Angles are in degrees, counter-clockwise from
    // three o'clock.
    const qreal period = 360.0 / count;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // The path starts at centre, so arcTo first draws a line out to the arc and closeSubpath
        // closes the wedge back to the centre.
        QPainterPath ray(centre);
        ray.arcTo(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach), i * period, period / 4);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

void fillStageFloor(QPainter& p, const QRectF& rect, const EditionLook& look)
{
    // Both floor colours are blended toward the wall colour and brightened. The far colour moves
    // 55% and is 15% lighter; the near colour moves 40% and is 5% lighter. Far is painted at the
    // top, near at the bottom.
    const QColor far = mix(look.floorFar, look.wall, 0.55).lighter(115);
    const QColor near = mix(look.floorNear, look.wall, 0.4).lighter(105);
    fillVertical(p, rect, far, near);
}

void drawFloorRings(QPainter& p, QPointF centre, QSizeF outer, QSizeF step, qreal penWidth, qreal penStep,
                    const EditionLook& look)
{
    p.setBrush(Qt::NoBrush);
    // outer gives the x and y radii of the outer ring, and each further ring shrinks by step. The
    // middle ring is gold, alpha rises 80, 110, 140 from the outside inward, and the pen narrows
    // by penStep per ring. Pen and brush stay set afterwards.
    for (int ring = 0; ring < 3; ++ring) {
        p.setPen(QPen(alpha(ring == 1 ? look.gold : look.glow, 80 + ring * 30), penWidth - ring * penStep));
        p.drawEllipse(centre, outer.width() - ring * step.width(), outer.height() - ring * step.height());
    }
}

void drawVignette(QPainter& p, const QRectF& area, QPointF centre, qreal radius, qreal clear, int darkness)
{
    QRadialGradient vignette(centre, radius);
    // The area stays clear up to the fraction clear of radius, then darkens to alpha darkness at
    // radius. Past that, the gradient pads with its end colour, so corners beyond radius stay
    // fully dark. For example, clear 0.6 with radius 100 ramps from 60 to 100.
    vignette.setColorAt(clear, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, darkness));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vignette);
    p.drawRect(area);
    p.restore();
}

void drawGoldFrame(QPainter& p, const QRectF& rect, const EditionLook& look, qreal corner)
{
    QLinearGradient gold(rect.topLeft(), rect.bottomLeft());
    gold.setColorAt(0, look.gold.lighter(130));
    gold.setColorAt(1, look.gold.darker(140));
    // Gold fill runs lighter at the top and darker at the bottom, edged by a much darker 1.2-pixel
    // outline. Pen and brush stay set afterwards.
    p.setPen(QPen(look.gold.darker(230), 1.2));
    p.setBrush(gold);
    p.drawRoundedRect(rect, corner, corner);
}

void drawPortal(QPainter& p, QPointF centre, qreal radius, const EditionLook& look, const Portal& portal)
{
    // Layers, back to front: a halo glowReach wider than the portal, a radial fill from inner to
    // outer to the wall colour at the rim, a dark rim, a lighter ring inset by ringInset, then the
    // bulbs.
    drawGlow(p, centre, radius + portal.glowReach, alpha(look.glow, 90));
    QRadialGradient inside(centre, radius);
    inside.setColorAt(0, portal.inner);
    inside.setColorAt(0.8, portal.outer);
    inside.setColorAt(1, look.wall);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.gold.darker(130), portal.rimWidth));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(look.gold.lighter(130), portal.ringWidth));
    p.drawEllipse(centre, radius - portal.ringInset, radius - portal.ringInset);
    for (int i = 0; i <= portal.bulbs; ++i) {
        // arcStart and arcSpan are in units of π, and bulbs + 1 bulbs are placed with both arc
        // ends included. For example, arcStart 1, arcSpan 1 and bulbs 4 give angles π, 1.25π and
        // so on up to 2π, which is the upper half because y grows downward. Even-indexed bulbs use
        // bulbLight and odd ones the glow colour.
        const qreal angle = std::numbers::pi * (portal.arcStart + portal.arcSpan * i / portal.bulbs);
        drawBulb(p, centre + QPointF(std::cos(angle), std::sin(angle)) * radius, portal.bulbRadius,
                 i % 2 == 0 ? portal.bulbLight : look.glow);
    }
}

void drawCoinStack(QPainter& p, QPointF base, int count, qreal radius, const QColor& gold)
{
    // Fractions that come out exact at the menu card's radius of 9: coins 4.2 apart,
    // 5 thick, faces 2.6 deep.
    const qreal step = radius * 7 / 15, lift = radius / 3, edge = radius * 5 / 9, corner = radius * 5 / 18,
                face = radius * 13 / 45;
    // Coins stack upward from base, and each later coin is painted over the one below. Each coin
    // is a rounded rect for its edge, then an elliptical face centred on that rect's top edge,
    // with a left-to-right shine.
    for (int i = 0; i < count; ++i) {
        const QPointF at = base - QPointF(0, i * step);
        p.setPen(QPen(gold.darker(200), 0.8));
        p.setBrush(gold.darker(125));
        p.drawRoundedRect(QRectF(at.x() - radius, at.y() - lift, 2 * radius, edge), corner, corner);
        QLinearGradient shine(QPointF(at.x() - radius, 0), QPointF(at.x() + radius, 0));
        shine.setColorAt(0, gold.lighter(150));
        shine.setColorAt(1, gold);
        p.setBrush(shine);
        p.drawEllipse(QPointF(at.x(), at.y() - lift), radius, face);
    }
}

void drawWheel(QPainter& p, QPointF centre, qreal radius, const EditionLook& look, int slices)
{
    const auto colours = courseColours();
    // The rim takes 8.5% of the radius; slices and divider lines fill only the face inside it.
    const qreal rim = radius * 0.085;
    const qreal inner = radius - rim;
    const QRectF face(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < slices; ++i) {
        // Qt arcs run counter-clockwise from three o'clock. With 8 slices, slice 0 starts at 45°
        // and spans 45° up to 90° (twelve o'clock), and slice 1 covers 0° to 45°, so the slices
        // advance clockwise from the top.
        const qreal start = 90.0 - 360.0 * (i + 1) / slices;
        QPainterPath slice;
        slice.moveTo(centre);
        slice.arcTo(face, start, 360.0 / slices);
        slice.closeSubpath();
        QRadialGradient shade(centre, inner);
        const QColor base = colours[std::size_t(i) % colours.size()];
        shade.setColorAt(0, base.lighter(125));
        shade.setColorAt(1, base.darker(112));
        p.setBrush(shade);
        p.drawPath(slice);
    }
    p.setPen(QPen(alpha(Qt::white, 200), std::max(1.0, radius * 0.012)));
    for (int i = 0; i < slices; ++i) {
        // The dividers use radians with y pointing down, starting at -π/2 (twelve o'clock) and
        // moving clockwise. With 8 slices, i = 1 gives -π/4, the upper-right boundary at 45° that
        // matches the slices.
        const qreal angle = 2 * std::numbers::pi * i / slices - std::numbers::pi / 2;
        p.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * inner);
    }
    // Gold rim with bulbs between the slices.
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    // Two ellipses in one path under the default odd-even fill leave only the band between inner
    // and radius filled, forming the rim.
    ring.addEllipse(centre, inner, inner);
    QRadialGradient gold(centre, radius);
    // Stops are fractions of the radius, so the rim is dark at its inner edge, brightest midway
    // and dark again outside. With rim 0.085 the stops fall at 0.915, 0.9575 and 1.
    gold.setColorAt(inner / radius, look.gold.darker(130));
    gold.setColorAt((inner + rim * 0.5) / radius, look.gold.lighter(125));
    gold.setColorAt(1, look.gold.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(ring);
    // Stepping by π / slices places 2 × slices bulbs at half-slice intervals. Even bulbs sit on
    // the dividers and odd ones mid-slice, all centred in the rim with a radius of 0.32 × rim.
    for (int i = 0; i < slices * 2; ++i) {
        const qreal angle = std::numbers::pi * i / slices - std::numbers::pi / 2;
        drawBulb(p, centre + QPointF(std::cos(angle), std::sin(angle)) * (inner + rim / 2), rim * 0.32,
                 i % 2 == 0 ? QColor(0xff, 0xf6, 0xd8) : look.glow);
    }
    // Hub.
    QRadialGradient hub(centre - QPointF(radius * 0.04, radius * 0.04), radius * 0.16);
    hub.setColorAt(0, look.gold.lighter(150));
    hub.setColorAt(1, look.gold.darker(140));
    p.setBrush(hub);
    p.setPen(QPen(look.gold.darker(180), std::max(1.0, radius * 0.01)));
    // The hub is drawn at 0.13 radius inside a gradient of radius 0.16, so its edge stops short of
    // the gradient's darkest stop.
    p.drawEllipse(centre, radius * 0.13, radius * 0.13);
    p.restore();
}

void drawPlate(QPainter& p, const QRectF& ellipse, const EditionLook& look, bool full)
{
    p.save();
    // The contact shadow is the plate shifted down 12% of its height and widened 4% of its width
    // on each side. A 200×80 plate gives a 216×80 shadow 9.6 lower.
    p.setPen(Qt::NoPen);
    // A soft contact shadow under the plate.
    drawGlow(p, ellipse.translated(0, ellipse.height() * 0.12).adjusted(-ellipse.width() * 0.04, 0,
                                                                          ellipse.width() * 0.04, 0),
             QColor(0, 0, 0, 120));

    QLinearGradient china(ellipse.topLeft(), ellipse.bottomLeft());
    china.setColorAt(0, QColor(0xff, 0xff, 0xff));
    china.setColorAt(1, QColor(0xd6, 0xd8, 0xe0));
    p.setBrush(china);
    p.setPen(QPen(QColor(0xa8, 0xac, 0xb8), std::max(1.0, ellipse.width() * 0.006)));
    p.drawEllipse(ellipse);

    const QPointF c = ellipse.center();
    // scaled(k) returns an ellipse concentric with the plate and k times its size. It is used at
    // 0.9 for the gold line, 0.62 for the well and 0.48 for the nest.
    const auto scaled = [&](qreal k) {
        return QRectF(c.x() - ellipse.width() * k / 2, c.y() - ellipse.height() * k / 2, ellipse.width() * k,
                      ellipse.height() * k);
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.gold, std::max(1.0, ellipse.width() * 0.012)));
    p.drawEllipse(scaled(0.9));

    const QRectF well = scaled(0.62);
    QLinearGradient wellShade(well.topLeft(), well.bottomLeft());
    wellShade.setColorAt(0, QColor(0xdc, 0xde, 0xe6));
    // The well's gradient runs darker at the top, the reverse of the rim, so it reads as a recess.
    wellShade.setColorAt(1, QColor(0xfb, 0xfb, 0xfd));
    p.setBrush(wellShade);
    p.setPen(Qt::NoPen);
    p.drawEllipse(well);

    if (full) {
        // A nest of spaghetti: loops of pasta, then the sauce and a basil leaf.
        const QColor pasta(0xf3, 0xc8, 0x5e), pastaShade(0xc9, 0x96, 0x2c);
        const QRectF nest = scaled(0.48).translated(0, -ellipse.height() * 0.05);
        // Each pass reseeds the generator with the same fixed seed, so both passes produce
        // identical arcs. The first pass draws wide dark strokes and the second narrower light
        // ones on top, giving every strand a shaded edge; the result is the same on every run.
        for (int pass = 0; pass < 2; ++pass) {
            QRandomGenerator loops(0x5A0C);
            for (int i = 0; i < 26; ++i) {
                const qreal w = nest.width() * (0.25 + 0.55 * loops.generateDouble());
                const qreal h = nest.height() * (0.3 + 0.6 * loops.generateDouble());
                // Offsets are scaled by the space left over after w and h, so every loop's box
                // stays inside the nest.
                const QPointF at(nest.left() + (nest.width() - w) * loops.generateDouble(),
                                 nest.top() + (nest.height() - h) * loops.generateDouble());
                const qreal start = 360 * loops.generateDouble();
                const qreal span = 140 + 180 * loops.generateDouble();
                p.setPen(QPen(pass == 0 ? pastaShade : pasta, nest.width() * (pass == 0 ? 0.034 : 0.02), Qt::SolidLine,
                              Qt::RoundCap));
                // drawArc takes angles in sixteenths of a degree, hence the factor 16. Spans range
                // from 140° to 320°.
                p.drawArc(QRectF(at, QSizeF(w, h)), int(start * 16), int(span * 16));
            }
        }
        // The sauce sits 20% of the nest height above its centre, as an ellipse 0.62 times as tall
        // as it is wide.
        const QPointF top = nest.center() - QPointF(0, nest.height() * 0.2);
        const qreal blob = nest.width() * 0.17;
        QRadialGradient sauce(top - QPointF(blob * 0.3, blob * 0.3), blob * 1.2);
        sauce.setColorAt(0, QColor(0xf0, 0x6a, 0x4c));
        sauce.setColorAt(1, QColor(0xb0, 0x22, 0x18));
        p.setPen(Qt::NoPen);
        p.setBrush(sauce);
        p.drawEllipse(top, blob, blob * 0.62);
        QPainterPath leaf;
        const QPointF stem = top + QPointF(blob * 0.2, -blob * 0.2);
        leaf.moveTo(stem);
        // Two quadratic curves go out from the stem and back, forming a pointed leaf up and to the
        // right of the sauce.
        leaf.quadTo(stem + QPointF(blob * 0.5, -blob * 0.7), stem + QPointF(blob * 1.2, -blob * 0.45));
        leaf.quadTo(stem + QPointF(blob * 0.7, blob * 0.15), stem);
        p.setBrush(QColor(0x3c, 0x9a, 0x3e));
        p.drawPath(leaf);
    }
    p.restore();
}

namespace {

// Cutlery is drawn along the x axis from 0 (end of the handle) to length, then
// turned into place.
void drawCutlery(QPainter& p, QPointF handleEnd, QPointF tip, const QPainterPath& local, qreal length)
{
    const QPointF axis = tip - handleEnd;
    const qreal actual = std::hypot(axis.x(), axis.y());
    p.save();
    p.translate(handleEnd);
    // The rotation lines local x up with the handle-to-tip direction, and the scale maps local
    // length to the real distance. For example, length 100 over a distance of 250 scales by 2.5.
    p.rotate(std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi);
    p.scale(actual / length, actual / length);
    // Shadow on the cloth first.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow offset is in local units, so it turns and scales with the piece and always falls
    // along the same relative side.
    p.drawPath(local.translated(length * 0.015, length * 0.03));
    // The steel gradient runs across the piece's width, ±5% of its length either side of the axis.
    QLinearGradient steel(QPointF(0, -length * 0.05), QPointF(0, length * 0.05));
    steel.setColorAt(0, QColor(0xfa, 0xfb, 0xfd));
    steel.setColorAt(0.5, QColor(0xc8, 0xcd, 0xd8));
    steel.setColorAt(1, QColor(0x8e, 0x95, 0xa3));
    p.setBrush(steel);
    p.setPen(QPen(QColor(0x6e, 0x74, 0x82), length * 0.006));
    p.drawPath(local);
    p.restore();
}

}  // namespace

void drawFork(QPainter& p, QPointF handleEnd, QPointF tip, qreal width)
{
    // w turns the requested width into local units, so scaling by actual / L brings it back. For
    // example, width 12 over a distance of 240 gives w = 5, which scales by 2.4 back to 12.
    const qreal L = 100, w = width * L / std::hypot(tip.x() - handleEnd.x(), tip.y() - handleEnd.y());
    QPainterPath handle;
    handle.addRoundedRect(QRectF(0, -w * 0.28, L * 0.62, w * 0.56), w * 0.28, w * 0.28);
    QPainterPath head;
    head.moveTo(L * 0.58, -w * 0.16);
    head.cubicTo(L * 0.66, -w * 0.18, L * 0.68, -w * 0.5, L * 0.74, -w * 0.5);
    head.lineTo(L, -w * 0.5);
    head.lineTo(L, w * 0.5);
    head.lineTo(L * 0.74, w * 0.5);
    head.cubicTo(L * 0.68, w * 0.5, L * 0.66, w * 0.18, L * 0.58, w * 0.16);
    head.closeSubpath();
    QPainterPath gaps;
    // Three slots at quarter heights run from 0.8L to 1.05L, past the head's end at L, so they cut
    // open at the tip and leave four tines.
    for (int i = 1; i <= 3; ++i) {
        const qreal y = -w * 0.5 + w * i / 4;
        gaps.addRoundedRect(QRectF(L * 0.8, y - w * 0.05, L * 0.25, w * 0.1), w * 0.05, w * 0.05);
    }
    // The handle ends at 0.62L and the head starts at 0.58L, so they overlap and the union is one
    // outline.
    drawCutlery(p, handleEnd, tip, handle.united(head.subtracted(gaps)), L);
}

void drawKnife(QPainter& p, QPointF handleEnd, QPointF tip, qreal width)
{
    const qreal L = 100, w = width * L / std::hypot(tip.x() - handleEnd.x(), tip.y() - handleEnd.y());
    QPainterPath handle;
    // The blade starts at 0.44L, inside the handle's 0.46L end, so the union joins. Its curved tip
    // ends at (L, 0.1w), just below the axis.
    handle.addRoundedRect(QRectF(0, -w * 0.3, L * 0.46, w * 0.6), w * 0.3, w * 0.3);
    QPainterPath blade;
    blade.moveTo(L * 0.44, -w * 0.22);
    blade.lineTo(L * 0.9, -w * 0.26);
    blade.quadTo(L * 1.0, -w * 0.2, L, w * 0.1);
    blade.lineTo(L * 0.44, w * 0.26);
    blade.closeSubpath();
    drawCutlery(p, handleEnd, tip, handle.united(blade), L);
}

void drawTablecloth(QPainter& p, const std::array<QPointF, 4>& quad, const QColor& check, int columns, int rows)
{
    QTransform toCloth;
    // The unit corners run top-left, top-right, bottom-right, bottom-left, and quad is matched to
    // them in that order. The projective mapping foreshortens the checks toward the far edge.
    QPolygonF unit(QRectF(0, 0, columns, rows));
    unit.removeLast();  // QPolygonF(QRectF) closes the polygon with a fifth point
    QPolygonF target;
    target << quad[0] << quad[1] << quad[2] << quad[3];
    // When no mapping exists, for example for a degenerate quad, nothing is drawn.
    if (!QTransform::quadToQuad(unit, target, toCloth))
        return;
    p.save();
    p.setTransform(toCloth, true);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, columns, rows), QColor(0xfb, 0xf7, 0xee));
    const QColor stripe = alpha(check, 120);
    // Every other column and every other row gets a translucent stripe. Where two cross, alpha 120
    // is applied twice (about 72% coverage), so those squares read darker and form the check.
    for (int x = 0; x < columns; x += 2)
        p.fillRect(QRectF(x, 0, 1, rows), stripe);
    for (int y = 0; y < rows; y += 2)
        p.fillRect(QRectF(0, y, columns, 1), stripe);
    p.restore();
}

QPainterPath bouncyText(const QString& text, const QFont& font, QPointF baselineCentre, qreal bounce, qreal tiltDegrees)
{
    const QFontMetricsF metrics(font);
    const qreal total = metrics.horizontalAdvance(text);
    const qreal middle = metrics.capHeight() / 2;
    QPainterPath result;
    // Letters are laid out one at a time by their own advances, starting half the whole string's
    // advance left of baselineCentre.
    qreal x = baselineCentre.x() - total / 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString letter = text.mid(i, 1);
        const qreal advance = metrics.horizontalAdvance(letter);
        QPainterPath glyph;
        // The glyph is centred horizontally on 0 with its baseline half a cap height below it, so
        // rotation turns each letter about its visual middle.
        glyph.addText(-advance / 2, middle, font, letter);
        const bool up = i % 2 == 1;
        QTransform place;
        // Translating up by middle puts an unbounced baseline back on baselineCentre.y. Odd
        // letters rise by bounce and even ones drop 0.4 of it: with bounce 10, that is 10 up and 4
        // down.
        place.translate(x + advance / 2, baselineCentre.y() - middle + (up ? -bounce : bounce * 0.4));
        // Odd letters tilt by tiltDegrees and even ones the other way by 70% of it, so the letters
        // alternate.
        place.rotate(up ? tiltDegrees : -tiltDegrees * 0.7);
        result.addPath(place.map(glyph));
        x += advance;
    }
    return result;
}

void drawTitle(QPainter& p, const QPainterPath& path, const EditionLook& look, qreal outline)
{
    p.save();
    const QPen round(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen shadowPen = round;
    shadowPen.setColor(QColor(0, 0, 0, 110));
    shadowPen.setWidthF(outline * 2);
    p.setPen(shadowPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is both stroked and filled, so it covers the full outlined letter, offset by 0.7
    // and 0.9 of the outline width.
    p.drawPath(path.translated(outline * 0.7, outline * 0.9));

    QPen outer = round;
    outer.setColor(look.titleOutline);
    outer.setWidthF(outline * 2);
    // Strokes are centred on the outline, so a pen of 2 × outline shows outline-width beyond each
    // letter's edge. The fill painted later covers the inward half of both strokes.
    p.strokePath(path, outer);
    QPen inner = round;
    inner.setColor(look.gold.lighter(115));
    inner.setWidthF(outline * 0.8);
    p.strokePath(path, inner);

    const QRectF box = path.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, look.titleTop);
    fill.setColorAt(0.55, mix(look.titleTop, look.titleBottom, 0.6));
    fill.setColorAt(1, look.titleBottom);
    p.fillPath(path, fill);

    // A glassy highlight over the top of the letters.
    p.setClipPath(path);
    // The clip set just before limits the shine to the letter shapes. The gradient spans the top
    // half of the box but only the top 45% is filled; restore removes the clip.
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.45), shine);
    p.restore();
}

void drawRibbon(QPainter& p, const QRectF& rect, const QColor& colour, const QString& caption, const QFont& font)
{
    const qreal h = rect.height();
    const qreal drop = h * 0.28;
    const qreal tail = h * 0.95;
    const QColor dark = colour.darker(150);
    p.save();
    p.setPen(Qt::NoPen);
    // The two tails behind the band, with a notch cut in each.
    for (int side = -1; side <= 1; side += 2) {
        const qreal edge = side < 0 ? rect.left() : rect.right();
        // Each tail tucks 0.35h under the band, reaches 0.95h beyond it and hangs 0.28h lower. Its
        // notch point moves back 0.3h at mid height. With h = 40: drop 11.2, reach 38 and notch
        // 12.
        const qreal inner = edge - side * h * 0.35;
        const qreal outer = edge + side * tail;
        QPolygonF back;
        back << QPointF(inner, rect.top() + drop) << QPointF(outer, rect.top() + drop)
             << QPointF(outer - side * h * 0.3, rect.top() + drop + h / 2) << QPointF(outer, rect.bottom() + drop)
             << QPointF(inner, rect.bottom() + drop);
        p.setBrush(dark);
        p.drawPolygon(back);
        // A darker triangle joins the band's bottom corner to the lowered tail, suggesting the
        // fold behind the band.
        QPolygonF fold;
        fold << QPointF(edge, rect.bottom()) << QPointF(edge - side * h * 0.35, rect.bottom() + drop)
             << QPointF(edge - side * h * 0.35, rect.bottom());
        p.setBrush(dark.darker(140));
        p.drawPolygon(fold);
    }
    // The band is painted after the tails so it covers their tucked-in ends.
    QLinearGradient band(rect.topLeft(), rect.bottomLeft());
    band.setColorAt(0, colour.lighter(120));
    band.setColorAt(1, colour.darker(110));
    p.setBrush(band);
    p.drawRect(rect);
    p.setPen(QPen(alpha(Qt::white, 90), std::max(1.0, h * 0.05)));
    p.drawLine(QPointF(rect.left(), rect.top() + h * 0.12), QPointF(rect.right(), rect.top() + h * 0.12));

    const QPainterPath text = centredText(caption, font, rect);
    // The caption's shadow is offset 4% and 6% of the band height.
    p.fillPath(text.translated(h * 0.04, h * 0.06), QColor(0, 0, 0, 120));
    p.fillPath(text, Qt::white);
    p.restore();
}

QPainterPath centredText(const QString& text, const QFont& font, const QRectF& rect)
{
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // The baseline sits (ascent - descent) / 2 below the centre, which centres the span from
    // ascent to descent. For example, ascent 20 and descent 6 put the baseline 7 below the centre.
    path.addText(rect.center().x() - metrics.horizontalAdvance(text) / 2,
                 rect.center().y() + (metrics.ascent() - metrics.descent()) / 2, font, text);
    return path;
}

QPainterPath textAt(const QString& text, const QFont& font, qreal x, qreal y)
{
    QPainterPath path;
    // y is the baseline, not the top of the text.
    path.addText(x, y, font, text);
    return path;
}

// The result is applied in the drawing's own coordinates. It scales about the ink's centre, never
// up, and shifts the ink into frame. An identity transform comes back when nothing is drawn or
// nothing needs to change.
QTransform keepWithin(const std::function<void(QPainter&)>& draw, const QRectF& frame, const QTransform& toPixels,
                      bool centre)
{
    // The scratch canvas reaches well past the frame on every side, so that a
    // figure drawn past it is measured whole.
    const QRectF larga = toPixels.mapRect(frame.adjusted(-frame.width(), -frame.height(), frame.width(), frame.height()));
    // toAlignedRect rounds outward to whole pixels, so the canvas covers the whole mapped area.
    const QRect tela = larga.toAlignedRect();
    QImage prova(tela.size(), QImage::Format_ARGB32_Premultiplied);
    prova.fill(Qt::transparent);
    {
        QPainter p(&prova);
        p.setRenderHint(QPainter::Antialiasing);
        // Pixel (0,0) of the image stands for tela's top-left in toPixels space, and toPixels is
        // then applied on top so draw uses frame coordinates.
        p.translate(-tela.topLeft());
        p.setTransform(toPixels, true);
        draw(p);
    }
    QRect inchiostro;
    // Every pixel is scanned; uniting 1×1 rects builds the tight box of all non-transparent
    // pixels. The cost grows with the canvas area, which is nine times the frame.
    for (int y = 0; y < prova.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(prova.constScanLine(y));
        for (int x = 0; x < prova.width(); ++x)
            if (qAlpha(riga[x]) != 0)
                inchiostro |= QRect(x, y, 1, 1);
    }
    if (inchiostro.isEmpty())
        return {};
    // The box is shifted back into toPixels space and mapped through the inverse into frame units.
    // Being made of whole pixels, it is up to a pixel larger than the true ink.
    const QRectF ink = toPixels.inverted().mapRect(QRectF(inchiostro.translated(tela.topLeft())));
    // Capping at 1 means the drawing only ever shrinks. For example, a 100×50 frame with 200×40
    // ink gives s = min(1, 0.5, 1.25) = 0.5.
    const qreal s = std::min({1.0, frame.width() / ink.width(), frame.height() / ink.height()});
    const QPointF c = ink.center();
    QRectF ridotta(0, 0, ink.width() * s, ink.height() * s);
    ridotta.moveCenter(c);
    // In centre mode the centres are aligned. Otherwise the shift is just enough to bring an
    // overflowing edge inside and zero when it already fits; left edge -10 against frame left 0
    // gives +10.
    const auto spostamento = [centre](qreal da, qreal a, qreal inizio, qreal fine) {
        if (centre)
            return (inizio + fine) / 2 - (da + a) / 2;
        if (da < inizio)
            return inizio - da;
        return a > fine ? fine - a : 0.0;
    };
    const QPointF d(spostamento(ridotta.left(), ridotta.right(), frame.left(), frame.right()),
                    spostamento(ridotta.top(), ridotta.bottom(), frame.top(), frame.bottom()));
    // Neither a scale nor a shift is needed, so identity is returned.
    if (s == 1.0 && d.isNull())
        return {};
    // This maps a point p to c + d + s × (p - c): the ink centre moves to c + d and everything
    // scales by s around it.
    return QTransform().translate(c.x() + d.x(), c.y() + d.y()).scale(s, s).translate(-c.x(), -c.y());
}

}  // namespace assetgen::kit
