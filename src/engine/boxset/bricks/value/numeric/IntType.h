#pragma once

#include "engine/boxset/bricks/value/numeric/NumberType.h"

#include <cmath>

namespace engine {

/// The storage of a whole-number NumericBrick: whatever is written loses its fraction.
class IntType final : public NumberType {
public:
    explicit IntType(int value, int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max())
        : NumberType(value, min, max) {}

    void setValue(double value) override { NumberType::setValue(std::trunc(value)); }
    void setMin(double min) override { NumberType::setMin(std::trunc(min)); }
    void setMax(double max) override { NumberType::setMax(std::trunc(max)); }
};

} // namespace engine
