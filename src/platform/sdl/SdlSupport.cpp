#include "platform/sdl/SdlSupport.h"

#include "platform/base/Color.h"

#include <span>

namespace platform {

std::string takeText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

Bitmap toBitmap(SDL_Surface& surface, int maxWidth) {
    Bitmap bitmap = Bitmap::filled(std::min(surface.w, maxWidth), surface.h, 0);
    const SurfacePtr view(checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                     32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                                  "bitmap"));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view.get(), nullptr);
    return bitmap;
}

Bitmap toPalettedBitmap(SDL_Surface& surface) {
    constexpr std::size_t NUM_INDICES = 256;
    Bitmap bitmap{surface.w, surface.h};
    for (const SDL_Color& color : std::span(surface.format->palette->colors, surface.format->palette->ncolors))
        bitmap.palette.push_back(std::uint32_t{color.a} << 24 | rgb(color.r, color.g, color.b));
    bitmap.palette.resize(NUM_INDICES);
    // A palette with one clear colour and no translucent ones comes as a colour key.
    if (Uint32 clear = 0; SDL_GetColorKey(&surface, &clear) == 0)
        bitmap.palette.at(clear) = 0;

    bitmap.indices.reserve(static_cast<std::size_t>(surface.w) * surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        bitmap.indices.insert(bitmap.indices.end(), row, row + surface.w);
    }
    return bitmap;
}

} // namespace platform
