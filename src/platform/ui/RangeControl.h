#pragma once

#include "platform/ui/Control.h"

#include <cmath>

namespace platform {

/// A control whose value stays within a range, on a whole number of steps from its minimum if it has a step. It
/// dispatches `Event::CHANGE` when the value changes.
class RangeControl : public Control {
public:
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double step() const { return _step; }
    void setRange(double minimum, double maximum, double step = 0) {
        _minimum = minimum;
        _maximum = std::max(minimum, maximum);
        _step = step;
        setValue(_value);
    }

    double value() const { return _value; }
    void setValue(double value) {
        const double stepped = _step > 0 ? _minimum + std::round((value - _minimum) / _step) * _step : value;
        if (change(_value, std::clamp(stepped, _minimum, _maximum)))
            dispatchEventWith(Event::CHANGE);
    }

protected:
    /// From 0 at the minimum to 1 at the maximum.
    double fraction() const { return _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0; }

private:
    double _minimum = 0;
    double _maximum = 1;
    double _step = 0;
    double _value = 0;
};

} // namespace platform
