/*
 * Draws two arena pictures with plain SDL copies. The constructor cuts each picture's region out
 * of the atlas and uploads it as a texture of its own. Drawing then asks the game's images where
 * they are now, so the copies follow them as they move. The level must exist before construction,
 * and its images must outlive this object, which holds plain pointers to them.
 */
#include "harness/bench/BareArena.h"

#include "platform/display/Image.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSupport.h"
#include "torvane/Torvane.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/background/BaseBGPack.h"

namespace bench {

using platform::Bitmap;
using platform::Image;
using torvane::Torvane;

namespace {

platform::SdlRenderer& gameRenderer() {
    // Casting to a reference throws std::bad_cast if the host draws with another kind of renderer.
    return dynamic_cast<platform::SdlRenderer&>(platform::runtime().host().renderer());
}

std::shared_ptr<SDL_Texture> upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    SDL_Texture* texture = platform::checked(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        "texture");
    // The pitch is in bytes, four to a pixel without padding: 400 for a width of 100.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, bitmap.isOpaque(bitmap.area()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The last owner must let go before the renderer is destroyed, because SDL frees a renderer's
    // textures along with it.
    return {texture, SDL_DestroyTexture};
}

} // namespace

BareArena::BareArena() : _renderer(gameRenderer().device()) {
    const std::string atlas = "atlases/" + torvane::currentLevel().currentBG->name() + ".png";
    const Bitmap sheet = gameRenderer().decodePng(platform::asset(atlas));
    for (const auto& plane : {Torvane::BGPlane, Torvane::FGPlane}) {
        const auto& image = dynamic_cast<const Image&>(*plane->children().front());
        _pictures.push_back({&image, upload(_renderer, sheet.cropped(image.texture().region()))});
    }
}

// A trimmed picture's pixels begin inside its frame, so the stage may show only a part of them, or a margin of none.
void BareArena::draw() const {
    const platform::Stage& stage = platform::DisplayEngine::current().stage();
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    const double toViewX = viewport.w / stage.stageWidth(), toViewY = viewport.h / stage.stageHeight();
    for (const auto& [image, texture] : _pictures) {
        const platform::PixelRect& frame = image->texture().frame();
        // The stage's top left corner in the texture's pixels. If it lies at local 0 and frame.x
        // is -10, corner.x is -10: ten empty columns come before the first pixel, and at two view
        // pixels per unit the copy starts at 20.
        const platform::Point corner = image->globalToLocal({0, 0}) + platform::Point{double(frame.x), double(frame.y)};
        const platform::Rectangle pixels{0, 0, double(image->texture().region().width),
                                         double(image->texture().region().height)};
        // Taking the stage's size as a size in pixels relies on the image being neither scaled nor
        // rotated against the stage.
        const platform::Rectangle shown =
            pixels.intersection({corner.x, corner.y, stage.stageWidth(), stage.stageHeight()});
        if (shown.isEmpty())
            continue;
        const SDL_Rect from{int(shown.x), int(shown.y), int(shown.width), int(shown.height)};
        const SDL_Rect to{int((shown.x - corner.x) * toViewX), int((shown.y - corner.y) * toViewY),
                          int(shown.width * toViewX), int(shown.height * toViewY)};
        SDL_RenderCopy(_renderer, texture.get(), &from, &to);
    }
    // SDL may queue the copies until now, so a timing without this call could miss their cost.
    SDL_RenderPresent(_renderer);
}

} // namespace bench
