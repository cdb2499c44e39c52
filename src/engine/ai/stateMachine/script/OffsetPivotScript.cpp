/*
 * Schedules offset changes on a state's frames. Both static methods check the span first, then
 * make scripts through the state and place them; when a frame is reached, update adds the script's
 * fixed, signed distance to the target's X or Y offset.
 */
#include "engine/ai/stateMachine/script/OffsetPivotScript.h"

#include "engine/ai/stateMachine/script/FrameSpan.h"

namespace engine {

void OffsetPivotScript::update() {
    if (_property == Axis::Y)
        _target.addOffsetY(_distance);
    else
        _target.addOffsetX(_distance);
}

void OffsetPivotScript::moveByTween(IPivot& target, Axis axis, platform::Easing easing, double distance, IState& state,
                                    int fromFrameIndex, int toFrameIndex) {
    requireForwardSpan(fromFrameIndex, toFrameIndex);
    const double progressPerFrame = 1.0 / (toFrameIndex - fromFrameIndex + 1);
    double progress = 0;
    double covered = 0;
    for (int frame = fromFrameIndex; frame <= toFrameIndex; ++frame) {
        progress += progressPerFrame;
        // Each frame adds only what is not yet covered: for a distance of 16, four frames and an
        // easing of t * t, reached is 1, 4, 9, 16 and the steps are 1, 3, 5, 7. The last frame
        // takes the distance itself, so rounding leaves no remainder.
        const double reached = frame == toFrameIndex ? distance : easing(progress) * distance;
        state.addScriptToFrame(frame, state.make<OffsetPivotScript>(target, axis, reached - covered));
        covered = reached;
    }
}

void OffsetPivotScript::shakeInFrames(IPivot& target, Axis axis, int maxOffset, int frequency, IState& state,
                                      int fromFrameIndex, int toFrameIndex) {
    requireForwardSpan(fromFrameIndex, toFrameIndex);
    alternateInFrames({.away = state.make<OffsetPivotScript>(target, axis, maxOffset),
                       .back = state.make<OffsetPivotScript>(target, axis, -maxOffset),
                       .stay = state.make<OffsetPivotScript>(target, axis, 0)},
                      frequency, state, fromFrameIndex, toFrameIndex);
}

} // namespace engine
