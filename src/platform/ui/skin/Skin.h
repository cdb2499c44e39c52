#pragma once

#include "platform/base/Color.h"
#include "platform/display/Texture.h"
#include "platform/ui/Geometry.h"

#include <array>
#include <variant>

namespace platform {

class Painter;
struct AtlasPicture;

/// What a control is painted with, at whatever size it has: nothing, a colour, or a picture. A sliced picture keeps
/// its borders at their own size and stretches only what lies between them.
class Skin {
public:
    Skin() = default;
    explicit Skin(const Texture& texture);
    /// `middle` is in pixels. One that is as high or as wide as the picture makes three slices, any other nine.
    Skin(const Texture& texture, const PixelRect& middle);
    explicit Skin(const AtlasPicture& picture);

    static Skin fill(Color color, double alpha = 1);
    static Skin gradient(Color left, Color right);

    bool isEmpty() const { return std::holds_alternative<std::monostate>(_look); }
    /// The picture's own size; a colour has none.
    Size size() const { return _size; }

    void paint(Painter& painter, const Rectangle& area) const;

private:
    struct Fill {
        Color left = BLACK;
        Color right = BLACK;
        double alpha = 1;
    };

    struct Slices {
        /// Row by row.
        std::array<Texture, 9> pieces;
        Padding borders;
    };

    static void paintFill(Painter& painter, const Fill& fill, const Rectangle& area);
    static void paintSlices(Painter& painter, const Slices& slices, const Rectangle& area);

    std::variant<std::monostate, Fill, std::shared_ptr<const Slices>> _look;
    Size _size;
};

} // namespace platform
