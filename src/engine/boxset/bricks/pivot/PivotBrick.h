#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "engine/boxset/bricks/pivot/IPivot.h"

#include <limits>

namespace engine {

/// A pack's position and facing. Moves and pushes pile up during a step, and the pivot's update applies them at once.
class PivotBrick final : public BaseBrick, public IPivot {
public:
    explicit PivotBrick(IBasePack& packedIn, platform::Point position = {}, platform::Point corner = {},
                        bool mirrorX = false, bool mirrorY = false);

    void init() override;
    void update() override;

    double x() const override { return _x; }
    void setX(double x) override { _x = x; }
    double y() const override { return _y; }
    void setY(double y) override { _y = y; }

    bool isMirrorX() const override { return _mirrorX; }
    void setMirrorX(bool isMirrored) override { _mirrorX = isMirrored; }
    bool isMirrorY() const override { return _mirrorY; }
    void setMirrorY(bool isMirrored) override { _mirrorY = isMirrored; }

    double offsetX() const override { return _offsetX; }
    void setOffsetX(double offset) override { _offsetX = offset; }
    double offsetY() const override { return _offsetY; }
    void setOffsetY(double offset) override { _offsetY = offset; }

    double left() const override { return _left; }
    void setLeft(double left) override { _left = left; }
    double top() const override { return _top; }
    void setTop(double top) override { _top = top; }

    bool isTowardsLeft() const override { return _x < _lastX; }
    bool isTowardsRight() const override { return _x > _lastX; }
    bool isTowardsUp() const override { return _y < _lastY; }
    bool isTowardsDown() const override { return _y > _lastY; }

    void addBoundedBy(double x, double y) override;
    bool isBoundedLeft() const override { return _boundedLeft > 0; }
    bool isBoundedRight() const override { return _boundedRight < 0; }
    bool isBoundedTop() const override { return _boundedTop > 0; }
    bool isBoundedBottom() const override { return _boundedBottom < 0; }
    void adjustXYWithBound() override;
    /// How far the pushes received so far will move it at its next update.
    platform::Point pendingPush() const { return {_boundedLeft + _boundedRight, _boundedTop + _boundedBottom}; }

private:
    double _x = 0;
    double _y = 0;
    /// The position at the start of the last update. Not a number before the first, so that no direction shows.
    double _lastX = std::numeric_limits<double>::quiet_NaN();
    double _lastY = std::numeric_limits<double>::quiet_NaN();
    bool _mirrorX = false;
    bool _mirrorY = false;
    double _offsetX = 0;
    double _offsetY = 0;
    /// The picture frame's corner, from the pivot.
    double _left = 0;
    double _top = 0;
    /// The strongest push received from each side: positive from the left or above, negative from the right or below.
    double _boundedLeft = 0;
    double _boundedRight = 0;
    double _boundedTop = 0;
    double _boundedBottom = 0;
};

} // namespace engine
