// When a fighter's moves come out, which of the keys of one step wins, and how far it sees.

#include "torvane/packs/Duel.h"

#include <gtest/gtest.h>

#include <functional>

namespace torvane {
namespace {

/// Heroes whose basic moves keep to the common timeline.
constexpr Hero TEMPLATE_HEROES[]{FAITH, LORD, GRAVE, CORE, ETERNAL, CRYSTAL};

/// Steps, the first of which sees the press, until something happens; 0 if it does not within a second.
int stepsUntil(Duel& duel, engine::Key key, const std::function<bool()>& happens) {
    duel.hero.kRecorder->keyDown(key);
    for (int step = 1; step <= 90; ++step) {
        duel.step();
        duel.hero.kRecorder->keyUp(key);
        if (happens())
            return step;
    }
    return 0;
}

// A press runs frame 0 of its range in the step that sees it, so the frame of a move is one less than its step.
TEST(Timing, EachBasicHitComesOutAndLandsOnTheFrameOfItsRange) {
    struct Move {
        const char* name;
        AdditionKind box;
        /// Within its range.
        int frame;
    };
    constexpr Move CHAIN[]{{"first hit", GroundBasicAttack, 16},
                           {"second hit", GroundBasicAttack, 16},
                           {"last hit", GroundLastBasicAttack, 16}};
    for (const Hero& kind : TEMPLATE_HEROES) {
        Duel duel(kind.create, 30);
        for (const Move& move : CHAIN) {
            const double hp = duel.victim.hp.value();
            int landed = 0;
            const int out = stepsUntil(duel, KEY_ATTACK, [&] {
                landed = landed ? landed : duel.victim.hp.value() < hp;
                return !Duel::inPlay(move.box).empty();
            });
            EXPECT_EQ(out, move.frame + 1) << kind.name << ", " << move.name;
            EXPECT_TRUE(landed) << kind.name << ", " << move.name;
            for (int i = 0; i < 20 && !Duel::inPlay(move.box).empty(); ++i)
                duel.step();
        }
    }
}

TEST(Timing, AJumpAttackBringsItsBoxAtOnce) {
    for (const Hero& kind : TEMPLATE_HEROES) {
        Duel duel(kind.create, 300);
        duel.perform(KEY_JUMP, 5);
        EXPECT_EQ(stepsUntil(duel, KEY_ATTACK, [] { return !Duel::inPlay(AirBasicAttack).empty(); }), 1) << kind.name;
    }
}

TEST(Timing, ALeapPaysOnItsFirstFrameAndCarriesItsWholeWayOnItsEighth) {
    for (const Hero& kind : TEMPLATE_HEROES) {
        Duel duel(kind.create, 300, Side::Left);
        BaseCharacterPack& hero = duel.hero;
        hero.kRecorder->keyUp(LEAP_RIGHT);
        duel.step();
        ASSERT_TRUE(hero.isIn(hero.sLeap)) << kind.name;
        EXPECT_LT(hero.mp.value(), ActorPack::FULL) << kind.name;
        const double start = hero.pivot.x();
        duel.step(6);
        EXPECT_EQ(hero.pivot.x(), start) << kind.name;
        duel.step();
        EXPECT_EQ(hero.pivot.x(), start + 125) << kind.name;
    }
}

TEST(Triggers, ALeapGoesBeforeAJumpInTheSameStep) {
    Duel duel(FAITH.create, 300);
    engine::IKeyRecorder& keys = *duel.hero.kRecorder;
    duel.press(duel.hero, KEY_RIGHT);
    duel.step(2);
    keys.keyDown(KEY_RIGHT);
    keys.keyDown(KEY_JUMP);
    duel.step();
    EXPECT_TRUE(duel.hero.isIn(duel.hero.sLeap));
}

// The scan looks into a square that reaches 250 px from the pivot every way, and sees a box that reaches into it.
TEST(Scan, SeesAsFarAsTheEdgeOfItsSightEachWay) {
    constexpr double SIGHT = 250;
    for (const double side : {-1, 1}) {
        for (const double gap : {-5, 5}) {
            BaseCharacterPack::restartScanTurns();
            Match match;
            BaseCharacterPack& looker = match.addDummy(FAITH.create, 500, 1);
            BaseCharacterPack& other = match.addDummy(FAITH.create, 500 + side * 400, 2);
            match.start();
            const platform::Rectangle& box = other.collider.rect();
            const double nearEdge = side > 0 ? box.left() : box.right();
            other.pivot.setX(other.pivot.x() + 500 + side * (SIGHT + gap) - nearEdge);
            match.step(20); // the first scan is on step 23
            EXPECT_EQ(looker.bTarget != nullptr, gap < 0) << "side " << side << ", gap " << gap;
        }
    }
}

} // namespace
} // namespace torvane
