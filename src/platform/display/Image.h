#pragma once

#include "platform/base/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// Shows a texture, never smoothed. Its own size is always that of the texture's frame, and it takes touches over the
/// whole of it.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    void setTexture(const Texture& texture) { _texture = texture; }

    /// The tint that the texture's colours are multiplied by.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    Rectangle localBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }
    void render(Painter& painter) const override;

private:
    Texture _texture;
    Color _color = WHITE;
};

} // namespace platform
