/*
 * Turns a finger's position into a value, and paints the thumb at the place that value gives.
 */
#include "platform/ui/Slider.h"

namespace platform {

bool Slider::fingerDown(Point point, const DisplayObject&) {
    _isHeld = true;
    fingerMoved(point);
    return true;
}

void Slider::fingerMoved(Point point) {
    // The thumb's centre goes under the finger. At width 200 and height 40, travel() is 160, so x
    // = 100 gives (100 - 20) / 160, half the range.
    setValue(minimum() + (maximum() - minimum()) * (point.x - height() / 2) / travel());
}

void Slider::render(Painter& painter) const {
    RangeControl::render(painter);
    _style.thumb.pick(isEnabled(), _isHeld, false).paint(painter, {fraction() * travel(), 0, height(), height()});
}

} // namespace platform
