#include "engine/game/controller/Accelerometer.h"

#include "platform/runtime/Runtime.h"

namespace engine {

void Accelerometer::connect() {
    if (isConnected())
        return;
    BaseController::connect();
    _listener = platform::runtime().accelerometerUpdated.connect(
        [this](const platform::Acceleration& acceleration) { accelerometerHandler(acceleration); });
}

void Accelerometer::disconnect() {
    BaseController::disconnect();
    _listener.cancel();
}

} // namespace engine
