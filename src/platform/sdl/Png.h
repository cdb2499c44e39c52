#pragma once

#include "platform/runtime/Bitmap.h"

#include <string_view>

namespace platform {

/// A paletted picture stays paletted, which SDL_image does not allow of one with translucent colours. Throws for bytes
/// that are no PNG.
Bitmap readPng(std::string_view bytes);

} // namespace platform
