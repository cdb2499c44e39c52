/*
 * Finds the smallest cell that holds a collider by comparing the codes of its two corners, and
 * keeps it for the tree to file by.
 */
#include "engine/collision/QuadTreeColliderBrick.h"

#include "platform/base/Error.h"

#include <bit>

namespace engine {

QuadTreeColliderBrick& QuadTreeColliderBrick::from(IRectCollider* collider) {
    auto* item = dynamic_cast<QuadTreeColliderBrick*>(collider);
    if (!item)
        throw platform::Error(collider ? collider->packedIn().name() : "", "Only Due with QuadTreeItem");
    return *item;
}

// Wipes only the collider's own record, so it must be off its node's list first.
void QuadTreeColliderBrick::reset() {
    _level = NOT_PLACED;
    _segment = NOT_PLACED;
    _node = nullptr;
    _filedRect = NOT_FILED;
}

bool QuadTreeColliderBrick::setDimension(int maxLevel, int topLeftSegment, int bottomRightSegment) {
    // A Morton code spends two bits per level, and the two corners share a cell as deep as their codes agree.
    const auto differingBits = std::bit_width(static_cast<unsigned>(topLeftSegment ^ bottomRightSegment));
    // Rounds up to whole levels. With a deepest level of 5, codes 12 and 14 differ by 2, two bits
    // wide, which is one level up: level 4, segment 3. Equal codes stay at level 5.
    const int levelsUp = static_cast<int>(differingBits + 1) / 2;
    const int level = maxLevel - levelsUp;
    const int segment = topLeftSegment >> (2 * levelsUp);

    const bool hasChanged = level != _level || segment != _segment;
    _level = level;
    _segment = segment;
    return hasChanged;
}

void QuadTreeColliderBrick::setNext(std::unique_ptr<IRectCollider> next) {
    if (next)
        from(next.get());
    RectColliderBrick::setNext(std::move(next));
}

} // namespace engine
