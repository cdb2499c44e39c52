#pragma once

#include "platform/base/Color.h"
#include "platform/base/Point.h"
#include "platform/runtime/Bitmap.h"

#include <memory>
#include <span>
#include <string_view>

namespace platform {

/// Pixels that a renderer holds. It may outlive its renderer, and is then lost.
class IDeviceTexture {
public:
    virtual ~IDeviceTexture() = default;

    /// True once the graphics device that held the pixels is gone.
    virtual bool isLost() const = 0;
};

/// One upright rectangle of a frame, in the renderer's own pixels: a piece of a texture, or a plain fill without one.
struct DrawCommand {
    IDeviceTexture* texture = nullptr;
    PixelRect source;
    PixelRect target;
    /// The part of the target that shows.
    PixelRect visible;
    /// Pixels per texel, before the target was rounded.
    Point scale;
    /// The fill, or the tint of the texture.
    Color color = WHITE;
    std::uint8_t alpha = 255;
    bool isMirroredX = false;
    bool isMirroredY = false;
    /// Nothing shows through, so nothing needs blending.
    bool isOpaque = false;
};

/// The graphics device.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Throws for bytes that are no picture.
    virtual Bitmap decodePng(std::string_view bytes) = 0;
    virtual std::unique_ptr<IDeviceTexture> upload(const Bitmap& bitmap) = 0;

    /// Where the device's screen lies among the renderer's pixels. Empty when nothing is to be drawn.
    virtual PixelRect viewport() const = 0;
    virtual void drawFrame(Color background, std::span<const DrawCommand> commands) = 0;
};

} // namespace platform
