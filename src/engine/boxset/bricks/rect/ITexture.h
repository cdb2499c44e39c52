#pragma once

#include "engine/boxset/bricks/rect/RectBrick.h"
#include "platform/display/Texture.h"

namespace engine {

/// A rectangle that carries a picture.
class ITexture : public RectBrick {
public:
    using RectBrick::RectBrick;

    virtual const platform::Texture& texture() const = 0;
    virtual void setTexture(const platform::Texture& texture) = 0;
};

} // namespace engine
