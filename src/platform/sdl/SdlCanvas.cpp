/*
 * Draws with SDL's software renderer onto a surface in memory, whose pixels can then be copied out
 * or saved.
 */
#include "platform/sdl/SdlCanvas.h"

#include "platform/sdl/SdlSupport.h"

#include <SDL_image.h>

namespace platform {

// The renderer's constructor calls the lambda at once, so _surface has to be declared, and thus
// made, before _renderer.
SdlCanvas::SdlCanvas(int width, int height)
    : _surface(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "canvas"),
               SDL_FreeSurface),
      _renderer([this] { return SDL_CreateSoftwareRenderer(_surface.get()); }, width, height) {}

void SdlCanvas::loseDevice() {
    SDL_FillRect(_surface.get(), nullptr, 0);
    // The factory builds the new renderer over the same surface.
    _renderer.rebuild();
}

Bitmap SdlCanvas::pixels() const {
    return toBitmap(*_surface);
}

void SdlCanvas::savePng(const std::string& path) const {
    if (IMG_SavePNG(_surface.get(), path.c_str()) != 0)
        throw Error(path, SDL_GetError());
}

} // namespace platform
