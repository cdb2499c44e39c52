#pragma once

#include "engine/boxset/bricks/value/numeric/INumeric.h"

#include <limits>

namespace engine {

/// The storage of a real NumericBrick. It keeps the bounds but leaves the clamping to the brick.
class NumberType : public INumeric {
public:
    explicit NumberType(double value, double min = std::numeric_limits<double>::lowest(),
                        double max = std::numeric_limits<double>::max())
        : _defaultValue(value), _value(value), _min(min), _max(max), _diff(max - min) {}

    double value() const final { return _value; }
    void setValue(double value) override { _value = value; }
    double defaultValue() const final { return _defaultValue; }
    double min() const final { return _min; }
    void setMin(double min) override {
        _min = min;
        _diff = _max - _min;
    }
    double max() const final { return _max; }
    void setMax(double max) override {
        _max = max;
        _diff = _max - _min;
    }
    double diff() const final { return _diff; }

private:
    double _defaultValue = 0;
    double _value = 0;
    double _min = 0;
    double _max = 0;
    double _diff = 0;
};

} // namespace engine
