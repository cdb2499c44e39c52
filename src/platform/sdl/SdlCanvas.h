#pragma once

#include "platform/sdl/SdlRenderer.h"

#include <string>

struct SDL_Surface;

namespace platform {

/// The software renderer over pixels in memory. It needs no window and no display.
class SdlCanvas {
public:
    SdlCanvas(int width, int height);

    SdlRenderer& renderer() { return _renderer; }
    /// Wipes the pixels and loses every texture.
    void loseDevice();

    Bitmap pixels() const;
    void savePng(const std::string& path) const;

private:
    std::shared_ptr<SDL_Surface> _surface;
    SdlRenderer _renderer;
};

} // namespace platform
