// What single heroes do that no other does.

#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/packs/Duel.h"
#include "torvane/packs/TransitionCharaterPack.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The victim stands behind the hero, out of harm's way.
constexpr double APART = -200;

// The cast throws for a hero without a second form, so a wrong hero fails the test instead of
// counting as untransformed.
bool isTransformed(const Duel& duel) {
    return dynamic_cast<const TransitionCharaterPack&>(duel.hero).isTransformed();
}

// Starting from zero makes the result the rate itself. The hero is left with next to no MP, so
// refill it before pressing a skill.
double mpGainedInOneStep(Duel& duel) {
    duel.hero.mp.setValue(0);
    duel.step();
    return duel.hero.mp.value();
}

/// The value of a basic hit on the victim, who is put in front of the hero for it.
double basicHit(Duel& duel) {
    // The victim is put on the right, so the hero has to face that way. A miss gives 0, which no
    // caller expects, and front is never called on an empty list.
    duel.hits.clear();
    duel.victim.pivot.setX(duel.hero.pivot.x() + 30);
    duel.perform(KEY_ATTACK, 50);
    return duel.hits.empty() ? 0 : duel.hits.front();
}

// The steps are counted from the transformation at step 80, and the helpers use up some of them
// too.
TEST(Sin, IsADemonFor600StepsWithHarderHitsAndNoSkills) {
    Duel duel(SIN.create, APART);
    duel.perform(KEY_SKILL3, 79);
    EXPECT_FALSE(isTransformed(duel));
    duel.step();
    EXPECT_TRUE(isTransformed(duel));

    EXPECT_EQ(mpGainedInOneStep(duel), 0.15); // the transformation's first frame comes after the regeneration
    EXPECT_EQ(mpGainedInOneStep(duel), 0.015);
    EXPECT_TRUE(Duel::shows(duel.hero, "Sin_TransformIdle"));
    EXPECT_EQ(basicHit(duel), 28);
    duel.hero.mp.setValue(100);
    for (const engine::Key key : SKILL_KEYS) {
        duel.perform(key, 2);
        EXPECT_FALSE(duel.hero.isInCombo());
    }
    // The third condition still holds, so the refusal of the third key above does not come from
    // it.
    EXPECT_FALSE(duel.hero.combo1Condition() || duel.hero.combo2Condition());
    EXPECT_TRUE(duel.hero.combo3Condition());

    // The checks above took 2 steps for the MP, 50 for the hit and 3 * 2 for the keys, 58 in all.
    // This brings the count to 500, where the hero blinks and is dark.
    duel.step(500 - 58);
    EXPECT_FALSE(duel.hero.texture.isVisible());
    // Reaches step 599, the last one as a demon; the next step ends it.
    duel.step(99);
    EXPECT_TRUE(isTransformed(duel));
    duel.step();
    EXPECT_FALSE(isTransformed(duel));
    EXPECT_TRUE(duel.hero.texture.isVisible() && Duel::shows(duel.hero, "Sin_Idle"));
    EXPECT_EQ(mpGainedInOneStep(duel), 0.15);
    EXPECT_EQ(basicHit(duel), 23);
}

TEST(Sin, DoesNotTransformWhenTheDashIsCutShort) {
    Duel duel(SIN.create, APART);
    duel.perform(KEY_SKILL3, 79);
    // One step before the change would happen. Nothing may remain that carries it out later, which
    // the 100 steps below would show.
    duel.hero.sMachine.transitTo(*duel.hero.sHuge_Damage);
    duel.step(100);
    EXPECT_FALSE(isTransformed(duel));
}

