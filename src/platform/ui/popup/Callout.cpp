/*
 * Places a bubble next to an origin rectangle and aims its arrow at it. pointAt() picks the side,
 * and standBeside() fits the body there and stores the arrow and its area for render(). One
 * calculation serves all four sides, because oriented() maps rectangles to a row and back.
 */
#include "platform/ui/popup/Callout.h"

namespace platform {
namespace {

/// The start of a length that is centred on a point as nearly as the range allows.
double centeredWithin(double center, double length, double start, double end) {
    // In a range of 0 to 100, a length of 40 centred on 10 starts at 0, and centred on 95 at 60. A
    // length greater than the range starts at its start.
    return std::max(start, std::min(center - length / 2, end - length));
}

} // namespace

void Callout::setStyle(CalloutStyle style) {
    _style = std::move(style);
    invalidate();
}

void Callout::pointAt(const Rectangle& origin, const Rectangle& stage) {
    const Rectangle room = Padding::all(_style.stageMargin).inside(stage);
    const double heightNeeded = preferredSize().height + _style.topArrow.size().height;
    const bool fitsBelow = room.bottom() - origin.bottom() >= heightNeeded;
    // If neither below nor above has the height, the bubble goes to the right of an origin in the
    // left half of the room, else to the left.
    if (fitsBelow || origin.top() - room.top() >= heightNeeded)
        standBeside(Direction::Vertical, fitsBelow, origin, room);
    else
        standBeside(Direction::Horizontal, origin.center().x < room.center().x, origin, room);
}

// Worked out for a row, in which "after" is to the right of the origin.
void Callout::standBeside(Direction direction, bool isAfter, const Rectangle& origin, const Rectangle& room) {
    const bool isRow = direction == Direction::Horizontal;
    // The arrow stands on the side that faces the origin, so a body below it takes the top arrow.
    _arrow = isAfter ? (isRow ? _style.leftArrow : _style.topArrow) : (isRow ? _style.rightArrow : _style.bottomArrow);
    const double arrowLength = along(direction, _arrow.size());
    const double arrowBreadth = across(direction, _arrow.size());
    const double gap = arrowLength - _style.arrowOverlap;

    const Rectangle from = oriented(direction, origin);
    const Rectangle limits = oriented(direction, room);
    // What lies between the origin and the room's edge on the chosen side, less the gap. The body
    // shrinks to this if it would like more.
    const double free = (isAfter ? limits.right() - from.right() : from.left() - limits.left()) - gap;
    Rectangle body{0, 0, std::min(along(direction, preferredSize()), free),
                   std::min(across(direction, preferredSize()), limits.height)};
    body.x = isAfter ? from.right() + gap : from.left() - gap - body.width;
    body.y = centeredWithin(from.center().y, body.height, limits.top(), limits.bottom());
    fitInto(oriented(direction, body));

    // In the body's own coordinates: an origin centred at 30 and a body starting at 10 put a 10
    // wide arrow at 15. The limits keep it from sliding off the body.
    const double arrowSide = centeredWithin(from.center().y - body.y, arrowBreadth, 0, body.height);
    // With a length of 20 and an overlap of 4 the gap is 16, so an arrow before the body spans -16
    // to 4.
    _arrowArea =
        oriented(direction, {isAfter ? -gap : body.width - _style.arrowOverlap, arrowSide, arrowLength, arrowBreadth});
}

void Callout::render(Painter& painter) const {
    Control::render(painter);
    // Painted after the body, so that the overlapping part covers its edge.
    _arrow.paint(painter, _arrowArea);
}

} // namespace platform
