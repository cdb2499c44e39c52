/*
 * Turns loaded atlases into records that are looked up by atlas and picture name. Adding an atlas
 * writes its pictures' records and then stores the atlas itself; dispose empties both tables, and
 * init runs it first to drop what an earlier match left. The manager starts out disposed, so init
 * must come before the first atlas.
 */
#include "engine/assets/GameTextureAtlas.h"

#include "platform/base/Error.h"
#include "platform/runtime/Bitmap.h"

namespace engine {

namespace {

std::string keyOf(std::string_view atlasName, std::string_view pictureName) {
    return std::string(atlasName).append("_").append(pictureName);
}

} // namespace

GameTextureAtlas& GameTextureAtlas::CURRENT_RECT_MANAGER() {
    static GameTextureAtlas manager;
    return manager;
}

void GameTextureAtlas::init() {
    dispose();
    LeafCycle::init();
}

void GameTextureAtlas::dispose() {
    LeafCycle::dispose();
    _rectDataDict.clear();
    _textureAtlasDict.clear();
}

void GameTextureAtlas::addTextureAtlas(std::string_view atlasName, platform::TextureAtlas atlas) {
    // The refusal comes before either table is touched, and the error carries the atlas name.
    if (isDisposed())
        throw platform::Error(std::string(atlasName));
    // The records are made before the atlas is moved into its table below, since the loop still
    // reads its pictures.
    for (const auto& [pictureName, picture] : atlas.pictures())
        setTexture(atlasName, pictureName, RectData(picture.texture, picture.boxes));
    _textureAtlasDict.insert_or_assign(std::string(atlasName), std::move(atlas));
}

void GameTextureAtlas::addTextureAtlas(std::string_view atlasName, platform::Bitmap bitmap, std::string_view xml) {
    addTextureAtlas(atlasName, platform::TextureAtlas(std::move(bitmap), xml));
}

const IRectData& GameTextureAtlas::getTexture(std::string_view atlasName, std::string_view pictureName) const {
    return requireEntry(_rectDataDict, keyOf(atlasName, pictureName));
}

const platform::TextureAtlas& GameTextureAtlas::getTextureAtlas(std::string_view atlasName) const {
    return requireEntry(_textureAtlasDict, atlasName);
}

void GameTextureAtlas::setTexture(std::string_view atlasName, std::string_view pictureName, RectData data) {
    _rectDataDict.insert_or_assign(keyOf(atlasName, pictureName), std::move(data));
}

} // namespace engine
