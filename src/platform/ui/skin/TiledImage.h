#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/Control.h"

namespace platform {

/// Fills its size with copies of a picture, from the top left corner on. It starts at the size of one tile.
class TiledImage : public Control {
public:
    explicit TiledImage(Texture texture, double tileScale = 1);

    void render(Painter& painter) const override;

protected:
    Size measure() const override { return _tileSize; }

private:
    Texture _texture;
    Size _tileSize;
};

} // namespace platform
