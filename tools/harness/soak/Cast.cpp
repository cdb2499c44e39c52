/*
 * Rebuilds three lists of plain pointers from the children of the current level, leaving out
 * disposed actors, so it has to run again after a step for the lists to show who has come and
 * gone.
 */
#include "harness/soak/Cast.h"

#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/addition/AttackPack.h"

namespace soak {

void Cast::gather() {
    actors.clear();
    fighters.clear();
    attacks.clear();
    for (engine::ICycle* child : torvane::currentLevel().children()) {
        auto* actor = dynamic_cast<torvane::ActorPack*>(child);
        if (!actor || actor->isDisposed())
            continue;
        actors.push_back(actor);
        // Attacks are tested for first, so an actor lands in at most one of the two narrower
        // lists.
        if (auto* attack = dynamic_cast<torvane::AttackPack*>(actor))
            attacks.push_back(attack);
        else if (auto* fighter = dynamic_cast<torvane::BaseCharacterPack*>(actor))
            fighters.push_back(fighter);
    }
}

} // namespace soak
