#pragma once

#include "platform/base/PixelRect.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in memory, row by row, each 0xAARRGGBB and not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Empty when the bitmap comes from a renderer that draws nothing and so only found out the size.
    std::vector<std::uint32_t> pixels;

    static Bitmap filled(int width, int height, std::uint32_t pixel);

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    PixelRect area() const { return {0, 0, width, height}; }

    bool isOpaque(const PixelRect& region) const;
    Bitmap cropped(const PixelRect& region) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

} // namespace platform
