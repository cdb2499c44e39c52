#pragma once

#include "engine/boxset/visualize/IBaseVisualize.h"
#include "platform/base/Error.h"
#include "platform/display/Container.h"

#include <concepts>

namespace engine {

class IGameScreen;

/// A layer of the game screen, which scrolls it by setting its x and y. It owns the visuals on it, the newest on top.
class IBasePlane : public platform::Container, public ICycle {
public:
    virtual IGameScreen* showIn() const = 0;
    virtual void setShowIn(IGameScreen* screen) = 0;

    /// How far the plane moves per unit of the camera's move: 1 goes with the arena, 0 stays fixed on the screen.
    virtual double hScrollSpeed() const = 0;
    virtual void setHScrollSpeed(double ratio) = 0;
    virtual double vScrollSpeed() const = 0;
    virtual void setVScrollSpeed(double ratio) = 0;

    /// While false, the visuals keep their last drawing.
    virtual bool isShowed() const = 0;
    virtual void setShowed(bool isShowed) = 0;

    /// Null for a visual that has nothing to display. A rectangle is drawn once: its older visual, if any, gives way.
    virtual IBaseVisualize* addVisualize(std::unique_ptr<IBaseVisualize> visualize) = 0;

    /// Takes a visual over from the plane that it is on.
    IBaseVisualize* addVisualize(IBaseVisualize& visualize) { return addVisualize(removeVisualize(visualize)); }

    /// Takes a visual off whichever plane it is on and hands it back undisposed; null for one that is on none.
    virtual std::unique_ptr<IBaseVisualize> removeVisualize(IBaseVisualize& visualize) = 0;

    /// Builds a visual on this plane. The reference is good until the visual, its pack or the plane is disposed.
    template <std::derived_from<IBaseVisualize> Visual, typename... Arguments>
    Visual& show(Arguments&&... arguments) {
        IBaseVisualize* shown = addVisualize(std::make_unique<Visual>(std::forward<Arguments>(arguments)...));
        if (!shown)
            throw platform::Error("displayObject");
        return static_cast<Visual&>(*shown);
    }
};

} // namespace engine
