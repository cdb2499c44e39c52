#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Bitmap;
class Texture;

/// Recolours what is drawn. Each row of the matrix makes one of red, green, blue and alpha from all four and an offset
/// (0 to 255).
class ColorMatrixFilter {
public:
    using Values = std::array<double, 20>;

    explicit ColorMatrixFilter(const Values& matrix) : _matrix(matrix) {}
    static ColorMatrixFilter inversion();

    /// Filtered pictures are drawn from a recoloured copy, which takes a few frames' time to make. This makes it ahead,
    /// for one picture or for an atlas's `texture()`. It serves every equal filter, and lasts as long as the picture.
    void prepare(const Texture& texture) const;

    /// This filter, followed by `outer`.
    ColorMatrixFilter then(const ColorMatrixFilter& outer) const;

    /// On 0xAARRGGBB.
    std::uint32_t apply(std::uint32_t pixel) const;
    void apply(Bitmap& bitmap) const;

    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;

private:
    Values _matrix{};
};

} // namespace platform
