#pragma once

#include "engine/boxset/packs/BasePack.h"
#include "torvane/packs/data/Team.h"

#include <unordered_map>

namespace engine {
class RectBrick;
}

namespace torvane {

class BaseCharacterPack;

/// The HP and MP bars of one match: large ones beside the portrait of the human's hero, small ones over everyone else.
class HeadsUpBars {
public:
    void addPlayerBars(Team team, BaseCharacterPack& fighter, std::string_view imageName);
    /// For each spawn. A minion from the pool keeps the places of its bars, and gets them in its new team's colour.
    void addComBars(Team team, BaseCharacterPack& fighter);

private:
    struct Places {
        engine::RectBrick* hp = nullptr;
        engine::RectBrick* mp = nullptr;
    };

    /// Never disposed, so the player's bars, which are its bricks, outlast the hero.
    engine::BasePack _dummy{"Dummy"};
    std::unordered_map<const BaseCharacterPack*, Places> _floating;
};

} // namespace torvane
