#pragma once

#include "engine/boxset/bricks/rect/ITexture.h"

namespace engine {

/// A pack's current picture, blank at first. Its size is always that of the picture's frame, whatever is set.
class TextureBrick final : public ITexture {
public:
    TextureBrick(IBasePack& packedIn, IPivot* pivot, platform::Point offset = {}, bool mirrorX = false,
                 bool mirrorY = false)
        : ITexture(packedIn, pivot, {offset.x, offset.y}, mirrorX, mirrorY) {}

    void dispose() override {
        RectBrick::dispose();
        _texture = {};
    }

    double width() const override { return _texture.width(); }
    double height() const override { return _texture.height(); }

    const platform::Texture& texture() const override { return _texture; }
    void setTexture(const platform::Texture& texture) override { _texture = texture; }

private:
    platform::Texture _texture;
};

} // namespace engine
