#pragma once

#include "platform/ui/Slider.h"

namespace platform {

/// A slider with two places, which a tap switches between.
class ToggleSwitch final : public Slider {
public:
    bool isOn() const { return value() == maximum(); }
    void setOn(bool isOn) { setValue(isOn ? maximum() : minimum()); }

private:
    void fingerMoved(Point) override {}
    void fingerLifted(Point point) override {
        Slider::fingerLifted(point);
        if (touchArea().contains(point))
            setOn(!isOn());
    }
};

} // namespace platform
