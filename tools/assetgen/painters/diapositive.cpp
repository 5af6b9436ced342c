// The presentation at start-up: twenty slides that tell the show, shown one after
// the other stretched in a 497 x 369 box. Everything is laid out on that grid and
// drawn at the asked size (twice it, so the slides stay crisp when stretched).
// Each slide is a scene on the studio's stage over a caption panel. The scenes
// borrow the game's own pictures (the studio, the host, the wheel, the trolley and
// its covers, the menu card, the challenge's hands) and kits, so the presentation
// looks like the game it introduces. The colours are the edition's; the caption
// panel and the desks follow the look group, as the board does: a dark panel with
// white letters in the first group, a light one with dark letters in the second.
//
// Parameters: scena names the scene: titolo, studio, conduttore, postazioni, ruota,
// giro, portate, punti, jolly, prove, provebrevi, prenotazione, risposta, carrello,
// secondafase, cambio, montepremi, campionato, stagione, saluto. didascalia is the
// caption, laid out on one or two lines as it fits. The two title scenes (titolo
// and saluto) have no panel: their big title is the titolo parameter and the
// caption goes on a ribbon under it.

#include "painters/boardkit.h"
#include "painters/coursekit.h"
#include "painters/painter.h"
#include "painters/studiokit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace assetgen {

namespace {

using namespace kit;

constexpr qreal kWidth = 497, kHeight = 369;
constexpr qreal kHorizon = 214;      // where the back wall meets the stage floor
constexpr qreal kStageBottom = 298;  // the scene ends here; the caption's band is below
// The caption panel sits inside the bottom band with 16 units spare on each side (16 + 465 = 481
// of 497). It runs from 305 to 361, 7 units under the band's top and 8 above the slide's foot.
const QRectF kCaption(16, 305, 465, 56);

// The challenge windows' light panel: the borrowed hands are settled on it.
const QColor kPanel(0xff, 0xf4, 0xd8);
// Dark brown ink for any writing or marks on the light panels: window text, clock ticks, coin
// numbers, typed answers.
const QColor kInk(0x2a, 0x1c, 0x14);
// Warm white for the bulbs, mixed into each bulb row with the edition's own colours so every row
// alternates neutral and tinted lamps.
const QColor kBulb(0xff, 0xf4, 0xd6);
const QColor kYellow(0xff, 0xff, 0x00);  // the board's lit buttons

// The names the scenes give their contestants.
const QString kNames[4] = {QStringLiteral("Anna"), QStringLiteral("Marco"), QStringLiteral("Giulia"),
                           QStringLiteral("Paolo")};

// Holds everything a scene needs, built once per request in paintDiapositiva and passed down by
// const reference. p is a reference, so a Slide must not outlive the QPainter it was built on.
struct Slide {
    QPainter& p;
    int edition;
    // Chooses the caption panel's colours in paintCaption, the plate and strip rectangles in
    // paintDesk, and the scoreboard and studio look in paintStudioScene.
    int group;  // 1: editions 1 and 3; 2: editions 2 and 4
    EditionLook look;
    // Only the horizontal factor, width / kWidth, is kept. drawBorrowed and the studio backdrop
    // use it on both axes to size the pictures they borrow.
    qreal scale;  // pixels per unit of the grid
};

// --- Lettering ---------------------------------------------------------------------

QFont plainFont(qreal pixelSize, bool bold = true)
{
    // Bold by default. Used for the small upright labels (PRENOTA, GIRA, CALCOLO OGGETTI), where
    // the playful face would be too busy.
    return outlineFont(QStringLiteral("DejaVu Sans"), pixelSize, bold);
}

// Text centred in rect, with a halo of the given colour round it.
void haloText(QPainter& p, const QString& text, const QFont& font, const QRectF& rect, const QColor& fill,
              const QColor& halo, qreal haloWidth)
{
    // The stroke goes down first and the fill over it, so only the outer half of the halo's width
    // shows round the letters. Filling first would let the stroke eat into them.
    const QPainterPath path = centredText(text, font, rect);
    // A zero or negative halo width skips the stroke, leaving plain filled letters.
    if (haloWidth > 0)
        p.strokePath(path, QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
}

// What fitLines returns: the face chosen and one or two lines to set in it.
struct Lines {
    QFont font;
    QStringList lines;
};

// The largest playful face, down from `largest`, at which text fits width on one
// line or on two. Two lines break where a clause ends if they can, and never
// leave a short word (an article, "di", "e") hanging at the end of the first.
Lines fitLines(const QString& text, qreal width, int largest)
{
    // SkipEmptyParts collapses runs of spaces, so two-line candidates rejoin words with single
    // spaces. The one-line test below measures the text as given. Every word is non-empty, so
    // last.back() further on always has a character to read.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // Sizes are tried from largest down to 9, and the first size that fits in any way wins. At
    // each size one line is preferred, and two lines are tried only if it overflows.
    for (int size = largest; size >= 9; --size) {
        const QFont font = playfulFont(size);
        const QFontMetricsF metrics(font);
        // An empty caption measures 0, so it returns at the largest size as a single empty line.
        if (metrics.horizontalAdvance(text) <= width)
            return {font, {text}};
        // best only means something once lines holds a candidate. The isEmpty test below makes the
        // first fitting cut win outright.
        qreal best = 0;
        QStringList lines;
        // cut is the number of words on the first line. A one-word text has no cut, so it either
        // fits whole or shrinks until the size-9 fallback.
        for (qsizetype cut = 1; cut < words.size(); ++cut) {
            const QString first = words.first(cut).join(u' '), second = words.sliced(cut).join(u' ');
            const qreal widest = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
            // A cut whose wider line still overflows is dropped; the remaining cuts are still
            // tried at this size.
            if (widest > width)
                continue;
            const QString last = words[cut - 1];
            // The cost starts from the wider line, so balanced splits win. Example, width 400: a
            // cut after "giorno," with its widest line at 300 costs 300 − 100 = 200. A cut after
            // "di" with its widest line at 250 costs 250 + 120 = 370, so the comma cut wins though
            // its line is longer.
            qreal cost = widest;
            // A first line ending in , ; : ! or ? gets a quarter of the width off its cost,
            // favouring breaks at the end of a clause.
            if (QStringLiteral(",;:!?").contains(last.back()))
                cost -= width * 0.25;
            else if (last.size() <= 3)
                cost += width * 0.3;
            // Only a strictly cheaper cut replaces the kept one, so between equal costs the
            // earlier cut, with the shorter first line, stays.
            if (lines.isEmpty() || cost < best) {
                best = cost;
                lines = {first, second};
            }
        }
        // No cut fits at this size either, so the loop drops one pixel and starts over.
        if (!lines.isEmpty())
            return {font, lines};
    }
    // Even size 9 could not fit: the whole text comes back on one line at 9 and will run past
    // width.
    return {playfulFont(9), {text}};
}

// --- Borrowed pictures -----------------------------------------------------------------

QImage borrow(const char* painter, int edition, QSize size, const QHash<QString, QString>& params = {})
{
    // The picture is asked of another painter with this slide's edition, the exact pixel size
    // wanted and the given parameters. If no painter is found under the name, a transparent image
    // of the asked size is returned, so drawing it leaves the slide untouched.
    if (const PainterFunction paint = findPainter(QString::fromLatin1(painter)))
        return paint(PaintRequest{edition, size, params});
    QImage none(size, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    return none;
}

// Another painter's picture, drawn for target at one of its pixels a pixel.
void drawBorrowed(const Slide& s, const QRectF& target, const char* painter, const QHash<QString, QString>& params = {})
{
    // The target's grid size times the slide's scale, rounded to whole pixels, gives the size to
    // paint at. The borrowed picture is therefore made at device resolution rather than stretched
    // from a small one.
    s.p.drawImage(target, borrow(painter, s.edition, (target.size() * s.scale).toSize(), params));
}

// The frames of the board's wheel strip the scenes use: the wheel at rest with the
// first course under the pointer, and the frames either side of it, which blur
// into a spin. The strip is drawn whole, so only these frames are kept.
constexpr int kWheelCell = 480;
// With eight frames to a row of the strip, frame 4 is column 4 of row 0. Its neighbours 3 and 5
// are the frames kept for the spin blur.
constexpr int kRestFrame = 4;

// Function-local statics shared by every call, on every thread, with the mutex held for the whole
// lookup. The first request for an edition paints the full strip and keeps frames 3, 4 and 5. Any
// other frame number comes back as a null image.
QImage wheelFrame(int edition, int frame)
{
    static QMutex mutex;
    static std::map<std::pair<int, int>, QImage> frames;
    const QMutexLocker lock(&mutex);
    // The rest frame's presence marks an edition as done. All three frames are inserted together
    // under the same lock, so it never stands alone.
    if (frames.find({edition, kRestFrame}) == frames.end()) {
        // Eight columns by six rows of 480-pixel cells: a 3840 × 2880 picture, painted once per
        // edition and dropped after the three cuts.
        const QImage strip = borrow("ruota", edition, QSize(8 * kWheelCell, 6 * kWheelCell));
        // Column f % 8 and row f / 8. Frame 3 is cut from x 1440 and frame 5 from x 2400, both on
        // row 0.
        for (int f = kRestFrame - 1; f <= kRestFrame + 1; ++f)
            frames.emplace(std::pair(edition, f),
                           strip.copy((f % 8) * kWheelCell, (f / 8) * kWheelCell, kWheelCell, kWheelCell));
    }
    // QImage shares its pixels on copy, so handing back the cached frame does not duplicate it.
    const auto found = frames.find({edition, frame});
    return found == frames.end() ? QImage() : found->second;
}

// In a frame the wheel turns about this point of its 256-unit cell.
const QPointF kWheelHub(128, 137);

// --- The stage ----------------------------------------------------------------------

// The back wall, the floor with its rings of light, the lighting rig and the two
// columns of bulbs at the sides; spots are where the lamps aim on the floor.
void paintStage(const Slide& s, QPointF light, const QList<QPointF>& spots)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    // The wall fills from the top to the horizon, fading from a mix of deep and wall colours
    // towards a lighter, glow-tinted tone.
    fillVertical(p, QRectF(0, 0, kWidth, kHorizon), mix(look.deep, look.wall, 0.5),
                 mix(look.wall.lighter(150), look.glow, 0.18));
    // The rays and halo are centred on light, which each scene places behind its main subject.
    drawRays(p, light, 600, 12, alpha(look.glow, 18));
    drawGlow(p, light, 230, alpha(look.glow, 90));

    // The floor fills the band between the horizon and the caption band, 84 units tall.
    fillStageFloor(p, QRectF(0, kHorizon, kWidth, kStageBottom - kHorizon), look);
    // The clip keeps the perspective lines and the floor rings inside the floor band; the matching
    // restore lifts it before the riser and bulbs are drawn.
    p.save();
    p.setClipRect(QRectF(0, kHorizon, kWidth, kStageBottom - kHorizon));
    // The vanishing point sits above the horizon, so the floor's lines converge behind the wall
    // rather than meeting on the floor.
    const QPointF vanishing(kWidth / 2, 40);
    p.setPen(QPen(QColor(255, 255, 255, 20), 0.8));
    // There are 25 lines, 52 units apart at the bottom edge, spanning far beyond the slide; the
    // clip cuts away the parts that fall off it.
    for (int i = -12; i <= 12; ++i) {
        const QPointF bottom(kWidth / 2 + i * 52, kStageBottom);
        // t is the fraction of the way from the vanishing point to the bottom at which the horizon
        // is crossed: (214 − 40) / (298 − 40) ≈ 0.674. For i = 1 the bottom is at x 300.5 and the
        // line starts on the horizon at about x 283.6.
        const qreal t = (kHorizon - vanishing.y()) / (bottom.y() - vanishing.y());
        p.drawLine(vanishing + (bottom - vanishing) * t, bottom);
    }
    // The centre of the glow and rings, low on the floor near the front of the stage.
    const QPointF round(kWidth / 2, 262);
    drawGlow(p, QRectF(round.x() - 250, round.y() - 50, 500, 100), alpha(look.glow, 60));
    drawFloorRings(p, round, QSizeF(220, 34), QSizeF(70, 10), 1.6, 0.3, look);
    p.restore();

    // The riser under the wall, lit along its edge.
    fillVertical(p, QRectF(0, kHorizon - 3, kWidth, 7), look.accent.darker(140), look.accent.darker(200));
    // Forty bulbs run along the riser's edge, half a unit under the horizon, cycling bulb white,
    // glow and a lighter second accent.
    drawBulbRow(p, QPointF(6, kHorizon + 0.5), QPointF(kWidth - 6, kHorizon + 0.5), 40, 1.2,
                {kBulb, look.glow, look.accent2.lighter(130)});
    // Two columns of bulbs at x 16 and 481, running from 12 down to 10 units above the horizon,
    // each over its own glow and dark backing strip.
    for (const qreal x : {16.0, kWidth - 16}) {
        drawGlow(p, QRectF(x - 12, 12, 24, kHorizon - 14), alpha(look.glow, 70));
        p.fillRect(QRectF(x - 2.5, 12, 5, kHorizon - 14), alpha(look.deep, 120));
        drawBulbRow(p, QPointF(x, 22), QPointF(x, kHorizon - 10), 13, 1.6,
                    {kBulb, look.accent2.lighter(130), look.glow, look.accent.lighter(140)});
    }

    // The rig: a lamp above each spot, its beam on the floor.
    for (const QPointF spot : spots)
        drawBeam(p, QPointF(spot.x(), 12), spot, 8, 120, alpha(look.glow, 30));
    // The beams are drawn before the truss and the lamp housings after it, so the beams seem to
    // come from under the rig and the lamps sit on it.
    drawTruss(p, kWidth, 12, 14, 1.0, QColor(0x1a, 0x1b, 0x22));
    for (const QPointF spot : spots) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x21, 0x28));
        // Each housing is centred on its spot's x, so a lamp hangs straight above the pool of
        // light its beam reaches.
        p.drawRoundedRect(QRectF(spot.x() - 6, 9, 12, 10), 3, 3);
        drawBulb(p, QPointF(spot.x(), 16), 3.4, look.glow);
    }
}

