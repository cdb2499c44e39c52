/*
 * Inspects a match between two steps and throws through require at the first broken rule, so
 * nothing after a failure is examined. The cast supplies the actors, fighters and attacks, the
 * level its list of children and its quad tree. The checks of list and tree share the scratch
 * vector _seen, which each must refill before it looks for duplicates.
 */
#include "harness/soak/Referee.h"

#include "harness/soak/Footing.h"
#include "harness/soak/Require.h"
#include "torvane/Torvane.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/addition/AttackPack.h"

#include <algorithm>
#include <cmath>

namespace soak {

using namespace torvane;

namespace {

/// Steps. The darkness of one blink may run into that of the next.
constexpr int LONGEST_BLINK = 20;

} // namespace

void Referee::check(const Cast& cast) {
    for (const ActorPack* actor : cast.actors)
        require(std::isfinite(actor->pivot.x()) && std::isfinite(actor->pivot.y()), actor->recycleKey(),
                "The position is not finite");
    for (const BaseCharacterPack* fighter : cast.fighters)
        checkFighter(*fighter);
    _ledger.check(cast);
    checkList();
    checkTree();
    checkPlanes(cast);
}

void Referee::checkFighter(const BaseCharacterPack& fighter) {
    checkFooting(fighter, *currentLevel().currentBG);
    // A fighter met for the first time starts at 0, and one visible step resets the count. Twenty
    // unseen steps in a row pass, the twenty-first throws.
    int& unseen = _unseen[&fighter];
    unseen = fighter.texture.isVisible() && fighter.texture.width() > 0 ? 0 : unseen + 1;
    require(unseen <= LONGEST_BLINK, fighter.name(), "It is invisible for longer than a blink");
}

void Referee::checkList() {
    _seen.assign(currentLevel().children().begin(), currentLevel().children().end());
    requireEachSeenOnce("A pack is listed twice");
}

void Referee::checkTree() {
    _seen.clear();
    gatherFiled(currentLevel().quadTree.rootNode());
    requireEachSeenOnce("A collider is filed twice");
}

int Referee::gatherFiled(const engine::QuadTreeNode& node) {
    for (const engine::QuadTreeColliderBrick* collider : node.items()) {
        require(collider->node() == &node, collider->packedIn().name(), "A collider is not where it thinks it is");
        require(!collider->isDisposed(), collider->packedIn().name(), "A collider has outlived its pack");
        _seen.push_back(collider);
    }
    // The node's own items plus the totals returned from below must equal its stored number: 2
    // items here and children with 3 and 1 require 6.
    int count = static_cast<int>(node.items().size());
    for (const engine::QuadTreeNode& child : node.children())
        count += gatherFiled(child);
    require(count == node.numNodeItems(), "quadTree", "A node has lost count");
    return count;
}

// A shield is two pictures, and a graveyard lies on another plane. Two bars float over all but the human's hero.
void Referee::checkPlanes(const Cast& cast) {
    // What is neither fighter nor attack counts as a shield. With 10 actors, 4 fighters and 5
    // attacks, one of them a graveyard, there is 1 shield, and 10 + 1 - 1 = 10 pictures are due.
    const auto shields = std::ssize(cast.actors) - std::ssize(cast.fighters) - std::ssize(cast.attacks);
    const auto graveyards = std::ranges::count(cast.attacks, GraveGraveyard, &AttackPack::kind);
    require(Torvane::MainGamePlane->numChildren() == std::ssize(cast.actors) + shields - graveyards, "MainGamePlane",
            "A pack is drawn twice, or not at all");
    require(Torvane::BarPlane->numChildren() <= 2 * std::ssize(cast.fighters), "BarPlane", "A bar is drawn twice");
}

void Referee::requireEachSeenOnce(const char* complaint) {
    // Sorting brings equal addresses together, since adjacent_find compares neighbours only.
    std::ranges::sort(_seen);
    require(std::ranges::adjacent_find(_seen) == _seen.end(), "CURRENT_LEVEL", complaint);
}

} // namespace soak
