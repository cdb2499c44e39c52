// What all fighters share: answering keys, taking damage, dying, and looking for enemies.

#include "torvane/packs/Duel.h"
#include "torvane/packs/Sighting.h"
#include "torvane/packs/addition/ProtectorPack.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

constexpr double FAR = 400;

struct Keys : testing::Test, Duel {
    Keys() : Duel(FAITH.create, FAR) {}

    /// Down together for one step.
    void chord(std::initializer_list<engine::Key> held) {
        for (const engine::Key key : held)
            keys.keyDown(key);
        step();
        for (const engine::Key key : held)
            keys.keyUp(key);
    }

    engine::IKeyRecorder& keys = *hero.kRecorder;
};

} // namespace

TEST_F(Keys, ARunTurnsWithoutStoppingAndEndsAtEitherRelease) {
    keys.keyDown(KEY_RIGHT);
    step(10);
    // With both keys held the later one wins without a stop. Releasing it costs one idle step,
    // although the right key is still down, and then the run resumes.
    keys.keyDown(KEY_LEFT);
    step();
    EXPECT_TRUE(hero.isIn(hero.sRun) && hero.pivot.isMirrorX());
    keys.keyUp(KEY_LEFT);
    step();
    EXPECT_TRUE(hero.isIn(hero.sIdle));
    step();
    EXPECT_TRUE(hero.isIn(hero.sRun) && !hero.pivot.isMirrorX());
}

TEST_F(Keys, ATapThatIsOverBeforeTheStepTurnsTheHeroAndDoesNotRunAway) {
    const double x = hero.pivot.x();
    // Down and up fall between two steps, so no step finds the key held. The tap must still turn
    // the hero.
    keys.keyDown(KEY_LEFT);
    keys.keyUp(KEY_LEFT);
    step(50);
    EXPECT_TRUE(hero.isIn(hero.sIdle) && hero.pivot.isMirrorX());
    EXPECT_NEAR(hero.pivot.x(), x, 4);
}

TEST_F(Keys, ADoubleTapLeapsIfTheMPIsThere) {
    // A leap needs more than 33 MP: 32 fails and 34 passes, but either way the tap turns the hero.
    for (const double mp : {32.0, 34.0}) {
        step(100);
        hero.mp.setValue(mp);
        press(hero, KEY_LEFT);
        step(2);
        press(hero, KEY_LEFT);
        EXPECT_EQ(hero.isIn(hero.sLeap), mp > 33);
        EXPECT_TRUE(hero.pivot.isMirrorX());
    }
}

TEST_F(Keys, ASkillGoesBeforeAnAttackAndAnAttackBeforeAJump) {
    chord({KEY_JUMP, KEY_ATTACK});
    EXPECT_TRUE(hero.isIn(hero.sAttack));
    // Sent during the attack just begun: a skill cuts it off, and the first skill goes before the
    // second. The combo then ignores the whole next chord.
    chord({KEY_ATTACK, KEY_SKILL2, KEY_SKILL1});
    EXPECT_TRUE(hero.isIn(hero.sCombo1));
    chord({KEY_JUMP, KEY_ATTACK, KEY_SKILL2});
    EXPECT_TRUE(hero.isIn(hero.sCombo1));
}

TEST_F(Keys, ASkillWithoutMPStillTurnsTheHeroAndUsesUpTheStep) {
    hero.mp.setValue(0);
    keys.keyDown(KEYCODE_TURN_LEFT);
    chord({KEY_SKILL1, KEY_ATTACK, KEY_JUMP, KEY_RIGHT});
    EXPECT_TRUE(hero.isIn(hero.sIdle) && hero.pivot.isMirrorX());
    EXPECT_FALSE(keys.isHold(KEYCODE_TURN_LEFT));
}

TEST_F(Keys, EachPressCutsToTheNextHitButTheThirdIsTheLast) {
    for (const char* hit : {"Normal_ATTACK1", "Normal_ATTACK2", "Normal_ATTACK3"}) {
        press(hero, KEY_ATTACK);
        step(2);
        EXPECT_TRUE(hero.isIn(hero.sAttack) && hero.sAttack->isInFrameRangeByName(hit)) << hit;
    }
    const int frame = hero.sAttack->currentIndex();
    keys.keyDown(KEYCODE_TURN_LEFT);
    press(hero, KEY_ATTACK);
    // The fourth press lets the third hit play on by one frame instead of restarting it, and uses
    // up the turn key without a turn.
    EXPECT_EQ(hero.sAttack->currentIndex(), frame + 1);
    EXPECT_FALSE(hero.pivot.isMirrorX() || keys.isHold(KEYCODE_TURN_LEFT));
}

