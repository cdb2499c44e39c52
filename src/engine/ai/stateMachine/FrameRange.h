#pragma once

namespace engine {

/// The frames of a state from one index to another, both included.
struct FrameRange {
    int startIndex = 0;
    int endIndex = 0;

    bool operator==(const FrameRange&) const = default;
};

} // namespace engine
