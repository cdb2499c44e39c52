#include "engine/game/recorder/SimpleRecorder.h"

#include <algorithm>

namespace engine {

SimpleRecorder::SimpleRecorder(double frameDuration) : _frameDuration(frameDuration) {
    _records.reserve(MAX_KEY_RECORD);
}

void SimpleRecorder::init() {
    BaseRecorder::init();
    _records.clear();
}

void SimpleRecorder::update() {
    if (_records.size() == MAX_KEY_RECORD)
        _records.erase(_records.begin());
    _records.push_back({_pressInFrame, _releaseInFrame});
    BaseRecorder::update();
}

void SimpleRecorder::willRecordCombo(Key comboKeycode, const std::vector<Key>&, double) {
    willRecordInput(comboKeycode);
}

bool SimpleRecorder::isHold(Key keycode) const {
    return isPressed(keycode) && !_records.empty() && (_records.back().press & bitOf(keycode)) != 0;
}

bool SimpleRecorder::isHoldingFor(double minDuration, Key keycode) const {
    return isHold(keycode) && heldTime(keycode) >= minDuration;
}

bool SimpleRecorder::isHoldAndReleasedFor(double minDuration, Key keycode) const {
    return isReleased(keycode) && heldTime(keycode) >= minDuration;
}

double SimpleRecorder::heldTime(Key keycode) const {
    const KeyMask bit = bitOf(keycode);
    const auto lastBreak = std::find_if(_records.rbegin(), _records.rend(), [bit](const Step& step) {
        return (step.press & bit) == 0 || (step.release & bit) != 0;
    });
    return static_cast<double>(lastBreak - _records.rbegin()) * _frameDuration;
}

} // namespace engine