TEST_F(Keys, AirJumpsRunOutAndComeBackOnTheGround) {
    for (const bool isAccepted : {true, true, true, false}) {
        press(hero, KEY_JUMP);
        // An accepted jump starts its animation over, which happens once from the ground and twice
        // in the air. The eight steps below take a jump past frame 5, so that a refused press
        // shows.
        EXPECT_EQ(hero.sJump->currentIndex() < 5, isAccepted);
        step(8);
    }
    press(hero, KEY_ATTACK);
    EXPECT_TRUE(hero.isIn(hero.sJumpAttack));
    step(200);
    EXPECT_EQ(hero.numJump.value(), 2);
}

// The cost returned is what the HP really changes by, within 0 and 100: at 95 a heal of 12 gives
// 5, and at 5 a hit of 14 takes 5.
TEST(DamageIntake, ABareHitCostsAtLeastOneAndAShieldedOneAtMostOne) {
    struct Case {
        bool isShielded;
        double hp, hit, cost;
    };
    Duel duel(CORE.create, FAR); // defence 16
    BaseCharacterPack& core = duel.hero;
    // Behind the shield of 6 the cost is hit - 16 - 6, at most 1: 50 gives 28, cut to 1; 22.5
    // gives 0.5; 10 gives -12, a heal. Bare, 30 costs 14, and 3 is raised to 1.
    for (const Case& c : {Case{true, 50, 50, 1},
                          {true, 50, 22.5, 0.5},
                          {true, 50, 10, -12},
                          {true, 95, 10, -5},
                          {false, 50, 30, 14},
                          {false, 50, 3, 1},
                          {false, 5, 30, 5}}) {
        ProtectorPack& shield = duel.level().createProtector(Protector, core.here(), 6, &core.pivot);
        core.setProtector(shield);
        if (!c.isShielded)
            shield.dispose();
        core.hp.setValue(c.hp);
        EXPECT_EQ(core.reduceHP(c.hit), c.cost);
        EXPECT_EQ(core.hp.value(), c.hp - c.cost);
    }
}

TEST(Dying, NeitherRegenerationNorAHitBringsAHeroBack) {
    Duel duel(CORE.create, FAR);
    BaseCharacterPack& core = duel.hero;
    duel.perform(KEY_JUMP, 20);
    core.hp.setValue(0);
    duel.step();
    // Forces the move of a heavy hit onto a hero already out of HP; one step must bring it back to
    // dying.
    core.sMachine.transitTo(*core.sHuge_Damage);
    duel.step();
    EXPECT_TRUE(core.isIn(core.sDie));
    EXPECT_EQ(core.hp.value(), 0);
    duel.step(100);
    EXPECT_TRUE(core.isDisposed());
}

TEST(Dying, ASpedUpHeroLeavesOneCorpse) {
    Duel duel(ETERNAL.create, FAR);
    duel.perform(KEY_SKILL3, 1);
    for (int i = 0; i < 400 && duel.level().timer().frameDuration() < 2 * Match::STEP; ++i)
        duel.step();
    // The skill takes a while to change the frame duration, and a death at the ordinary one would
    // prove nothing.
    ASSERT_GT(duel.level().timer().frameDuration(), 2 * Match::STEP);
    duel.step(30);
    duel.hero.hp.setValue(0);
    duel.step(50);
    EXPECT_TRUE(duel.hero.isDisposed());
    EXPECT_EQ(duel.timesPlayed("SOUND_DIE"), 1);
}

TEST(Blink, CutShortInTheDarkDoesNotLeaveTheFighterInvisible) {
    for (const Hero& kind : HEROES) {
        Duel duel(kind.create, FAR);
        BaseCharacterPack& hero = duel.hero;
        for (const bool dies : {false, true}) {
            hero.sMachine.transitTo(*hero.sHuge_Damage);
            // Waits for a dark frame of the blink, so that the move is broken off exactly there.
            for (int i = 0; i < 75 && hero.texture.isVisible(); ++i)
                duel.step();
            ASSERT_FALSE(hero.texture.isVisible()) << kind.name;
            hero.sMachine.transitTo(dies ? *hero.sDie : *hero.sDamage);
            duel.step();
            EXPECT_TRUE(hero.texture.isVisible()) << kind.name;
        }
    }
}

