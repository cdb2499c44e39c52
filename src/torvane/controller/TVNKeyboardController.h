#pragma once

#include "engine/game/controller/BaseController.h"
#include "platform/base/Handle.h"

namespace torvane {

/// A desktop has one pointer and no tilt, so its keyboard stands in for the missing fingers: the arrows, A, 1, 2 and 3
/// already have the codes that a fighter answers to.
class TVNKeyboardController final : public engine::BaseController {
public:
    using BaseController::BaseController;

    void connect() override;
    void disconnect() override;

private:
    platform::Handle _presses;
    platform::Handle _releases;
};

} // namespace torvane
