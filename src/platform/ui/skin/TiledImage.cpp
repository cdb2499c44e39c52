/*
 * Repeats a texture over the control's bounds, drawing only the tiles that touch the visible area.
 */
#include "platform/ui/skin/TiledImage.h"

#include "platform/display/Painter.h"

#include <cmath>

namespace platform {

TiledImage::TiledImage(Texture texture, double tileScale)
    : _texture(std::move(texture)), _tileSize{_texture.width() * tileScale, _texture.height() * tileScale} {}

void TiledImage::render(Painter& painter) const {
    const auto [tileWidth, tileHeight] = _tileSize;
    // With a size of zero the loops below would never advance.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;

    painter.clipTo(localBounds());
    const Rectangle shown = painter.visibleArea().intersection(localBounds());
    // Starts on the tile that holds the visible edge: for tiles of 32 and an edge at 70, row 2, at
    // 64.
    for (double row = std::floor(shown.y / tileHeight); row * tileHeight < shown.bottom(); ++row)
        for (double column = std::floor(shown.x / tileWidth); column * tileWidth < shown.right(); ++column)
            painter.drawTexture(_texture, Rectangle{column * tileWidth, row * tileHeight, tileWidth, tileHeight});
}

} // namespace platform
