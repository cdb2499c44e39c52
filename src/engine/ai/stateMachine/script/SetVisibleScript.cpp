/*
 * Schedules scripts that show or hide a picture, at one frame or as a blink over a run of frames.
 */
#include "engine/ai/stateMachine/script/SetVisibleScript.h"

#include "engine/ai/stateMachine/script/FrameSpan.h"

namespace engine {

void SetVisibleScript::showTextureIn(IVisible& targetTexture, IState& state, int frameIndex) {
    state.addScriptToFrame(frameIndex, state.make<SetVisibleScript>(targetTexture, true));
}

void SetVisibleScript::flashTextureInFrames(IVisible& targetTexture, int frequency, IState& state, int fromFrameIndex,
                                            int toFrameIndex) {
    auto& show = state.make<SetVisibleScript>(targetTexture, true);
    auto& hide = state.make<SetVisibleScript>(targetTexture, false);
    // Hidden is the away side, and back and stay are the same script, so the run ends shown
    // whichever of the two it gets.
    alternateInFrames({.away = hide, .back = show, .stay = show}, frequency, state, fromFrameIndex, toFrameIndex);
}

} // namespace engine
