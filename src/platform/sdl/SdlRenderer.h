#pragma once

#include "platform/runtime/IRenderer.h"

#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Draws frames with an SDL renderer, hardware or software, keeping the screen's shape between black bars.
class SdlRenderer final : public IRenderer {
public:
    /// Makes the SDL renderer, at first and after each loss of the device.
    using DeviceFactory = std::function<SDL_Renderer*()>;

    SdlRenderer(DeviceFactory makeDevice, int screenWidth, int screenHeight);

    /// Starts over with a new device. Every texture is lost, and is uploaded again when it is next drawn.
    void rebuild();
    SDL_Renderer* device() const { return _device.get(); }
    PixelRect output() const;

    Bitmap decodePng(std::string_view bytes) override;
    std::unique_ptr<IDeviceTexture> upload(const Bitmap& bitmap) override;
    PixelRect viewport() const override;
    void drawFrame(Color background, std::span<const DrawCommand> commands) override;

private:
    void clear(Color background, std::span<const DrawCommand> commands);
    void fill(const DrawCommand& command);
    void copy(const DrawCommand& command);
    void copyScissored(SDL_Texture* texture, const DrawCommand& command);
    void copyInCuts(SDL_Texture* texture, const DrawCommand& command);

    DeviceFactory _makeDevice;
    std::shared_ptr<SDL_Renderer> _device;
    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _isSoftware = false;
};

} // namespace platform
