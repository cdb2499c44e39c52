#pragma once

#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/packs/BasePack.h"
#include "engine/collision/QuadTreeColliderBrick.h"

namespace torvane {

/// What a scan tells an enemy's body from an attack by.
inline constexpr engine::Bits HITS = 192;

/// A box that belongs to no fighter, to be shown to a scan. It has just moved by `lastMove`.
struct Sighting : engine::BasePack {
    Sighting(platform::Point place, engine::Bits in, engine::Bits out, double lastMove = 0)
        : BasePack("Sighting"), pivot(*this, place - platform::Point{lastMove, 0}), box(*this, &pivot) {
        box.setFilters(in, out);
        pivot.addOffsetX(lastMove);
        pivot.update();
    }

    engine::PivotBrick pivot;
    engine::QuadTreeColliderBrick box;
};

} // namespace torvane
