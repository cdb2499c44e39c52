#pragma once

#include "engine/assets/ColliderRectData.h"
#include "platform/display/Texture.h"

#include <span>

namespace engine {

/// A picture together with its collision rectangles, so that the two always change at once.
class IRectData {
public:
    virtual ~IRectData() = default;

    virtual const platform::Texture& texture() const = 0;
    virtual std::span<const ColliderRectData> colliders() const = 0;
};

} // namespace engine
