#pragma once

#include "engine/boxset/visualize/BaseVisualize.h"

namespace platform {
class Image;
}

namespace engine {

class ITexture;

/// Draws a texture brick's picture, unsmoothed, exactly over its rectangle.
class TextureVisualize final : public BaseVisualize {
public:
    explicit TextureVisualize(const ITexture& rect);

private:
    void updateDisplayObjectProperties() override;

    const ITexture& _brick;
    platform::Image& _image;
};

} // namespace engine
