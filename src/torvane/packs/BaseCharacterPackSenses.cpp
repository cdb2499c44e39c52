// What a computer fighter perceives. It looks around only at each scan, and acts on that picture until the next.

#include "engine/utils/Geom.h"
#include "torvane/collision/CollisionBits.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/data/Arena.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {
namespace {

// A cell of the danger grid is a column plus a row.
constexpr int TARGET_IS_LEFT = 0, TARGET_IS_CENTER = 1, TARGET_IS_RIGHT = 2;
// Rows step by 3 and columns by 1, so each sum of the two is a different index from 0 to 8. Y
// grows downwards, which puts the top row at negative offsets.
constexpr int TARGET_IS_TOP = 0, TARGET_IS_MIDDLE = 3, TARGET_IS_BOTTOM = 6;

constexpr int ABOVE_LEFT = TARGET_IS_TOP + TARGET_IS_LEFT;
constexpr int ABOVE = TARGET_IS_TOP + TARGET_IS_CENTER;
constexpr int ABOVE_RIGHT = TARGET_IS_TOP + TARGET_IS_RIGHT;
constexpr int LEFT = TARGET_IS_MIDDLE + TARGET_IS_LEFT;
constexpr int RIGHT = TARGET_IS_MIDDLE + TARGET_IS_RIGHT;

/// Half the side of the grid's middle cell.
constexpr double NEAR = 50;
/// Fighters whose heights differ by less can hit each other.
constexpr double LEVEL = 20;
/// Nobody flees towards a wall that is nearer than this.
constexpr double WALL_MARGIN = 110;

// The offset runs from the fighter to the other pivot, and one of exactly 50 already lies outside
// the middle. For example, (60, -10) gives column 2 and row 3, cell 5, which is RIGHT.
int cellAt(platform::Point offset) {
    const int column = offset.x >= NEAR ? TARGET_IS_RIGHT : offset.x <= -NEAR ? TARGET_IS_LEFT : TARGET_IS_CENTER;
    const int row = offset.y >= NEAR ? TARGET_IS_BOTTOM : offset.y <= -NEAR ? TARGET_IS_TOP : TARGET_IS_MIDDLE;
    return column + row;
}

// Judged by facing, not by speed. Whatever is less than 50 to either side is never dismissed.
bool isMovingAway(const engine::IPivot& other, platform::Point offset) {
    return (offset.x >= NEAR && other.isTowardsRight()) || (offset.x <= -NEAR && other.isTowardsLeft());
}

} // namespace

// The results stay in use until the next scan, so all are cleared first. Clearing bTarget also
// makes considerTarget ignore the distance left from the scan before.
void BaseCharacterPack::detectTargets(std::span<engine::QuadTreeColliderBrick* const> colliders) {
    _countDangers.fill(0);
    _countEnemies = 0;
    bTarget = nullptr;
    for (const engine::IRectCollider* seen : colliders) {
        const platform::Point offset = seen->relativeTo()->position() - pivot.position();
        if (isMovingAway(*seen->relativeTo(), offset))
            continue;
        // What can receive an attack is an enemy to hit; what only deals one is a danger. A
        // collider with both filters counts as an enemy alone.
        if (seen->inFilter() & CollisionBits::ANY_ATTACK) {
            ++_countEnemies;
            considerTarget(*seen);
        } else if (seen->outFilter() & CollisionBits::ANY_ATTACK) {
            ++_countDangers[cellAt(offset)];
        }
    }
}

// Squared distances order the same way as real ones, so no root is needed. On a tie the collider
// seen first stays the target.
void BaseCharacterPack::considerTarget(const engine::IRectCollider& enemy) {
    const double distance = engine::Geom::distanceSquareOfPivots(pivot, *enemy.relativeTo());
    if (!bTarget || distance < _targetDistances) {
        bTarget = &enemy;
        _targetDistances = distance;
    }
}

// The filter is read again at each call, because the target may have stopped taking attacks since
// the scan.
bool BaseCharacterPack::isEnemyTarget() const {
    return bTarget && (bTarget->inFilter() & CollisionBits::ANY_ATTACK);
}

bool BaseCharacterPack::isDangerDetected() const {
    return std::ranges::any_of(_countDangers, [](int count) { return count > 0; });
}

// A hurt fighter counts as being at both edges, which makes every test of a safe side below fail
// until it recovers.
bool BaseCharacterPack::isOnVeryLeftEdge() const {
    return isUnderDamage() || pivot.x() < ARENA.left() + WALL_MARGIN;
}

bool BaseCharacterPack::isOnVeryRightEdge() const {
    return isUnderDamage() || pivot.x() > ARENA.right() - WALL_MARGIN;
}

// A jump clears a danger in front, so the level cell that matters is the one behind.
bool BaseCharacterPack::isLeftJumpNoDanger() const {
    return _countDangers[ABOVE] + _countDangers[ABOVE_LEFT] + _countDangers[RIGHT] == 0 && !isOnVeryLeftEdge();
}

bool BaseCharacterPack::isRightJumpNoDanger() const {
    return _countDangers[ABOVE] + _countDangers[ABOVE_RIGHT] + _countDangers[LEFT] == 0 && !isOnVeryRightEdge();
}

// Only the upper and level cells count; attacks below the fighter do not bar the way.
bool BaseCharacterPack::isLHSNoDanger() const {
    return _countDangers[ABOVE_LEFT] + _countDangers[LEFT] == 0 && !isOnVeryLeftEdge();
}

bool BaseCharacterPack::isRHSNoDanger() const {
    return _countDangers[ABOVE_RIGHT] + _countDangers[RIGHT] == 0 && !isOnVeryRightEdge();
}

// A tie goes to the left, unless the left wall is too near.
bool BaseCharacterPack::hasFewerDangerOnLeft() const {
    return !isOnVeryLeftEdge() &&
           _countDangers[ABOVE_LEFT] + _countDangers[LEFT] <= _countDangers[ABOVE_RIGHT] + _countDangers[RIGHT];
}

double BaseCharacterPack::targetDistanceX() const {
    return bTarget ? std::abs(bTarget->relativeTo()->x() - pivot.x()) : std::numeric_limits<double>::infinity();
}

// Y grows downwards, so a target at 70 seen from 100 is 30 above. The 0 without a target would
// pass for level, hence the separate check in isHorizontalLevel.
double BaseCharacterPack::targetHeight() const {
    return bTarget ? pivot.y() - bTarget->relativeTo()->y() : 0;
}

bool BaseCharacterPack::isTargetOnLeft() const {
    return bTarget && bTarget->relativeTo()->x() < pivot.x();
}

bool BaseCharacterPack::isHorizontalLevel() const {
    return bTarget && std::abs(targetHeight()) < LEVEL;
}

// The distance test also rules out a missing target, whose distance is infinite. A height of
// exactly 20 is above, not level.
bool BaseCharacterPack::isAboveMe() const {
    return is60PixelsFromMe() && targetHeight() >= LEVEL;
}

bool BaseCharacterPack::isBelowMe() const {
    return is60PixelsFromMe() && targetHeight() <= -LEVEL;
}

} // namespace torvane
