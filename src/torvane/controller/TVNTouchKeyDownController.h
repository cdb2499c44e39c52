#pragma once

#include "engine/game/controller/TouchController.h"

namespace torvane {

/// Presses its key at a touch and never releases it. It serves the turn keys, which the fighter releases itself.
class TVNTouchKeyDownController final : public engine::TouchController {
public:
    using TouchController::TouchController;

private:
    void touchEndedHandler(const platform::Touch&) override {}
};

} // namespace torvane
