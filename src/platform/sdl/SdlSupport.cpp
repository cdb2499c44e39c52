#include "platform/sdl/SdlSupport.h"

namespace platform {

Bitmap toBitmap(SDL_Surface& surface, int maxWidth) {
    Bitmap bitmap = Bitmap::filled(std::min(surface.w, maxWidth), surface.h, 0);
    const SurfacePtr view(checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                     32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                                  "bitmap"));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view.get(), nullptr);
    return bitmap;
}

} // namespace platform
