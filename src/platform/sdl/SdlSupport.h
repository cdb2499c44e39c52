#pragma once

#include "platform/base/Error.h"
#include "platform/base/PixelRect.h"
#include "platform/runtime/Bitmap.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace platform {

/// Gives back what an SDL call made, or throws with SDL's reason when it made nothing.
template <typename Object>
Object* checked(Object* object, const char* what, std::source_location where = std::source_location::current()) {
    if (!object)
        throw Error(what, SDL_GetError(), where);
    return object;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// A stream over bytes that outlive it, for an SDL loader to close.
inline SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Copies and frees a text that SDL has allocated. Empty for null.
std::string takeText(char* text);

/// A Linux desktop or tablet; not Android.
inline bool isLinux() {
    return std::string_view(SDL_GetPlatform()) == "Linux";
}

/// The surface's pixels, up to a width.
Bitmap toBitmap(SDL_Surface& surface, int maxWidth = SDL_MAX_SINT32);

} // namespace platform
