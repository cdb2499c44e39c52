#pragma once

#include <vector>

namespace torvane {
class ActorPack;
class AttackPack;
class BaseCharacterPack;
} // namespace torvane

namespace soak {

/// What is in play in the current match, by kind and in the match's order.
struct Cast {
    std::vector<torvane::ActorPack*> actors;
    std::vector<torvane::BaseCharacterPack*> fighters;
    std::vector<torvane::AttackPack*> attacks;

    /// Looks again.
    void gather();
};

} // namespace soak
