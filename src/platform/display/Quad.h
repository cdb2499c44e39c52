#pragma once

#include "platform/base/Color.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A coloured rectangle. Setting its width or height resizes it rather than scaling it, so it may pass through 0.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    Color color() const { return _leftColor; }
    void setColor(Color color) { setGradient(color, color); }
    /// Fades from the left edge to the right.
    void setGradient(Color left, Color right);

    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }

    Rectangle localBounds() const override { return {0, 0, _width, _height}; }
    void render(Painter& painter) const override;

private:
    double _width = 0;
    double _height = 0;
    Color _leftColor = WHITE;
    Color _rightColor = WHITE;
};

} // namespace platform