// The jump is timed to be 20 steps old when one step of the second form is left. For Sin that is
// 659 + 20 = 679 of 680 steps, and for Nova 449 + 20 = 469 of 470.
TEST(Transformation, EndingInAJumpLetsSinFlyOnAndMakesNovaTakeOffAgain) {
    const struct {
        Hero hero;
        engine::Key key;
        int stepsToEnd;
        int jumpFrame;
        int jumpsLeft;
        int jumpSounds;
    } cases[]{{SIN, KEY_SKILL3, 80 + 600, 21, 1, 1}, {NOVA, KEY_SKILL2, 70 + 400, 1, 0, 0}};
    for (const auto& form : cases) {
        SCOPED_TRACE(form.hero.name);
        Duel duel(form.hero.create, APART);
        duel.perform(form.key, form.stepsToEnd - 21);
        duel.hero.pivot.setX(Duel::MIDDLE);
        duel.perform(KEY_JUMP, 20);
        EXPECT_TRUE(isTransformed(duel));
        duel.step();
        EXPECT_FALSE(isTransformed(duel));
        // Sin goes on at frame 21 of the same jump. Nova is back at frame 1, and the new take-off
        // has used another of her jumps.
        EXPECT_EQ(duel.hero.sJump->currentIndex(), form.jumpFrame);
        EXPECT_EQ(duel.hero.numJump.value(), form.jumpsLeft);
        EXPECT_EQ(duel.timesPlayed(SOUND_JUMP), form.jumpSounds);
    }
}

TEST(Transformation, StandsStillWhileTheHeroDies) {
    Duel duel(SIN.create, APART);
    // Five steps before the transformation would end. The steps below go well past that point, 675
    // + 2 + 20 = 697 against 680, yet the second form must still be there.
    duel.perform(KEY_SKILL3, 80 + 595);
    duel.hero.pivot.setPosition({Duel::MIDDLE, 400});
    duel.step(2);
    duel.hero.hp.setValue(0);
    duel.step(20);
    EXPECT_TRUE(isTransformed(duel));
    EXPECT_TRUE(duel.hero.texture.isVisible() && Duel::shows(duel.hero, "Sin_TransformHugeDamage"));
}

TEST(Transformation, ABlinkCutShortInTheDarkDoesNotLeaveTheSecondFormInvisible) {
    const struct {
        Hero hero;
        engine::Key key;
        int stepsToTransform;
    } cases[]{{SIN, KEY_SKILL3, 80}, {NOVA, KEY_SKILL2, 70}};
    for (const auto& form : cases) {
        SCOPED_TRACE(form.hero.name);
        Duel duel(form.hero.create, APART);
        duel.perform(form.key, form.stepsToTransform);
        ASSERT_TRUE(isTransformed(duel));
        BaseCharacterPack& hero = duel.hero;
        // Death comes last, because the hero has to survive the first round to be struck again.
        for (const bool dies : {false, true}) {
            hero.sMachine.transitTo(*hero.sHuge_Damage);
            // Steps on until a blink has hidden the hero, so that the next state begins in the
            // dark; the assertion below rejects a wait in which that never happened.
            for (int i = 0; i < 75 && hero.texture.isVisible(); ++i)
                duel.step();
            ASSERT_FALSE(hero.texture.isVisible());
            hero.sMachine.transitTo(dies ? *hero.sDie : *hero.sDamage);
            duel.step();
            EXPECT_TRUE(hero.texture.isVisible()) << (dies ? "dying" : "struck");
        }
    }
}

TEST(Nova, ZigZagsBackToTheStartForFreeAndPaysForTheOtherCombos) {
    Duel duel(NOVA.create, 100);
    const double start = duel.hero.pivot.x();
    duel.perform(KEY_SKILL3, 30);
    // After 30 steps she has gone 75 pixels forward and 150 back, which puts her 75 behind her
    // start.
    EXPECT_NEAR(duel.hero.pivot.x(), start + 75 - 150, 1e-6);
    duel.watch(100);
    EXPECT_NEAR(duel.hero.pivot.x(), start, 1e-6);
    EXPECT_TRUE(duel.hero.pivot.isMirrorX());
    EXPECT_EQ(duel.hero.mp.value(), 100);
    duel.perform(KEY_SKILL1, 111);
    duel.perform(KEY_SKILL2, 71);
    EXPECT_EQ(duel.hero.mp.value(), 70);
    EXPECT_TRUE(Duel::shows(duel.hero, "Nova_TransformIdle"));
    EXPECT_THAT(duel.hits, IsEmpty());
}

