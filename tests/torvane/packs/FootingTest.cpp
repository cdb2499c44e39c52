// The heroes' jumps and falls against the arenas' real platforms.

#include "torvane/packs/Duel.h"
#include "torvane/packs/background/DimensionTPack.h"
#include "torvane/packs/background/SpacePack.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using platform::Rectangle;

/// From a fighter's pivot down to its soles.
constexpr double LEGS = 25;

// Holds a function instead of a background, so that each Climb builds a pack of its own and no
// test inherits another's platforms.
struct Arena {
    const char* name;
    std::unique_ptr<BaseBGPack> (*make)();
    bool isGear = false;
};

template <typename Pack>
std::unique_ptr<BaseBGPack> makeArena() {
    return std::make_unique<Pack>();
}

// Shares the jungle's pack; the flag alone makes Climb call transitToGear.
constexpr Arena GEAR{"Gear", makeArena<JunglePack>, true};
constexpr Arena ARENAS[]{{"Jungle", makeArena<JunglePack>},
                         {"DimensionT", makeArena<DimensionTPack>},
                         {"Space", makeArena<SpacePack>},
                         GEAR};

/// One hero alone in an arena.
class Climb : public Match {
public:
    Climb(const Hero& climber, const Arena& arena)
        : Match({}, arena.make(), false), hero(addHuman(climber.create, 500)), _isGear(arena.isGear) {
        start();
        // This comes before the walk through the colliders, because in the gear arena it calls
        // transitToGear, and the rectangles are copied as they stand afterwards.
        placeAt({500, FLOOR});
        for (const engine::IRectCollider* link = &level().currentBG->collidersFG; link; link = link->next())
            if (link->outFilter())
                blocks.push_back(link->rect());
    }

    /// Also keeps Eternal alive and the gear turning.
    void placeAt(platform::Point place) {
        if (_isGear)
            level().currentBG->transitToGear();
        hero.hp.setValue(100);
        hero.sMachine.transitTo(*hero.sIdle);
        step(2);
        hero.pivot.init();
        hero.pivot.setPosition(place);
        step(2);
    }

    // Allows the soles 4 pixels either way of the top edge and the pivot 10 pixels beyond the
    // sides. With a top at 600, the pivot has to be within 4 of 575.
    bool standsOn(const Rectangle& block) const {
        return hero.pivot.isOnGround() && std::abs(hero.pivot.y() + LEGS - block.top()) < 4 &&
               hero.pivot.x() > block.left() - 10 && hero.pivot.x() < block.right() + 10;
    }

    /// Tries single jumps from several places on one block, for Lord and Core have no second one.
    bool canJump(const Rectangle& from, const Rectangle& to) {
        // Y grows downwards, so a block that is level or lower is skipped, as is one more than 145
        // higher. From a top at 600, one at 455 is tried and one at 454 is not.
        if (to.top() >= from.top() || from.top() - to.top() > 145)
            return false;
        for (const double forward : {1, -1})
            for (const double runUp : {60, 100, 30}) {
                const double edge = forward > 0 ? to.left() : to.right();
                // The start lies a run-up short of the near edge, but never off the block jumped
                // from. For a left edge at 400 and a run-up of 60 that is x 340.
                placeAt({std::clamp(edge - forward * runUp, from.left(), from.right()), from.top() - LEGS});
                hero.pivot.setMirrorX(forward < 0);
                press(hero, KEY_JUMP);
                step(80);
                if (standsOn(to))
                    return true;
            }
        return false;
    }

    BaseCharacterPack& hero;
    /// The floor, then the platforms.
    std::vector<Rectangle> blocks;

private:
    bool _isGear = false;
};

TEST(Footing, EveryHeroReachesEveryPlatformFromTheFloor) {
    for (const Arena& arena : ARENAS)
        for (const Hero& hero : HEROES) {
            Climb climb(hero, arena);
            std::vector<Rectangle> reached{climb.blocks.front()};
            // A search outwards from the floor: blocks found are appended and become starting
            // points in turn. It goes by index because push_back may move the vector's elements.
            for (std::size_t next = 0; next < reached.size(); ++next)
                for (const Rectangle& block : climb.blocks)
                    if (std::ranges::count(reached, block) == 0 && climb.canJump(reached[next], block))
                        reached.push_back(block);
            // Without this, a walk that found the floor alone would pass the next check with 1
            // equal to 1.
            EXPECT_GT(climb.blocks.size(), 4u);
            EXPECT_EQ(reached.size(), climb.blocks.size()) << hero.name << " in " << arena.name;
        }
}

// The jump attack is the fastest way down.
TEST(Footing, NobodyDivesThroughABlock) {
    for (const Arena& arena : ARENAS)
        for (const Hero& hero : HEROES) {
            Climb climb(hero, arena);
            for (const Rectangle& block : {climb.blocks.front(), climb.blocks.back()})
                for (const double height : {10, 14, 18}) {
                    climb.placeAt({block.left() + block.width / 2, block.top() - LEGS - height});
                    climb.press(climb.hero, KEY_ATTACK);
                    // Makes sure that the press counted as one in the air; a plain fall onto the
                    // block would prove nothing.
                    ASSERT_TRUE(climb.hero.isIn(climb.hero.sJumpAttack));
                    climb.step(62);
                    EXPECT_TRUE(climb.standsOn(block)) << hero.name << " in " << arena.name << " from " << height;
                }
        }
}

TEST(Footing, EternalDoesNotDiveThroughTheGearAtFiveTimesTheSpeed) {
    Climb climb(ETERNAL, GEAR);
    for (const Rectangle& block : {climb.blocks.front(), climb.blocks.back()})
        for (int height = 1; height < 40; height += 2) {
            climb.placeAt({500, Match::FLOOR});
            climb.hero.mp.setValue(100);
            climb.press(climb.hero, KEY_SKILL3);
            climb.step(105 + 170);
            climb.hero.pivot.init();
            climb.hero.pivot.setPosition({block.left() + block.width / 2, block.top() - LEGS - height});
            climb.press(climb.hero, KEY_ATTACK);
            // Index 5 straight after the press shows that the attack already runs at five frames
            // per step.
            ASSERT_EQ(climb.hero.sJumpAttack->currentIndex(), 5);
            climb.step(30);
            EXPECT_TRUE(climb.standsOn(block)) << "from " << height;
            // With the steps above, this outlasts the 150 steps of faster time, so the next height
            // begins at ordinary speed.
            climb.step(120);
        }
}

} // namespace
} // namespace torvane
