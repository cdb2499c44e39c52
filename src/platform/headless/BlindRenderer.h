#pragma once

#include "platform/runtime/IRenderer.h"

namespace platform {

/// Draws nothing, and of a picture reads only its size.
class BlindRenderer final : public IRenderer {
public:
    Bitmap decodePng(std::string_view bytes) override;
    std::unique_ptr<IDeviceTexture> upload(const Bitmap& bitmap) override;
    PixelRect viewport() const override { return {}; }
    void drawFrame(Color, std::span<const DrawCommand>) override {}
};

} // namespace platform
