#include "engine/boxset/bricks/pivot/PivotBrick.h"

#include <algorithm>

namespace engine {

PivotBrick::PivotBrick(IBasePack& packedIn, platform::Point position, platform::Point corner, bool mirrorX,
                       bool mirrorY)
    : BaseBrick(packedIn), _position(position), _corner(corner), _mirrorX(mirrorX), _mirrorY(mirrorY) {}

void PivotBrick::init() {
    BaseBrick::init();
    _pushes = {};
}

void PivotBrick::update() {
    _last = _position;
    adjustXYWithBound();
    _position.x += _mirrorX ? -_offset.x : _offset.x;
    _position.y += _mirrorY ? -_offset.y : _offset.y;
    _offset = {};
}

void PivotBrick::addBoundedBy(double x, double y) {
    _pushes.left = std::max(_pushes.left, x);
    _pushes.right = std::min(_pushes.right, x);
    _pushes.top = std::max(_pushes.top, y);
    _pushes.bottom = std::min(_pushes.bottom, y);
}

void PivotBrick::adjustXYWithBound() {
    _position = _position + pendingPush();
    _pushes = {};
}

} // namespace engine
