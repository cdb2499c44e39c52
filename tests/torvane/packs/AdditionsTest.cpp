// What is in a match beside its heroes: attacks, shields and the arena, and how they meet.

#include "platform/base/Error.h"
#include "torvane/packs/Duel.h"
#include "torvane/packs/addition/ProtectorPack.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

struct Additions : testing::Test, Duel {
    Additions() : Duel(FAITH.create, 400) {}

    AttackPack& launch(AdditionKind kind, platform::Point place, double damage = 30) {
        return level().createAttack(kind, hero.here().at(place), damage);
    }

    // Twenty pixels to the victim's left, the hero's side, so that the hit comes from there.
    AttackPack& launchAtVictim(AdditionKind kind, double damage = 30) {
        return launch(kind, victim.pivot.position() - platform::Point{20, 0}, damage);
    }

    // The limit of 2000 makes a pack that never ends fail a comparison instead of hanging the
    // test.
    int stepsUntilEndOf(const ActorPack& pack) {
        int steps = 0;
        for (; !pack.isDisposed() && steps < 2000; ++steps)
            step();
        return steps;
    }

    static constexpr platform::Point SKY{500, 100};
};

struct Response : Additions {};
struct Arena : Additions {
    BaseBGPack& arena = *level().currentBG;
};

} // namespace

TEST_F(Response, AFighterFallsThreePixelsAStepAndIsLiftedOntoTheFloor) {
    // At three pixels a step, the fourteenth would end 2 below the floor, since 3 * 14 = 42. Only
    // the lift can bring the hero level with the victim.
    hero.pivot.setPosition({MIDDLE, FLOOR - 40});
    step(2);
    const double y = hero.pivot.y();
    step();
    EXPECT_EQ(hero.pivot.y(), y + 3);
    EXPECT_TRUE(hero.pivot.isInAir());
    step(20);
    EXPECT_EQ(hero.pivot.y(), victim.pivot.y());
    EXPECT_TRUE(hero.pivot.isOnGround());
}

TEST_F(Response, AnOrdinaryHitScoresStaggersTurnsTheVictimAndLingersHarmlessly) {
    const AttackPack& hit = launchAtVictim(GroundBasicAttack, 5);
    step();
    EXPECT_TRUE(victim.isIn(victim.sDamage) && victim.pivot.isMirrorX());
    EXPECT_EQ(stepsUntilEndOf(hit), 9); // 0.1 s
    // 23 of the attack's own and 5 from the launch, less 15.5, cost 12.5. Read after the nine
    // lingering steps, this would show a second hit.
    EXPECT_EQ(victim.hp.value(), 100 - (28 - DEFENCE));
    EXPECT_EQ(hero.scoreData->score, 28 - DEFENCE);
}

TEST_F(Response, AVictimTurnsToTheAttackAndLeftWhenLevelWithIt) {
    struct Case {
        double fromVictim;
        bool facesLeft;
    };
    for (const Case c : {Case{-20, true}, {0, true}, {20, false}}) {
        victim.pivot.setMirrorX(!c.facesLeft);
        Spawn strike = hero.here().at(victim.pivot.position() + platform::Point{c.fromVictim, 0});
        strike.mirrorX = c.fromVictim > 0; // towards the victim
        const double hp = victim.hp.value();
        level().createAttack(GroundBasicAttack, strike, 0);
        step();
        // Without a hit the facing would prove nothing. Even at damage 0 a strike costs 23 - 15.5
        // = 7.5.
        ASSERT_LT(victim.hp.value(), hp) << c.fromVictim;
        EXPECT_EQ(victim.pivot.isMirrorX(), c.facesLeft) << c.fromVictim;
        step(20);
    }
}

TEST_F(Response, OnlyASeriousHitThrowsAFighterOutOfASkillAndItHurtsAtEveryContact) {
    press(victim, KEY_SKILL2);
    launchAtVictim(GroundBasicAttack, 0).applyDamagedTo(victim);
    EXPECT_TRUE(victim.isIn(victim.sCombo2));
    EXPECT_EQ(victim.hp.value(), 100 - (23 - DEFENCE));

    victim.hp.setValue(100);
    // One pixel to the right, so the victim must turn right. Each contact costs 17.5 - 15.5 = 2,
    // and five take 100 to 90.
    AttackPack& wave = launch(SwordGas, victim.pivot.position() + platform::Point{1, 0}, DEFENCE + 2);
    for (int contact = 0; contact < 5; ++contact)
        wave.applyHugeDamagedTo(victim);
    EXPECT_TRUE(victim.isIn(victim.sHuge_Damage) && !victim.pivot.isMirrorX());
    EXPECT_EQ(victim.hp.value(), 90);
}

