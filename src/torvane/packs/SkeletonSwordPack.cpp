/*
 * Gives the swordsman its own run, slashes and pounce on top of the shared skeleton frames. Its
 * damage comes from body contact, through applyHugeDamagedTo(), so no attack is spawned.
 */
#include "torvane/packs/SkeletonSwordPack.h"

namespace torvane {

void SkeletonSwordPack::initStates() {
    StateLengths lengths = MINION_STATES;
    lengths.combos[0] = 50;
    createStates(lengths);
}

void SkeletonSwordPack::initFramesAndKeyRecorder() {
    buildSkeleton(125, 1.5);
    range(*sRun, "Ground_RUN", {0, 39}).poses({{0, "Run1"}, {13, "Run2"}}).moveX(speedX, easeOut);

    // The loop variable is a copy, but both copies refer to their states, so the poses are written
    // there.
    for (Timeline slash : {range(*sAttack, "ATTACK1", {0, 59}), range(*sJumpAttack, "JUMP_ATTACK", {0, 59})})
        slash.poses({{0, "Attack1"}, {30, "Attack2"}}).moveX(15, easeOut, {30, 59});

    timeline(*sCombo1)
        .poses({{0, "Jump"}, {25, "JumpAttack"}})
        .moveX(110, easeOut, {0, 19})
        .moveY(-120, easeOut, {0, 29})
        .at(25, [this] { spendMP(combo1SpendMP); });
}

void SkeletonSwordPack::applyHugeDamagedTo(BaseCharacterPack& victim) {
    // The state decides which gauge hurts the victim.
    if (isIn(sAttack))
        knockBack(attackAttack, victim);
    else if (isIn(sCombo1))
        knockBack(attackCombo1, victim);
}

} // namespace torvane
