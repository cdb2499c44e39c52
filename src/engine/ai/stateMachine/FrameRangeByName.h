#pragma once

#include "engine/ai/stateMachine/State.h"

#include <optional>
#include <string>

namespace engine {

/// A range that a state keeps under a name, looked up once for a caller that selects it step after step. It answers
/// as the state's own operations by name would, and a name that the state does not keep fails only when it is used.
class FrameRangeByName {
public:
    FrameRangeByName() = default;
    FrameRangeByName(State& state, const RangeName& name);

    /// As `setFrameRangeByName`. Most steps select the range that plays already, and that costs a comparison.
    bool select(bool brutal = false) const {
        return !brutal && _range && *_range == _state->activeRange() ? false : restart(brutal);
    }

    /// As `isInFrameRangeByName`.
    bool isCurrent() const;

private:
    bool restart(bool brutal) const;
    const FrameRange& range() const;

    State* _state = nullptr;
    std::optional<FrameRange> _range;
    /// Kept only for a name that the state lacks, to say which one it was.
    std::string _missing;
};

} // namespace engine