// A soft pool of light on the floor where someone or something stands.
void paintSpot(const Slide& s, QPointF centre, qreal halfWidth)
{
    // Two flattened glows make the pool: a wide tinted one 4:1 across, then a narrower white core.
    // For halfWidth 44 the outer is 123.2 × 30.8 and the core 88 × 19.4.
    drawGlow(s.p, QRectF(centre.x() - halfWidth * 1.4, centre.y() - halfWidth * 0.35, halfWidth * 2.8, halfWidth * 0.7),
             alpha(s.look.glow, 150));
    drawGlow(s.p, QRectF(centre.x() - halfWidth, centre.y() - halfWidth * 0.22, halfWidth * 2, halfWidth * 0.44),
             QColor(255, 255, 255, 150));
}

// The band under the scene with its caption on a panel like the scoreboard's.
void paintCaption(const Slide& s, const QString& text)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    // The band below the stage, from 298 to the foot of the slide, darkening downward in the
    // edition's deep colour.
    fillVertical(p, QRectF(0, kStageBottom, kWidth, kHeight - kStageBottom), look.deep, look.deep.darker(130));
    // A thin gold line marks the seam between the scene and the band.
    p.fillRect(QRectF(0, kStageBottom, kWidth, 1.6), alpha(look.gold, 200));

    drawGlow(p, kCaption.adjusted(-24, -8, 24, 14), QColor(0, 0, 0, 110));
    drawGoldFrame(p, kCaption, look, 10);
    // The face inside the gold frame: 455 × 46 units, centred vertically at 333.
    const QRectF face = kCaption.adjusted(5, 5, -5, -5);
    // Group 2 gets the light cream panel with dark letters; group 1 gets a dark panel with white
    // letters.
    const bool light = s.group == 2;
    QLinearGradient glass(face.topLeft(), face.bottomLeft());
    glass.setColorAt(0, light ? QColor(0xfd, 0xf8, 0xea) : look.deep.darker(150));
    glass.setColorAt(1, light ? QColor(0xec, 0xe0, 0xc2) : look.deep.darker(110));
    p.setPen(QPen(look.gold.darker(160), 1.2));
    p.setBrush(glass);
    p.drawRoundedRect(face, 6, 6);
    const QList<QColor> bulbs{kBulb, look.glow};
    // Rows of 28 bulbs sit 2.5 units inside the frame's top and bottom edges, 16 units in from
    // each end.
    drawBulbRow(p, QPointF(kCaption.left() + 16, kCaption.top() + 2.5), QPointF(kCaption.right() - 16, kCaption.top() + 2.5),
                28, 1.2, bulbs);
    drawBulbRow(p, QPointF(kCaption.left() + 16, kCaption.bottom() - 2.5),
                QPointF(kCaption.right() - 16, kCaption.bottom() - 2.5), 28, 1.2, bulbs);

    // 14 units of padding each side leave 427 units of line, starting from a 19-pixel face.
    const Lines layout = fitLines(text, face.width() - 28, 19);
    const qreal lineHeight = layout.font.pixelSize() * 1.16;
    // The block of lines is centred on the face. For two lines at 19 pixels each line is 22.04
    // tall, so the first starts near 311 and the second ends near 355, inside the face's 310 to
    // 356.
    const qreal top = face.center().y() - lineHeight * layout.lines.size() / 2;
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const QRectF row(face.left(), top + i * lineHeight, face.width(), lineHeight);
        const QPainterPath path = centredText(layout.lines[i], layout.font, row);
        // Each line gets a slightly offset copy drawn first as a drop shadow. It is gold under
        // dark letters on the light panel and black under white on the dark one.
        if (light) {
            p.fillPath(path.translated(0.6, 0.8), alpha(look.gold, 150));
            p.fillPath(path, look.titleOutline);
        } else {
            p.fillPath(path.translated(0.8, 1.0), QColor(0, 0, 0, 170));
            p.fillPath(path, Qt::white);
        }
    }
}

// --- Furniture shared by several scenes -----------------------------------------------

// A challenge window: a gold frame, a title bar in the edition's colour, and the
// light panel the game's windows have. Returns the panel.
QRectF paintWindow(const Slide& s, const QRectF& rect, const QString& title)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    // The shadow reaches further below than above, so the window looks lifted off the stage.
    drawGlow(p, rect.adjusted(-20, -10, 20, 24), QColor(0, 0, 0, 130));
    drawGoldFrame(p, rect, look, 8);
    // A 22-unit title bar 4 units inside the frame, shaded in the edition's accent colour.
    const QRectF bar(rect.left() + 4, rect.top() + 4, rect.width() - 8, 22);
    QLinearGradient band(bar.topLeft(), bar.bottomLeft());
    band.setColorAt(0, look.accent.lighter(125));
    band.setColorAt(1, look.accent.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(bar, 5, 5);
    haloText(p, title, playfulFont(16), bar, Qt::white, alpha(look.accent.darker(200), 200), 2.2);
    // The body starts 3 below the bar and stops 4 above the frame's bottom. For a window at (52,
    // 24, 393, 256) the bar ends at 50 and the body runs from 53, 223 units tall.
    const QRectF body(rect.left() + 4, bar.bottom() + 3, rect.width() - 8, rect.bottom() - 4 - bar.bottom() - 3);
    p.setPen(QPen(look.gold.darker(160), 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(body, 4, 4);
    // Callers lay their content out against the returned panel rather than the whole window.
    return body;
}

// A countdown clock: the seconds in the middle, the time still left in red.
void paintClock(const Slide& s, QPointF centre, qreal radius, int seconds, qreal left)
{
    QPainter& p = s.p;
    // A shadow offset down and right, a little larger than the clock.
    drawGlow(p, centre + QPointF(2, 4), radius * 1.35, QColor(0, 0, 0, 120));
    QLinearGradient rim(centre - QPointF(0, radius), centre + QPointF(0, radius));
    rim.setColorAt(0, s.look.gold.lighter(140));
    rim.setColorAt(1, s.look.gold.darker(150));
    p.setPen(QPen(s.look.gold.darker(230), 1));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);
    // The white face is 84% of the rim's radius, leaving the gold showing as a ring.
    const qreal face = radius * 0.84;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xfd, 0xf6));
    p.drawEllipse(centre, face, face);
    // The red wedge starts at the centre and sweeps from twelve o'clock counter-clockwise for left
    // × 360 degrees. left = 1 fills the whole face; 0.6 covers 216 degrees.
    QPainterPath pie(centre);
    pie.arcTo(QRectF(centre.x() - face, centre.y() - face, 2 * face, 2 * face), 90, 360 * left);
    pie.closeSubpath();
    p.setBrush(QColor(0xe8, 0x3a, 0x30, 150));
    p.drawPath(pie);
    // The tick pen follows the clock's size but never drops under 0.8: radius 40 gives 1.6.
    p.setPen(QPen(kInk, std::max(0.8, radius * 0.04)));
    // Twelve ticks, 30 degrees apart. d = (sin a, −cos a) puts i = 0 at twelve o'clock, since y
    // grows downward. Each tick runs from 84% to 96% of the face's radius.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * std::numbers::pi / 6;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(centre + d * face * 0.84, centre + d * face * 0.96);
    }
    // The seconds number, sized to nearly the clock's radius, with a white halo so it reads over
    // the red wedge.
    haloText(p, QString::number(seconds), playfulFont(radius * 0.95),
             QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), kInk,
             QColor(255, 255, 255, 230), radius * 0.16);
}

// A push button as the game's windows draw them; lit ones are the board's yellow.
void paintButton(QPainter& p, const QRectF& rect, const QString& label, const QFont& font, const QColor& face)
{
    // The face is shaded top to bottom around the given colour, so a lit yellow button and a grey
    // one share one look.
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, face.lighter(112));
    shade.setColorAt(1, face.darker(112));
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
    p.setBrush(shade);
    p.drawRoundedRect(rect, 4, 4);
    // A thin highlight 1.6 units under the top edge, inset 4 at each end.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawLine(QPointF(rect.left() + 4, rect.top() + 1.6), QPointF(rect.right() - 4, rect.top() + 1.6));
    p.fillPath(centredText(label, font, rect), QColor(0x10, 0x10, 0x14));
}

// A contestant's desk from the board, scaled, with the name on its plate, the two
// buttons in its recess and the hats won on its strip.
struct DeskDress {
    // Passed on to board::drawDesk as its lit flag.
    bool lit = true;
    bool bookLit = false;  // the booking button yellow
    // The number of hats drawn on the desk's strip, one every 16 units from its left.
    int hats = 0;
    // When set, only the last hat of the run is golden.
    bool lastGolden = false;
};

