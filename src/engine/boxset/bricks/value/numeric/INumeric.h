#pragma once

#include "engine/boxset/bricks/value/IValue.h"

namespace engine {

/// A number that knows its start value and its bounds.
class INumeric : public IValue {
public:
    virtual double defaultValue() const = 0;
    virtual double min() const = 0;
    virtual void setMin(double min) = 0;
    virtual double max() const = 0;
    virtual void setMax(double max) = 0;

    /// The span between the bounds.
    virtual double diff() const = 0;
    void add(double amount) { setValue(value() + amount); }
};

} // namespace engine
