/*
 * Puts three combos on timelines and picks the AI's moves by whether a protector is held. Each
 * build method sets poses, movement and one timed callback, which creates the spider, shield or
 * shot and spends its MP. The shot also has a transition that sends its state back to the firing
 * frame, so the two frame constants tie the timeline and the transition together.
 */
#include "torvane/packs/CorePack.h"

#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/addition/ProtectorPack.h"
#include "torvane/packs/data/Chance.h"

namespace torvane {

using namespace engine;

namespace {

// Frames of the shot.
constexpr int FIRES = 45;
// Must lie after FIRES and before the end of the 110-frame state, or a repeat could never start.
constexpr int RELOADED = 62;

} // namespace

void CorePack::initStates() {
    createStates({.combos = {100, 100, 110}});
    // Attached after createStates, because sCombo3 is one of the states set up there.
    sCombo3->setTransitFunc([this] { combo3Transition(); });
}

void CorePack::loadPooling() {
    poolAttacks(CoreDAttack);
    pool(currentLevel().createProtector(Protector, nowhere(), 0));
    for (int i = 0; i < 4; ++i)
        pool(currentLevel().createSpider(nowhere()));
}

void CorePack::buildCombos() {
    buildSpider();
    buildShield();
    buildShot();
}

// The spider and the shield come out of the same motion.
Timeline CorePack::deployment(State& combo) {
    return timeline(combo)
        .poses({{0, "Idle"}, {10, "ComboA1"}, {20, "ComboA4"}, {50, "ComboA3"}, {60, "ComboA2"}})
        .moveX(-10, easeOut, {60, 75});
}

void CorePack::buildSpider() {
    // The MP goes with the spider on frame 60, so a combo cut short earlier costs nothing.
    deployment(*sCombo1).at(60, [this] {
        currentLevel().createSpider(here());
        play(SOUND_COMBO_POP_CREATURE);
        spendMP(combo1SpendMP);
    });
}

void CorePack::buildShield() {
    deployment(*sCombo2).at(60, [this] {
        setProtector(currentLevel().createProtector(Protector, here(), _bonusDefence, &pivot));
        play(SOUND_COMBO_POP_CREATURE);
        spendMP(combo2SpendMP);
    });
}

void CorePack::buildShot() {
    timeline(*sCombo3)
        .poses({{0, "ComboC1"}, {5, "ComboC2"}, {10, "ComboC11"}, {20, "ComboC12"}, {30, "ComboC13"}, {40, "ComboC14"}})
        .poses({{FIRES, "ComboC3"}, {50, "ComboC4"}, {55, "ComboC5"}, {60, "ComboC6"}})
        .moveX(-20, easeOut, {50, 60})
        .at(FIRES, [this] {
            // Paying on the firing frame, not at the start, makes each repeated shot cost MP as
            // well.
            spendMP(combo3SpendMP);
            spawn(CoreDAttack, stat(COMBO3_ATK) + additionalDamage, &pivot);
            play(SOUND_COMBO_POP_SHOT);
        });
}

// Core can turn while shooting, and once reloaded can fire again without the wind-up.
void CorePack::combo3Transition() {
    // Right wins when both directions are held.
    if (isPressed(KEY_RIGHT))
        face(Side::Right);
    else if (isPressed(KEY_LEFT))
        face(Side::Left);

    // A press at frame 70 goes back to frame 45, and 17 frames later the next repeat is possible.
    // The condition is asked again because this jump starts no new combo.
    if (isPressed(KEY_SKILL1) && sCombo3->currentIndex() >= RELOADED && combo3Condition()) {
        sCombo3->setCurrentIndex(FIRES);
        turnLRTrigger();
        clearLRTrigger();
    }
}

// Behind a shield its button is dead: it does not even use up the step.
bool CorePack::comboTrigger() {
    // With a shield in force and only KEY_SKILL3 held, this is false and the base trigger is not
    // called.
    const bool mayBeCombo = isPressed(KEY_SKILL1) || isPressed(KEY_SKILL2) || !shieldInForce();
    return mayBeCombo && HeroPack::comboTrigger();
}

bool CorePack::needDodge() const {
    // A hero that is not exposed may still dodge, on a coin toss.
    const bool isExposed = !hasProtector() && (HeroPack::needDodge() || is80PixelsFromMe());
    return isExposed || tossCoin();
}

Behavior CorePack::bDoubleShot() {
    // 70 steps lie past RELOADED at 62 and short of the state's end at 110.
    return series({0.35, ask(&CorePack::combo1Condition)}, {bPress(KEY_SKILL1), act({.steps = 70}), bCombo1(1)});
}

// clang-format off
Behavior CorePack::bGroundAction() {
    return ifElse({
        randomly({.when = ask(&CorePack::hasProtector)}, {
            bEngage({}, {bCombo2(0.3), bRun}),
            bCombo2(0.3),
            bRun,
        }),
        randomly({
            bEngage(bCombo3(0.7), {bMove()}),
            bCombo1(0.35),
            bDoubleShot(),
            bCombo2(1),
            bCombo3(1),
            bMove(),
        }),
    });
}
// clang-format on

} // namespace torvane
