/*
 * Paints a rectangle of its own width and height, as a single fill when both colours are equal and
 * as a banded gradient when they differ.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, Color color)
    : _width(width), _height(height), _leftColor(color), _rightColor(color) {}

void Quad::setGradient(Color left, Color right) {
    _leftColor = left;
    _rightColor = right;
}

void Quad::render(Painter& painter) const {
    if (_leftColor == _rightColor)
        painter.fill(localBounds(), _leftColor);
    else
        painter.fillGradient(localBounds(), _leftColor, _rightColor);
}

} // namespace platform
