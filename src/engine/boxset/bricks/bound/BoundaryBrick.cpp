/*
 * Checks a pivot against an area at update and, if it lies outside, either disposes the pack or
 * records a push, which moves the pivot only once the pivot applies its pushes.
 */
#include "engine/boxset/bricks/bound/BoundaryBrick.h"

#include "engine/boxset/bricks/pivot/IPivot.h"

namespace engine {

namespace {

/// The push that brings a coordinate back between two edges.
double pushBack(double value, double low, double high) {
    // Between 0 and 100, a value of -5 gives 5, 108 gives -8 and 50 gives 0.
    if (value < low)
        return low - value;
    return value > high ? high - value : 0;
}

} // namespace

BoundaryBrick::BoundaryBrick(IBasePack& packedIn, IPivot& target, const platform::Rectangle& boundary)
    : IBoundary(packedIn), _target(&target), _boundary(boundary) {}

void BoundaryBrick::update() {
    const platform::Point position = _target->position();
    if (packedIn().isDisposed() || _boundary.contains(position))
        return;
    if (_isDisposeWhenExcess)
        packedIn().dispose();
    else
        _target->addBoundedBy(pushBack(position.x, _boundary.left(), _boundary.right()),
                              pushBack(position.y, _boundary.top(), _boundary.bottom()));
}

} // namespace engine
