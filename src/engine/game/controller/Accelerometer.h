#pragma once

#include "engine/game/controller/BaseController.h"
#include "platform/base/Handle.h"
#include "platform/base/Signal.h"
#include "platform/runtime/Input.h"

namespace engine {

/// Hears the device being tilted. A subclass decides which keys that means.
class Accelerometer : public BaseController {
public:
    explicit Accelerometer(IKeyRecorder& recorder, bool initConnect = true);

    void connect() override;
    void disconnect() override;

protected:
    virtual void accelerometerHandler(const platform::Acceleration&) {}

private:
    /// The device's sensor.
    platform::Signal<const platform::Acceleration&>& _accelerometer;
    platform::Handle _listener;
};

} // namespace engine
