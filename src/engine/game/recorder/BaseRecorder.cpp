/*
 * Gives each code a single bit, in order of registration, and turns codes into masks for the
 * step's presses and releases.
 */
#include "engine/game/recorder/BaseRecorder.h"

#include "platform/base/Error.h"

namespace engine {

// The 32nd registration keeps the top bit for its code before it fails.
void BaseRecorder::willRecordInput(Key keycode) {
    // A repeated code gives up its old bit, which is not reused: registering A, B, A leaves B on 2
    // and A on 4.
    std::erase_if(_keyDict, [keycode](const Registration& earlier) { return earlier.keycode == keycode; });
    _keyDict.push_back({keycode, _keyBit});
    _keyBit <<= 1;
    if (_keyBit == 0)
        throw platform::Error(std::to_string(keycode));
}

void BaseRecorder::init() {
    IKeyRecorder::init();
    forgetStep();
}

void BaseRecorder::update() {
    forgetStep();
}

void BaseRecorder::forgetStep() {
    _pressInFrame = 0;
    _releaseInFrame = 0;
}

KeyMask BaseRecorder::bitOf(Key keycode) const {
    for (const Registration& registration : _keyDict)
        if (registration.keycode == keycode)
            return registration.bit;
    return 0;
}

} // namespace engine
