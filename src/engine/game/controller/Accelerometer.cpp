/*
 * Subscribes to the device's sensor signal while connected and hands each reading to
 * `accelerometerHandler`.
 */
#include "engine/game/controller/Accelerometer.h"

#include "platform/runtime/Runtime.h"

namespace engine {

Accelerometer::Accelerometer(IKeyRecorder& recorder, bool initConnect)
    : BaseController(recorder, initConnect), _accelerometer(platform::runtime().accelerometerUpdated) {}

void Accelerometer::connect() {
    // A second call returns early and keeps the present subscription; the flag is set by the
    // base's `connect` below.
    if (isConnected())
        return;
    BaseController::connect();
    _listener = _accelerometer.connect(
        [this](const platform::Acceleration& acceleration) { accelerometerHandler(acceleration); });
}

void Accelerometer::disconnect() {
    BaseController::disconnect();
    _listener.cancel();
}

} // namespace engine
