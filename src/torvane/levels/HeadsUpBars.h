#pragma once

#include "engine/boxset/packs/BasePack.h"
#include "engine/boxset/visualize/NumericVisualize.h"
#include "engine/boxset/visualize/TextureVisualize.h"
#include "torvane/packs/data/Team.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {
class IBasePlane;
class RectBrick;
} // namespace engine

namespace torvane {

class BaseCharacterPack;

/// The HP and MP bars of one match: large ones beside the portrait of the human's hero, small ones over everyone else.
/// It keeps what it shows for as long as the match lasts.
class HeadsUpBars {
public:
    void addPlayerBars(Team team, BaseCharacterPack& fighter, std::string_view imageName);
    /// For each spawn. A minion from the pool keeps its bars, and gets them in its new team's colour.
    void addComBars(Team team, BaseCharacterPack& fighter);

private:
    /// The MP bar below the HP bar.
    struct Bars {
        std::unique_ptr<engine::NumericVisualize> mp;
        std::unique_ptr<engine::NumericVisualize> hp;

        Bars(const BaseCharacterPack& fighter, const engine::RectBrick& hpPlace, const engine::RectBrick& mpPlace,
             engine::BarStyle style);
        void showIn(engine::IBasePlane& plane, Team team) const;
    };

    /// Never disposed, so the player's bars, which are its bricks, outlast the hero.
    engine::BasePack _dummy{"Dummy"};
    std::optional<engine::TextureVisualize> _portrait;
    std::optional<Bars> _playerBars;
    std::unordered_map<const BaseCharacterPack*, Bars> _floating;
};

} // namespace torvane
