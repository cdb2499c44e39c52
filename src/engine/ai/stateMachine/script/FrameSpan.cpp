/*
 * Rejects reversed spans, and lays alternating scripts over a span at a fixed distance.
 */
#include "engine/ai/stateMachine/script/FrameSpan.h"

#include "platform/base/Error.h"

namespace engine {

void requireForwardSpan(int fromFrameIndex, int toFrameIndex) {
    if (fromFrameIndex > toFrameIndex)
        throw platform::Error("frames " + std::to_string(fromFrameIndex) + " to " + std::to_string(toFrameIndex));
}

void alternateInFrames(const Swing& swing, int frequency, IState& state, int fromFrameIndex, int toFrameIndex) {
    // A step of zero or less would keep the loop from passing the last frame.
    if (frequency <= 0)
        throw platform::Error("frequency");
    bool isAway = false;
    for (int frame = fromFrameIndex; frame <= toFrameIndex; frame += frequency) {
        // A swing goes away only while a later one can still bring it back: frames 0 to 10 by 4
        // get away at 0, back at 4 and stay at 8.
        if (frame + frequency < toFrameIndex) {
            state.addScriptToFrame(frame, isAway ? swing.back : swing.away);
            isAway = !isAway;
        } else {
            state.addScriptToFrame(frame, isAway ? swing.back : swing.stay);
        }
    }
}

} // namespace engine
