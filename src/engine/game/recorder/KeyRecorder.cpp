#include "engine/game/recorder/KeyRecorder.h"

#include "engine/game/timer/ITimer.h"
#include "platform/base/Error.h"

#include <algorithm>
#include <limits>

namespace engine {

KeyRecorder::KeyRecorder(const ITimer& timer) : _timer(timer) {
    _holds.reserve(std::numeric_limits<KeyMask>::digits);
    _keySequence.reserve(MAX_PENDING_RECORD);
    _keySequence.emplace_back(_timer);
}

void KeyRecorder::init() {
    BaseRecorder::init();
    _keySequence.assign(1, BaseKey(_timer));
}

void KeyRecorder::update() {
    BaseRecorder::update();
    keepNewest(MAX_KEY_RECORD);
}

void KeyRecorder::willRecordCombo(Key comboKeycode, const std::vector<Key>& keycodeCombination, double pressDuration) {
    std::vector<KeyMask> bits;
    for (const Key keycode : keycodeCombination) {
        if (bitOf(keycode) == 0)
            throw platform::Error(std::to_string(keycode));
        bits.push_back(bitOf(keycode));
    }
    willRecordInput(comboKeycode);
    _keyCombinations.emplace_back(comboKeycode, bitOf(comboKeycode), std::move(bits), pressDuration);
}

void KeyRecorder::keyDown(Key keycode) {
    Hold& hold = holdOf(keycode);
    if (hold.isDown)
        return;
    hold.isDown = true;
    hold.since = _timer.now();
    if (const KeyMask bit = bitOf(keycode)) {
        addKey(bit, 0);
        detectCombo();
    }
}

void KeyRecorder::keyUp(Key keycode) {
    Hold& hold = holdOf(keycode);
    hold.duration = hold.isDown ? _timer.now() - hold.since : 0;
    hold.isDown = false;
    if (const KeyMask bit = bitOf(keycode))
        addKey(0, bit);
}

bool KeyRecorder::isHold(Key keycode) const {
    return (_keySequence.back().press() & bitOf(keycode)) != 0;
}

bool KeyRecorder::isHoldingFor(double minDuration, Key keycode) const {
    return isHold(keycode) && heldTime(keycode) >= minDuration;
}

bool KeyRecorder::isHoldAndReleasedFor(double minDuration, Key keycode) const {
    const auto hold = std::ranges::find(_holds, keycode, &Hold::keycode);
    return isReleased(keycode) && hold != _holds.end() && hold->duration >= minDuration;
}

KeyRecorder::Hold& KeyRecorder::holdOf(Key keycode) {
    const auto hold = std::ranges::find(_holds, keycode, &Hold::keycode);
    return hold != _holds.end() ? *hold : _holds.emplace_back(Hold{.keycode = keycode});
}

double KeyRecorder::heldTime(Key keycode) const {
    const auto hold = std::ranges::find(_holds, keycode, &Hold::keycode);
    return hold != _holds.end() ? _timer.now() - hold->since : 0;
}

void KeyRecorder::addKey(KeyMask down, KeyMask up) {
    _pressInFrame |= down;
    _releaseInFrame |= up;
    keepNewest(MAX_PENDING_RECORD - 1);
    _keySequence.push_back(BaseKey(_timer, down, up, &_keySequence.back()));
}

void KeyRecorder::keepNewest(std::size_t count) {
    if (_keySequence.size() > count)
        _keySequence.erase(_keySequence.begin(), _keySequence.end() - static_cast<std::ptrdiff_t>(count));
}

void KeyRecorder::detectCombo() {
    const auto completed = std::ranges::find_if(
        _keyCombinations, [this](const PressCombination& combination) { return combination.matchCombo(_keySequence); });
    if (completed != _keyCombinations.end())
        addKey(0, completed->keyBit());
}

} // namespace engine
