#pragma once

#include "torvane/packs/addition/BaseAdditonPack.h"

namespace torvane {

/// A shield: two layers of pictures that follow their owner, whose damage intake counts the bonus while they last. It
/// takes no part in collisions.
class ProtectorPack final : public BaseAdditonPack {
public:
    engine::TextureBrick texture2{*this, &pivot, {50, 0}};
    engine::TextureVisualize visual2{texture2};
    double bonusDefence = 0;

    ProtectorPack(AdditionKind ns, const Spawn& spawn, double bonus);

    void init() override;
    void dispose() override;
    void recycle(const Spawn& spawn, double bonus);

private:
    void followOwner();

    /// Animates the second layer.
    engine::State sLoop{60};
};

} // namespace torvane
