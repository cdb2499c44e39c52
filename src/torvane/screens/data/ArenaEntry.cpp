/*
 * Builds the list of arenas from a fixed table, leaving out those the edition does not offer. An
 * entry carries a function that makes the arena, so none is built until that function is called.
 */
#include "torvane/screens/data/ArenaEntry.h"

#include "torvane/packs/background/DimensionTPack.h"
#include "torvane/packs/background/JunglePack.h"
#include "torvane/packs/background/SpacePack.h"
#include "torvane/packs/data/Chance.h"
#include "torvane/setting/Edition.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

namespace {

// Gives every arena type a function of one signature, so that a table row can point to it.
template <typename Arena>
std::unique_ptr<BaseBGPack> make() {
    return std::make_unique<Arena>();
}

constexpr struct {
    const char* label = nullptr;
    const char* preview = nullptr;
    std::unique_ptr<BaseBGPack> (*make)() = nullptr;
    Edition edition = Edition::Both;
} ARENAS[] = {
    {"Mystic Jungle", "MapPreview_Jungle", make<JunglePack>},
    {"Dimension-T", "MapPreview_DimensionT", make<DimensionTPack>, Edition::PaidOnly},
    {"Planet KA-52U", "MapPreview_Space", make<SpacePack>, Edition::PaidOnly},
};

} // namespace

std::vector<ArenaEntry> arenaEntries() {
    std::vector<ArenaEntry> entries;
    for (const auto& arena : ARENAS)
        if (isOffered(arena.edition))
            entries.push_back({arena.label, interfaceTexture(arena.preview), arena.make});
    // With a single arena there is nothing to draw from. The function keeps a copy of the list
    // taken before "Random" joins it, so it cannot pick itself, and it draws anew at each call.
    if (entries.size() > 1)
        entries.push_back({"Random", {}, [arenas = entries] { return anyOf(arenas).getPackFunc(); }});
    return entries;
}

} // namespace torvane
