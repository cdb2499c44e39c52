/*
 * Adds a thumb to a range control: touches set the value, and `_isHeld` picks the thumb's skin
 * until the finger lifts or is lost.
 */
#pragma once

#include "platform/ui/RangeControl.h"
#include "platform/ui/skin/StateSkins.h"

namespace platform {

struct SliderStyle {
    StateSkins track;
    StateSkins thumb;
};

/// A square thumb on a track, which follows the finger.
class Slider : public RangeControl {
public:
    Slider() { followFingers(); }

    void setStyle(SliderStyle style) { _style = std::move(style); }
    void render(Painter& painter) const override;

protected:
    bool fingerDown(Point point, const DisplayObject& touched) override;
    void fingerMoved(Point point) override;
    void fingerLifted(Point) override { _isHeld = false; }
    void fingerLost() override { _isHeld = false; }

private:
    const Skin& background() const override { return _style.track.pick(isEnabled(), false, false); }
    // How far the thumb's left edge can move, since the thumb is as wide as the control is high.
    // It is at least 1 because fingerMoved() divides by it.
    double travel() const { return std::max(1.0, width() - height()); }

    SliderStyle _style;
    bool _isHeld = false;
};

} // namespace platform
