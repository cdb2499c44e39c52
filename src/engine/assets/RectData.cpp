/*
 * Builds a record that keeps its own texture and copies the boxes in order, with their coordinates
 * as doubles.
 */
#include "engine/assets/RectData.h"

#include "platform/display/TextureAtlas.h"

namespace engine {

RectData::RectData(const platform::Texture& texture, const std::vector<platform::AtlasBox>& collisionList)
    : _texture(texture) {
    // Boxes without filters are copied too; telling placeholders apart is left to the reader.
    for (const platform::AtlasBox& box : collisionList)
        _colliders.push_back({static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.width),
                              static_cast<double>(box.height), box.inFilter, box.outFilter});
}

} // namespace engine
