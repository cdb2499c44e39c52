#pragma once

#include "engine/boxset/bricks/filter/IFilter.h"

namespace torvane {

/// The kinds of contact. A collider's in-filter says which it reacts to, its out-filter which it deals.
struct CollisionBits {
    static constexpr engine::Bits BLOCK_DOWN = 1;
    static constexpr engine::Bits ATTACK = 64;
    static constexpr engine::Bits SERIOUS_ATTACK = 128;
    static constexpr engine::Bits ANY_ATTACK = ATTACK | SERIOUS_ATTACK;
};

} // namespace torvane
