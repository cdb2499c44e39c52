#include "platform/sdl/SdlHost.h"

#include "platform/sdl/SdlSupport.h"

#include <random>
#include <thread>

namespace platform {
namespace {

std::string userFolder(const ApplicationInfo& application) {
    return takeText(SDL_GetPrefPath(application.author.c_str(), application.name.c_str()));
}

} // namespace

SdlHost::Library::~Library() {
    SDL_Quit();
}

SdlHost::SdlHost(const ApplicationInfo& application)
    : _window(application.windowTitle), _storage(userFolder(application)), _runtime(*this, std::random_device()()),
      _input(_runtime, _window) {}

void SdlHost::run() {
    Clock::time_point nextFrame = Clock::now();
    while (pumpEvents()) {
        if (!_runtime.isActive()) {
            SDL_WaitEvent(nullptr);
            continue;
        }
        _runtime.frameDue.emit();

        // A late frame is not made up for with a burst of early ones.
        const std::chrono::duration<double> period(1 / _runtime.frameRate());
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

bool SdlHost::pumpEvents() {
    _browser.reportFailures();
    if (_runtime.isActive())
        _input.pollSensors();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // While the application is active, its next frame does the repainting.
    if (std::exchange(_needsRepaint, false) && !_runtime.isActive())
        _runtime.repaintDue.emit();
    return !_isClosed;
}

std::int64_t SdlHost::milliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _startTime).count();
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _isClosed = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _runtime.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_RENDER_DEVICE_RESET:
        renderer().rebuild();
        _needsRepaint = true;
        break;
    default:
        _input.handle(event);
    }
}

void SdlHost::handleWindowEvent(int kind) {
    // The game starts active and goes by focus alone: every video driver reports a spurious "hidden" at the start.
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        _runtime.setActive(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    else if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED)
        _needsRepaint = true;
}

} // namespace platform
