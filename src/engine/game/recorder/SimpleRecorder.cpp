/*
 * Stores each step's press and release masks in a ring and measures holds by counting steps back
 * from the newest. The current step enters the ring only at update, so hold queries combine its
 * masks with the recorded past.
 */
#include "engine/game/recorder/SimpleRecorder.h"

#include <algorithm>

namespace engine {

SimpleRecorder::SimpleRecorder(double frameDuration) : _frameDuration(frameDuration) {}

void SimpleRecorder::init() {
    BaseRecorder::init();
    _recorded = 0;
}

void SimpleRecorder::update() {
    _newest = (_newest + 1) % MAX_KEY_RECORD;
    _pressRecords[_newest] = _pressInFrame;
    _releaseRecords[_newest] = _releaseInFrame;
    _recorded = std::min(_recorded + 1, MAX_KEY_RECORD);
    BaseRecorder::update();
}

void SimpleRecorder::willRecordCombo(Key comboKeycode, const std::vector<Key>&, double) {
    willRecordInput(comboKeycode);
}

bool SimpleRecorder::isHold(Key keycode) const {
    // A press that is new in this step is not yet a hold: the step before must have it too.
    return isPressed(keycode) && _recorded > 0 && (_pressRecords[_newest] & bitOf(keycode)) != 0;
}

bool SimpleRecorder::isHoldingFor(double minDuration, Key keycode) const {
    return isHold(keycode) && heldTime(keycode) >= minDuration;
}

bool SimpleRecorder::isHoldAndReleasedFor(double minDuration, Key keycode) const {
    return isReleased(keycode) && heldTime(keycode) >= minDuration;
}

double SimpleRecorder::heldTime(Key keycode) const {
    const KeyMask bit = bitOf(keycode);
    std::size_t steps = 0;
    for (; steps < _recorded; ++steps) {
        const std::size_t slot = slotBefore(steps);
        if ((_pressRecords[slot] & bit) == 0 || (_releaseRecords[slot] & bit) != 0)
            break;
    }
    // The current step is not counted: 30 unbroken recorded presses at 0.01 seconds give about
    // 0.3.
    return static_cast<double>(steps) * _frameDuration;
}

} // namespace engine
