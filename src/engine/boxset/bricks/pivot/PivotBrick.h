#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "engine/boxset/bricks/pivot/IPivot.h"

#include <optional>

namespace engine {

/// A pack's position and facing. Moves and pushes pile up during a step, and the pivot's update applies them at once.
class PivotBrick final : public BaseBrick, public IPivot {
public:
    explicit PivotBrick(IBasePack& packedIn, platform::Point position = {}, platform::Point corner = {},
                        bool mirrorX = false, bool mirrorY = false);

    void init() override;
    void update() override;

    double x() const override { return _position.x; }
    void setX(double x) override { _position.x = x; }
    double y() const override { return _position.y; }
    void setY(double y) override { _position.y = y; }

    bool isMirrorX() const override { return _mirrorX; }
    void setMirrorX(bool isMirrored) override { _mirrorX = isMirrored; }
    bool isMirrorY() const override { return _mirrorY; }
    void setMirrorY(bool isMirrored) override { _mirrorY = isMirrored; }

    double offsetX() const override { return _offset.x; }
    void setOffsetX(double offset) override { _offset.x = offset; }
    double offsetY() const override { return _offset.y; }
    void setOffsetY(double offset) override { _offset.y = offset; }

    double left() const override { return _corner.x; }
    void setLeft(double left) override { _corner.x = left; }
    double top() const override { return _corner.y; }
    void setTop(double top) override { _corner.y = top; }

    bool isTowardsLeft() const override { return _last && _position.x < _last->x; }
    bool isTowardsRight() const override { return _last && _position.x > _last->x; }
    bool isTowardsUp() const override { return _last && _position.y < _last->y; }
    bool isTowardsDown() const override { return _last && _position.y > _last->y; }

    void addBoundedBy(double x, double y) override;
    bool isBoundedLeft() const override { return _pushes.left > 0; }
    bool isBoundedRight() const override { return _pushes.right < 0; }
    bool isBoundedTop() const override { return _pushes.top > 0; }
    bool isBoundedBottom() const override { return _pushes.bottom < 0; }
    void adjustXYWithBound() override;
    /// How far the pushes received so far will move it at its next update.
    platform::Point pendingPush() const { return {_pushes.left + _pushes.right, _pushes.top + _pushes.bottom}; }

private:
    /// The strongest push received from each side.
    struct Pushes {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    platform::Point _position;
    std::optional<platform::Point> _last;
    platform::Point _offset;
    platform::Point _corner;
    bool _mirrorX = false;
    bool _mirrorY = false;
    Pushes _pushes;
};

} // namespace engine
