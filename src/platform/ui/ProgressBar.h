/*
 * Draws the value as a fill over a track. The track is handed to the base class as the background,
 * and the fill is painted after the base has drawn, cut to fraction() of the inner area.
 */
#pragma once

#include "platform/ui/RangeControl.h"
#include "platform/ui/skin/StateSkins.h"

namespace platform {

struct ProgressBarStyle {
    StateSkins track;
    StateSkins fill;
};

/// Fills from the left, or from the bottom, as its value nears its maximum.
class ProgressBar final : public RangeControl {
public:
    explicit ProgressBar(Direction direction = Direction::Horizontal) : _direction(direction) {}

    Direction direction() const { return _direction; }
    // Asks for no layout, as measure() and draw() do not depend on the skins.
    void setStyle(ProgressBarStyle style) { _style = std::move(style); }

    void render(Painter& painter) const override {
        RangeControl::render(painter);
        Rectangle filled = innerArea();
        // A vertical bar is cut from the top: at 80 high and a fraction of 0.25, a padding of 60
        // leaves the lowest 20.
        if (_direction == Direction::Horizontal)
            filled.width *= fraction();
        else
            filled = Padding{.top = filled.height * (1 - fraction())}.inside(filled);
        _style.fill.pick(isEnabled(), false, false).paint(painter, filled);
    }

private:
    const Skin& background() const override { return _style.track.pick(isEnabled(), false, false); }

    const Direction _direction;
    ProgressBarStyle _style;
};

} // namespace platform
