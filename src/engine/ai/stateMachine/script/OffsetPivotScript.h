#pragma once

#include "engine/ai/stateMachine/IState.h"
#include "engine/boxset/bricks/pivot/IPivot.h"
#include "platform/display/Easing.h"

namespace engine {

enum class Axis { X, Y };

/// Adds a distance to an offset. On a pivot that is a move for one step, in the direction of its facing; on a rectangle
/// it is a lasting shift.
class OffsetPivotScript final : public IScript {
public:
    OffsetPivotScript(IPivot& target, Axis axis, double distance)
        : _target(target), _property(axis), _distance(distance) {}

    void update() override;

    /// Spreads a distance over frames along an easing curve; the last frame completes it.
    static void moveByTween(IPivot& target, Axis axis, platform::Easing easing, double distance, IState& state,
                            int fromFrameIndex, int toFrameIndex);

    /// Shifts by maxOffset and back again, switching every `frequency` frames; its last frames are those of
    /// `alternateInFrames`.
    static void shakeInFrames(IPivot& target, Axis axis, int maxOffset, int frequency, IState& state,
                              int fromFrameIndex, int toFrameIndex);

private:
    IPivot& _target;
    /// Which of the offsets it adds to.
    Axis _property = Axis::X;
    double _distance = 0;
};

} // namespace engine
