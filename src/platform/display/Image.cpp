/*
 * Paints a texture at its own pixel size while both scales are 1 or -1, and otherwise stretches it
 * over the local bounds.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

#include <cmath>

namespace platform {

void Image::render(Painter& painter) const {
    if (std::abs(scaleX()) == 1 && std::abs(scaleY()) == 1)
        painter.drawTexture(_texture, Point{}, _color);
    else
        painter.drawTexture(_texture, localBounds(), _color);
}

} // namespace platform
