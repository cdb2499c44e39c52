#pragma once

#include "platform/runtime/DeviceFacts.h"
#include "platform/runtime/ITextEntry.h"
#include "platform/sdl/SdlRenderer.h"

#include <string>

struct SDL_Window;

namespace platform {

/// The device's screen: all of it on a touch device, and on a desktop a window that stands in for a phone.
class SdlWindow final : public ITextEntry {
public:
    /// Throws `Unavailable` when there is no display.
    explicit SdlWindow(const std::string& title);

    const DeviceFacts& facts() const { return _facts; }
    SdlRenderer& renderer() { return _renderer; }
    SDL_Window* handle() const { return _window.get(); }

    /// To the pixels of the device's facts: from fractions of the window, as fingers come, and from the window's own
    /// units, as the mouse does.
    Point fromFractions(Point fractions) const;
    Point fromWindow(int x, int y) const;

    void begin(const Rectangle& field) override;
    void end() override;
    std::string clipboardText() override;

private:
    /// SDL's video, for as long as the window needs it.
    struct Video {
        /// The title names the application in the complaint.
        explicit Video(const std::string& title);
        ~Video();
    };

    Point size() const;

    Video _video;
    bool _isTouchDevice = false;
    DeviceFacts _facts;
    Point _landscape;
    std::shared_ptr<SDL_Window> _window;
    SdlRenderer _renderer;
};

} // namespace platform
