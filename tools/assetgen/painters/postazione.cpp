// A contestant's desk with its lights on: the board lays it over the unlit desk of
// the backdrop when that contestant has the turn, at the same place in every
// edition, wide enough for either look group's desk. Only the desk lights up: the
// picture is the group's desk lit and glowing within its own outline, clear all
// round it, so the floor of whichever backdrop lies under it (the first phase's or
// the final's) shows there with its lines unbroken.
//
// Parameters: posto = 1 (the left desk) or 2 (the right one); gruppo = 1 (editions
// 1 and 3, the default) or 2 (editions 2 and 4), as for the backdrop it goes on.

#include "painters/boardkit.h"
#include "painters/painter.h"
#include "painters/spritekit.h"

#include <QPainter>

#include <algorithm>

namespace assetgen {

namespace {

QImage paintPostazione(const PaintRequest& request)
{
    const int seat = std::clamp(int(request.number(QStringLiteral("posto"), 1)), 1, 2);
    const int group = board::lookGroup(request);
    const QRectF place = board::kLitDesks[seat - 1];
    const QPointF desk = board::kDesks[group - 1][seat - 1].topLeft() - place.topLeft();
    QImage image = sprite::clearCanvas(request.size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(request.size.width() / place.width(), request.size.height() / place.height());
    p.setClipPath(board::deskOutline(group).translated(desk));
    board::drawDesk(p, desk, request.edition, group, seat, true);
    p.end();
    // The outline's edge pixels meet the desk's own dark rim, which is the same
    // on every floor.
    board::settleEdges(image, board::contestantColour(request.edition, seat).darker(220));
    return image;
}

}  // namespace

}  // namespace assetgen

ZOLMERA_PAINTER("postazione", assetgen::paintPostazione)
