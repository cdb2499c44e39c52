/*
 * Turns tilt readings into jump and turn keys on the fighter's recorder, with update counting the
 * time since the last press and the handler deciding when to release and press again.
 */
#include "torvane/controller/TVNAccelerometer.h"

#include "platform/runtime/Input.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <cmath>

namespace torvane {
namespace {

constexpr int JUMP_FRAMES = 50;

} // namespace

TVNAccelerometer::TVNAccelerometer(const BaseCharacterPack& fighter)
    : Accelerometer(*fighter.kRecorder), _char(fighter) {}

void TVNAccelerometer::init() {
    Accelerometer::init();
    _count = 0;
    _isStartCounting = false;
}

void TVNAccelerometer::update() {
    if (_isStartCounting)
        ++_count;
}

void TVNAccelerometer::accelerometerHandler(const platform::Acceleration& acceleration) {
    const bool isTilted = std::abs(acceleration.x) > JUMP_ACCELERATION_X;
    // Runs before the press below, so a held tilt can jump again within the same reading: at a
    // count of 51 the key goes up, the count returns to 0 and the key goes down.
    if (_char.pivot.isOnGround() || !isTilted || _count > JUMP_FRAMES)
        reset();
    if (isTilted && !_isStartCounting) {
        _recorder.keyDown(KEY_JUMP);
        _recorder.keyDown(acceleration.x > 0 ? KEYCODE_TURN_LEFT : KEYCODE_TURN_RIGHT);
        _isStartCounting = true;
    }
}

void TVNAccelerometer::reset() {
    _recorder.keyUp(KEY_JUMP);
    _count = 0;
    _isStartCounting = false;
}

} // namespace torvane
