/*
 * Builds a shot, a fist and a rain of rocks, each as a timeline whose callback spawns the attack
 * and spends the MP. The attacks are pooled beforehand, the rocks in greater number because one
 * rain takes several at once. The range checks tell the AI when each combo is worth starting.
 */
#include "torvane/packs/FaithPack.h"

#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/background/BaseBGPack.h"
#include "torvane/packs/data/Chance.h"

namespace torvane {
namespace {

/// The most of one Faith's rocks in play at once: the next rain costs 85 MP, which come back long after the last rock
/// of a rain has broken.
constexpr int ROCKS_PER_RAIN = 5;
constexpr int ROCKS_IN_POOL = 7;
// Stops the build if a rain is ever made larger than the pool.
static_assert(ROCKS_IN_POOL >= ROCKS_PER_RAIN);

} // namespace

void FaithPack::loadPooling() {
    poolAttacks(FaithDAttack);
    poolAttacks(FaithBoxing);
    poolAttacks(FaithRock, ROCKS_IN_POOL);
}

void FaithPack::buildCombos() {
    buildShot();
    buildFist();
    buildRockRain();
}

void FaithPack::buildShot() {
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {10, "ComboA2"}, {20, "ComboA1"}, {30, "ComboA2"}, {40, "ComboA1"}, {50, "ComboA2"}})
        .at(20, [this] {
            spawn(FaithDAttack, stat(COMBO1_ATK) + additionalDamage);
            play(SOUND_COMBO_POP_SHOT);
            spendMP(combo1SpendMP);
        });
}

void FaithPack::buildFist() {
    timeline(*sCombo2).poses({{0, "ComboB1"}, {60, "ComboB2"}, {70, "ComboB3"}, {80, "ComboB2"}}).at(63, [this] {
        spawn(FaithBoxing, stat(COMBO2_ATK) + additionalDamage);
        play(SOUND_COMBO_BEEP1);
        spendMP(combo2SpendMP);
    });
}

void FaithPack::buildRockRain() {
    // The shaking starts at frame 0 but the MP goes at frame 50, so a quake cut short in between
    // is free.
    timeline(*sCombo3).pose("ComboC1").at(0, [] { currentLevel().currentBG->shake(); }).at(50, [this] {
        spendMP(combo3SpendMP);
        for (int rock = 0; rock < ROCKS_PER_RAIN; ++rock) {
            // Each rock draws its own place near the top, so two of them may fall close together.
            // Each one carries the full combo damage.
            const platform::Point sky{randomBetween(50, 1000), randomBetween(0, 5)};
            currentLevel().createAttack(FaithRock, here().at(sky), stat(COMBO3_ATK) + additionalDamage);
        }
    });
}

bool FaithPack::isInCombo1Range() const {
    return canStart(sCombo1) && isHorizontalLevel();
}

bool FaithPack::isInCombo2Range() const {
    // A target 169 away is in range and one at 170 is not.
    return canStart(sCombo2) && isHorizontalLevel() && targetDistanceX() < 170;
}

bool FaithPack::isInCombo3Range() const {
    // Neither height nor distance matters, as the rocks fall across the arena.
    return canStart(sCombo3);
}

} // namespace torvane
