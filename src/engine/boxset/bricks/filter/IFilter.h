#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A set of 32 flags: teams, or kinds of contact.
using Bits = std::uint32_t;

/// A holder of one bit set.
class IFilter {
public:
    virtual ~IFilter() = default;

    virtual Bits value() const = 0;
    virtual void setValue(Bits value) = 0;
    virtual void mergeWith(const IFilter& filter) = 0;
    virtual void replacedWith(const IFilter& filter) = 0;
    virtual std::unique_ptr<IFilter> clone() const = 0;
};

} // namespace engine
