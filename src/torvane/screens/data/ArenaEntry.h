#pragma once

#include "platform/display/Texture.h"

#include <functional>
#include <string>
#include <vector>

namespace torvane {

class BaseBGPack;

/// One choice of the arena list.
struct ArenaEntry {
    std::string label;
    /// Blank for Random.
    platform::Texture thumbnail;
    /// Makes the arena. Random draws anew at each call.
    std::function<std::unique_ptr<BaseBGPack>()> getPackFunc;
};

/// The arenas of this edition, then Random if there is more than one.
std::vector<ArenaEntry> arenaEntries();

} // namespace torvane
