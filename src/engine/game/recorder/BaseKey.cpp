/*
 * Derives an event's held keys and elapsed time from its predecessor.
 */
#include "engine/game/recorder/BaseKey.h"

#include "engine/game/timer/ITimer.h"

namespace engine {

BaseKey::BaseKey(const ITimer& timer, KeyMask keyDown, KeyMask keyUp, const IBaseKey* lastKey)
    : _press(keyDown), _release(keyUp), _actualTime(timer.now()) {
    if (lastKey) {
        _press |= lastKey->press();
        _deltaTime = _actualTime - lastKey->actualTime();
    }
    // Cleared last, so a key in both masks counts as up.
    _press &= ~keyUp;
}

} // namespace engine
