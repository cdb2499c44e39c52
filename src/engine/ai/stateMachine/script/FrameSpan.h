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

/// Puts `away` and `back` in turn on every frequency-th frame. A swing begun too near the end would not return, so
/// there `stay` takes the place of `away`, and the run always ends at rest.
void alternateInFrames(const Swing& swing, int frequency, IState& state, int fromFrameIndex, int toFrameIndex);

} // namespace engine
