/*
 * Draws a frame from a list of commands through an SDL renderer. drawFrame() prepares the
 * background, carries out the commands in order, so that later ones lie on top, and presents the
 * result. A GPU stretches a picture in one copy and clips it, while the software renderer gets it
 * as a grid of smaller copies in whole pixels. Textures only watch the renderer that made them, so
 * after rebuild() the old ones report themselves lost and their pictures must be uploaded again.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/Png.h"
#include "platform/sdl/SdlSupport.h"
#include "platform/sdl/TexelCuts.h"

namespace platform {
namespace {

/// At a scale of 1.5 every third pixel's centre lies on the line between two texels, and a GPU would pick either. A
/// nudge of this many pixels settles it, and is too small to change which pixels are covered.
constexpr float TIE_BREAK = 0.125F;
/// A paletted sheet is put into full colour so many rows at a time, which spares a whole second copy of it.
constexpr int UPLOAD_ROWS = 32;

/// Destroying an SDL renderer destroys its textures too.
class SdlTexture final : public IDeviceTexture {
public:
    SdlTexture(const std::shared_ptr<SDL_Renderer>& device, SDL_Texture* texture)
        : _device(device), _texture(texture) {}
    // A copy would destroy the same texture a second time.
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    ~SdlTexture() override {
        // Once the renderer has gone, SDL has already freed the texture and the pointer must not
        // be used.
        if (!isLost())
            SDL_DestroyTexture(_texture);
    }

    bool isLost() const override { return _device.expired(); }
    SDL_Texture* get() const { return _texture; }

private:
    std::weak_ptr<SDL_Renderer> _device;
    SDL_Texture* _texture = nullptr;
};

SDL_BlendMode blendModeOf(const DrawCommand& command) {
    return command.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_RendererFlip flipOf(const DrawCommand& command) {
    return static_cast<SDL_RendererFlip>((command.isMirroredX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (command.isMirroredY ? SDL_FLIP_VERTICAL : 0));
}

/// Between an offset from a picture's first texel and one from its left or top edge, in either direction.
int reflect(int offset, int length, int total, bool isMirrored) {
    // 30 pixels at offset 10 of 100 lie at 100 - 10 - 30 = 60 from the other end, and the same sum
    // leads from 60 back to 10.
    return isMirrored ? total - offset - length : offset;
}

} // namespace

SdlRenderer::SdlRenderer(DeviceFactory makeDevice, int screenWidth, int screenHeight)
    : _makeDevice(std::move(makeDevice)), _screenWidth(screenWidth), _screenHeight(screenHeight) {
    rebuild();
}

void SdlRenderer::rebuild() {
    // The old renderer goes before the new one is made, because SDL allows a window only one. This
    // is also the moment its textures become lost.
    _device.reset();
    _device.reset(checked(_makeDevice(), "renderer"), SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device(), &info);
    // Decides how clear() and copy() work until the next rebuild.
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PixelRect SdlRenderer::output() const {
    PixelRect area;
    SDL_GetRendererOutputSize(device(), &area.width, &area.height);
    return area;
}

Bitmap SdlRenderer::decodePng(std::string_view bytes) {
    return readPng(bytes);
}

std::unique_ptr<IDeviceTexture> SdlRenderer::upload(const Bitmap& bitmap) {
    SDL_Texture* texture = checked(
        SDL_CreateTexture(device(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        "texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // A bitmap of 100 rows goes up in bands from 0, 32, 64 and 96, the last cut to 4 rows by the
    // intersection.
    for (int top = 0; top < bitmap.height; top += UPLOAD_ROWS) {
        const PixelRect band = bitmap.area().intersection({0, top, bitmap.width, UPLOAD_ROWS});
        const SDL_Rect area = toSdl(band);
        // The cropped copy is a temporary that lives until the call returns, which is long enough,
        // as SDL reads the pixels during the call. The pitch is 4 bytes a pixel.
        SDL_UpdateTexture(texture, &area, bitmap.cropped(band).pixels.data(), band.width * 4);
    }
    return std::make_unique<SdlTexture>(_device, texture);
}

// The largest centred area with the screen's proportions. A 320 by 480 screen in an output of 1000
// by 480 gets 320 by 480, starting at x = 340.
PixelRect SdlRenderer::viewport() const {
    const PixelRect area = output();
    const int width = std::min(area.width, area.height * _screenWidth / _screenHeight);
    const int height = std::min(area.height, area.width * _screenHeight / _screenWidth);
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

void SdlRenderer::drawFrame(Color background, std::span<const DrawCommand> commands) {
    clear(background, commands);
    for (const DrawCommand& command : commands) {
        if (command.texture)
            copy(command);
        else
            fill(command);
    }
    SDL_RenderPresent(device());
}

void SdlRenderer::clear(Color background, std::span<const DrawCommand> commands) {
    const PixelRect screen = viewport();
    // A GPU likes a frame to start with a clear; in software it is a whole screen of wasted writes.
    if (!_isSoftware || screen != output()) {
        // Black also covers the bars beside the viewport, which the background fill below does not
        // reach.
        SDL_SetRenderDrawColor(device(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(device());
    }
    // An opaque first command that covers the whole viewport would overwrite the background, so
    // the fill is skipped.
    if (commands.empty() || !commands.front().isOpaque || commands.front().visible != screen)
        fill({.visible = screen, .color = background, .isOpaque = true});
}

void SdlRenderer::fill(const DrawCommand& command) {
    const SDL_Rect area = toSdl(command.visible);
    SDL_SetRenderDrawBlendMode(device(), blendModeOf(command));
    SDL_SetRenderDrawColor(device(), redOf(command.color), greenOf(command.color), blueOf(command.color),
                           command.alpha);
    SDL_RenderFillRect(device(), &area);
}

void SdlRenderer::copy(const DrawCommand& command) {
    // Neither the cast nor get() checks anything: the texture must come from this class's upload()
    // and must not be lost.
    SDL_Texture* texture = static_cast<SdlTexture*>(command.texture)->get();
    SDL_SetTextureBlendMode(texture, blendModeOf(command));
    // SDL keeps these settings on the texture, so each command sets them anew, or it would inherit
    // those of the last one to use it.
    SDL_SetTextureColorMod(texture, redOf(command.color), greenOf(command.color), blueOf(command.color));
    SDL_SetTextureAlphaMod(texture, command.alpha);
    if (_isSoftware)
        copyInCuts(texture, command);
    else
        copyScissored(texture, command);
}

void SdlRenderer::copyScissored(SDL_Texture* texture, const DrawCommand& command) {
    const SDL_Rect source = toSdl(command.source);
    const SDL_Rect visible = toSdl(command.visible);
    const PixelRect& area = command.target;
    // At a scale of 1.5 the pixel centre 1.5 falls on 1.5 / 1.5 = 1, the line between two texels.
    // With the nudge it is 1.375 / 1.5 = 0.92, clearly in the first.
    const SDL_FRect target{area.x + TIE_BREAK, area.y + TIE_BREAK, float(area.width), float(area.height)};
    const bool isClipped = command.visible != command.target;
    if (isClipped)
        SDL_RenderSetClipRect(device(), &visible);
    // The whole picture is drawn even when clipped, so the clip does not shift how texels fall on
    // pixels.
    SDL_RenderCopyExF(device(), texture, &source, &target, 0, nullptr, flipOf(command));
    // The clip rectangle stays set in SDL and would cut later commands.
    if (isClipped)
        SDL_RenderSetClipRect(device(), nullptr);
}

void SdlRenderer::copyInCuts(SDL_Texture* texture, const DrawCommand& command) {
    const PixelRect& source = command.source;
    const PixelRect& target = command.target;
    const PixelRect& visible = command.visible;
    // Offsets count from the picture's first texel. If only the left 20 of 60 pixels show and the
    // picture is mirrored, left is 60 - 0 - 20 = 40.
    const int left = reflect(visible.x - target.x, visible.width, target.width, command.isMirroredX);
    const int top = reflect(visible.y - target.y, visible.height, target.height, command.isMirroredY);

    // Each run of rows meets each run of columns, and each pair is one copy.
    forEachCut({source.height, target.height, command.scale.y, top, top + visible.height}, [&](const Cut& rows) {
        forEachCut({source.width, target.width, command.scale.x, left, left + visible.width}, [&](const Cut& columns) {
            const SDL_Rect from{source.x + columns.firstTexel, source.y + rows.firstTexel, columns.texels, rows.texels};
            // Turns a run's offset back into a place on the target, so a mirrored picture has its
            // pieces in reverse order. The flip below then mirrors the inside of each piece.
            const SDL_Rect to{target.x + reflect(columns.firstPixel, columns.pixels, target.width, command.isMirroredX),
                              target.y + reflect(rows.firstPixel, rows.pixels, target.height, command.isMirroredY),
                              columns.pixels, rows.pixels};
            SDL_RenderCopyEx(device(), texture, &from, &to, 0, nullptr, flipOf(command));
        });
    });
}

} // namespace platform
