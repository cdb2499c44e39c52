#pragma once

#include "engine/collision/QuadTree.h"

namespace torvane {

/// The match's collision tree with the game's response: packs land on blocks, and attacks hurt fighters.
class TVNQuadTree final : public engine::QuadTree {
public:
    using QuadTree::QuadTree;

protected:
    void collision(engine::QuadTreeColliderBrick& receiver, engine::QuadTreeColliderBrick& emitter) override;
};

} // namespace torvane
