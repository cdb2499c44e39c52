#pragma once

#include "engine/game/timer/ITimer.h"

namespace engine {

/// Counts the fixed steps that are due, and carries the rest of the time over. A late frame is charged only so much,
/// so that after a stall the game slows down instead of racing to catch up.
class Timer final : public ITimer {
public:
    /// The step length that the newest clock was built with. Slow motion leaves it alone and returns to it.
    static inline double FRAME_DURATION = 0.01;

    /// Below minRefreshRate updates per second, time is lost.
    explicit Timer(double frameDuration, int minRefreshRate = 15);

    void init() override;
    void update() override;
    void resume() override;

    double lastTime() const override { return _lastTime; }
    double currentTime() const override { return _currentTime; }
    double elapseTime() const override { return _elapseTime; }
    double frameDuration() const override { return _frameDuration; }
    void setFrameDuration(double seconds) override { _frameDuration = seconds; }
    int numFramesToUpdate() const override { return _numFramesToUpdate; }
    double now() const override;

private:
    double _frameDuration = 0;
    /// In seconds: the most that one update may account for, the reciprocal of the rate given.
    double _minRefreshRate = 0;
    double _lastTime = 0;
    double _currentTime = 0;
    double _elapseTime = 0;
    double _notUpdatedTime = 0;
    int _numFramesToUpdate = 0;
};

} // namespace engine