// The desk is drawn in the board's own units with its top-left at topLeft, scaled. save and
// restore keep the translate and scale from reaching the caller.
void paintDesk(const Slide& s, QPointF topLeft, qreal scale, int contestant, const DeskDress& dress)
{
    QPainter& p = s.p;
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    board::drawDesk(p, QPointF(0, 0), s.edition, s.group, contestant, dress.lit);
    const bool second = s.group == 2;
    // The name plate's place and size differ between the two look groups' desks, and so does the
    // face used for the name.
    const QRectF plate = second ? QRectF(13, 32, 108, 28) : QRectF(16, 38, 108, 22);
    // contestant counts from 1, so it picks from the four names at contestant − 1.
    p.fillPath(centredText(kNames[contestant - 1], playfulFont(second ? 19 : 16), plate), QColor(0x20, 0x18, 0x28));
    const QFont small = plainFont(8.5);
    const QColor grey(0xe6, 0xe2, 0xda);
    paintButton(p, QRectF(17, 65, 50, 25), QStringLiteral("PRENOTA"), small, dress.bookLit ? kYellow : grey);
    paintButton(p, QRectF(73, 65, 50, 25), QStringLiteral("GIRA"), small, grey);
    // The hat strip also moves with the group: it starts near the left edge on the second group's
    // desk.
    const QRectF strip = second ? QRectF(3, 7, 90, 15) : QRectF(22, 7, 96, 15);
    // Hats step 16 units and are 15 wide. Five of them end 82 units into the strip.
    for (int h = 0; h < dress.hats; ++h)
        drawChefHat(p, QRectF(strip.left() + 3 + h * 16, strip.top(), 15, 15), dress.lastGolden && h == dress.hats - 1);
    p.restore();
}

// The host from the board's sprites, standing with his feet at foot.
void paintHost(const Slide& s, QPointF foot, qreal scale, int pose)
{
    // The host's sprite is 136 × 248 board units, scaled.
    const QSizeF size(136 * scale, 248 * scale);
    // The pool of light goes down first, so the host stands on it.
    paintSpot(s, foot, 44 * scale);
    // The picture's bottom edge sits 4 scaled units below foot, so the feet land inside the pool
    // rather than on its rim. The pose number travels as the posa parameter.
    drawBorrowed(s, QRectF(foot.x() - size.width() / 2, foot.y() - size.height() + 4 * scale, size.width(), size.height()),
                 "presentatore", {{QStringLiteral("posa"), QString::number(pose)}});
}

// The wheel's cabinet, as the studio has it, with the board's wheel in its window.
void paintWheelCabinet(const Slide& s, const QRectF& box, int frame)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    // k turns the cabinet's 256-unit grid into slide units; the glow's offsets below are given in
    // that grid.
    const qreal k = box.width() / 256;
    // A glow under the cabinet's foot lights the floor beneath it.
    drawGlow(p, QRectF(box.left() - 10 * k, box.bottom() - 4 * k, box.width() + 20 * k, 34 * k), alpha(look.glow, 190));
    board::drawWheelCabinet(p, box, look);
    // The cached wheel frame is drawn into the same box as the cabinet, over it, so the wheel
    // shows through the cabinet's window.
    p.drawImage(box, wheelFrame(s.edition, frame));
}

// A tick in a green disc or a cross in a red one.
void paintVerdict(QPainter& p, QPointF centre, qreal radius, bool right)
{
    // Green for right, red for wrong; the disc's gradient is lit from the upper left.
    const QColor colour = right ? QColor(0x2e, 0xa8, 0x4a) : QColor(0xd8, 0x2e, 0x2a);
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0, colour.lighter(150));
    disc.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(180), 1.2));
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
    QPainterPath mark;
    if (right) {
        // The tick's three points are fractions of the radius: a short stroke down-right, then a
        // long one up to the right.
        mark.moveTo(centre + QPointF(-0.45, 0.02) * radius);
        mark.lineTo(centre + QPointF(-0.1, 0.36) * radius);
        mark.lineTo(centre + QPointF(0.48, -0.34) * radius);
    } else {
        // The cross is two separate strokes, each starting with moveTo so they stay unjoined.
        mark.moveTo(centre + QPointF(-0.38, -0.38) * radius);
        mark.lineTo(centre + QPointF(0.38, 0.38) * radius);
        mark.moveTo(centre + QPointF(0.38, -0.38) * radius);
        mark.lineTo(centre + QPointF(-0.38, 0.38) * radius);
    }
    // The mark's width follows the disc, 22% of its radius, with round ends.
    p.strokePath(mark, QPen(Qt::white, radius * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A gold cup on its foot, the bowl's rim at top, width across.
void paintCup(QPainter& p, QPointF top, qreal width, const EditionLook& look)
{
    // The bowl is as wide as width and 0.9 of it tall. Every other part is measured from these
    // two.
    const qreal cx = top.x(), bowlW = width, bowlH = width * 0.9;
    const QColor gold = look.gold, shade = mix(look.gold, Qt::black, 0.35);
    QLinearGradient polish(cx - bowlW / 2, 0, cx + bowlW / 2, 0);
    polish.setColorAt(0, shade);
    polish.setColorAt(0.35, mix(gold, Qt::white, 0.45));
    polish.setColorAt(1, shade);
    p.setPen(QPen(shade, width * 0.05));
    p.setBrush(Qt::NoBrush);
    // The handles are open rings drawn before the bowl. The bowl, whose sides are at ±width/2,
    // covers their inner halves.
    p.drawEllipse(QRectF(cx - bowlW * 0.82, top.y() + bowlH * 0.08, bowlW * 0.42, bowlH * 0.5));
    p.drawEllipse(QRectF(cx + bowlW * 0.40, top.y() + bowlH * 0.08, bowlW * 0.42, bowlH * 0.5));
    p.setPen(QPen(shade.darker(130), width * 0.025));
    // The bowl's straight rim at top, then two curves down to a point at the bottom centre.
    QPainterPath bowl(QPointF(cx - bowlW / 2, top.y()));
    bowl.lineTo(cx + bowlW / 2, top.y());
    bowl.cubicTo(cx + bowlW / 2, top.y() + bowlH * 0.8, cx + bowlW * 0.1, top.y() + bowlH, cx, top.y() + bowlH);
    bowl.cubicTo(cx - bowlW * 0.1, top.y() + bowlH, cx - bowlW / 2, top.y() + bowlH * 0.8, cx - bowlW / 2, top.y());
    p.setBrush(polish);
    p.drawPath(bowl);
    // The stem is 0.45 of the bowl's height; the foot starts where it ends.
    const qreal stemTop = top.y() + bowlH, footTop = stemTop + bowlH * 0.45;
    p.drawRect(QRectF(cx - bowlW * 0.07, stemTop, bowlW * 0.14, footTop - stemTop));
    p.drawRoundedRect(QRectF(cx - bowlW * 0.34, footTop, bowlW * 0.68, bowlH * 0.2), width * 0.05, width * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(look.accent);
    // A star in the accent colour is set on the bowl, a little under half its height.
    p.drawPath(starOutline(QPointF(cx, top.y() + bowlH * 0.42), bowlW * 0.17, bowlW * 0.07));
    drawSparkle(p, QPointF(cx - bowlW * 0.24, top.y() + bowlH * 0.22), width * 0.12, Qt::white);
}

// A challenger waiting his turn: a figure in the second contestant's colour.
void paintChallenger(QPainter& p, QPointF foot, qreal height, const QColor& colour)
{
    // The figure is half as wide as it is tall. The body fills the lowest 62% and the head is
    // centred 78% of the way up.
    const qreal w = height * 0.5;
    QPainterPath body;
    body.addRoundedRect(QRectF(foot.x() - w / 2, foot.y() - height * 0.62, w, height * 0.62), w * 0.4, w * 0.4);
    QLinearGradient cloth(QPointF(foot.x() - w / 2, 0), QPointF(foot.x() + w / 2, 0));
    cloth.setColorAt(0, colour.lighter(140));
    cloth.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(220), 1));
    p.setBrush(cloth);
    p.drawPath(body);
    const QPointF head(foot.x(), foot.y() - height * 0.78);
    QRadialGradient skin(head - QPointF(height * 0.05, height * 0.05), height * 0.2);
    skin.setColorAt(0, QColor(0xfa, 0xd6, 0xb4));
    skin.setColorAt(1, QColor(0xd8, 0x98, 0x70));
    p.setBrush(skin);
    p.setPen(QPen(QColor(0x9a, 0x5c, 0x3a), 1));
    p.drawEllipse(head, height * 0.16, height * 0.17);
    // A white "?" on the body marks the challenger as unknown.
    haloText(p, QStringLiteral("?"), playfulFont(height * 0.34),
             QRectF(foot.x() - w / 2, foot.y() - height * 0.56, w, height * 0.44), Qt::white, colour.darker(200),
             height * 0.05);
}

// --- The vehicles of the counting challenge ---------------------------------------------

QPen vehicleLine(qreal width)
{
    // Round caps and joins keep the vehicles' thin outlines from showing sharp corners when scaled
    // up.
    return QPen(QColor(0x22, 0x22, 0x2a), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintWheelPair(QPainter& p, QPointF a, QPointF b, qreal radius)
{
    // Dark tyres with their outline width tied to the radius, then light hubs at 40% of it.
    p.setPen(vehicleLine(radius * 0.25));
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawEllipse(a, radius, radius);
    p.drawEllipse(b, radius, radius);
    p.setBrush(QColor(0xc8, 0xcc, 0xd4));
    p.setPen(Qt::NoPen);
    p.drawEllipse(a, radius * 0.4, radius * 0.4);
    p.drawEllipse(b, radius * 0.4, radius * 0.4);
}

void paintBicycle(QPainter& p, QPointF ground, qreal k, const QColor& colour)
{
    // Drawn in local units with the ground point at the origin. Wheels of radius 7 centred 7 above
    // the origin touch the ground at 0.
    p.save();
    p.translate(ground);
    p.scale(k, k);
    p.setBrush(Qt::NoBrush);
    p.setPen(vehicleLine(1.6));
    p.drawEllipse(QPointF(-11, -7), 7, 7);
    p.drawEllipse(QPointF(11, -7), 7, 7);
    // The rear triangle is closed back to the rear axle; the front fork and top tube continue as
    // separate strokes.
    QPainterPath frame(QPointF(-11, -7));
    frame.lineTo(-1, -7);
    frame.lineTo(-5, -16);
    frame.closeSubpath();
    frame.moveTo(-1, -7);
    frame.lineTo(7, -16);
    frame.lineTo(-5, -16);
    frame.moveTo(7, -16);
    frame.lineTo(11, -7);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(frame);
    p.setPen(vehicleLine(1.8));
    p.drawLine(QPointF(-8, -18.5), QPointF(-3, -18.5));
    p.drawLine(QPointF(7, -16), QPointF(5, -21));
    p.drawLine(QPointF(5, -21), QPointF(9, -21));
    p.restore();
}

void paintVan(QPainter& p, QPointF ground, qreal k, const QColor& colour)
{
    p.save();
    p.translate(ground);
    p.scale(k, k);
    // The body and the cab are united below, so a single outline is drawn round both with no seam
    // between them.
    QPainterPath body;
    body.addRoundedRect(QRectF(-24, -24, 34, 19), 2.5, 2.5);
    QPainterPath cab(QPointF(10, -19));
    cab.lineTo(17, -19);
    cab.lineTo(23, -11);
    cab.lineTo(23, -5);
    cab.lineTo(10, -5);
    cab.closeSubpath();
    QLinearGradient paint(QPointF(0, -24), QPointF(0, -5));
    paint.setColorAt(0, colour.lighter(130));
    paint.setColorAt(1, colour.darker(120));
    p.setPen(vehicleLine(1.1));
    p.setBrush(paint);
    p.drawPath(body.united(cab));
    p.setBrush(QColor(0xbf, 0xe4, 0xf6));
    QPolygonF window;
    window << QPointF(12, -17) << QPointF(16.5, -17) << QPointF(20.5, -11.5) << QPointF(12, -11.5);
    p.drawPolygon(window);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    p.drawLine(QPointF(-21, -14), QPointF(7, -14));
    // Wheels of radius 4.6 centred 5 above the ground point reach to 0.4 above it.
    paintWheelPair(p, QPointF(-14, -5), QPointF(13, -5), 4.6);
    p.restore();
}

void paintPlane(QPainter& p, QPointF centre, qreal k, const QColor& colour)
{
    // The far wing and the tail fin go down first in a darker shade. The fuselage covers their
    // roots, and the near wing, drawn last, lies over it.
    p.save();
    p.translate(centre);
    p.scale(k, k);
    p.setPen(vehicleLine(1.0));
    p.setBrush(colour.darker(115));
    QPolygonF far;
    far << QPointF(-2, -2) << QPointF(6, -2) << QPointF(-6, -13) << QPointF(-11, -13);
    p.drawPolygon(far);
    QPolygonF fin;
    fin << QPointF(-20, -2) << QPointF(-25, -13) << QPointF(-20, -13) << QPointF(-13, -2);
    p.drawPolygon(fin);
    QLinearGradient metal(QPointF(0, -5), QPointF(0, 5));
    metal.setColorAt(0, QColor(0xff, 0xff, 0xff));
    metal.setColorAt(1, QColor(0xb8, 0xc0, 0xcc));
    p.setBrush(metal);
    QPainterPath fuselage(QPointF(-24, -3.5));
    fuselage.lineTo(18, -4.5);
    fuselage.quadTo(27, -3, 27, 0.5);
    fuselage.quadTo(26, 4.5, 18, 4.5);
    fuselage.lineTo(-21, 3.5);
    fuselage.closeSubpath();
    p.drawPath(fuselage);
    p.setBrush(colour);
    QPolygonF near;
    near << QPointF(-3, 1) << QPointF(6, 1) << QPointF(-8, 15) << QPointF(-14, 15);
    p.drawPolygon(near);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x6a, 0xa8));
    // Six windows, 4.6 apart, along the fuselage's middle.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(-12 + i * 4.6, -1), 1.1, 1.1);
    p.restore();
}

void paintShip(QPainter& p, QPointF waterline, qreal k, const QColor& colour)
{
    // The smoke puffs go down first, so the funnel rises in front of them. The hull is drawn after
    // the cabin and overlaps its foot.
    p.save();
    p.translate(waterline);
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(3 + i * 5, -32 - i * 4.5), 3 + i, 2.6 + i * 0.8);
    p.setPen(vehicleLine(1.0));
    p.setBrush(colour);
    p.drawRect(QRectF(-2, -28, 7, 12));
    p.setBrush(QColor(0x22, 0x22, 0x2a));
    p.drawRect(QRectF(-2, -28, 7, 3));
    p.setBrush(QColor(0xfa, 0xfa, 0xfc));
    p.drawRect(QRectF(-14, -17, 24, 8));
    p.setBrush(QColor(0x3a, 0x6a, 0xa8));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(-10 + i * 5.5, -13), 1.2, 1.2);
    QPolygonF hull;
    hull << QPointF(-28, -9) << QPointF(28, -9) << QPointF(22, 1) << QPointF(-23, 1);
    p.setBrush(QColor(0x2a, 0x34, 0x48));
    p.drawPolygon(hull);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(110));
    p.drawRect(QRectF(-27, -8.6, 54.5, 2.4));
    p.restore();
}

