/*
 * Looks the name up at construction and keeps a copy of the bounds, so naming the range anew in
 * the state does not reach this object.
 */
#include "engine/ai/stateMachine/FrameRangeByName.h"

#include "platform/base/Error.h"

namespace engine {

FrameRangeByName::FrameRangeByName(State& state, const RangeName& name)
    : _state(&state), _range(state.findFrameRange(name)) {
    // The name only views its pieces, which may be gone later, so the text is copied.
    if (!_range)
        _missing = name.text();
}

bool FrameRangeByName::restart(bool brutal) const {
    return _state->setFrameRange(range(), brutal);
}

bool FrameRangeByName::isCurrent() const {
    return _state->isInFrameRange(range());
}

const FrameRange& FrameRangeByName::range() const {
    if (!_range)
        throw platform::Error(_missing);
    return *_range;
}

} // namespace engine
