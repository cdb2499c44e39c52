#pragma once

namespace engine {

/// A holder of one value.
class IValue {
public:
    virtual ~IValue() = default;

    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
};

} // namespace engine
