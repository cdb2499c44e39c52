#pragma once

#include "engine/boxset/bricks/pivot/IPivot.h"
#include "engine/boxset/packs/BasePack.h"
#include "platform/base/Rectangle.h"

namespace engine {

class PivotBrick;

/// The point of the arena that is drawn at the centre of the stage.
class ICamera : public BasePack, public IPivot {
public:
    using BasePack::BasePack;

    virtual bool hasFocus() const = 0;

    /// Follows a pivot: from a jump onto it now, or by travelling there.
    virtual void setFocus(const PivotBrick& target, bool now = true) = 0;

    virtual void clearFocus() = 0;
    virtual void setBoundary(const platform::Rectangle& boundary) = 0;
};

} // namespace engine
