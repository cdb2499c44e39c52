/*
 * Judges where a fighter will stand once the push still pending on its pivot is applied, by
 * comparing the fighter's visible boxes with the arena's. One check rests on overlap and asks that
 * the push lift the feet to the top of what they stand on; the other needs no overlap and so also
 * catches a fighter that has dropped clean through the floor.
 */
#include "harness/soak/Footing.h"

#include "harness/soak/Require.h"
#include "torvane/collision/CollisionBits.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/background/BaseBGPack.h"

#include <cmath>
#include <limits>

namespace soak {

using namespace torvane;
using engine::QuadTreeColliderBrick;

namespace {

/// Pixels.
constexpr double TOLERANCE = 1;

bool blocks(const QuadTreeColliderBrick& box) {
    return box.isVisible() && (box.outFilter() & CollisionBits::BLOCK_DOWN);
}

bool standsOnSomething(const QuadTreeColliderBrick& box) {
    return box.isVisible() && (box.inFilter() & CollisionBits::BLOCK_DOWN);
}

/// The lowest of the arena's boxes that one stands on.
const QuadTreeColliderBrick* floorOf(const BaseBGPack& arena) {
    const QuadTreeColliderBrick* floor = nullptr;
    // Y grows downwards, so the lowest box is the one with the greatest top.
    for (const QuadTreeColliderBrick* box = &arena.collidersFG; box; box = box->next())
        if (blocks(*box) && (!floor || box->rect().top() > floor->rect().top()))
            floor = box;
    return floor;
}

// Compares the horizontal extent alone, so it holds at whatever height the feet are; edges that
// merely touch do not count.
bool isAbove(const platform::Rectangle& feet, const platform::Rectangle& ground) {
    return feet.left() < ground.right() && feet.right() > ground.left();
}

} // namespace

void checkFooting(const BaseCharacterPack& fighter, const BaseBGPack& arena) {
    const QuadTreeColliderBrick* floor = floorOf(arena);
    const double lift = fighter.pivot.pendingPush().y;
    // The push that each overlap of feet and ground asks for; the strongest is the one that counts.
    double landing = std::numeric_limits<double>::infinity();
    for (const QuadTreeColliderBrick* feet = &fighter.collider; feet; feet = feet->next()) {
        if (!standsOnSomething(*feet))
            continue;
        // With feet at 503, a ground top of 500 asks for -3 and one of 495 for -8; the minimum
        // keeps -8, and the pending push must then lie between -9 and -7.
        for (const QuadTreeColliderBrick* ground = &arena.collidersFG; ground; ground = ground->next())
            if (blocks(*ground) && feet->rect().intersects(ground->rect()))
                landing = std::min(landing, ground->rect().top() - feet->rect().bottom());
        if (floor && isAbove(feet->rect(), floor->rect()))
            require(feet->rect().bottom() + lift <= floor->rect().top() + TOLERANCE, fighter.name(),
                    "It is below the floor");
    }
    // Landing stays infinite if no feet overlap any ground, as in a jump, and then there is
    // nothing to compare.
    if (std::isfinite(landing))
        require(std::abs(lift - landing) <= TOLERANCE, fighter.name(), "It does not rest on what it stands on");
}

} // namespace soak