TEST_F(Response, AHitThatHealsThroughAShieldScoresAllTheSame) {
    victim.hp.setValue(50);
    // The shield's value adds to the defence: 23 - 15.5 - 10 = -2.5, which heals 50 to 52.5. The
    // score counts the amount without its sign.
    victim.setProtector(level().createProtector(Protector, victim.here(), 10, &victim.pivot));
    launchAtVictim(GroundBasicAttack, 0);
    step();
    EXPECT_EQ(victim.hp.value(), 52.5);
    EXPECT_EQ(hero.scoreData->score, 2.5);
}

TEST_F(Response, AnAttackBoxOnAFighterThatCannotHurtIsRefused) {
    hero.pivot.setPosition(victim.pivot.position());
    step();
    hero.collider.setFilters(0, 64);
    EXPECT_THROW(level().quadTree.update(), platform::Error);
}

TEST_F(Additions, EachKindLastsAndTravelsAsFarOnItsFirstUseAsOnItsSecond) {
    struct Case {
        AdditionKind kind;
        int steps;
        double distance;
    };
    // Steps to the end, then pixels travelled. The 824 of several kinds ends at x = 1324, at
    // different speeds: SinDAttack makes 824 / 206 = 4 pixels a step, CoreDAttack 2.
    const Case cases[]{{GroundBasicAttack, 30, 0},  {GroundLastBasicAttack, 30, 0}, {AirBasicAttack, 35, 0},
                       {SinDAttack, 206, 824},      {CoreDAttack, 412, 824},        {CrystalDAttack, 412, 824},
                       {EternalDAttack, 412, 824},  {FaithDAttack, 452, 824},       {FaithBoxing, 75, 170},
                       {GraveFire, 21, 0},          {GraveSickle, 90, 0},           {SwordDropGenerator, 106, 0},
                       {SwordGas, 55, 0},           {SkeletonDArrow, 200, 300},     {SkeletonD2Arrow, 200, 370},
                       {SkeletonD3Arrow, 200, 250}, {EternalBook, 170, 0}};
    for (const Case& c : cases) {
        for (int use = 0; use < 2; ++use) {
            // High above both fighters, since a contact would cut some attacks short. The second
            // use can draw the first one's pack from the pool, so leftovers would change the
            // numbers.
            const AttackPack& pack = launch(c.kind, {500, -50});
            EXPECT_NEAR(stepsUntilEndOf(pack), c.steps, 1) << c.kind.text;
            EXPECT_NEAR(pack.pivot.x() - 500, c.distance, 4) << c.kind.text;
            step(300); // until whatever it brought forth is gone too: a removal costs the last pack a step
        }
    }
}

TEST_F(Additions, ARevivedAttackServesItsNewOwnerAndOutlivesTheEndOfItsLastUse) {
    AttackPack& spent = launchAtVictim(GroundBasicAttack, 5);
    step();
    ASSERT_EQ(spent.attack.value(), 0);
    // The contact set an end going that is due 0.1 s later. Disposing of the pack now leaves it
    // pending, and the next use must not be cut short by it.
    spent.dispose();
    step();

    // The victim owns it now and stands right in it. Were the hero still the owner, it would
    // strike and its value drop to 0.
    const AttackPack& revived = level().createAttack(GroundBasicAttack, victim.here(), 0);
    ASSERT_EQ(&revived, &spent);
    EXPECT_EQ(stepsUntilEndOf(revived), 29); // its first frame ran as it was revived
    EXPECT_EQ(revived.attack.value(), 23);   // and it left its owner alone
}

TEST_F(Additions, ARevivedAttackStartsInItsFirstRange) {
    const std::tuple<AdditionKind, const char*, const char*> cases[]{
        {GraveDAttack, "BeginFall", "Fall"},
        {FaithRock, "Dropping", "Die"},
        {SwordDrop, "Start_Creation", "FindGround_Creation"}};
    for (const auto& [kind, first, later] : cases) {
        AttackPack& pack = launch(kind, {MIDDLE, FLOOR - 100});
        for (int i = 0; i < 100 && !pack.sIdle->isInFrameRangeByName(later); ++i)
            step();
        step();
        ASSERT_TRUE(pack.sIdle->isInFrameRangeByName(later)) << later;
        pack.dispose();
        step();
        // The revival must rewind the animation: a frame kept from the first use would still lie
        // in the later range.
        ASSERT_EQ(&launch(kind, SKY), &pack);
        step(3);
        EXPECT_TRUE(pack.sIdle->isInFrameRangeByName(first)) << first;
    }
}

