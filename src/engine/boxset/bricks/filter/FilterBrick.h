#pragma once

#include "engine/boxset/bricks/BaseBrick.h"
#include "engine/boxset/bricks/filter/IFilter.h"

namespace engine {

/// One of a collider's bit sets. It lives inside the collider and is never registered.
class FilterBrick final : public BaseBrick, public IFilter {
public:
    explicit FilterBrick(IBasePack& packedIn, Bits value = 0) : BaseBrick(packedIn), _value(value) {}

    Bits value() const override { return _value; }
    void setValue(Bits value) override { _value = value; }
    void mergeWith(const IFilter& filter) override { _value |= filter.value(); }
    void replacedWith(const IFilter& filter) override { _value = filter.value(); }
    std::unique_ptr<IFilter> clone() const override { return std::make_unique<FilterBrick>(packedIn(), _value); }

private:
    Bits _value = 0;
};

} // namespace engine
