#pragma once

#include "engine/boxset/visualize/IBaseVisualize.h"
#include "platform/display/Container.h"

namespace engine {

class IGameScreen;

/// A layer of the game screen, which scrolls it by setting its x and y. It shows the visuals on it, the newest on top,
/// and owns none of them.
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

    /// Shows a visual on top. One that is on a plane, this one included, is first taken off it, so it is shown once.
    /// Null for a visual that has nothing to display.
    virtual IBaseVisualize* addVisualize(IBaseVisualize& visualize) = 0;

    /// Takes a visual off whichever plane it is on, without disposing it; null for one that is on none.
    virtual IBaseVisualize* removeVisualize(IBaseVisualize& visualize) = 0;
};

} // namespace engine
