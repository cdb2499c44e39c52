#include "platform/runtime/Bitmap.h"

namespace platform {

Bitmap Bitmap::filled(int width, int height, std::uint32_t pixel) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

bool Bitmap::isOpaque(const PixelRect& region) const {
    if (pixels.empty())
        return false;
    for (int y = region.y; y < region.bottom(); ++y)
        for (int x = region.x; x < region.right(); ++x)
            if (at(x, y) >> 24 != 0xFF)
                return false;
    return true;
}

Bitmap Bitmap::cropped(const PixelRect& region) const {
    if (pixels.empty())
        return {region.width, region.height};
    Bitmap part = filled(region.width, region.height, 0);
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            part.at(x, y) = at(region.x + x, region.y + y);
    return part;
}

} // namespace platform