// The rail point is the origin. Both wheel pairs are centred 4 above it with radius 3.4, so they
// stand just clear of the rail line.
void paintTrain(QPainter& p, QPointF rail, qreal k, const QColor& colour)
{
    p.save();
    p.translate(rail);
    p.scale(k, k);
    p.setPen(vehicleLine(1.0));
    QLinearGradient paint(QPointF(0, -22), QPointF(0, -4));
    paint.setColorAt(0, colour.lighter(130));
    paint.setColorAt(1, colour.darker(125));
    p.setBrush(paint);
    // The carriage behind, then the engine with its cab and chimney.
    p.drawRoundedRect(QRectF(-40, -19, 32, 14), 2, 2);
    p.drawRoundedRect(QRectF(-5, -17, 30, 12), 5, 5);
    p.drawRect(QRectF(11, -25, 12, 9));
    p.drawRect(QRectF(0, -24, 5, 7));
    p.setBrush(QColor(0xbf, 0xe4, 0xf6));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(-37 + i * 9.5, -16, 6.5, 5));
    p.drawRect(QRectF(14, -23, 6, 4.5));
    p.setPen(vehicleLine(1.2));
    p.drawLine(QPointF(-8, -8), QPointF(-5, -8));
    // The carriage's wheels come first, then the engine's.
    paintWheelPair(p, QPointF(-33, -4), QPointF(-15, -4), 3.4);
    paintWheelPair(p, QPointF(2, -4), QPointF(18, -4), 3.4);
    p.restore();
}

// --- The scenes --------------------------------------------------------------------------

// The title card and the farewell: the big title over the wheel, a ribbon and lunch
// on the table, as on the start screen.
void paintTitleCard(const Slide& s, const QString& title, const QString& ribbon, bool confetti)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    const QPointF centre(kWidth / 2, 128);
    // The tablecloth's top edge. The background and the light beams stop there.
    const qreal tableTop = 284;
    fillVertical(p, QRectF(0, 0, kWidth, tableTop + 1), look.deep, look.wall);
    drawRays(p, centre, 560, 10, alpha(look.glow, 20));
    drawGlow(p, centre, 250, alpha(look.glow, 120));
    drawBeam(p, QPointF(20, -6), QPointF(170, tableTop - 8), 14, 160, alpha(look.glow, 55));
    drawBeam(p, QPointF(kWidth - 20, -6), QPointF(kWidth - 170, tableTop - 8), 14, 160, alpha(look.glow, 55));
    p.save();
    p.setOpacity(0.9);
    // The wheel behind the title is drawn at 90% opacity inside save and restore, so the opacity
    // does not carry over to what follows.
    drawWheel(p, centre, 122, look, 10);
    p.restore();
    // A dark glow behind where the title goes, so it stands out from the wheel.
    drawGlow(p, QRectF(centre.x() - 230, centre.y() - 62, 460, 124), alpha(look.deep, 150));
    drawBulbRow(p, QPointF(14, 10), QPointF(kWidth - 14, 10), 21, 3.4, {look.gold, kBulb});

    if (confetti) {
        // A fixed seed gives the same 90 pieces in the same places on every render.
        QRandomGenerator random(0xC0FE77Au);
        const QColor colours[] = {look.accent, look.accent2, look.gold, look.glow, QColor(0xff, 0xff, 0xff)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 90; ++i) {
            // Confetti spreads across the full width and from 20 down to 30 units above the table.
            const QPointF at(kWidth * random.generateDouble(), 20 + (tableTop - 30) * random.generateDouble());
            p.save();
            p.translate(at);
            p.rotate(360 * random.generateDouble());
            // bounded(5) picks among the five colours listed just above.
            p.setBrush(alpha(colours[random.bounded(5)], 220));
            p.drawRect(QRectF(-2.6, -1.3, 5.2, 2.6));
            p.restore();
        }
    }

    // The title starts at 100 pixels and shrinks only if it is wider than 446. It shrinks in
    // proportion, rounded down: a natural width of 600 gives floor(100 × 446 / 600) = 74.
    constexpr qreal largest = 100, room = 446;
    qreal size = largest;
    const qreal natural = QFontMetricsF(playfulFont(largest)).horizontalAdvance(title);
    if (natural > room)
        size = std::floor(largest * room / natural);
    // The bounce and, below, the outline both scale by size / largest, so a shrunken title keeps
    // its proportions.
    const QPainterPath path = bouncyText(title, playfulFont(size), QPointF(centre.x(), 160), 6 * size / largest, 5);
    drawTitle(p, path, look, 6.5 * size / largest);
    drawSparkle(p, QPointF(70, 72), 11, QColor(0xff, 0xfb, 0xe6));
    drawSparkle(p, QPointF(432, 196), 9, QColor(0xff, 0xfb, 0xe6));
    drawSparkle(p, QPointF(418, 56), 6, look.gold.lighter(130));

    // A soft shadow just above the table's edge, then the cloth, then another shadow on the cloth,
    // so the edge looks raised.
    fillVertical(p, QRectF(0, tableTop - 4, kWidth, 8), QColor(0, 0, 0, 0), QColor(0, 0, 0, 90));
    // The cloth is a trapezoid that widens past the slide's sides towards the bottom, giving it
    // depth.
    drawTablecloth(p, {QPointF(-30, tableTop), QPointF(kWidth + 30, tableTop), QPointF(kWidth + 130, kHeight),
                       QPointF(-130, kHeight)},
                   look.accent, 24, 6);
    fillVertical(p, QRectF(0, tableTop, kWidth, 36), QColor(0, 0, 0, 70), QColor(0, 0, 0, 0));
    drawPlate(p, QRectF(166, 296, 165, 62), look, true);
    drawFork(p, QPointF(124, 380), QPointF(144, 300), 15);
    drawKnife(p, QPointF(373, 380), QPointF(353, 298), 14);

    // The caption appears as a ribbon only when one is given; an empty caption leaves the table
    // clear.
    if (!ribbon.isEmpty()) {
        const QFont font = playfulFont(21);
        // The ribbon is the caption's width plus 56, but never narrower than 240 or wider than
        // 400.
        const qreal width = std::clamp(QFontMetricsF(font).horizontalAdvance(ribbon) + 56, 240.0, 400.0);
        drawRibbon(p, QRectF(centre.x() - width / 2, 212, width, 34), look.accent, ribbon, font);
    }

    // The vignette is drawn last so it darkens everything painted before it, the title and the
    // table included.
    drawVignette(p, QRectF(0, 0, kWidth, kHeight), QPointF(kWidth / 2, kHeight / 2), 330, 0.6, 110);
}

// The board's backdrop, the part the board shows at first, filling the scene, with
// the wheel in its box, the host in his place and the contestants on the scoreboard.
constexpr qreal kBoardScale = kWidth / (board::kShownRight - board::kShownLeft);

// Maps a rectangle in the board's units onto the slide. x is shifted so the board's first shown
// column lands at 0, and both axes are scaled by kBoardScale; y is not shifted.
QRectF fromBoard(const QRectF& r)
{
    return QRectF((r.left() - board::kShownLeft) * kBoardScale, r.top() * kBoardScale, r.width() * kBoardScale,
                  r.height() * kBoardScale);
}

void paintStudioScene(const Slide& s, bool finale)
{
    QPainter& p = s.p;
    // The backdrop is rendered at this many pixels per board unit, so the cut taken from it lands
    // on the slide at device resolution.
    const qreal k = s.scale * kBoardScale;  // pixels of the slide for a pixel of the backdrop
    QHash<QString, QString> params{{QStringLiteral("gruppo"), QString::number(s.group)}};
    // finale is passed as a key with an empty value; the studio painter only gets the key.
    if (finale)
        params.insert(QStringLiteral("finale"), QString());
    // The whole studio is rendered, then only the shown strip is copied out below.
    const QImage studio =
        borrow("studio", s.edition, QSize(qRound(board::kWidth * k), qRound(board::kHeight * k)), params);
    // The source rectangle picks the shown strip in the rendered image's pixels and stretches it
    // over the scene band down to the caption band.
    p.drawImage(QRectF(0, 0, kWidth, kStageBottom), studio,
                QRectF(board::kShownLeft * k, 0, (board::kShownRight - board::kShownLeft) * k, studio.height()));
    // The finale backdrop gets no wheel; otherwise the rest frame sits in the board's wheel box.
    if (!finale)
        p.drawImage(fromBoard(board::kWheelBox), wheelFrame(s.edition, kRestFrame));
    drawBorrowed(s, fromBoard(board::kHostBox), "presentatore", {{QStringLiteral("posa"), QStringLiteral("1")}});

    // The names follow the scoreboard's look: near-black on a light board, white on a dark one.
    const QColor ink = s.look.lightScoreboard ? QColor(0x10, 0x10, 0x14) : QColor(0xff, 0xff, 0xff);
    const QColor digits(0xff, 0x50, 0x00);   // the board's money colour, on its dark counters
    const QString money[2] = {QStringLiteral("450"), QStringLiteral("300")};
    const board::Scoreboard& scores = board::scoreboard(s.group);
    for (int row = 0; row < 2; ++row) {
        const QRectF plate = fromBoard(scores.names[row]);
        const QRectF counter = fromBoard(scores.money[row]);
        // The name's face comes from the smaller of the plate's height and 1.3 times the counter's
        // height, taken at 70%, so names and money stay in proportion.
        const QFont nameFont = playfulFont(std::min(plate.height(), counter.height() * 1.3) * 0.7);
        const QFont moneyFont = playfulFont(counter.height() * 0.7);
        const QFontMetricsF nameMetrics(nameFont), moneyMetrics(moneyFont);
        // Names sit 14 units in from the plate's left. The baseline is the centre plus half of
        // ascent minus descent, which centres the letters vertically.
        p.fillPath(textAt(kNames[row], nameFont, plate.left() + 14,
                          plate.center().y() + (nameMetrics.ascent() - nameMetrics.descent()) / 2),
                   ink);
        // Money is right-aligned 8 units inside its counter: the text's width is taken off the
        // right edge.
        p.fillPath(textAt(money[row], moneyFont, counter.right() - 8 - moneyMetrics.horizontalAdvance(money[row]),
                          counter.center().y() + (moneyMetrics.ascent() - moneyMetrics.descent()) / 2),
                   digits);
    }
}

void paintHostScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    const QPointF foot(kWidth / 2, 284);
    // Two spots either side of the host's feet, 70 units from the middle.
    paintStage(s, QPointF(kWidth / 2, 110), {QPointF(kWidth / 2 - 70, 284), QPointF(kWidth / 2 + 70, 284)});
    // The round frame behind him, lit at its edge, as in the studio.
    drawPortal(p, QPointF(kWidth / 2, 124), 100, look,
               {.glowReach = 30,
                .inner = mix(look.wall.lighter(150), look.glow, 0.5),
                .outer = mix(look.wall.lighter(150), look.glow, 0.15),
                .rimWidth = 6,
                .ringWidth = 2,
                .ringInset = 1.5,
                .bulbs = 24,
                .arcStart = 0.9,
                .arcSpan = 1.2,
                .bulbRadius = 2.6,
                .bulbLight = kBulb});
    // Pose 2 at a little over natural size, standing in the round frame's middle.
    paintHost(s, foot, 1.08, 2);
    drawSparkle(p, QPointF(96, 70), 9, QColor(0xff, 0xfb, 0xe6));
    drawSparkle(p, QPointF(402, 92), 11, QColor(0xff, 0xfb, 0xe6));
    drawSparkle(p, QPointF(380, 40), 6, look.gold.lighter(130));
    drawSparkle(p, QPointF(120, 180), 6, look.gold.lighter(130));
}

void paintDesksScene(const Slide& s)
{
    // Desks are 136 board units wide, so at 1.45 each is 197.2 across. The right one starts at 497
    // − 22 − 197.2 = 277.8.
    const qreal scale = 1.45;
    const QPointF left(22, 138), right(kWidth - 22 - 136 * scale, 138);
    // Spots under each desk's middle (68 board units in, scaled) and under the host between them.
    paintStage(s, QPointF(kWidth / 2, 100),
               {left + QPointF(68 * scale, 150), QPointF(kWidth / 2, 240), right + QPointF(68 * scale, 150)});
    // The host is smaller here, standing further back between the two desks.
    paintHost(s, QPointF(kWidth / 2, 236), 0.78, 1);
    paintDesk(s, left, scale, 1, {true, false, 2, false});
    paintDesk(s, right, scale, 2, {true, false, 1, true});
}

void paintWheelScene(const Slide& s)
{
    QPainter& p = s.p;
    paintStage(s, QPointF(kWidth / 2, 130), {QPointF(kWidth / 2, 282)});
    // A 236-unit cabinet centred on the slide, 26 units from the top.
    paintWheelCabinet(s, QRectF(kWidth / 2 - 118, 26, 236, 236), kRestFrame);
    // The courses it serves, either side of it.
    const Course left[] = {Course::Primo, Course::Secondo, Course::Formaggio};
    const Course right[] = {Course::Dolce, Course::Frutta};
    // Three course boxes on the left, 70 apart, span 44 to 240. The two on the right start at 78,
    // so both columns are centred at about the same height.
    for (int i = 0; i < 3; ++i) {
        const QRectF box(30, 44 + i * 70, 84, 56);
        drawGlow(p, box.adjusted(-10, -6, 10, 6), alpha(s.look.glow, 110));
        drawCourse(p, left[i], box);
    }
    for (int i = 0; i < 2; ++i) {
        const QRectF box(kWidth - 114, 78 + i * 70, 84, 56);
        drawGlow(p, box.adjusted(-10, -6, 10, 6), alpha(s.look.glow, 110));
        drawCourse(p, right[i], box);
    }
}

void paintSpinScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(170, 130), {QPointF(164, 282), QPointF(380, 282)});
    const QRectF box(50, 30, 228, 228);
    paintWheelCabinet(s, box, kRestFrame);
    // The blur of the turning face: the frames either side laid over it, each
    // weighed so the three come out even; the pointer and the box stay sharp.
    const qreal k = box.width() / 256;
    const QPointF hub = box.topLeft() + kWheelHub * k;
    p.save();
    // The rest frame is at full strength; the previous frame is laid over at 0.5, then the next at
    // 1/3. After the second layer the rest and previous frames weigh ½ each, and the third brings
    // all three to ⅓.
    p.setOpacity(0.5);
    p.drawImage(box, wheelFrame(s.edition, kRestFrame - 1));
    p.setOpacity(1.0 / 3);
    p.drawImage(box, wheelFrame(s.edition, kRestFrame + 1));
    p.restore();
    // Arrows sweeping round the rim.
    p.setBrush(Qt::NoBrush);
    // Three arcs at radii 122, 131 and 140 (grid units), fading from alpha 200 to 100 and thinning
    // from 3.2 to 1.6. The angles are in sixteenths of a degree, each arc 70 degrees long.
    for (int i = 0; i < 3; ++i) {
        const qreal radius = (122 + i * 9) * k;
        const QRectF round(hub.x() - radius, hub.y() - radius, 2 * radius, 2 * radius);
        p.setPen(QPen(QColor(255, 255, 255, 200 - i * 50), 3.2 - i * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(round, (20 - i * 10) * 16, 70 * 16);
        p.drawArc(round, (200 - i * 10) * 16, 70 * 16);
    }
    // Arrowheads at 20 and 200 degrees, where the innermost arcs start, on the 122 radius.
    for (const qreal angle : {20.0, 200.0}) {
        const qreal a = angle * std::numbers::pi / 180, radius = 122 * k;
        const QPointF tip = hub + QPointF(std::cos(a), -std::sin(a)) * radius;
        // (sin a, cos a) is the tangent at the tip pointing clockwise on screen, so each head
        // points away from its arc.
        const QPointF along(std::sin(a), std::cos(a));  // clockwise
        const QPointF across(std::cos(a), -std::sin(a));
        QPolygonF head;
        head << tip + along * 9 << tip - across * 6 << tip + across * 6;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(head);
    }

    // The power bar, nearly full.
    const QRectF bar(352, 56, 54, 200);
    // The label is centred over the bar, 40 units wider each side so FORZA is not squeezed.
    haloText(p, QStringLiteral("FORZA"), playfulFont(22), QRectF(bar.left() - 40, 26, bar.width() + 80, 28), look.titleTop,
             look.titleOutline, 4);
    drawGlow(p, bar.adjusted(-18, -10, 18, 18), QColor(0, 0, 0, 120));
    QLinearGradient rim(bar.topLeft(), bar.topRight());
    rim.setColorAt(0, look.gold.lighter(140));
    rim.setColorAt(1, look.gold.darker(150));
    p.setPen(QPen(look.gold.darker(230), 1.2));
    p.setBrush(rim);
    p.drawRoundedRect(bar, 10, 10);
    // The dark well inside the gold rim, 7 units in on every side: 40 × 186.
    const QRectF well = bar.adjusted(7, 7, -7, -7);
    p.setBrush(QColor(0x14, 0x14, 0x1c));
    p.drawRoundedRect(well, 6, 6);
    // The bar is 78% full. The well's 180 usable units give a level 140.4 tall, whose top sits
    // near y 105.6.
    const qreal full = 0.78;
    const QRectF level(well.left() + 3, well.bottom() - 3 - (well.height() - 6) * full, well.width() - 6,
                       (well.height() - 6) * full);
    // The gradient spans the whole well, not the level, so each height keeps its colour and a
    // fuller bar reaches further into the red.
    QLinearGradient heat(QPointF(0, well.bottom()), QPointF(0, well.top()));
    heat.setColorAt(0, QColor(0x3c, 0xc0, 0x4a));
    heat.setColorAt(0.55, QColor(0xff, 0xe0, 0x30));
    heat.setColorAt(1, QColor(0xf0, 0x3a, 0x2a));
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawRoundedRect(level, 4, 4);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(level.left() + 3, level.top() + 3, 6, level.height() - 6), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // Nine ticks at tenths of the well's height, on its right side.
    for (int i = 1; i < 10; ++i) {
        const qreal y = well.bottom() - well.height() * i / 10;
        p.drawLine(QPointF(well.right() - 10, y), QPointF(well.right() - 3, y));
    }
    // A sparkle marks the top of the level.
    drawSparkle(p, QPointF(level.center().x(), level.top()), 9, QColor(0xff, 0xfb, 0xe6));
}

void paintCoursesScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(kWidth / 2, 90), {QPointF(120, 240), QPointF(kWidth - 120, 240)});
    // The table's top edge, with a shadow drawn just above it and another just below on the cloth.
    const qreal top = 176;
    fillVertical(p, QRectF(0, top - 5, kWidth, 6), QColor(0, 0, 0, 0), QColor(0, 0, 0, 100));
    drawTablecloth(p, {QPointF(-20, top), QPointF(kWidth + 20, top), QPointF(kWidth + 70, kStageBottom),
                       QPointF(-70, kStageBottom)},
                   look.accent, 26, 5);
    fillVertical(p, QRectF(0, top, kWidth, 30), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0));
    drawRibbon(p, QRectF(kWidth / 2 - 110, 44, 220, 34), look.accent, QStringLiteral("Il menù del giorno"),
               playfulFont(20));
    const Course courses[] = {Course::Primo, Course::Secondo, Course::Formaggio, Course::Dolce, Course::Frutta};
    // Five boxes 94 apart and 92 wide run from 14 to 484, nearly edge to edge.
    for (int i = 0; i < 5; ++i) {
        const QRectF box(14 + i * 94, 150, 92, 62);
        drawCourse(p, courses[i], box);
        // Each course's name card sits on the cloth under its dish.
        const QRectF card(box.center().x() - 38, 236, 76, 24);
        drawGlow(p, card.adjusted(-6, 0, 6, 10), QColor(0, 0, 0, 90));
        p.setPen(QPen(look.gold.darker(120), 1));
        p.setBrush(QColor(0xff, 0xfb, 0xf0));
        p.drawRoundedRect(card, 4, 4);
        p.fillPath(centredText(courseTitle(courses[i]), playfulFont(15), card), look.wall.darker(130));
    }
}

void paintPointsScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(kWidth / 2, 100), {QPointF(kWidth / 2, 270)});
    const struct {
        Course course;
        int points;
    } courses[] = {{Course::Primo, 200}, {Course::Secondo, 300}, {Course::Formaggio, 150}, {Course::Dolce, 250},
                   {Course::Frutta, 100}};
    // The gold frame holding the five course tiles.
    const QRectF frame(26, 54, 445, 98);
    drawGlow(p, frame.adjusted(-20, -10, 20, 24), QColor(0, 0, 0, 120));
    drawGoldFrame(p, frame, look, 8);
    for (int i = 0; i < 5; ++i) {
        // Tiles 87 apart and 85 wide, starting 6 inside the frame, end at 465, 6 short of its
        // right side.
        const QRectF tile(frame.left() + 6 + i * 87, frame.top() + 6, 85, frame.height() - 12);
        drawCourseGround(p, tile);
        drawCourse(p, courses[i].course, tile.adjusted(2, 6, -2, -6));
        // Each tile's coin hangs below it, centred on the tile, at y 196 with radius 30.
        const QPointF coin(tile.center().x(), 196);
        drawGlow(p, coin + QPointF(2, 6), 34, QColor(0, 0, 0, 110));
        QRadialGradient face(coin - QPointF(8, 8), 36);
        face.setColorAt(0, look.gold.lighter(160));
        face.setColorAt(0.6, look.gold);
        face.setColorAt(1, look.gold.darker(150));
        p.setPen(QPen(look.gold.darker(220), 1.4));
        p.setBrush(face);
        p.drawEllipse(coin, 30, 30);
        p.setPen(QPen(alpha(look.gold.lighter(170), 200), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(coin, 25, 25);
        // The points are set in the coin's upper part and "punti" just under the middle.
        haloText(p, QString::number(courses[i].points), playfulFont(21), QRectF(coin.x() - 30, coin.y() - 18, 60, 26),
                 kInk, alpha(look.gold.lighter(160), 200), 2);
        p.fillPath(centredText(QStringLiteral("punti"), playfulFont(11), QRectF(coin.x() - 30, coin.y() + 4, 60, 14)),
                   kInk);
        p.fillPath(centredText(courseTitle(courses[i].course), playfulFont(15),
                               QRectF(tile.left(), 236, tile.width(), 22)),
                   Qt::white);
    }
}

void paintMedallion(const Slide& s, QPointF centre, qreal radius, const QColor& colour)
{
    QPainter& p = s.p;
    drawGlow(p, centre, radius * 1.5, alpha(s.look.glow, 110));
    QLinearGradient rim(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    rim.setColorAt(0, s.look.gold.lighter(150));
    rim.setColorAt(0.45, s.look.gold);
    rim.setColorAt(1, s.look.gold.darker(170));
    p.setPen(QPen(s.look.gold.darker(220), 1.2));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);
    QRadialGradient inside(centre, radius * 0.88);
    inside.setColorAt(0, colour.lighter(130));
    inside.setColorAt(0.6, colour);
    inside.setColorAt(1, colour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(centre, radius * 0.88, radius * 0.88);
    // Twenty-four bulbs, 15 degrees apart, on 94% of the radius, alternating white and glow.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * std::numbers::pi / 12;
        drawBulb(p, centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.94, 1.7, i % 2 == 0 ? kBulb : s.look.glow);
    }
}

void paintJollyScene(const Slide& s)
{
    QPainter& p = s.p;
    paintStage(s, QPointF(kWidth / 2, 120), {QPointF(140, 270), QPointF(357, 270)});
    // The two slices' own colours, as the wheel has them.
    const QColor jolly(0x66, 0x2a, 0x9c), dieta(0xcf, 0xdf, 0xee);
    // The medallions' centres line up over the two spots.
    const QPointF left(140, 134), right(357, 134);
    paintMedallion(s, left, 88, jolly);
    paintMedallion(s, right, 88, dieta);
    drawJollyStar(p, QRectF(left.x() - 78, left.y() - 58, 156, 104));
    drawEmptyPlate(p, QRectF(right.x() - 72, right.y() - 46, 144, 96));
    drawRibbon(p, QRectF(left.x() - 56, 236, 112, 30), jolly.lighter(115), QStringLiteral("JOLLY"), playfulFont(20));
    drawRibbon(p, QRectF(right.x() - 56, 236, 112, 30), QColor(0x5a, 0x78, 0x9c), QStringLiteral("DIETA"),
               playfulFont(20));
}

void paintLamp(QPainter& p, QPointF centre, qreal radius, const QColor& colour, bool lit)
{
    // A lit lamp is a glowing bulb in the contestant's colour; an unlit one is a flat grey disc.
    if (lit) {
        drawBulb(p, centre, radius, colour);
        return;
    }
    p.setPen(QPen(QColor(0x8a, 0x86, 0x80), 1));
    p.setBrush(QColor(0xd8, 0xd4, 0xcc));
    p.drawEllipse(centre, radius, radius);
}

void paintChallengeScene(const Slide& s)
{
    QPainter& p = s.p;
    paintStage(s, QPointF(kWidth / 2, 120), {QPointF(kWidth / 2, 280)});
    // The window's body is the light panel; everything below is placed from it.
    const QRectF body = paintWindow(s, QRectF(52, 24, 393, 256), QStringLiteral("Morra cinese"));
    const char* moves[] = {"forbice", "carta", "sasso"};
    for (int i = 0; i < 3; ++i) {
        // Three badges of 90 units, their centres 118 apart with the middle one on the body's
        // centre.
        const QRectF badge(body.center().x() - 45 + (i - 1) * 118, body.top() + 10, 90, 90);
        drawBorrowed(s, badge, "morra", {{QStringLiteral("mossa"), QString::fromLatin1(moves[i])}});
    }
    // Each hand won lights one of the contestant's six lights.
    const int lit[2] = {4, 2};
    // Two rows, one per contestant, 42 units apart in the contestant's own colour.
    for (int row = 0; row < 2; ++row) {
        const qreal y = body.top() + 132 + row * 42;
        const QColor colour = board::contestantColour(s.edition, row + 1);
        const QPainterPath name = centredText(kNames[row], playfulFont(19), QRectF(body.left() + 10, y - 14, 96, 28));
        p.fillPath(name, colour.darker(150));
        // Six lamps 38 apart; the first lit[row] are lit: four for Anna, two for Marco.
        for (int i = 0; i < 6; ++i)
            paintLamp(p, QPointF(body.left() + 134 + i * 38, y), 11, colour, i < lit[row]);
    }
}

void paintCountingScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(kWidth / 2, 110), {QPointF(kWidth / 2, 282)});
    // The monitor: a cabinet with its screen and a name plate under it.
    const QRectF cabinet(72, 22, 353, 254);
    drawGlow(p, cabinet.adjusted(-20, -10, 20, 24), QColor(0, 0, 0, 140));
    QLinearGradient plastic(cabinet.topLeft(), cabinet.bottomLeft());
    plastic.setColorAt(0, QColor(0x4a, 0x4c, 0x58));
    plastic.setColorAt(1, QColor(0x1c, 0x1d, 0x24));
    p.setPen(QPen(look.gold.darker(120), 2));
    p.setBrush(plastic);
    p.drawRoundedRect(cabinet, 18, 18);
    const QRectF screen(cabinet.left() + 18, cabinet.top() + 16, cabinet.width() - 36, 196);
    QPainterPath glass;
    glass.addRoundedRect(screen, 10, 10);
    // Clipped to the screen's rounded glass, so the landscape and vehicles stay inside it. The
    // restore comes before the bezel, so the bezel is not clipped.
    p.save();
    p.setClipPath(glass);
    // Bands counted from the screen's top: sky to 92, sea to 122, grass to 154, then road to the
    // bottom at 196.
    const qreal sea = screen.top() + 92, grass = screen.top() + 122, road = screen.top() + 154;
    fillVertical(p, QRectF(screen.left(), screen.top(), screen.width(), sea - screen.top()), QColor(0x7c, 0xc4, 0xf0),
                 QColor(0xd8, 0xf0, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (const QPointF cloud : {QPointF(screen.left() + 230, screen.top() + 26), QPointF(screen.left() + 60, screen.top() + 64)}) {
        p.drawEllipse(cloud, 16, 7);
        p.drawEllipse(cloud + QPointF(12, -4), 11, 7);
    }
    fillVertical(p, QRectF(screen.left(), sea, screen.width(), grass - sea), QColor(0x2e, 0x8c, 0xd0), QColor(0x1e, 0x62, 0xa8));
    fillVertical(p, QRectF(screen.left(), grass, screen.width(), road - grass), QColor(0x7c, 0xc4, 0x5a), QColor(0x4c, 0x9a, 0x3c));
    fillVertical(p, QRectF(screen.left(), road, screen.width(), screen.bottom() - road), QColor(0x6a, 0x6c, 0x74),
                 QColor(0x4a, 0x4c, 0x54));
    // Rails, and the road's middle line.
    const qreal rails = road - 6;
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x2c), 2.4));
    // Sleepers every 9 units, a unit under the rail. The rail is drawn after them so it lies on
    // top.
    for (qreal x = screen.left() + 4; x < screen.right(); x += 9)
        p.drawLine(QPointF(x, rails + 1), QPointF(x + 4, rails + 1));
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc6), 1.4));
    p.drawLine(QPointF(screen.left(), rails), QPointF(screen.right(), rails));
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 2, Qt::DashLine));
    p.drawLine(QPointF(screen.left(), road + 22), QPointF(screen.right(), road + 22));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // fmod(x, 3) × 5 staggers the wave marks by 0 to 15 units. From x 100: 5, then 0 at 126, then
    // 10 at 152.
    for (qreal x = screen.left() + 10; x < screen.right(); x += 26)
        p.drawLine(QPointF(x, sea + 10 + std::fmod(x, 3) * 5), QPointF(x + 10, sea + 10 + std::fmod(x, 3) * 5));

    // The plane flies in the sky, the ship rides the sea, the train runs on the rails, and the
    // bicycle and the van are on the road.
    paintPlane(p, QPointF(screen.left() + 110, screen.top() + 38), 1.25, look.accent);
    paintShip(p, QPointF(screen.left() + 220, sea + 18), 1.1, look.accent2);
    paintTrain(p, QPointF(screen.left() + 90, rails), 1.2, QColor(0x2a, 0x6a, 0xc8));
    paintBicycle(p, QPointF(screen.left() + 70, screen.bottom() - 6), 1.2, QColor(0xe0, 0x3a, 0x3a));
    paintVan(p, QPointF(screen.left() + 218, screen.bottom() - 4), 1.25, QColor(0xff, 0xc2, 0x2a));

    // Scan lines and the gloss of the glass.
    p.setPen(QPen(QColor(0, 0, 0, 22), 0.8));
    // Faint scan lines every 3 units across the screen.
    for (qreal y = screen.top() + 1; y < screen.bottom(); y += 3)
        p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    // The gloss fades diagonally from the top-left corner to clear by the middle of its run.
    QLinearGradient gloss(screen.topLeft(), QPointF(screen.left() + screen.width() * 0.4, screen.bottom()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(screen, gloss);
    p.restore();
    // The bezel is drawn after the clip is lifted, so its whole outline shows over the glass's
    // edge.
    p.setPen(QPen(QColor(0x0c, 0x0c, 0x10), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(screen, 10, 10);

    // A gold name plate centred under the screen, with a green lamp 30 units in from each side of
    // the cabinet.
    const QRectF plate(cabinet.center().x() - 86, screen.bottom() + 9, 172, 22);
    p.setPen(QPen(look.gold.darker(200), 1));
    p.setBrush(look.gold);
    p.drawRoundedRect(plate, 5, 5);
    p.fillPath(centredText(QStringLiteral("CALCOLO OGGETTI"), plainFont(12.5), plate), kInk);
    for (const qreal x : {cabinet.left() + 30, cabinet.right() - 30})
        drawBulb(p, QPointF(x, plate.center().y()), 3.4, QColor(0x60, 0xff, 0x70));
}

// A speech bubble from the host with a question mark.
void paintQuestionBubble(const Slide& s, const QRectF& bubble, QPointF tail)
{
    QPainter& p = s.p;
    QPainterPath shape;
    // The ellipse and the tail's triangle are united, so the outline goes round the whole bubble
    // once with no line where they meet.
    shape.addEllipse(bubble);
    QPainterPath point;
    point.addPolygon(QPolygonF{QPointF(bubble.center().x() - 10, bubble.bottom() - 8), tail,
                               QPointF(bubble.center().x() + 8, bubble.bottom() - 6)});
    point.closeSubpath();
    shape = shape.united(point);
    drawGlow(p, bubble.adjusted(-10, -6, 14, 16), QColor(0, 0, 0, 120));
    p.setPen(QPen(s.look.gold.darker(200), 2));
    p.setBrush(QColor(0xff, 0xfd, 0xf6));
    p.drawPath(shape);
    // A "?" 80% of the bubble's height fills it.
    haloText(p, QStringLiteral("?"), playfulFont(bubble.height() * 0.8), bubble, s.look.accent, s.look.titleOutline, 3);
}

void paintBookingScene(const Slide& s)
{
    const qreal scale = 1.3;
    // Desks at 1.3 are 176.8 wide; the right one starts at 497 − 14 − 176.8 = 306.2.
    const QPointF left(14, 160), right(kWidth - 14 - 136 * scale, 160);
    paintStage(s, QPointF(kWidth / 2, 100),
               {left + QPointF(68 * scale, 130), QPointF(kWidth / 2, 262), right + QPointF(68 * scale, 130)});
    paintHost(s, QPointF(kWidth / 2, 262), 0.95, 2);
    // Both booking buttons are lit and no hats are won yet: the race to book.
    paintDesk(s, left, scale, 1, {true, true, 0, false});
    paintDesk(s, right, scale, 2, {true, true, 0, false});
    paintQuestionBubble(s, QRectF(330, 28, 92, 74), QPointF(306, 96));
    // The clock is full: ten seconds, none gone.
    paintClock(s, QPointF(100, 86), 40, 10, 1.0);
}

void paintAnswerScene(const Slide& s)
{
    QPainter& p = s.p;
    paintStage(s, QPointF(kWidth / 2, 110), {QPointF(kWidth / 2, 282)});
    const QRectF body = paintWindow(s, QRectF(34, 22, 429, 256), QStringLiteral("Domanda a prenotazione"));
    // 120 units are kept free on the right for the clock.
    const Lines question = fitLines(QStringLiteral("Quante biciclette sono apparse sul monitor?"), body.width() - 120, 19);
    const qreal lineHeight = question.font.pixelSize() * 1.2;
    for (qsizetype i = 0; i < question.lines.size(); ++i)
        p.fillPath(centredText(question.lines[i], question.font,
                               QRectF(body.left() + 12, body.top() + 16 + i * lineHeight, body.width() - 120, lineHeight)),
                   kInk);
    // The clock shows 15 seconds with 60% of its time left.
    paintClock(s, QPointF(body.right() - 52, body.top() + 44), 36, 15, 0.6);
    const QString answers[] = {QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("12")};
    for (int i = 0; i < 3; ++i) {
        // Three buttons 126 apart; the middle one, "9", is lit as the chosen answer.
        const QRectF button(body.left() + 30 + i * 126, body.top() + 104, 108, 40);
        paintButton(p, button, answers[i], playfulFont(22), i == 1 ? kYellow : QColor(0xe6, 0xe2, 0xda));
    }
    // The answer written in its box, and the Ok button.
    const QRectF box(body.left() + 30, body.top() + 170, 234, 36);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(box);
    const QFont typed = playfulFont(22);
    // The baseline sits 8 below the box's middle, which puts the digit roughly centred for this
    // size.
    p.fillPath(textAt(QStringLiteral("9"), typed, box.left() + 10, box.center().y() + 8), kInk);
    p.setPen(QPen(kInk, 1.4));
    // The caret sits 2 units past the typed text's width, as in a text box.
    const qreal caret = box.left() + 12 + QFontMetricsF(typed).horizontalAdvance(QStringLiteral("9"));
    p.drawLine(QPointF(caret, box.top() + 7), QPointF(caret, box.bottom() - 7));
    paintButton(p, QRectF(box.right() + 20, box.top(), 90, box.height()), QStringLiteral("Ok"), playfulFont(20),
                QColor(0xe6, 0xe2, 0xda));
}

QColor coverBand(int index)
{
    // Twelve evenly spaced hues, repeating every 12: index 6 gives hue 0.5.
    return QColor::fromHsvF(float(index % 12) / 12.0f, 0.78f, 0.92f);
}

void paintTrolleyScene(const Slide& s)
{
    QPainter& p = s.p;
    paintStage(s, QPointF(kWidth / 2, 120), {QPointF(kWidth / 2, 284)});
    // The board's trolley and its sheet of covers, each laid in its niche.
    const qreal k = 252.0 / 272;
    const QRectF trolley(kWidth / 2 - 180 * k, 24, 360 * k, 272 * k);
    paintSpot(s, QPointF(kWidth / 2, trolley.bottom()), 150);
    drawBorrowed(s, trolley, "carrello");
    // The covers' sheet, 288 × 216 board units, is rendered at device resolution. A quarter of its
    // width is one cell, so it holds 4 × 3 covers.
    const QImage covers = borrow("coperchi", s.edition, (QSizeF(288, 216) * k * s.scale).toSize());
    const qreal cell = covers.width() / 4.0;
    // Cover 6 is column 2, row 1. Its niche is left empty and the cover is drawn raised instead.
    constexpr int lifted = 6;
    for (int n = 0; n < 12; ++n) {
        if (n == lifted)
            continue;
        // Niches start at 20 and 24 trolley units and step 80, each 72 square. Cover n goes in
        // column n % 4 and row n / 4.
        const QRectF niche(trolley.left() + (20 + 80 * (n % 4)) * k, trolley.top() + (24 + 80 * (n / 4)) * k, 72 * k, 72 * k);
        // Each niche takes its matching cell from the sheet.
        p.drawImage(niche, covers, QRectF(cell * (n % 4), cell * (n / 4), cell, cell));
    }
    // One cover raised off its plate: a topic is about to be revealed.
    const QRectF niche(trolley.left() + (20 + 80 * (lifted % 4)) * k, trolley.top() + (24 + 80 * (lifted / 4)) * k,
                       72 * k, 72 * k);
    // A glow and a sparkle sit in the empty niche, where the raised cover shows the plate.
    drawGlow(p, niche.center() + QPointF(0, 10), 40, alpha(s.look.glow, 220));
    drawSparkle(p, niche.center() + QPointF(0, 16), 10, QColor(0xff, 0xfb, 0xe6));
    p.save();
    p.translate(niche.center() + QPointF(10, -36));
    p.rotate(14);
    // The raised cover is tilted 14 degrees and lifted above its niche. Its band colour and
    // number, 7, follow its index.
    drawCloche(p, QRectF(-niche.width() / 2, -niche.height() / 2, niche.width(), niche.height()), coverBand(lifted),
               lifted + 1);
    p.restore();
}

void paintSecondPhaseScene(const Slide& s)
{
    QPainter& p = s.p;
    // The finale studio is the backdrop; the window is drawn over its upper left.
    paintStudioScene(s, true);
    const QRectF body = paintWindow(s, QRectF(12, 14, 246, 214), QStringLiteral("Seconda fase"));
    // The same cover, band and number 7, as the one raised on the trolley scene.
    drawCloche(p, QRectF(body.left() + 6, body.top() + 4, 50, 50), coverBand(6), 7);
    // The question sits right of the cover, 70 units narrower than the body.
    const Lines question = fitLines(QStringLiteral("In quale città si trova il Colosseo?"), body.width() - 70, 15);
    const qreal lineHeight = question.font.pixelSize() * 1.2;
    for (qsizetype i = 0; i < question.lines.size(); ++i)
        p.fillPath(centredText(question.lines[i], question.font,
                               QRectF(body.left() + 58, body.top() + 10 + i * lineHeight, body.width() - 66, lineHeight)),
                   kInk);
    const QString answers[] = {QStringLiteral("Roma"), QStringLiteral("Milano"), QStringLiteral("Napoli")};
    for (int i = 0; i < 3; ++i)
        paintButton(p, QRectF(body.left() + 14, body.top() + 64 + i * 34, 130, 26), answers[i], playfulFont(16),
                    i == 0 ? kYellow : QColor(0xe6, 0xe2, 0xda));
    // 45 seconds, with 80% of the time left.
    paintClock(s, QPointF(body.right() - 44, body.top() + 112), 36, 45, 0.8);
}

// A question card of the second phase, with its verdict.
void paintQuestionCard(const Slide& s, const QRectF& card, int number, bool right)
{
    QPainter& p = s.p;
    drawGlow(p, card.adjusted(-14, -6, 14, 18), QColor(0, 0, 0, 120));
    p.setPen(QPen(s.look.gold.darker(150), 2));
    p.setBrush(QColor(0xff, 0xfb, 0xf0));
    p.drawRoundedRect(card, 8, 8);
    // A 30-unit heading band with a rule under it.
    const QRectF head(card.left(), card.top(), card.width(), 30);
    p.fillPath(centredText(QStringLiteral("Domanda %1").arg(number), playfulFont(16), head), s.look.wall.darker(130));
    p.setPen(QPen(alpha(s.look.gold.darker(120), 160), 1));
    p.drawLine(QPointF(card.left() + 12, head.bottom()), QPointF(card.right() - 12, head.bottom()));
    p.setPen(QPen(QColor(0xc8, 0xc0, 0xb0), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = head.bottom() + 14 + i * 11;
        // Three grey lines stand for the question's text; the last is 30 units shorter.
        p.drawLine(QPointF(card.left() + 16, y), QPointF(card.right() - 16 - (i == 2 ? 30 : 0), y));
    }
    // The verdict disc is centred 42 units above the card's bottom.
    paintVerdict(p, QPointF(card.center().x(), card.bottom() - 42), 28, right);
}

void paintChangeScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(kWidth / 2, 110), {QPointF(90, 270), QPointF(kWidth / 2, 270), QPointF(kWidth - 90, 270)});
    const bool verdicts[] = {true, true, false};
    // Three cards 150 apart and 118 wide; the third is the wrong one.
    for (int i = 0; i < 3; ++i)
        paintQuestionCard(s, QRectF(40 + i * 150, 40, 118, 158), i + 1, verdicts[i]);
    // The wrong one is swapped for a new question: two arrows going round.
    const QPointF swap(40 + 2 * 150 + 112, 128);
    // The swap badge is centred at x 452, on the third card's right edge, beside the wrong card.
    drawGlow(p, swap, 30, alpha(look.glow, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(look.accent);
    p.drawEllipse(swap, 20, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap));
    const QRectF round(swap.x() - 11, swap.y() - 11, 22, 22);
    // Two 130-degree arcs opposite each other, starting at 30 and 210 degrees.
    p.drawArc(round, 30 * 16, 130 * 16);
    p.drawArc(round, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The heads sit at each arc's start and point clockwise, as in the spin scene.
    for (const qreal angle : {30.0, 210.0}) {
        const qreal a = angle * std::numbers::pi / 180;
        const QPointF tip = swap + QPointF(std::cos(a), -std::sin(a)) * 11;
        const QPointF along(std::sin(a), std::cos(a));
        const QPointF across(std::cos(a), -std::sin(a));
        QPolygonF head;
        head << tip + along * 6 << tip - across * 4.5 << tip + across * 4.5;
        p.drawPolygon(head);
    }
    // The spins at stake: small wheels, two won and one in play.
    haloText(p, QStringLiteral("Giri:"), playfulFont(20), QRectF(kWidth / 2 - 130, 222, 90, 40), look.titleTop,
             look.titleOutline, 4);
    // Three small wheels 52 apart. The third is faded to 0.45 and marked "?" as the spin still in
    // play.
    for (int i = 0; i < 3; ++i) {
        const QPointF at(kWidth / 2 - 10 + i * 52, 242);
        p.save();
        if (i == 2)
            p.setOpacity(0.45);
        drawWheel(p, at, 20, look, 10);
        p.restore();
        if (i == 2)
            haloText(p, QStringLiteral("?"), playfulFont(26), QRectF(at.x() - 20, at.y() - 20, 40, 40), Qt::white,
                     look.titleOutline, 4);
    }
}

void paintJackpotScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(190, 120), {QPointF(166, 282), QPointF(380, 282)});
    // The board's menu card with the jackpot written in its space.
    const qreal k = 270.0 / 434;
    const QRectF card(62, 16, 322 * k, 434 * k);
    drawGlow(p, card.adjusted(-20, -8, 20, 20), QColor(0, 0, 0, 140));
    drawBorrowed(s, card, "menu");
    // The prize space is given in the menu's own units and scaled with the card.
    const QRectF prize(card.left() + 120 * k, card.top() + 340 * k, 110 * k, 32 * k);
    p.fillPath(centredText(QStringLiteral("1.000"), playfulFont(prize.height() * 0.9), prize), look.wall.darker(140));

    // Four stacks of coins, their heights 7, 9, 5 and 3.
    drawCoinStack(p, QPointF(318, 272), 7, 18, look.gold);
    drawCoinStack(p, QPointF(356, 276), 9, 18, look.gold);
    drawCoinStack(p, QPointF(396, 270), 5, 18, look.gold);
    drawCoinStack(p, QPointF(432, 274), 3, 18, look.gold);
    drawSparkle(p, QPointF(350, 190), 8, QColor(0xff, 0xfb, 0xe6));
    drawSparkle(p, QPointF(420, 222), 6, QColor(0xff, 0xfb, 0xe6));
    // A burst with the rise after every match nobody completes the menu.
    const QPointF burst(374, 100);
    drawGlow(p, burst, 90, alpha(look.glow, 150));
    p.setPen(QPen(look.accent.darker(170), 1.6));
    p.setBrush(look.accent);
    p.drawPath(starOutline(burst, 74, 56, 16));
    const QPainterPath rise = centredText(QStringLiteral("+250"), playfulFont(42), QRectF(burst.x() - 70, burst.y() - 28, 140, 56));
    // The rise is lettered like a title over the burst.
    drawTitle(p, rise, look, 3);
}

void paintTournamentScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(kWidth / 2, 110), {QPointF(kWidth / 2, 284)});
    const QRectF board(26, 18, 445, 264);
    drawGlow(p, board.adjusted(-20, -8, 20, 20), QColor(0, 0, 0, 140));
    drawGoldFrame(p, board, look, 10);
    const QRectF face = board.adjusted(6, 6, -6, -6);
    fillVertical(p, face, QColor(0xfd, 0xf8, 0xea), QColor(0xee, 0xe2, 0xc6));
    const QPainterPath title = bouncyText(QStringLiteral("Campionato"), playfulFont(34), QPointF(kWidth / 2, face.top() + 28), 2, 3);
    drawTitle(p, title, look, 2.4);

    // Six matchdays: a white hat for a win, a golden one for a win with the whole
    // menu, a struck one for a defeat; two matches a day, so two winners a day.
    const char* results[4] = {"wgxwxw", "xwwxgx", "xxxwww", "gxwxxx"};
    // Names take the first 96 units and each matchday a 48-unit column. Rows are 42 tall and begin
    // 64 below the board's top.
    const qreal nameWidth = 96, column = 48, top = face.top() + 64, row = 42;
    const QFont head = playfulFont(15);
    p.fillPath(textAt(QStringLiteral("Giornata"), head, face.left() + 12, top - 12), look.wall.darker(130));
    for (int d = 0; d < 6; ++d)
        p.fillPath(centredText(QString::number(d + 1), head, QRectF(face.left() + nameWidth + d * column, top - 28, column, 22)),
                   look.wall.darker(130));
    p.fillPath(centredText(QStringLiteral("Punti"), head, QRectF(face.right() - 64, top - 28, 60, 22)), look.wall.darker(130));
    for (int r = 0; r < 4; ++r) {
        const qreal y = top + r * row;
        // Every other row is tinted gold to guide the eye along it.
        if (r % 2 == 0)
            p.fillRect(QRectF(face.left() + 4, y, face.width() - 8, row), alpha(look.gold, 50));
        p.fillPath(textAt(kNames[r], playfulFont(18), face.left() + 12, y + row * 0.66), kInk);
        int points = 0;
        for (int d = 0; d < 6; ++d) {
            const char result = results[r][d];
            const QRectF hat(face.left() + nameWidth + d * column + column / 2 - 15, y + 6, 30, 30);
            drawChefHat(p, hat, result == 'g');
            // A golden hat scores 2, a plain win 1 and a defeat 0. Anna's "wgxwxw" gives 1 + 2 + 0
            // + 1 + 0 + 1 = 5.
            points += result == 'g' ? 2 : result == 'w' ? 1 : 0;
            // A defeat keeps its hat but veils it and strikes it with a red cross.
            if (result == 'x') {
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xe8, 0xe4, 0xdc, 150));
                p.drawRect(hat);
                p.setPen(QPen(QColor(200, 30, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(hat.topLeft() + QPointF(6, 6), hat.bottomRight() - QPointF(6, 6));
                p.drawLine(hat.topRight() + QPointF(-6, 6), hat.bottomLeft() + QPointF(6, -6));
                p.restore();
            }
        }
        p.fillPath(centredText(QString::number(points), playfulFont(22), QRectF(face.right() - 64, y, 60, row)),
                   look.wall.darker(140));
    }
}

void paintSeasonScene(const Slide& s)
{
    QPainter& p = s.p;
    const EditionLook& look = s.look;
    paintStage(s, QPointF(180, 100), {QPointF(170, 270), QPointF(420, 270)});
    // The champion's podium, the cup on it and the name on its front.
    const QRectF podium(96, 196, 150, 78);
    const QColor stone = mix(look.wall, Qt::white, 0.55);
    QLinearGradient shade(podium.topLeft(), podium.topRight());
    shade.setColorAt(0, stone.lighter(110));
    shade.setColorAt(1, stone.darker(125));
    // The pool of light goes down first, so the podium stands on it.
    paintSpot(s, QPointF(podium.center().x(), podium.bottom()), 90);
    p.setPen(QPen(mix(stone, Qt::black, 0.45), 1.2));
    p.setBrush(shade);
    p.drawRect(podium);
    p.setBrush(look.accent);
    p.drawRect(QRectF(podium.left(), podium.top(), podium.width(), 10));
    haloText(p, QStringLiteral("CAMPIONE"), playfulFont(15), QRectF(podium.left(), podium.top() + 14, podium.width(), 22),
             look.wall.darker(150), alpha(Qt::white, 200), 2);
    p.fillPath(centredText(kNames[0], playfulFont(26), QRectF(podium.left(), podium.top() + 38, podium.width(), 32)), kInk);
    drawGlow(p, QPointF(podium.center().x(), 120), 90, alpha(look.glow, 160));
    // A cup 84 wide: its bowl ends near 138 and its foot near 187, just above the podium's top at
    // 196.
    paintCup(p, QPointF(podium.center().x(), 62), 84, look);
    // The golden hat is drawn last, over the top of the cup.
    drawChefHat(p, QRectF(podium.center().x() - 32, 6, 64, 64), true);

    // The challengers waiting their turn.
    const QColor challenger = board::contestantColour(s.edition, 2);
    // Three challengers, each 10 smaller and 8 units further back than the one before: 92, 82 and
    // 72 tall.
    for (int i = 0; i < 3; ++i)
        paintChallenger(p, QPointF(290 + i * 66, 276 - i * 8), 92 - i * 10, challenger);

    // Her run: thirty places, the wins so far marked with hats.
    const QRectF tally(268, 30, 204, 116);
    p.setPen(QPen(look.gold.darker(150), 1.6));
    p.setBrush(alpha(look.deep, 200));
    p.drawRoundedRect(tally, 8, 8);
    p.fillPath(centredText(QStringLiteral("Vittorie di fila"), playfulFont(16), QRectF(tally.left(), tally.top() + 4, tally.width(), 22)),
               look.titleTop);
    // Twelve of the thirty places have hats; the rest are small empty circles.
    constexpr int wins = 12;
    for (int i = 0; i < 30; ++i) {
        // Ten places to a row, 18.2 apart, in three rows 27 apart.
        const QRectF place(tally.left() + 12 + (i % 10) * 18.2, tally.top() + 30 + (i / 10) * 27, 16, 22);
        if (i < wins) {
            drawChefHat(p, place, false);
        } else {
            p.setPen(QPen(alpha(look.gold, 160), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(place.center() + QPointF(0, 2), 3, 3);
        }
    }
}

QImage paintDiapositiva(const PaintRequest& request)
{
    // Filled black, so any part no scene paints shows black.
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Smooth transforms matter because borrowed pictures and wheel frames are drawn through the
    // slide's scale.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The horizontal and vertical factors are taken separately, so a request not in the grid's
    // proportions stretches the slide to fit.
    const qreal scale = request.size.width() / kWidth;
    painter.scale(scale, request.size.height() / kHeight);
    // Group 2 when the edition belongs to the second look group, 1 otherwise.
    const Slide s{painter, request.edition, secondLookGroup(request.edition) ? 2 : 1, editionLook(request.edition), scale};

    // Surrounding spaces and letter case are ignored, so " Ruota " picks the wheel scene.
    const QString scene = request.text(QStringLiteral("scena")).trimmed().toLower();
    const QString caption = request.text(QStringLiteral("didascalia"));
    // Both title scenes return at once, skipping the caption band. The caption becomes the ribbon,
    // the title defaults to Zolmera, and only the farewell gets confetti.
    if (scene == u"titolo" || scene == u"saluto") {
        paintTitleCard(s, request.text(QStringLiteral("titolo"), QStringLiteral("Zolmera")), caption, scene == u"saluto");
        return image;
    }
    // Each name picks one scene. An empty or unknown name falls through to the bare stage with no
    // spots, still with its caption below.
    if (scene == u"studio")
        paintStudioScene(s, false);
    else if (scene == u"conduttore")
        paintHostScene(s);
    else if (scene == u"postazioni")
        paintDesksScene(s);
    else if (scene == u"ruota")
        paintWheelScene(s);
    else if (scene == u"giro")
        paintSpinScene(s);
    else if (scene == u"portate")
        paintCoursesScene(s);
    else if (scene == u"punti")
        paintPointsScene(s);
    else if (scene == u"jolly")
        paintJollyScene(s);
    else if (scene == u"prove")
        paintChallengeScene(s);
    else if (scene == u"provebrevi")
        paintCountingScene(s);
    else if (scene == u"prenotazione")
        paintBookingScene(s);
    else if (scene == u"risposta")
        paintAnswerScene(s);
    else if (scene == u"carrello")
        paintTrolleyScene(s);
    else if (scene == u"secondafase")
        paintSecondPhaseScene(s);
    else if (scene == u"cambio")
        paintChangeScene(s);
    else if (scene == u"montepremi")
        paintJackpotScene(s);
    else if (scene == u"campionato")
        paintTournamentScene(s);
    else if (scene == u"stagione")
        paintSeasonScene(s);
    else
        paintStage(s, QPointF(kWidth / 2, 110), {});
    // Every scene but the title cards ends with the caption band, painted after the scene over the
    // bottom of the slide.
    paintCaption(s, caption);
    return image;
}

}  // namespace

}  // namespace assetgen

ZOLMERA_PAINTER("diapositiva", assetgen::paintDiapositiva)
