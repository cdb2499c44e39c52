/*
 * Recolours single pixels and whole bitmaps through a matrix of four rows by five columns, and
 * joins two such matrices into one. The bitmap version calls the pixel version, so both round and
 * clamp alike.
 */
#include "platform/display/ColorMatrixFilter.h"

#include "platform/display/Texture.h"
#include "platform/display/TextureSheet.h"

#include <cmath>

namespace platform {
namespace {

constexpr int NUM_CHANNELS = 4;
constexpr int ROW_LENGTH = 5;
constexpr int OFFSET_COLUMN = 4;
/// Where red, green, blue and alpha lie in a pixel.
constexpr std::array SHIFTS{16, 8, 0, 24};

} // namespace

ColorMatrixFilter ColorMatrixFilter::inversion() {
    return ColorMatrixFilter({
        -1, 0,  0,  0, 255, // red
        0,  -1, 0,  0, 255, // green
        0,  0,  -1, 0, 255, // blue
        0,  0,  0,  1, 0,   // alpha
    });
}

void ColorMatrixFilter::prepare(const Texture& texture) const {
    if (texture.sheet() && !texture.region().isEmpty())
        texture.sheet()->prepare(texture.region(), *this);
}

// Multiplies as if each matrix had a fifth row of 0, 0, 0, 0, 1, so the outer offset is added just
// once. An inversion followed by another gives red a factor of -1 * -1 = 1 and an offset of 255 -
// 255 = 0. Nothing is clamped between the two steps.
ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& outer) const {
    Values product{};
    for (int row = 0; row < NUM_CHANNELS; ++row) {
        product[row * ROW_LENGTH + OFFSET_COLUMN] = outer._matrix[row * ROW_LENGTH + OFFSET_COLUMN];
        for (int column = 0; column < ROW_LENGTH; ++column)
            for (int i = 0; i < NUM_CHANNELS; ++i)
                product[row * ROW_LENGTH + column] +=
                    outer._matrix[row * ROW_LENGTH + i] * _matrix[i * ROW_LENGTH + column];
    }
    return ColorMatrixFilter(product);
}

std::uint32_t ColorMatrixFilter::apply(std::uint32_t pixel) const {
    std::uint32_t result = 0;
    for (int row = 0; row < NUM_CHANNELS; ++row) {
        double value = _matrix[row * ROW_LENGTH + OFFSET_COLUMN];
        for (int i = 0; i < NUM_CHANNELS; ++i)
            value += _matrix[row * ROW_LENGTH + i] * (pixel >> SHIFTS[i] & 0xFF);
        // Clamping keeps the rounded value within eight bits, so it cannot spill into a
        // neighbouring channel.
        result |= static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))) << SHIFTS[row];
    }
    return result;
}

void ColorMatrixFilter::apply(Bitmap& bitmap) const {
    // Pixel art comes in long runs of one colour.
    std::uint32_t before = 0;
    // Worked out before the loop, so that a first pixel of 0 needs no special case.
    std::uint32_t after = apply(before);
    for (std::uint32_t& pixel : bitmap.isPaletted() ? bitmap.palette : bitmap.pixels) {
        if (pixel != before) {
            before = pixel;
            after = apply(pixel);
        }
        pixel = after;
    }
}

} // namespace platform
