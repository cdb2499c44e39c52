/*
 * Gathers moves and pushes between updates and applies them together: addBoundedBy keeps the
 * extremes, and update adds their sum and then the offsets, with their sign turned on a mirrored
 * axis.
 */
#include "engine/boxset/bricks/pivot/PivotBrick.h"

#include <algorithm>

namespace engine {

PivotBrick::PivotBrick(IBasePack& packedIn, platform::Point position, platform::Point corner, bool mirrorX,
                       bool mirrorY)
    : BaseBrick(packedIn), _x(position.x), _y(position.y), _mirrorX(mirrorX), _mirrorY(mirrorY), _left(corner.x),
      _top(corner.y) {}

void PivotBrick::init() {
    BaseBrick::init();
    _boundedLeft = _boundedRight = _boundedTop = _boundedBottom = 0;
}

void PivotBrick::update() {
    // Saved before pushes and offsets are applied, so the directions take in both.
    _lastX = _x;
    _lastY = _y;
    adjustXYWithBound();
    _x += _mirrorX ? -_offsetX : _offsetX;
    _y += _mirrorY ? -_offsetY : _offsetY;
    _offsetX = _offsetY = 0;
}

void PivotBrick::addBoundedBy(double x, double y) {
    // Pushes of 3 and 5 from the left and -2 from the right leave 5 and -2, a net move of 3.
    _boundedLeft = std::max(_boundedLeft, x);
    _boundedRight = std::min(_boundedRight, x);
    _boundedTop = std::max(_boundedTop, y);
    _boundedBottom = std::min(_boundedBottom, y);
}

void PivotBrick::adjustXYWithBound() {
    const platform::Point push = pendingPush();
    _x += push.x;
    _y += push.y;
    _boundedLeft = _boundedRight = _boundedTop = _boundedBottom = 0;
}

} // namespace engine