TEST(Scan, TakesTheNearestBodyThatIsNotLeaving) {
    Duel duel(FAITH.create, FAR);
    const auto at = [&](double dx) { return duel.hero.pivot.position() + platform::Point{dx, 0}; };
    Sighting left(at(-100), HITS, 0), right(at(100), HITS, 0), coming(at(60), HITS, 0, -1);
    // A body moving away counts as leaving from 50 pixels on; at 49 it is still taken. The last
    // argument is its direction, 1 to the right.
    Sighting leavingRight(at(50), HITS, 0, 1), leavingLeft(at(-50), HITS, 0, -1), tooNearToLeave(at(49), HITS, 0, 1);
    Sighting shot(at(5), 0, HITS), platform(at(0), 0, 1);
    const auto targetAmong = [&](std::vector<engine::QuadTreeColliderBrick*> boxes) {
        duel.hero.detectTargets(boxes);
        return duel.hero.bTarget;
    };
    // Both are 100 away: of equals the first in the list wins, as the swapped call confirms.
    EXPECT_EQ(targetAmong({&left.box, &right.box}), &left.box);
    EXPECT_EQ(targetAmong({&right.box, &left.box}), &right.box);
    EXPECT_EQ(targetAmong({&left.box, &coming.box, &right.box}), &coming.box);
    EXPECT_EQ(targetAmong({&leavingLeft.box, &leavingRight.box, &left.box}), &left.box);
    EXPECT_EQ(targetAmong({&coming.box, &tooNearToLeave.box}), &tooNearToLeave.box);
    // A box that cannot be hurt is no target however near, and the target found before is dropped.
    EXPECT_EQ(targetAmong({&shot.box, &platform.box}), nullptr);
}

TEST(Scan, SeesOnlyEnemiesInSightAndOnlyEverySeventyStepsOnAStepOfItsOwn) {
    BaseCharacterPack::restartScanTurns();
    // The turns are counted across matches, so without this the step numbers below would depend on
    // the tests run before.
    Match match;
    BaseCharacterPack& first = match.addHuman(FAITH.create, 400);
    BaseCharacterPack& second = match.addDummy(FAITH.create, 600);
    match.addDummy(FAITH.create, 420, 1);
    match.level().init();

    match.step(22);
    EXPECT_FALSE(first.bTarget);
    // The first hero scans on step 23 and passes over the nearer hero of team 1. The second scans
    // 23 steps later, on step 46.
    match.step();
    ASSERT_TRUE(first.bTarget);
    EXPECT_EQ(first.bTarget->relativeTo(), &second.pivot);
    EXPECT_FALSE(second.bTarget);
    match.step(23);
    EXPECT_TRUE(second.bTarget);

    second.pivot.setX(700);
    // 46 + 46 = 92 steps: the old target stays until the next scan, on step 23 + 70 = 93, when the
    // enemy is 300 away and out of sight.
    match.step(46);
    EXPECT_TRUE(first.bTarget);
    match.step();
    EXPECT_FALSE(first.bTarget);
}

TEST(Computer, AloneWandersBothWaysAndKeepsOffTheWalls) {
    Match match;
    const BaseCharacterPack& hero = match.addComputer(LORD.create, 500);
    match.start();
    double least = 500, most = 500;
    for (int i = 0; i < 5000; ++i) {
        match.step();
        least = std::min(least, hero.pivot.x());
        most = std::max(most, hero.pivot.x());
    }
    EXPECT_GT(most - least, 300);
    EXPECT_GT(least, 20);
    EXPECT_LT(most, 1004);
    EXPECT_EQ(match.host.mixer().countOf("SOUND_BASIC_ATK"), 0);
}

TEST(Computer, EveryHeroHuntsDownAnEnemyAndSparesAnAlly) {
    for (const Hero& kind : HEROES) {
        BaseCharacterPack::restartScanTurns();
        Match match;
        const BaseCharacterPack& hunter = match.addComputer(kind.create, 400, 1);
        // The ally stands in the way, 20 pixels before the prey, so attacks must pass it without
        // harm or score.
        const BaseCharacterPack& ally = match.addDummy(FAITH.create, 540, 1);
        const BaseCharacterPack& prey = match.addDummy(FAITH.create, 560, 2);
        match.start();
        for (int i = 0; i < 4000 && prey.hp.value() > 80; ++i)
            match.step();
        EXPECT_LE(prey.hp.value(), 80) << kind.name;
        EXPECT_NEAR(hunter.scoreData->score, 100 - prey.hp.value(), 1e-9) << kind.name;
        EXPECT_EQ(ally.hp.value(), 100) << kind.name;
    }
}

TEST(Computer, JumpsOverADangerTowardsTheSideThatItCameFrom) {
    for (const double dx : {-100, 100}) {
        Match match;
        BaseCharacterPack& hero = match.addComputer(LORD.create, 500);
        match.start();
        Sighting shot({500 + dx, Match::FLOOR}, 0, HITS);
        int towards = 0, away = 0;
        for (int i = 0; i < 3000; ++i) {
            const bool wasJumping = hero.isIn(hero.sJump);
            // Pinned to the spot and shown the same danger before every step, so that its own
            // jumps do not change the situation.
            hero.pivot.setX(500);
            hero.detectTargets(std::array{&shot.box});
            match.step();
            // Counts only the step in which a jump begins. With the danger on the left, dx < 0, a
            // hero facing left jumps towards it.
            if (!wasJumping && hero.isIn(hero.sJump))
                ++(hero.pivot.isMirrorX() == (dx < 0) ? towards : away);
        }
        EXPECT_GT(towards, 10);
        EXPECT_GT(towards, 4 * away);
    }
}

} // namespace torvane
