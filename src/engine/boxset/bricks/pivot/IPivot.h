#pragma once

#include "engine/boxset/bricks/bound/IBounded.h"
#include "platform/base/Point.h"

namespace engine {

/// A point of reference in the arena, with a facing.
class IPivot : public IBounded {
public:
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;

    /// Pictures are drawn facing right, so mirrored means facing left.
    virtual bool isMirrorX() const = 0;
    virtual void setMirrorX(bool isMirrored) = 0;
    virtual bool isMirrorY() const = 0;
    virtual void setMirrorY(bool isMirrored) = 0;

    /// In the direction of the facing: a pivot's move for this step, or a rectangle's lasting place on its pivot.
    virtual double offsetX() const = 0;
    virtual void setOffsetX(double offset) = 0;
    virtual double offsetY() const = 0;
    virtual void setOffsetY(double offset) = 0;

    /// Where the top-left corner of the pack's picture lies from the pivot, unmirrored.
    virtual double left() const = 0;
    virtual void setLeft(double left) = 0;
    virtual double top() const = 0;
    virtual void setTop(double top) = 0;

    /// The way it has moved since the start of its last update.
    virtual bool isTowardsLeft() const = 0;
    virtual bool isTowardsRight() const = 0;
    virtual bool isTowardsUp() const = 0;
    virtual bool isTowardsDown() const = 0;

    platform::Point position() const { return {x(), y()}; }

    void setPosition(platform::Point position) {
        setX(position.x);
        setY(position.y);
    }

    void setCorner(platform::Point corner) {
        setLeft(corner.x);
        setTop(corner.y);
    }

    void addOffsetX(double distance) { setOffsetX(offsetX() + distance); }
    void addOffsetY(double distance) { setOffsetY(offsetY() + distance); }
};

} // namespace engine
