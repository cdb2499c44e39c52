#pragma once

#include "harness/soak/Cast.h"
#include "harness/soak/Ledger.h"

#include <map>

namespace engine {
class QuadTreeNode;
}

namespace soak {

/// Watches one match for what must never happen in any.
class Referee {
public:
    /// To be called before every step, once the calls that fall due before it have been made.
    void beforeStep() { _ledger.beforeStep(); }
    /// To be called after every step. Throws at the first thing that is wrong.
    void check(const Cast& cast);

private:
    void checkFighter(const torvane::BaseCharacterPack& fighter);
    void checkList();
    void checkTree();
    /// Lists the colliders in and below a node, and counts them.
    int gatherFiled(const engine::QuadTreeNode& node);
    static void checkPlanes(const Cast& cast);
    void requireEachSeenOnce(const char* complaint);

    Ledger _ledger;
    /// For how many steps on end each fighter has not been seen.
    std::map<const torvane::BaseCharacterPack*, int> _unseen;
    std::vector<const void*> _seen;
};

} // namespace soak
