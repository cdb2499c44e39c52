#pragma once

#include "platform/display/Texture.h"

#include <functional>
#include <vector>

namespace torvane {

class BaseCharacterPack;
class NormalGameLevel;
struct HeroSlot;

/// One of the match's functions that make a hero.
using CreateHero = BaseCharacterPack& (NormalGameLevel::*)(const HeroSlot&);

/// One choice of a hero picker.
struct HeroEntry {
    platform::Texture thumbnail;
    /// Blank for Random and None.
    platform::Texture skills;
    /// Random draws anew at each call; None gives null.
    std::function<CreateHero()> getCreateFunc;
};

/// The heroes of this edition, then Random, then None.
std::vector<HeroEntry> heroEntries();

} // namespace torvane
