#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "platform/base/Rectangle.h"

namespace engine {

class IPivot;

/// An area that a pivot must not leave.
class IBoundary : public BaseBrick {
public:
    using BaseBrick::BaseBrick;

    virtual void setTarget(IPivot& target) = 0;
    virtual bool isDisposeWhenExcess() const = 0;
    virtual void setDisposeWhenExcess(bool isDisposing) = 0;
    virtual void setBoundary(const platform::Rectangle& boundary) = 0;
};

} // namespace engine
