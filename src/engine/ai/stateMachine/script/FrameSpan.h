#pragma once

#include "engine/ai/stateMachine/IState.h"

// What the scripts' builders share.

namespace engine {

/// Refuses a run of frames that ends before it starts.
void requireForwardSpan(int fromFrameIndex, int toFrameIndex);

/// The scripts of something that swings away from its rest and back.
struct Swing {
    IScript& away;
    IScript& back;
    IScript& stay;
};

/// Puts `away` and `back` in turn on every frequency-th frame. Near the end, where a swing would not have the time to
/// return, nothing turns any more: each of the last frames gets `back` if the run is away, and `stay` if it is at
/// rest. A run that is away there thus goes back on each of them.
void alternateInFrames(const Swing& swing, int frequency, IState& state, int fromFrameIndex, int toFrameIndex);

} // namespace engine
