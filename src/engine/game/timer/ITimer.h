#pragma once

#include "engine/game/cycle/LeafCycle.h"

namespace engine {

/// The clock that turns real time into a whole number of fixed steps. All times are in seconds.
class ITimer : public LeafCycle {
public:
    virtual double lastTime() const = 0;
    virtual double currentTime() const = 0;
    virtual double elapseTime() const = 0;
    virtual double frameDuration() const = 0;
    virtual void setFrameDuration(double seconds) = 0;
    virtual int numFramesToUpdate() const = 0;
    virtual double now() const = 0;

    /// Forgets the time that has passed since the last update.
    virtual void resume() = 0;
};

} // namespace engine
