/*
 * Fills, inspects and crops bitmaps, including those that know only their size. Pixels are read
 * through at(), which resolves palettes but checks no bounds, so a region must lie within the
 * bitmap.
 */
#include "platform/runtime/Bitmap.h"

namespace platform {

Bitmap Bitmap::filled(int width, int height, std::uint32_t pixel) {
    // The width is widened before multiplying, so that a large area does not overflow int.
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

bool Bitmap::isOpaque(const PixelRect& region) const {
    if (!hasPixels())
        return false;
    for (int y = region.y; y < region.bottom(); ++y)
        for (int x = region.x; x < region.right(); ++x)
            if (at(x, y) >> 24 != 0xFF)
                return false;
    return true;
}

Bitmap Bitmap::cropped(const PixelRect& region) const {
    // Only the size is carried over, so hasPixels() stays false for the part.
    if (!hasPixels())
        return {region.width, region.height};
    Bitmap part = filled(region.width, region.height, 0);
    auto pixel = part.pixels.begin();
    for (int y = region.y; y < region.bottom(); ++y)
        for (int x = region.x; x < region.right(); ++x)
            *pixel++ = at(x, y);
    return part;
}

} // namespace platform
