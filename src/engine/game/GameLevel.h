#pragma once

#include "engine/game/IGameLevel.h"
#include "platform/base/Handle.h"

#include <cstdint>

namespace engine {

/// The game loop. While it runs, each display frame becomes as many fixed steps as the clock finds due; a step is one
/// walk over the packs followed by one update of the game screen. A paused level simply hears of no frames.
class GameLevel : public IGameLevel {
public:
    /// The game screen outlives the level, which only initialises, steps and disposes it.
    GameLevel(std::unique_ptr<ITimer> timer, ICycle& gameScreen);

    void init() override;

    /// One display frame.
    void update() override;

    void dispose() override;

    ITimer& timer() const final { return *_timer; }
    bool isPaused() const final { return _isPaused; }
    void startGame() override;
    void pauseGame() override;

    /// Runs one fixed step, whatever the clock says.
    void step();

    std::uint32_t frameNo() const { return _frameNo; }

protected:
    /// The body of a step.
    virtual void updateProperties() { NodeCycle::update(); }

private:
    void enterFrameHandler() { update(); }

    std::unique_ptr<ITimer> _timer;
    ICycle& _gameScreen;
    std::uint32_t _frameNo = 0;
    bool _isPaused = true;
    platform::Handle _enterFrame;
};

} // namespace engine
