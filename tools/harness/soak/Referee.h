#pragma once

#include "harness/soak/Cast.h"

#include <map>

namespace engine {
class QuadTreeNode;
}

namespace soak {

/// Watches one match for what must never happen in any.
class Referee {
public:
    /// To be called after every step. Throws at the first thing that is wrong.
    void check(const Cast& cast);

private:
    /// For how many steps on end a fighter has been so.
    struct Spells {
        int sunk = 0;
        int unseen = 0;
    };

    void checkFighter(const torvane::BaseCharacterPack& fighter);
    void checkList();
    void checkTree();
    /// Lists the colliders in and below a node, and counts them.
    int gatherFiled(const engine::QuadTreeNode& node);
    static void checkPlanes(const Cast& cast);
    void requireEachSeenOnce(const char* complaint);

    std::map<const torvane::BaseCharacterPack*, Spells> _spells;
    std::vector<const void*> _seen;
};

} // namespace soak
