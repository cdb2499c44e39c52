#pragma once

#include "platform/base/Point.h"
#include "torvane/packs/data/Team.h"

namespace torvane {

struct ScoreData;

/// For whom, where and facing which way a pack enters the match.
struct Spawn {
    ScoreData* scoreData = nullptr;
    Team team = 0;
    platform::Point position;
    /// Facing left.
    bool mirrorX = false;

    /// The same side elsewhere in the arena, facing right.
    Spawn at(platform::Point place) const { return {scoreData, team, place, false}; }

    /// Moved forward, in the direction of the facing, and down.
    Spawn ahead(double forward, double down = 0) const {
        return {scoreData, team, position + platform::Point{mirrorX ? -forward : forward, down}, mirrorX};
    }
};

} // namespace torvane
