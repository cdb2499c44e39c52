#pragma once

#include "engine/game/cycle/NodeCycle.h"
#include "engine/game/timer/ITimer.h"

namespace engine {

/// The root of a match's cycles.
class IGameLevel : public NodeCycle {
public:
    virtual ITimer& timer() const = 0;
    virtual bool isPaused() const = 0;
    virtual void startGame() = 0;
    virtual void pauseGame() = 0;
};

} // namespace engine