// The pool gets a pack in the children's pass, before the tree and the plane have let go of it.
TEST_F(Additions, APackRevivedInTheStepOfItsEndIsDrawnOnceAndCollidesOnce) {
    AttackPack& hit = launch(GroundBasicAttack, SKY);
    step();
    const int pictures = Torvane::MainGamePlane->numChildren();
    // The area encloses SKY, so a box entered twice would raise the count by one.
    const auto boxesSeen = [this] { return level().quadTree.performRayCast(2, {300, 0, 400, 200}).size(); };
    const std::size_t boxes = boxesSeen();
    ASSERT_GT(boxes, 0u);

    hit.dispose();
    // Runs the base class's pass alone. A full step would also clear the tree and the plane, and
    // the clash would never arise.
    level().engine::NodeCycle::update();
    ASSERT_EQ(&launch(GroundBasicAttack, SKY), &hit);
    step();
    EXPECT_EQ(Torvane::MainGamePlane->numChildren(), pictures);
    EXPECT_EQ(boxesSeen(), boxes);
}

TEST_F(Additions, AShieldFollowsItsOwnerFor1500StepsUnlessAnotherReplacesIt) {
    const auto raise = [this]() -> ProtectorPack& {
        ProtectorPack& shield = level().createProtector(Protector, hero.here(), 6, &hero.pivot);
        hero.setProtector(shield);
        return shield;
    };
    const ProtectorPack& first = raise();
    hero.kRecorder->keyDown(KEY_LEFT);
    step(50);
    EXPECT_EQ(first.pivot.position(), hero.pivot.position());
    // The shield copies the position but not the facing: the hero is running left.
    EXPECT_FALSE(first.pivot.isMirrorX());

    const ProtectorPack& second = raise();
    EXPECT_TRUE(first.isDisposed());
    EXPECT_EQ(stepsUntilEndOf(second), 1 + 1500); // it sits out the step in which it takes the first one's slot
    // The full 14.5 shows that the shield's value went with it; behind one, a hit costs at most 1.
    EXPECT_EQ(hero.reduceHP(30), 30 - DEFENCE);
}

TEST_F(Arena, AShakeMovesThePictureButNotTheFloorAndStartsOverWhenRepeated) {
    const double floor = hero.pivot.y();
    arena.shake();
    // The second shake must last its whole 500 steps, not the 400 left of the first.
    step(100);
    arena.shake();
    std::string offsets;
    for (int i = 0; i < 500; ++i) {
        step();
        const double offset = arena.textureFG.offsetY();
        offsets += offset == 3 ? '#' : offset == 0 ? '.' : '?';
        ASSERT_EQ(hero.pivot.y(), floor);
        ASSERT_TRUE(arena.isShaking);
    }
    step();
    std::string swings;
    // Three frames down and three back: 83 swings fill 498 of the 500 frames.
    for (int swing = 0; swing < 83; ++swing)
        swings += "###...";
    EXPECT_EQ(offsets, swings + "..") << "83 swings down and back, and at rest over the last two frames";
    EXPECT_FALSE(arena.isShaking);
    EXPECT_EQ(arena.textureFG.offsetY(), 0);
    EXPECT_EQ(timesPlayed("SOUND_RUMBLE"), 2);
}

TEST_F(Arena, SlowMotionStartsOverWithoutCompoundingAndGivesEverythingBack) {
    const platform::Texture jungle = arena.textureFG.texture();
    arena.transitToGear();
    step(100);
    arena.transitToGear();
    // That makes 249 steps in all, well past the 150 of one slow motion, so only a fresh start
    // keeps it running. Compounded, the duration would be 25 * STEP.
    step(149);
    EXPECT_DOUBLE_EQ(level().timer().frameDuration(), 5 * STEP);
    EXPECT_TRUE(Torvane::MainGamePlane->filter());
    EXPECT_FALSE(arena.textureFG.texture() == jungle);
    step(2);
    EXPECT_DOUBLE_EQ(level().timer().frameDuration(), STEP);
    EXPECT_FALSE(Torvane::MainGamePlane->filter());
    EXPECT_TRUE(arena.textureFG.texture() == jungle);
    EXPECT_TRUE(hero.pivot.isOnGround());
}

TEST(SlowMotion, DoesNotCarryIntoTheNextMatch) {
    {
        // The block destroys this match in the middle of its slow motion, before the next one is
        // built.
        Duel duel(FAITH.create, 400);
        duel.level().currentBG->transitToGear();
        duel.step();
    }
    const Duel next(FAITH.create, 400);
    EXPECT_FALSE(Torvane::MainGamePlane->filter());
    EXPECT_DOUBLE_EQ(next.level().timer().frameDuration(), Match::STEP);
}

} // namespace torvane