TEST(Crystal, RunsOneFramePerStepAndHerCombosOnlyAnimate) {
    Duel duel(CRYSTAL.create, 40);
    // The number of packs in the level stays at this value through all three combos, which shows
    // that they bring nothing into play.
    const std::size_t packs = Duel::level().children().size();
    for (const auto& [key, frames] : {std::pair{KEY_SKILL1, 150}, {KEY_SKILL2, 400}, {KEY_SKILL3, 200}}) {
        duel.perform(key, 1);
        // The first frame was played by the press, so the loop makes one step fewer than the combo
        // has frames. The step after the loop must end it.
        for (int frame = 1; frame < frames; ++frame) {
            duel.watch(1);
            ASSERT_TRUE(duel.hero.isInCombo());
            ASSERT_EQ(Duel::level().children().size(), packs);
        }
        duel.step();
        EXPECT_FALSE(duel.hero.isInCombo());
    }
    EXPECT_EQ(duel.hero.mp.value(), 100);
    EXPECT_THAT(duel.hits, IsEmpty());
}

TEST(UnlistedHeroes, FightForTheComputerWithoutASound) {
    for (const Hero& hero : {CRYSTAL, NOVA}) {
        Match match;
        BaseCharacterPack& fighter = match.addComputer(hero.create, 500, 1);
        // The opponent is the same hero, so no other hero's sounds can reach the mixer.
        BaseCharacterPack& enemy = match.addDummy(hero.create, 530);
        match.start();
        for (int round = 0; round < 40; ++round) {
            // Fighters drift apart, so the opponent is put back within reach for each round of 100
            // steps.
            enemy.pivot.setPosition(fighter.pivot.position() + platform::Point{30, 0});
            match.step(100);
        }
        EXPECT_GT(fighter.scoreData->score, 0) << hero.name;
        EXPECT_THAT(match.host.mixer().playbacks(), IsEmpty());
    }
}

TEST(Core, FiresAgainOnceReloadedForAsLongAsTheMPLasts) {
    Duel duel(CORE.create, APART);
    std::vector<int> shots;
    for (int step = 0; step < 109; ++step) {
        // The key is pressed anew on every step, so the gaps between shots are the reload alone:
        // 45, 62 and 79 lie 17 apart. Three shots at 30 MP leave about 10, too little for a fourth
        // at step 96.
        duel.perform(KEY_SKILL1, 1);
        if (duel.timesPlayed(SOUND_COMBO_POP_SHOT) > std::ssize(shots))
            shots.push_back(step);
    }
    EXPECT_THAT(shots, ElementsAre(45, 62, 79));
    EXPECT_THAT(Duel::inPlay(CoreDAttack), SizeIs(3));
}

TEST(Core, TurnsWhileShooting) {
    Duel duel(CORE.create, APART);
    duel.perform(KEY_SKILL1, 20);
    // The turn comes at step 20, before the first shot at frame 45. The hit on the victim, who
    // stands behind, shows that the shot follows the new facing.
    duel.perform(KEY_LEFT, 150);
    EXPECT_THAT(duel.hits, ElementsAre(23));
}

TEST(Core, ShieldButtonIsDeadBehindAShieldAndLetsOtherKeysThrough) {
    Duel duel(CORE.create, APART);
    duel.perform(KEY_SKILL3, 101);
    // Full MP leaves the standing shield as the reason why the condition fails.
    duel.hero.mp.setValue(100);
    EXPECT_FALSE(duel.hero.combo2Condition());
    // Put in without a step, so that both keys arrive on the same one; the dead shield key must
    // not swallow the jump.
    duel.hero.kRecorder->keyDown(KEY_JUMP);
    duel.perform(KEY_SKILL3, 1);
    EXPECT_TRUE(duel.hero.isIn(duel.hero.sJump));
}

