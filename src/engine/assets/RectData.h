#pragma once

#include "engine/assets/IRectData.h"

#include <vector>

namespace platform {
struct AtlasBox;
}

namespace engine {

/// A picture of an atlas with its rectangles, in the order of the atlas's XML.
class RectData final : public IRectData {
public:
    RectData(const platform::Texture& texture, const std::vector<platform::AtlasBox>& collisionList);

    const platform::Texture& texture() const override { return _texture; }
    std::span<const ColliderRectData> colliders() const override { return _colliders; }

private:
    platform::Texture _texture;
    std::vector<ColliderRectData> _colliders;
};

} // namespace engine
