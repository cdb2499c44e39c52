#pragma once

#include "platform/runtime/FolderStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UnsupportedAdService.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlTypesetter.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemBrowser.h"

#include <chrono>

namespace platform {

struct ApplicationInfo {
    /// With the name, it chooses the user's folder for settings.
    std::string author;
    std::string name;
    std::string windowTitle = name;
};

/// The real device. Making one opens the window and the sound device, and makes `runtime()`.
class SdlHost final : public IHost {
public:
    explicit SdlHost(const ApplicationInfo& application);

    /// Runs frames at the runtime's frame rate until the window is closed. It sleeps between frames, and for as long as
    /// the application is in the background.
    void run();
    /// Handles the events that are waiting. False once the window has been closed.
    bool pumpEvents();

    std::int64_t milliseconds() const override;
    DeviceFacts device() const override { return _window.facts(); }
    bool openWebPage(const std::string& address) override { return _browser.open(address); }
    SdlRenderer& renderer() override { return _window.renderer(); }
    ITypesetter& typesetter() override { return _typesetter; }
    IMixer& mixer() override { return _mixer; }
    IStorage& storage() override { return _storage; }
    ITextEntry& textEntry() override { return _window; }
    IAdService& adService() override { return _adService; }

private:
    using Clock = std::chrono::steady_clock;

    /// Frees what SDL keeps beyond its subsystems, after everything else has gone.
    struct Library {
        ~Library();
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);

    Library _library;
    Clock::time_point _startTime = Clock::now();
    SdlWindow _window;
    SdlMixer _mixer;
    SdlTypesetter _typesetter;
    FolderStorage _storage;
    SystemBrowser _browser;
    UnsupportedAdService _adService;
    Runtime _runtime;
    SdlInput _input;
    bool _isClosed = false;
    bool _needsRepaint = false;
};

} // namespace platform
