#pragma once

#include "engine/boxset/bricks/bound/IBoundary.h"

namespace engine {

/// Pushes a straying pivot back inside its area, whose bottom therefore acts as a floor; or, when told to, disposes
/// the pack instead.
class BoundaryBrick final : public IBoundary {
public:
    BoundaryBrick(IBasePack& packedIn, IPivot& target, const platform::Rectangle& boundary = {});

    void update() override;

    void setTarget(IPivot& target) override { _target = &target; }
    bool isDisposeWhenExcess() const override { return _isDisposeWhenExcess; }
    void setDisposeWhenExcess(bool isDisposing) override { _isDisposeWhenExcess = isDisposing; }
    void setBoundary(const platform::Rectangle& boundary) override { _boundary = boundary; }

private:
    IPivot* _target = nullptr;
    platform::Rectangle _boundary;
    bool _isDisposeWhenExcess = false;
};

} // namespace engine