TEST(Core, AShieldMadeOfTheLastOnesObjectLastsItsFullTime) {
    Duel duel(CORE.create, APART);
    std::vector<ActorPack*> objects;
    for (int use = 0; use < 2; ++use) {
        // The shield appears on step 61 and is still there 1498 steps later. Three more steps end
        // it, in the second round just as in the first.
        duel.perform(KEY_SKILL3, 61 + 1498);
        ASSERT_THAT(Duel::inPlay(Protector), SizeIs(1));
        objects.push_back(Duel::inPlay(Protector).front());
        // Behind the shield a hit of 50 costs 1 HP; without it, the check at the end expects 50 -
        // 16 = 34.
        EXPECT_EQ(duel.hero.reduceHP(50), 1);
        duel.step(3);
        EXPECT_THAT(Duel::inPlay(Protector), IsEmpty());
    }
    // Confirms that the second round really used the first round's object, without which its full
    // duration would prove little.
    EXPECT_EQ(objects.front(), objects.back());
    EXPECT_NEAR(duel.hero.reduceHP(50), 50 - 16, 1e-9);
}

TEST(Core, GainsNothingWhenItsEndedShieldIsHandedToAnother) {
    Match match;
    BaseCharacterPack& first = match.addHuman(CORE.create, 400);
    BaseCharacterPack& second = match.addDummy(CORE.create, 600);
    match.start();
    match.press(first, KEY_SKILL3);
    match.step(100);
    const std::vector<ActorPack*> shield = Duel::inPlay(Protector);
    // Outlasts the first shield, so that its object is back in the pool when the second Core asks
    // for one.
    match.step(1500);
    match.press(second, KEY_SKILL3);
    match.step(100);
    // The same pointer as before: the object that the first Core once had now shields the second.
    ASSERT_EQ(Duel::inPlay(Protector), shield);

    match.press(first, KEY_SKILL3);
    EXPECT_TRUE(first.isInCombo());
    // The full loss of 34 shows that the other's shield does not protect the first Core, even
    // though it is the object that it used to have.
    EXPECT_EQ(first.reduceHP(50), 50 - 16);
    match.step(100);
    EXPECT_THAT(Duel::inPlay(Protector), SizeIs(2));
}

// A hundred HP over 5000 steps is 0.02 a step, so 4999 steps take 99.98 and leave a little.
TEST(Eternal, DrainsAwayIn5000StepsUntouched) {
    Duel duel(ETERNAL.create, APART);
    duel.hero.hp.setValue(100);
    duel.step(4999);
    EXPECT_GT(duel.hero.hp.value(), 0);
    duel.step();
    EXPECT_EQ(duel.hero.hp.value(), 0);
}

TEST(Eternal, DrainsAndHealsFor1000Steps) {
    Duel duel(ETERNAL.create, APART);
    duel.perform(KEY_SKILL2, 79);
    // Set low enough that the healing never reaches the full 100, where part of it would be lost.
    duel.hero.hp.setValue(40);
    duel.step(1100);
    // The drain of 0.02 over 1100 steps takes 22, and the healing of 55 over 1000 steps gives
    // 0.055 a step. The result is 73.
    EXPECT_NEAR(duel.hero.hp.value(), 40 + 55 - 22, 1e-6);
    EXPECT_THAT(Duel::inPlay(EternalShining), IsEmpty());
}

