/*
 * Turns key calls into a history of timed events, each carrying the full set of keys that are down
 * after it. A press is added first and then checked against the combinations; a match adds a
 * further event that releases the combination's code. Queries read the newest event, the step's
 * masks and the hold times, so the history must never be empty.
 */
#include "engine/game/recorder/KeyRecorder.h"

#include "engine/game/timer/ITimer.h"
#include "platform/base/Error.h"

#include <algorithm>
#include <bit>

namespace engine {

KeyRecorder::KeyRecorder(const ITimer& timer) : _timer(timer) {
    _keySequence.reserve(MAX_PENDING_RECORD);
    // A blank first event, so that the first press has something to build on and be compared with.
    _keySequence.emplace_back(_timer);
}

void KeyRecorder::init() {
    BaseRecorder::init();
    _keyFlag = 0;
    _keySequence.assign(1, BaseKey(_timer));
}

void KeyRecorder::update() {
    BaseRecorder::update();
    keepNewest(MAX_KEY_RECORD);
}

// The combination is kept before the free bit moves on, so that a 32nd registration keeps it and then fails.
void KeyRecorder::willRecordCombo(Key comboKeycode, const std::vector<Key>& keycodeCombination, double pressDuration) {
    std::vector<KeyMask> bits;
    for (const Key keycode : keycodeCombination) {
        if (bitOf(keycode) == 0)
            throw platform::Error(std::to_string(keycode));
        bits.push_back(bitOf(keycode));
    }
    _keyCombinations.emplace_back(comboKeycode, nextBit(), std::move(bits), pressDuration);
    willRecordInput(comboKeycode);
}

void KeyRecorder::keyDown(Key keycode) {
    const KeyMask bit = bitOf(keycode);
    // A repeated down of a held key would restart its hold time, so it is dropped.
    if (bit == 0 || (_keyFlag & bit) != 0)
        return;
    _keyFlag |= bit;
    holdOf(bit).since = _timer.now();
    addKey(bit, 0);
    detectCombo();
}

void KeyRecorder::keyUp(Key keycode) {
    const KeyMask bit = bitOf(keycode);
    if (bit == 0)
        return;
    Hold& hold = holdOf(bit);
    hold.duration = (_keyFlag & bit) != 0 ? _timer.now() - hold.since : 0;
    _keyFlag &= ~bit;
    addKey(0, bit);
}

bool KeyRecorder::isHoldingFor(double minDuration, Key keycode) const {
    const KeyMask bit = bitOf(keycode);
    // An unregistered code has bit 0, for which countr_zero gives 32, one past the last hold; the
    // press test stops it first.
    return isPressedNow(bit) && _timer.now() - holdOf(bit).since >= minDuration;
}

bool KeyRecorder::isHoldAndReleasedFor(double minDuration, Key keycode) const {
    const KeyMask bit = bitOf(keycode);
    return (_releaseInFrame & bit) != 0 && holdOf(bit).duration >= minDuration;
}

KeyRecorder::Hold& KeyRecorder::holdOf(KeyMask bit) {
    return _holds[std::countr_zero(bit)];
}

const KeyRecorder::Hold& KeyRecorder::holdOf(KeyMask bit) const {
    return _holds[std::countr_zero(bit)];
}

void KeyRecorder::addKey(KeyMask down, KeyMask up) {
    _pressInFrame |= down;
    _releaseInFrame |= up;
    // Makes room first: a full history of 256 events shrinks to 255, and the push brings it back
    // to 256.
    keepNewest(MAX_PENDING_RECORD - 1);
    _keySequence.push_back(BaseKey(_timer, down, up, &_keySequence.back()));
}

void KeyRecorder::keepNewest(std::size_t count) {
    if (_keySequence.size() > count)
        _keySequence.erase(_keySequence.begin(), _keySequence.end() - static_cast<std::ptrdiff_t>(count));
}

void KeyRecorder::detectCombo() {
    // The first match in registration order wins, and a press completes at most one combination.
    const auto completed = std::ranges::find_if(
        _keyCombinations, [this](const PressCombination& combination) { return combination.matchCombo(_keySequence); });
    if (completed != _keyCombinations.end())
        addKey(0, completed->keyBit());
}

} // namespace engine
