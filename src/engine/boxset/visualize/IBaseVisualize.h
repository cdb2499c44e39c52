#pragma once

#include "engine/boxset/visualize/IDisplayEventDispatcher.h"
#include "engine/game/cycle/LeafCycle.h"

namespace engine {

class IBasePlane;
class IRect;

/// The link between the game, which never draws, and one display object. Whoever makes it keeps it: the pack whose
/// picture it draws, or the owner of a bare display object. A plane only shows it.
class IBaseVisualize : public LeafCycle, public IDisplayEventDispatcher {
public:
    virtual unsigned id() const = 0;
    virtual const std::shared_ptr<platform::DisplayObject>& displayObject() const = 0;

    virtual IBasePlane* displayAt() const = 0;
    virtual void setDisplayAt(IBasePlane* plane) = 0;

    /// The rectangle that it draws, if any.
    virtual const IRect* rect() const = 0;

    virtual bool isVisible() const = 0;
};

} // namespace engine
