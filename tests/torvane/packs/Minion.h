#pragma once

#include "torvane/packs/Duel.h"

namespace torvane {

struct Minion {
    const char* name;
    BaseCharacterPack& (NormalGameLevel::*create)(const Spawn&);
};

inline constexpr Minion ARCHER{"SkeletonArrow", &NormalGameLevel::createSkeletonArrow};
inline constexpr Minion SWORDSMAN{"SkeletonSword", &NormalGameLevel::createSkeletonSword};
inline constexpr Minion SPIDER{"Spider", &NormalGameLevel::createSpider};
inline constexpr Minion WATER{"WaterElement", &NormalGameLevel::createWaterElement};

inline BaseCharacterPack& summon(const Minion& minion, const Spawn& spawn) {
    return (Match::level().*minion.create)(spawn);
}

/// A minion without its tree, whose keys the test presses. It makes its entrance unless it is sent to idle.
inline BaseCharacterPack& puppet(const Minion& minion, const Spawn& spawn) {
    BaseCharacterPack& pack = summon(minion, spawn);
    pack.unregisterChild(*pack.bTree);
    return pack;
}

/// A puppet idle at the hero's place.
inline BaseCharacterPack& puppet(Duel& duel, const Minion& minion) {
    BaseCharacterPack& pack = puppet(minion, duel.hero.here());
    pack.sMachine.transitTo(*pack.sIdle);
    duel.step(3);
    return pack;
}

} // namespace torvane
