/*
 * Converts real time into whole fixed steps at each update, keeping the remainder for the next.
 */
#include "engine/game/timer/Timer.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <utility>

namespace engine {

Timer::Timer(double frameDuration, int minRefreshRate)
    : _frameDuration(frameDuration), _minRefreshRate(1.0 / minRefreshRate) {
    FRAME_DURATION = frameDuration;
}

void Timer::init() {
    LeafCycle::init();
    _currentTime = now();
}

void Timer::update() {
    _lastTime = std::exchange(_currentTime, now());
    _elapseTime = std::min(_currentTime - _lastTime, _minRefreshRate);
    _notUpdatedTime += _elapseTime;
    // With steps of 0.01 seconds, 0.025 gives 2 steps and leaves 0.005.
    _numFramesToUpdate = static_cast<int>(_notUpdatedTime / _frameDuration);
    _notUpdatedTime -= _numFramesToUpdate * _frameDuration;
}

void Timer::resume() {
    // Moves the current time too, because the next update measures from it.
    _lastTime = _currentTime = now();
}

double Timer::now() const {
    return static_cast<double>(platform::runtime().milliseconds()) / 1000;
}

} // namespace engine