TEST(Eternal, RunsFiveFramesPerStepWhileTheArenaIsSlow) {
    Duel duel(ETERNAL.create, APART);
    duel.perform(KEY_SKILL3, 106);
    duel.hero.kRecorder->keyDown(KEY_RIGHT);
    std::vector<int> fast;
    std::vector<int> slow;
    for (int step = 1; step <= 330; ++step) {
        if (Duel::level().timer().frameDuration() > 2 * Duel::STEP)
            slow.push_back(step);
        // Putting her back before each step makes the distance moved in that one step tell whether
        // she ran at the faster rate.
        duel.hero.pivot.setX(Duel::MIDDLE);
        // The reduced regeneration lasts through step 320, a little beyond the 150 steps of fast
        // running that begin at 170.
        EXPECT_EQ(mpGainedInOneStep(duel), step <= 320 ? 0.015 : 0.1) << step;
        if (duel.hero.pivot.x() - Duel::MIDDLE > 5)
            fast.push_back(step);
    }
    ASSERT_THAT(fast, SizeIs(150));
    EXPECT_EQ(fast.front(), 170);
    ASSERT_THAT(slow, SizeIs(149));
    EXPECT_EQ(slow.front(), 170);
}

TEST(Eternal, EndsHerJumpAttacksBoxEarlyInTheFasterTime) {
    Duel duel(ETERNAL.create, APART);
    // Reaches the start of the faster time: 106 steps to bring the book into play and 170 more
    // until she speeds up.
    duel.perform(KEY_SKILL3, 106 + 170);
    duel.perform(KEY_JUMP, 4);
    // Seven steps at five frames each bring the attack to frame 35 with its box in play; the
    // eighth step, up to frame 40, must remove it.
    duel.perform(KEY_ATTACK, 7);
    EXPECT_THAT(Duel::inPlay(AirBasicAttack), SizeIs(1));
    duel.step();
    EXPECT_THAT(Duel::inPlay(AirBasicAttack), IsEmpty());
}

TEST(Eternal, LeavesHerEndedBoxAloneOnceAnotherFighterHasIt) {
    Duel duel(ETERNAL.create, APART);
    duel.perform(KEY_JUMP, 10);
    duel.perform(KEY_ATTACK, 5);
    ActorPack* box = Duel::inPlay(AirBasicAttack).at(0);
    // Ends the box ahead of its time while the jump attack that made it is still remembered by
    // her.
    box->dispose();
    duel.step(10);
    // The victim gets the very same object, so anything that Eternal still does to her old box
    // would hit the victim's new one.
    ASSERT_EQ(&duel.victim.spawn(AirBasicAttack, 0), box);
    // Goes past the point at which her attack would have ended its own box.
    duel.step(25);
    EXPECT_FALSE(box->isDisposed());
}

TEST(Eternal, RunsInTheFasterTimeWhenHerTargetIsLostMidDecision) {
    Match match;
    BaseCharacterPack& eternal = match.addComputer(ETERNAL.create, 500, 1);
    const BaseCharacterPack& enemy = match.addDummy(FAITH.create, 1000);
    match.start();
    eternal.sMachine.transitTo(*eternal.sCombo3);
    // No match step follows this one, so the faster time cannot run out during the 400 rounds
    // below.
    match.step(106 + 170);
    // Each round gives the tree time to choose the attack, and then takes the target away at another point of it.
    int running = 0;
    for (int round = 0; round < 400; ++round) {
        eternal.bTree->init();
        eternal.sMachine.transitTo(*eternal.sIdle);
        eternal.bTarget = enemy.collider.next();
        // Advances the tree by 0 to 9 updates, so that over the rounds the target disappears at
        // ten different points of the decision.
        for (int node = 0; node < round % 10; ++node)
            eternal.bTree->update();
        eternal.bTarget = nullptr;
        for (int node = 0; node < 5; ++node) {
            eternal.kRecorder->update();
            eternal.bTree->update();
            // Adds one for an update with a direction key held. Of the 400 * 5 = 2000 updates,
            // more than a fifth must have her running.
            running += eternal.kRecorder->isPressed(KEY_LEFT) || eternal.kRecorder->isPressed(KEY_RIGHT);
            // Without a target there is nothing to strike, so an attack chosen before the loss
            // must not be pressed after it.
            ASSERT_FALSE(eternal.kRecorder->isPressed(KEY_ATTACK));
        }
    }
    EXPECT_GT(running, 400);
}

} // namespace
} // namespace torvane
