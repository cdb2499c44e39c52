#pragma once

#include "platform/base/Color.h"
#include "platform/base/Signal.h"
#include "platform/runtime/IHost.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/RandomSource.h"

#include <optional>
#include <string_view>

namespace platform {

/// What the runtime's stage is asked to be. A device honours what it can.
struct StageSettings {
    bool scalesContent = true;
    bool isAlignedTopLeft = false;
    bool autoOrients = true;
    bool isLandscape = false;
    bool correctsColor = false;
    Color color = BLACK;
};

/// The application's view of the device that it runs on. The host owns it and feeds it with frames and input; the game
/// reaches it through `runtime()`. There is one at a time.
class Runtime {
public:
    Runtime(IHost& host, std::uint64_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool exists();

    IHost& host() const { return _host; }
    std::int64_t milliseconds() const { return _host.milliseconds(); }
    DeviceFacts device() const { return _host.device(); }
    RandomSource& random() { return _random; }
    StageSettings& stageSettings() { return _stageSettings; }

    /// Frames per second.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double frameRate);

    /// A page that cannot be opened costs a console line.
    void openWebPage(const std::string& address);

    /// False while the application is in the background.
    bool isActive() const { return _isActive; }
    Signal<> activated;
    Signal<> deactivated;
    /// At most 30 times a second, and never in the background.
    Signal<const Acceleration&> accelerometerUpdated;

    // From the host to the display engine.
    void setActive(bool isActive);
    void reportAcceleration(const Acceleration& acceleration);
    Signal<> frameDue;
    Signal<> repaintDue;
    Signal<const FingerInput&> fingerInput;
    Signal<const KeyInput&> keyInput;
    Signal<const WheelInput&> wheelInput;
    Signal<std::string_view> textInput;

private:
    IHost& _host;
    RandomSource _random;
    StageSettings _stageSettings;
    double _frameRate = 60;
    bool _isActive = true;
    std::optional<std::int64_t> _lastAccelerationTime;
};

/// The current runtime. Throws when no host has made one.
Runtime& runtime();

} // namespace platform
