/*
 * Turns an overlap of two colliders into its effect on the receiver, by the bits that its
 * in-filter shares with the emitter's out-filter.
 */
#include "torvane/collision/TVNQuadTree.h"

#include "platform/base/Error.h"
#include "torvane/collision/CollisionBits.h"
#include "torvane/packs/BaseCharacterPack.h"

namespace torvane {
namespace {

/// A box on a pack that cannot play the part is a fault of the atlas.
template <typename Role>
Role& packOf(const engine::QuadTreeColliderBrick& collider) {
    auto* pack = dynamic_cast<Role*>(&collider.packedIn());
    if (!pack)
        throw platform::Error(collider.packedIn().name());
    return *pack;
}

} // namespace

void TVNQuadTree::collision(engine::QuadTreeColliderBrick& receiver, engine::QuadTreeColliderBrick& emitter) {
    // An in-filter of 65 against an out-filter of 64 leaves 64, an attack without landing. The
    // tests below are independent, so one contact can have several effects.
    const engine::Bits contact = receiver.inFilter() & emitter.outFilter();
    if (contact & CollisionBits::BLOCK_DOWN)
        receiver.addBoundedBy(0, emitter.rect().top() - receiver.rect().bottom());
    if (contact & CollisionBits::ATTACK)
        packOf<ActorPack>(emitter).applyDamagedTo(packOf<BaseCharacterPack>(receiver));
    if (contact & CollisionBits::SERIOUS_ATTACK)
        packOf<ActorPack>(emitter).applyHugeDamagedTo(packOf<BaseCharacterPack>(receiver));
}

} // namespace torvane
