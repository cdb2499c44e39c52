#include "engine/boxset/visualize/TextureVisualize.h"

#include "engine/boxset/bricks/rect/ITexture.h"
#include "platform/display/Image.h"

namespace engine {

TextureVisualize::TextureVisualize(const ITexture& rect)
    : BaseVisualize(std::make_shared<platform::Image>(), &rect), _brick(rect),
      _image(static_cast<platform::Image&>(*displayObject())) {}

void TextureVisualize::updateDisplayObjectProperties() {
    _image.setVisible(_brick.isVisible());
    if (!_brick.isVisible())
        return;

    // An image is flipped about its own origin, which therefore moves to the far edge of the rectangle.
    const bool isMirrorX = _brick.isMirrorX();
    const bool isMirrorY = _brick.isMirrorY();
    _image.setTexture(_brick.texture());
    _image.setX(_brick.x() + (isMirrorX ? _brick.width() : 0));
    _image.setY(_brick.y() + (isMirrorY ? _brick.height() : 0));
    _image.setScaleX(isMirrorX ? -1 : 1);
    _image.setScaleY(isMirrorY ? -1 : 1);
}

} // namespace engine
