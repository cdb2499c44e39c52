#pragma once

#include "engine/assets/RectData.h"
#include "engine/game/cycle/LeafCycle.h"
#include "engine/utils/NameTable.h"
#include "platform/display/TextureAtlas.h"

namespace engine {

/// The atlases of the current match, cut into records of a picture and its collision rectangles. Packs look their
/// records up once, while they build their frames. It holds atlases, and a record is good, from init until dispose.
class GameTextureAtlas final : public LeafCycle {
public:
    static GameTextureAtlas& CURRENT_RECT_MANAGER();

    GameTextureAtlas() { _isDisposed = true; }

    void init() override;
    void dispose() override;

    void addTextureAtlas(std::string_view atlasName, platform::TextureAtlas atlas);
    void addTextureAtlas(std::string_view atlasName, platform::Bitmap bitmap, std::string_view xml);

    /// These two throw for a name that was never loaded.
    const IRectData& getTexture(std::string_view atlasName, std::string_view pictureName) const;
    const platform::TextureAtlas& getTextureAtlas(std::string_view atlasName) const;

private:
    void setTexture(std::string_view atlasName, std::string_view pictureName, RectData data);

    NameTable<RectData> _rectDataDict;
    NameTable<platform::TextureAtlas> _textureAtlasDict;
};

} // namespace engine
