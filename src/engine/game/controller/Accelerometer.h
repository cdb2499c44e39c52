#pragma once

#include "engine/game/controller/BaseController.h"
#include "platform/base/Handle.h"
#include "platform/runtime/Input.h"

namespace engine {

/// Hears the device being tilted. A subclass decides which keys that means.
class Accelerometer : public BaseController {
public:
    using BaseController::BaseController;

    void connect() override;
    void disconnect() override;

protected:
    virtual void accelerometerHandler(const platform::Acceleration&) {}

private:
    platform::Handle _listener;
};

} // namespace engine
