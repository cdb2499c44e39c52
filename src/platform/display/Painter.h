#pragma once

#include "platform/display/Matrix.h"
#include "platform/runtime/IRenderer.h"

#include <vector>

namespace platform {

class ColorMatrixFilter;
class DisplayObject;
class Texture;

/// Turns the display list into a frame's draw commands. Display objects paint with it in their own space; it rounds
/// every edge to a device pixel, so that areas which share an edge show no seam, and drops what cannot be seen.
class Painter {
public:
    /// Stretches the texture's frame over the area.
    void drawTexture(const Texture& texture, const Rectangle& area, Color tint = WHITE);
    /// Draws the texture at its own size, the same number of pixels wide wherever it stands: it moves without wobble.
    void drawTexture(const Texture& texture, Point corner, Color tint = WHITE);
    void fill(const Rectangle& area, Color color);
    void fillGradient(const Rectangle& area, Color left, Color right);

    /// Draws an object of the current space, with its own place, alpha and filter.
    void draw(const DisplayObject& object);
    /// Draws nothing outside the area for the rest of the current object.
    void clipTo(const Rectangle& area);
    /// The part of the current space that can show.
    Rectangle visibleArea() const;

    // For the display engine.
    void beginFrame(const PixelRect& viewport);
    /// Draws a display list whose `width` by `height` fill the viewport.
    void drawRoot(const DisplayObject& root, double width, double height);
    /// The frame, without what lies behind an opaque command that fills the viewport.
    std::span<const DrawCommand> commands() const;

private:
    struct State {
        Matrix toDevice;
        PixelRect clip;
        double alpha = 1;
        const ColorMatrixFilter* filter = nullptr;
    };

    void drawTexels(const Texture& texture, const Matrix& texelsToDevice, Color tint, bool keepsSize);
    void fillPixels(const PixelRect& target, Color color);
    void add(DrawCommand command);

    PixelRect _viewport;
    State _state;
    std::vector<DrawCommand> _commands;
    std::size_t _firstUncovered = 0;
};

} // namespace platform
