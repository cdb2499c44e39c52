/*
 * Plays a range of frame slots by moving an index. Init puts it before every slot, the first
 * update moves it to the start of the range, and each update runs one frame and steps on until the
 * index lies past the end. Selecting another range restarts the state through init.
 */
#include "engine/ai/stateMachine/State.h"

#include "engine/ai/stateMachine/Frame.h"
#include "platform/base/Console.h"
#include "platform/base/Error.h"

#include <algorithm>

namespace engine {

State::State(int frameLength, Action transitFunc, Condition readyCondition)
    : _endIndex(frameLength - 1), _updateTransition(std::move(transitFunc)),
      _readyCondition(std::move(readyCondition)) {
    _children.resize(frameLength);
}

void State::init() {
    NodeCycle::init();
    _currentIndex = NOT_STARTED;
}

void State::update() {
    // With the range 2 to 4, three updates run frames 2, 3 and 4 and leave the index at 5, where
    // further updates do nothing.
    if (!isStarted())
        _currentIndex = _startIndex;
    else if (isEnded())
        return;

    // If a script changes the range, init leaves the index at -1 and the step below makes it 0.
    // The next update still begins at the new start, as 0 is either that start or before it.
    if (IFrame* frame = currentFrame())
        frame->update();
    // Read afresh: a script may have jumped, or changed the range.
    setCurrentIndex(_currentIndex + 1);
}

void State::dispose() {
    NodeCycle::dispose();
    _frameNameList.clear();
}

ICycle* State::unregisterChild(ICycle&) {
    platform::trace(
        "[Cannot Unregister. Frames inside a state is something that should keep static when the game is running.]");
    return nullptr;
}

void State::setCurrentIndex(int index) {
    // The length itself is allowed, one past the last slot; otherwise a range that reaches the
    // last frame could never end.
    _currentIndex = std::clamp(index, NOT_STARTED, frameLength());
}

IFrame* State::currentFrame() const {
    return hasSlot(_currentIndex) ? static_cast<IFrame*>(_children[_currentIndex]) : nullptr;
}

IFrame& State::getFrame(int index) {
    requireSlot(index);
    if (!_children[index])
        _children[index] = &make<Frame>();
    return static_cast<IFrame&>(*_children[index]);
}

void State::nameFrameRange(const RangeName& name, int startIndex, int endIndex) {
    // An older range of the same name is dropped first, so a name leads to one range at most. The
    // bounds are not checked until setFrameRange takes them.
    std::erase_if(_frameNameList, [&name](const NamedRange& range) { return name.spells(range.name); });
    _frameNameList.push_back({name.text(), startIndex, endIndex});
}

bool State::setFrameRangeByName(const RangeName& name, bool brutal) {
    const NamedRange& range = rangeNamed(name);
    return setFrameRange(range.startIndex, range.endIndex, brutal);
}

bool State::setFrameRange(int startIndex, int endIndex, bool brutal) {
    if (startIndex == _startIndex && endIndex == _endIndex && !brutal)
        return false;
    // Both checks come before the first assignment, so a bad index throws with the old range
    // intact.
    requireSlot(startIndex);
    requireSlot(endIndex);
    // Reversed bounds are put in order: 7 to 3 is stored as 3 to 7.
    _startIndex = std::min(startIndex, endIndex);
    _endIndex = std::max(startIndex, endIndex);
    init();
    return true;
}

bool State::isInFrameRangeByName(const RangeName& name) const {
    const NamedRange& range = rangeNamed(name);
    return isInFrameRange(range.startIndex, range.endIndex);
}

bool State::isInFrameRange(int startIndex, int endIndex) const {
    return startIndex <= _currentIndex && _currentIndex <= endIndex;
}

void State::requireSlot(int index) const {
    if (!hasSlot(index))
        throw platform::Error("frame " + std::to_string(index));
}

std::optional<FrameRange> State::findFrameRange(const RangeName& name) const {
    const NamedRange* range = findNamed(name);
    return range ? std::optional(FrameRange{range->startIndex, range->endIndex}) : std::nullopt;
}

const State::NamedRange* State::findNamed(const RangeName& name) const {
    const auto range =
        std::ranges::find_if(_frameNameList, [&name](const NamedRange& kept) { return name.spells(kept.name); });
    return range != _frameNameList.end() ? &*range : nullptr;
}

const State::NamedRange& State::rangeNamed(const RangeName& name) const {
    if (const NamedRange* range = findNamed(name))
        return *range;
    throw platform::Error(name.text());
}

} // namespace engine
