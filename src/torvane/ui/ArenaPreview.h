/*
 * Lays an arena's picture over a tiled pattern on a dark fill, so that the pattern shows where no
 * picture covers it. A new picture asks for a redraw, and draw() then fits both layers to the
 * control.
 */
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/skin/TiledImage.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

/// An arena's picture. A blank one leaves a dark field of question marks.
class ArenaPreview final : public platform::Control {
public:
    ArenaPreview() {
        setBackground(platform::Skin::fill(platform::BLACK, 0.75));
        _pattern->setAlpha(0.3);
    }

    void setTexture(const platform::Texture& picture) {
        _picture->setTexture(picture);
        invalidate();
    }

private:
    void draw() override {
        _pattern->setSize(width(), height());
        _picture->setWidth(width());
        _picture->setHeight(height());
    }

    // Declared before the picture, and so added as the lower child; swapping the two would put the
    // pattern on top.
    const std::shared_ptr<platform::TiledImage> _pattern =
        addChild(std::make_shared<platform::TiledImage>(interfaceTexture("UIIcons_Instruction"), 2));
    const std::shared_ptr<platform::Image> _picture = addChild(std::make_shared<platform::Image>());
};

} // namespace torvane
