#pragma once

#include "platform/base/PixelRect.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in memory, row by row, each 0xAARRGGBB and not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// A paletted picture has these two in place of `pixels`: it is a quarter of the size, and recoloured at once.
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;

    static Bitmap filled(int width, int height, std::uint32_t pixel);

    /// False when the bitmap comes from a renderer that draws nothing and so only found out the size.
    bool hasPixels() const { return isPaletted() || !pixels.empty(); }
    bool isPaletted() const { return !indices.empty(); }
    std::uint32_t at(int x, int y) const {
        const std::size_t place = static_cast<std::size_t>(y) * width + x;
        return isPaletted() ? palette[indices[place]] : pixels[place];
    }
    PixelRect area() const { return {0, 0, width, height}; }

    bool isOpaque(const PixelRect& region) const;
    /// Never paletted.
    Bitmap cropped(const PixelRect& region) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

} // namespace platform
