/*
 * Builds a dash, a rain of swords and a wave. The rain and the wave spawn attacks from their
 * callbacks, while the dash spawns none and hurts through applyHugeDamagedTo, which checks that
 * the dash state is current. MP is spent in each callback, and the range checks guide the AI.
 */
#include "torvane/packs/LordPack.h"

#include "torvane/packs/addition/AttackRecipe.h"

namespace torvane {

void LordPack::loadPooling() {
    poolAttacks(SwordGas);
    poolAttacks(SwordDropGenerator);
    // One generator makes the rain, so the swords are pooled for a full rain.
    poolAttacks(SwordDrop, SWORDS_PER_RAIN);
}

void LordPack::buildCombos() {
    buildDash();
    buildSwordRain();
    buildWave();
}

void LordPack::buildDash() {
    // A small step back of 7 comes before the lunge of 157, which starts on the frame that spends
    // the MP.
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {14, "ComboA2"}, {28, "ComboA3"}, {35, "ComboA4"}, {45, "ComboA5"}})
        .moveX(-7, easeIn, {26, 31})
        .moveX(157, easeOut, {35, 44})
        .at(35, [this] {
            spendMP(combo1SpendMP);
            play(SOUND_COMBO_SWORD1);
        });
}

void LordPack::applyHugeDamagedTo(BaseCharacterPack& victim) {
    // The whole dash state counts, not just the lunge, and in other states this does nothing.
    if (isIn(sCombo1))
        knockBack(attackCombo1, victim);
}

void LordPack::buildSwordRain() {
    // The hover lifts 240 over 80 frames, 3 a frame, and overlaps the end of the first leap by 5
    // frames.
    timeline(*sCombo2)
        .poses({{0, "Jump"}, {15, "ComboB1"}, {50, "ComboB2"}, {60, "ComboB3"}, {70, "ComboB2"}, {80, "ComboB3"}})
        .moveX(-75, easeOut, {5, 24})
        .moveY(-100, easeOut, {5, 24})
        .moveY(-240, linear, {20, 99}) // as fast as gravity pulls, so he hovers
        .at(50, [this] {
            spawn(SwordDropGenerator, stat(COMBO2_ATK) + additionalDamage);
            play(SOUND_COMBO_SWORD2);
            spendMP(combo2SpendMP);
        });
}

void LordPack::buildWave() {
    timeline(*sCombo3)
        .poses({{0, "ComboA1"}, {25, "ComboC3"}, {30, "ComboC1"}, {40, "ComboC2"}, {45, "ComboC3"}})
        .poses({{55, "ComboC1"}, {60, "ComboC2"}, {65, "ComboC3"}, {75, "ComboC1"}, {80, "ComboC2"}})
        .moveX(12, easeOut, {23, 24})
        .at(32, [this] {
            spawn(SwordGas, stat(COMBO3_ATK) + additionalDamage);
            play(SOUND_COMBO_BEEP1);
            spendMP(combo3SpendMP);
        });
}

bool LordPack::isInCombo1Range() const {
    return canStart(sCombo1) && isHorizontalLevel() && targetDistanceX() < 170;
}

bool LordPack::isInCombo2Range() const {
    // No distance is asked, unlike the dash below 170 and the wave below 150.
    return canStart(sCombo2);
}

bool LordPack::isInCombo3Range() const {
    return canStart(sCombo3) && isHorizontalLevel() && targetDistanceX() < 150;
}

} // namespace torvane
