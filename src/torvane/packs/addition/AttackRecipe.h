#pragma once

#include "platform/base/Point.h"
#include "torvane/packs/addition/ns/AdditionKind.h"

#include <optional>

namespace torvane {

class AttackPack;
class Timeline;

/// All that makes one kind of attack what it is.
struct AttackRecipe {
    AdditionKind kind;
    /// The length of its state, which starts over until something ends the pack.
    int frames = 0;
    /// The corner of its pictures' frames, from the pivot.
    platform::Point anchor;
    /// Added to what the spawner gives. None for a kind that never hurts.
    std::optional<double> baseDamage;
    /// Writes its frames, once for each pack.
    void (*write)(AttackPack&, Timeline&) = nullptr;
    /// Where each use starts, for a kind with several ranges.
    std::string_view firstRange;
};

/// Lord's rain drops this many swords, which his pool holds.
inline constexpr int SWORDS_PER_RAIN = 15;

/// Eternal's book rises for this many frames, and slows the arena on its last.
inline constexpr int BOOK_FRAMES = 170;

/// Throws for a kind that is no attack.
const AttackRecipe& recipeOf(AdditionKind kind);

} // namespace torvane
