#include "harness/bench/BareArena.h"

#include "harness/bench/Fight.h"
#include "platform/display/Image.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSupport.h"
#include "torvane/Torvane.h"

namespace bench {

using platform::Bitmap;
using platform::Image;
using torvane::Torvane;

namespace {

platform::SdlRenderer& gameRenderer() {
    return dynamic_cast<platform::SdlRenderer&>(platform::runtime().host().renderer());
}

std::shared_ptr<SDL_Texture> upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    SDL_Texture* texture = platform::checked(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        "texture");
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, bitmap.isOpaque(bitmap.area()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return {texture, SDL_DestroyTexture};
}

} // namespace

BareArena::BareArena() : _renderer(gameRenderer().device()) {
    const Bitmap sheet = gameRenderer().decodePng(platform::asset(Fight::ARENA_PNG));
    for (const auto& plane : {Torvane::BGPlane, Torvane::FGPlane}) {
        const auto& image = dynamic_cast<const Image&>(*plane->children().front());
        _pictures.push_back({&image, upload(_renderer, sheet.cropped(image.texture().region()))});
    }
}

void BareArena::draw() const {
    const platform::Stage& stage = platform::DisplayEngine::current().stage();
    for (const auto& [image, texture] : _pictures) {
        const platform::Point corner = image->globalToLocal({0, 0});
        const SDL_Rect shown{int(corner.x), int(corner.y), int(stage.stageWidth()), int(stage.stageHeight())};
        SDL_RenderCopy(_renderer, texture.get(), &shown, nullptr);
    }
    SDL_RenderPresent(_renderer);
}

} // namespace bench
