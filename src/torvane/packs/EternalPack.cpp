/*
 * Builds a shot, a shine and a book, and lets the book speed the hero up for a while. The book's
 * callback raises fasterBool and restarts sFasterTime, which HeroPack steps beside the state
 * machine for as long as sideTimeline returns it. That timeline raises the frame rate and later
 * undoes the whole effect, so it must run on even when the hero is hurt or changes state. The AI
 * reads the same flag to choose its moves.
 */
#include "torvane/packs/EternalPack.h"

#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/background/BaseBGPack.h"

namespace torvane {

using namespace engine;

void EternalPack::loadPooling() {
    poolAttacks(EternalDAttack);
    poolAttacks(EternalShining);
    poolAttacks(EternalBook);
    BaseBGPack::prepareGear();
}

// The hit box counts steps, so in the faster time it would outlast her jump attack.
void EternalPack::buildForms() {
    HeroPack::buildForms();
    // At five frames a step, frame 35 comes after about 7 steps. The exchange empties the handle,
    // so the same hit box is not disposed of twice.
    timeline(*sJumpAttack).at(35, [this] { std::exchange(jumpAttackPack, {}).dispose(); });
}

AttackPack& EternalPack::strikeFromAir() {
    AttackPack& hitBox = HeroPack::strikeFromAir();
    // HeroPack calls this on frame 0 of the jump attack, and the handle kept here is what frame 35
    // disposes of.
    jumpAttackPack = hitBox;
    return hitBox;
}

void EternalPack::buildCombos() {
    buildShot();
    buildShine();
    buildBook();
    buildFasterTime();
}

void EternalPack::buildShot() {
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {10, "ComboA2"}, {20, "ComboA3"}, {25, "ComboA4"}})
        .poses({{45, "ComboA8"}, {50, "ComboA7"}, {65, "ComboA6"}, {70, "ComboA5"}})
        .moveX(-20, easeOut, {53, 63})
        .at(55, [this] {
            spawn(EternalDAttack, stat(COMBO1_ATK) + additionalDamage);
            play(SOUND_COMBO_POP_SHOT);
            spendMP(combo1SpendMP);
        });
}

void EternalPack::buildShine() {
    // The callback sits on frame 79, the last of this state's 80, so a shorter state would never
    // reach it.
    timeline(*sCombo2)
        .poses({{0, "ComboA1"}, {8, "ComboA2"}, {17, "ComboA3"}, {21, "ComboA4"}})
        .poses({{38, "ComboB1"}, {46, "ComboB3"}, {50, "ComboB2"}, {54, "ComboB3"}, {58, "ComboB2"}, {62, "ComboB4"}})
        .at(79, [this] {
            spawn(EternalShining, stat(COMBO2_ATK), &pivot);
            play(SOUND_COMBO_WEWOW);
            spendMP(combo2SpendMP);
        });
}

void EternalPack::buildBook() {
    timeline(*sCombo3)
        .poses({{0, "ComboA1"}, {7, "ComboA2"}, {15, "ComboA3"}, {22, "ComboA4"}})
        .poses({{44, "ComboC1"}, {67, "ComboC2"}, {89, "ComboC3"}, {105, "ComboC4"}})
        .moveX(-3, easeOut, {65, 69})
        .moveX(3, easeOut, {87, 95})
        .moveY(-95, easeOut, {87, 100})
        .at(105, [this] {
            spawn(EternalBook, stat(COMBO3_ATK) + additionalDamage);
            play(SOUND_COMBO_SLOWTIME2);
            spendMP(combo3SpendMP);
            mp_regen = stat(TRNASFORM_MP_REGEN);
            // With the flag set, sideTimeline hands out sFasterTime, and init starts its count
            // afresh for this book.
            fasterBool = true;
            sFasterTime.init();
        });
}

// From the book's last frame, for as long as the gear lasts.
void EternalPack::buildFasterTime() {
    // The closing callback reverts everything the book changed. Clearing the flag also stops this
    // timeline, since sideTimeline then returns null.
    timeline(sFasterTime).at(SPEED_UP_FROM, [this] { _frameRate = COMBO2_FRAME_RATE; }).at(SPEED_UP_UNTIL, [this] {
        fasterBool = false;
        mp_regen = stat(MP_REGEN);
        _frameRate = NORMAL_FRAME_RATE;
    });
}

bool EternalPack::isInCombo1Range() const {
    // isLessThan50HP also holds at exactly 50, so the shot needs more than that.
    return !isLessThan50HP() && canStart(sCombo1) && isHorizontalLevel();
}

bool EternalPack::isInCombo2Range() const {
    return canStart(sCombo2) && hp.value() < 50;
}

bool EternalPack::isInCombo3Range() const {
    // A second book is ruled out while the first still speeds her up.
    return !isLessThan30HP() && !isFaster() && canStart(sCombo3);
}

// clang-format off
Behavior EternalPack::bGroundAction() {
    // While faster she is offered no combo here, only a close attack, a jump towards a target at
    // least 50 higher, or a run.
    return ifElse({
        ifElse({.when = ask(&EternalPack::isFaster)}, {
            ifElse({.when = ask(&EternalPack::isHorizontalLevel)}, {bCloseAttack(), bRun}),
            series({.when = [this] { return targetHeight() >= 50; }}, {bJump}),
            bRun,
        }),
        bUsualGroundAction(bCombo3(0.7), 0.35),
    });
}
// clang-format on

} // namespace torvane
