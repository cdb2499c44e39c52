/*
 * Turns what SDL hands out, C strings and surfaces, into values that the caller owns.
 */
#include "platform/sdl/SdlSupport.h"

namespace platform {

std::string takeText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

Bitmap toBitmap(SDL_Surface& surface, int maxWidth) {
    Bitmap bitmap = Bitmap::filled(std::min(surface.w, maxWidth), surface.h, 0);
    // The view shares the bitmap's memory, so the blit converts straight into it; a surface that
    // is too wide loses its right end.
    const SurfacePtr view(checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                     32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                                  "bitmap"));
    // Blending onto the zeroed pixels would darken translucent colors.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view.get(), nullptr);
    return bitmap;
}

} // namespace platform
