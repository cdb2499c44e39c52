#pragma once

#include "engine/game/controller/TouchDirectionController.h"

namespace torvane {

/// The stick: it runs left or right for as long as it is touched, and jumps when it is pushed up.
class TVNTouchDirectionController final : public engine::TouchDirectionController {
public:
    using TouchDirectionController::TouchDirectionController;

private:
    static constexpr double JUMP_PUSH = 20;

    engine::Key getXCoordinationKey(const platform::Touch& touch) const override {
        return locate(touch).x < _center.x ? _leftKeycode : _rightKeycode;
    }

    engine::Key getYCoordinationKey(const platform::Touch& touch) const override {
        return _center.y - locate(touch).y > JUMP_PUSH ? _upKeycode : NO_KEY;
    }
};

} // namespace torvane
