#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "engine/boxset/bricks/value/numeric/IntType.h"

#include <concepts>
#include <memory>

namespace engine {

/// One value that never leaves its bounds, such as hit points. The value outlasts the brick's init and dispose.
class NumericBrick final : public BaseBrick, public INumeric {
public:
    template <std::derived_from<INumeric> Type>
    NumericBrick(IBasePack& packedIn, const Type& type) : BaseBrick(packedIn), _type(std::make_unique<Type>(type)) {}

    INumeric& type() const;
    void setType(std::unique_ptr<INumeric> type) { _type = std::move(type); }

    double value() const override { return type().value(); }
    void setValue(double value) override;
    double defaultValue() const override { return type().defaultValue(); }
    double min() const override { return type().min(); }
    void setMin(double min) override { type().setMin(min); }
    double max() const override { return type().max(); }
    void setMax(double max) override { type().setMax(max); }
    double diff() const override { return type().diff(); }

private:
    std::unique_ptr<INumeric> _type;
};

} // namespace engine
