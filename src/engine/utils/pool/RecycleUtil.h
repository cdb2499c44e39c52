#pragma once

#include "engine/utils/pool/IRecycle.h"

#include <concepts>
#include <string_view>

namespace engine {

/// The pools of the current match, one per recycle key. They only point at their objects, which the match owns. While
/// a match is being set up the pools collect but hand nothing out, so that they can be filled ahead of the fight.
class RecycleUtil {
public:
    static constexpr int NOT_RECYCLABLE = -1;

    static inline bool isStacking = true;

    /// Opens the pools.
    static void init();

    /// Empties the pools and goes back to collecting.
    static void dispose();

    /// Returns the new size of the item's pool, or NOT_RECYCLABLE.
    static int recycleItem(IRecycle& item);

    /// The newest object of the key's pool, still disposed, or null: the caller revives it or builds a new one.
    template <std::derived_from<IRecycle> Item = IRecycle>
    static Item* reuseItem(std::string_view key) {
        IRecycle* item = takeNewest(key);
        return item ? &dynamic_cast<Item&>(*item) : nullptr;
    }

private:
    static IRecycle* takeNewest(std::string_view key);
};

} // namespace engine
