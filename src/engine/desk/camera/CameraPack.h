#pragma once

#include "engine/boxset/bricks/bound/BoundaryBrick.h"
#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/bricks/pivot/PivotProxy.h"
#include "engine/desk/camera/ICamera.h"

namespace engine {

/// Follows a pivot at a limited speed, ends every step inside its boundary, and lets go when the pivot's pack is
/// disposed. Without a focus it has no position: every pivot operation is an error.
class CameraPack final : public PivotProxy<ICamera> {
public:
    /// The speeds are the longest move per step.
    CameraPack(std::string_view name, double speedX, double speedY, double lifeTime = FOREVER);

    void update() override;

    bool hasFocus() const override { return _focus != nullptr; }
    void setFocus(const PivotBrick& target, bool now = true) override;
    void clearFocus() override { _focus = nullptr; }
    void setBoundary(const platform::Rectangle& boundary) override { _boundary.setBoundary(boundary); }

    double x() const override { return realPivot().x(); }
    void setX(double x) override { realPivot().setX(x); }
    double y() const override { return realPivot().y(); }
    void setY(double y) override { realPivot().setY(y); }
    bool isMirrorX() const override { return realPivot().isMirrorX(); }
    void setMirrorX(bool isMirrored) override { realPivot().setMirrorX(isMirrored); }
    bool isMirrorY() const override { return realPivot().isMirrorY(); }
    void setMirrorY(bool isMirrored) override { realPivot().setMirrorY(isMirrored); }
    double offsetX() const override { return realPivot().offsetX(); }
    void setOffsetX(double offset) override { realPivot().setOffsetX(offset); }
    double offsetY() const override { return realPivot().offsetY(); }
    void setOffsetY(double offset) override { realPivot().setOffsetY(offset); }
    void setLeft(double left) override { realPivot().setLeft(left); }
    void setTop(double top) override { realPivot().setTop(top); }

private:
    IPivot& realPivot() const override;

    const PivotBrick* _focus = nullptr;
    double _speedX = 0;
    double _speedY = 0;
    PivotBrick& _pivot = makeChild<PivotBrick>(*this);
    BoundaryBrick& _boundary = makeChild<BoundaryBrick>(*this, _pivot);
};

} // namespace engine
