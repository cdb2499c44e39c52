/*
 * Makes one script on the state and adds that same object to each frame of a span, so whatever the
 * function holds is shared between those frames.
 */
#include "engine/ai/stateMachine/script/CustomScript.h"

#include "engine/ai/stateMachine/script/FrameSpan.h"

namespace engine {

void CustomScript::callFuncIn(Action func, IState& state, int frameIndex) {
    callFuncInFrames(std::move(func), state, frameIndex, frameIndex);
}

void CustomScript::callFuncInFrames(Action func, IState& state, int fromFrameIndex, int toFrameIndex) {
    // Checked before the script is made, so a reversed span leaves the state untouched.
    requireForwardSpan(fromFrameIndex, toFrameIndex);
    auto& script = state.make<CustomScript>(std::move(func));
    for (int frame = fromFrameIndex; frame <= toFrameIndex; ++frame)
        state.addScriptToFrame(frame, script);
}

} // namespace engine
