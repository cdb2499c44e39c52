#include "platform/runtime/Runtime.h"

#include "platform/base/Console.h"
#include "platform/base/Error.h"
#include "platform/runtime/IMixer.h"

namespace platform {
namespace {

/// In milliseconds. Each report can press keys, and more of them would push a double tap out of the key history.
constexpr double ACCELEROMETER_PERIOD = 1000.0 / 30;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(IHost& host, std::uint64_t seed) : _host(host), _random(seed) {
    if (currentRuntime)
        throw Error("Runtime", "There is one already");
    currentRuntime = this;
}

Runtime::~Runtime() {
    currentRuntime = nullptr;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::setFrameRate(double frameRate) {
    if (!(frameRate > 0))
        throw Error("frameRate", "Must be above 0");
    _frameRate = frameRate;
}

void Runtime::openWebPage(const std::string& address) {
    // The system would as readily open a file, or take the text for an option of its launcher.
    const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
    if (!isWebAddress || !_host.openWebPage(address))
        trace("[Alert] Cannot open the web page " + address);
}

void Runtime::setActive(bool isActive) {
    if (isActive == _isActive)
        return;
    _isActive = isActive;
    _host.mixer().setPaused(!isActive);
    (isActive ? activated : deactivated).emit();
}

void Runtime::reportAcceleration(const Acceleration& acceleration) {
    const std::int64_t now = milliseconds();
    if (!_isActive || (_lastAccelerationTime && now - *_lastAccelerationTime < ACCELEROMETER_PERIOD))
        return;
    _lastAccelerationTime = now;
    accelerometerUpdated.emit(acceleration);
}

Runtime& runtime() {
    if (!currentRuntime)
        throw Error("Runtime", "No host has made one");
    return *currentRuntime;
}

} // namespace platform
