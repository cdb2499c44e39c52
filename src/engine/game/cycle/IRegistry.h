#pragma once

#include "engine/game/cycle/ICycle.h"

#include <concepts>

namespace engine {

/// Something that takes cycles as its children.
class IRegistry {
public:
    virtual ~IRegistry() = default;

    /// Appends a child, which stays its owner's, and hands it back under its own type.
    template <std::derived_from<ICycle> Cycle>
    Cycle& registerChild(Cycle& child) {
        appendChild(child);
        return child;
    }

protected:
    virtual void appendChild(ICycle& child) = 0;
};

} // namespace engine
