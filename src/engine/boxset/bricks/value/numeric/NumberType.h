#pragma once

#include "engine/boxset/bricks/value/numeric/INumeric.h"

#include <cmath>
#include <limits>

namespace engine {

/// The storage of a real NumericBrick. It keeps the bounds but leaves the clamping to the brick.
///
/// A value is kept to the nearest billionth. The rates that gauges change by each step (a drain of 0.1, a refill of
/// 0.015) have no exact binary form, and their plain sums drift: 0.1 taken a thousand times from 100 leaves 1.4e-12,
/// and the gauge empties a step late. Kept on the grid, a gauge lands on the step that its rate gives.
class NumberType : public INumeric {
public:
    explicit NumberType(double value, double min = std::numeric_limits<double>::lowest(),
                        double max = std::numeric_limits<double>::max())
        : _defaultValue(onGrid(value)), _value(onGrid(value)), _min(min), _max(max), _diff(max - min) {}

    double value() const final { return _value; }
    void setValue(double value) override { _value = onGrid(value); }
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
    /// The nearest value on the grid. Far beyond any gauge the grid's counts would outgrow a double's whole numbers, so
    /// such a value is kept as it is.
    static double onGrid(double value) {
        return std::abs(value) < GRID_SPAN ? std::round(value * STEPS_PER_UNIT) / STEPS_PER_UNIT : value;
    }

    static constexpr double STEPS_PER_UNIT = 1e9;
    static constexpr double GRID_SPAN = 1e6;

    double _defaultValue = 0;
    double _value = 0;
    double _min = 0;
    double _max = 0;
    double _diff = 0;
};

} // namespace engine
