/*
 * Places a rectangle from its pivot's position and corner plus its own offsets, and keeps the
 * result in one stored rectangle. Both init and update recompute it, so a changed offset, size,
 * mirroring or pivot reaches rect(), x() and y() only at the next of those calls.
 */
#include "engine/boxset/bricks/rect/RectBrick.h"

#include "platform/base/Error.h"

namespace engine {

namespace {

/// The near edge, along one axis, of a rectangle that hangs on a pivot.
double edge(double pivot, double corner, double offset, double size, bool isMirrored) {
    // With pivot 100, corner -10, offset 5 and size 20, the edge is 95 unmirrored and 85 mirrored:
    // the span 95 to 115 reflects about 100 to 85 to 105.
    return isMirrored ? pivot - corner - offset - size : pivot + corner + offset;
}

} // namespace

RectBrick::RectBrick(IBasePack& packedIn, IPivot* pivot, const platform::Rectangle& shape, bool mirrorX, bool mirrorY)
    : PivotProxy(packedIn), _relativeTo(pivot), _mirrorX(mirrorX), _mirrorY(mirrorY) {
    setShape(shape);
}

void RectBrick::setShape(const platform::Rectangle& shape) {
    _offsetX = shape.x;
    _offsetY = shape.y;
    _width = shape.width;
    _height = shape.height;
}

void RectBrick::init() {
    BaseBrick::init();
    place();
}

void RectBrick::setX(double) {
    throw platform::Error("x");
}

void RectBrick::setY(double) {
    throw platform::Error("y");
}

IPivot& RectBrick::realPivot() const {
    if (!_relativeTo)
        throw platform::Error("relativeTo");
    return *_relativeTo;
}

void RectBrick::place() {
    // The size comes through the virtual getters, so a subclass that derives its size is placed by
    // that one. Without a pivot the rectangle stays at the origin.
    _rect = {0, 0, width(), height()};
    if (!_relativeTo)
        return;
    _rect.x = edge(_relativeTo->x(), _relativeTo->left(), _offsetX, _rect.width, isMirrorX());
    _rect.y = edge(_relativeTo->y(), _relativeTo->top(), _offsetY, _rect.height, isMirrorY());
}

} // namespace engine
