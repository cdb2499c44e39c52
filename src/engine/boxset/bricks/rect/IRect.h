#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "engine/boxset/bricks/pivot/IPivot.h"
#include "engine/boxset/bricks/rect/IVisible.h"
#include "platform/base/Rectangle.h"

namespace engine {

/// A rectangle that hangs on a pivot.
class IRect : public BaseBrick, public IPivot, public IVisible {
public:
    using BaseBrick::BaseBrick;

    virtual IPivot* relativeTo() const = 0;
    virtual void setRelativeTo(IPivot* pivot) = 0;

    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;

    /// Where it lies in the arena, as of its last init or update.
    virtual const platform::Rectangle& rect() const = 0;
};

} // namespace engine
