/*
 * Builds a fire ball, a sickle and a graveyard, with each timeline's callback creating the attack
 * and spending its MP. Pooling covers the attacks and also the skeletons and ground fire, which no
 * callback here creates directly. The range checks grow looser from the sickle, through the fire
 * ball, to the graveyard.
 */
#include "torvane/packs/GravePack.h"

#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/data/Chance.h"

namespace torvane {
namespace {

/// The height of a fighter's pivot when it stands on the floor.
constexpr double FLOOR_LEVEL = 637;

} // namespace

void GravePack::loadPooling() {
    poolAttacks(GraveDAttack);
    poolAttacks(GraveFire, 4);
    pool(currentLevel().createGraveyard(GraveGraveyard, nowhere()));
    poolAttacks(GraveSickle);
    // Room for three skeletons of each kind.
    for (int i = 0; i < 3; ++i)
        pool(currentLevel().createSkeletonSword(nowhere()));
    for (int i = 0; i < 3; ++i)
        pool(currentLevel().createSkeletonArrow(nowhere()));
}

void GravePack::buildCombos() {
    buildFireBall();
    buildSickle();
    buildGraveyard();
}

void GravePack::buildFireBall() {
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {5, "ComboA2"}, {10, "ComboA3"}, {15, "ComboA4"}, {35, "ComboA5"}, {40, "ComboA6"}})
        .at(40, [this] {
            spawn(GraveDAttack, stat(COMBO1_ATK) + additionalDamage);
            play(SOUND_COMBO_BEEP1);
            spendMP(combo1SpendMP);
        });
}

void GravePack::buildSickle() {
    timeline(*sCombo2)
        .poses({{0, "ComboB1"}, {5, "ComboB2"}, {10, "ComboB3"}, {15, "ComboB4"}, {35, "ComboB5"}})
        .poses({{124, "ComboB4"}, {164, "ComboB3"}, {169, "ComboB2"}, {174, "ComboB1"}})
        .at(35, [this] {
            spawn(GraveSickle, stat(COMBO2_ATK) + additionalDamage, &pivot);
            play(SOUND_COMBO_WOWOW);
            spendMP(combo2SpendMP);
        });
}

void GravePack::buildGraveyard() {
    timeline(*sCombo3)
        .poses({{0, "ComboC4"}, {10, "ComboC1"}, {15, "ComboC2"}, {20, "ComboC3"}, {25, "ComboC2"}, {30, "ComboC1"}})
        .poses({{50, "ComboC2"}, {70, "ComboC1"}, {90, "ComboC3"}, {110, "ComboC2"}, {115, "ComboC1"}})
        .at(50, [this] {
            // Only x comes from the hero. The height is the floor's, so a graveyard called up in
            // mid-air still stands on the ground.
            currentLevel().createGraveyard(GraveGraveyard, here().at({pivot.x(), FLOOR_LEVEL}));
            play(SOUND_COMBO_SLOWTIME1);
            spendMP(combo3SpendMP);
        });
}

bool GravePack::isInCombo1Range() const {
    // The coin is tossed only when the combo can start and the target is at another height, so
    // some fire balls are thrown at targets that are not level.
    return canStart(sCombo1) && (isHorizontalLevel() || tossCoin());
}

bool GravePack::isInCombo2Range() const {
    // The sickle needs a target at the same height and nearer than 175.
    return canStart(sCombo2) && isHorizontalLevel() && targetDistanceX() < 175;
}

bool GravePack::isInCombo3Range() const {
    return canStart(sCombo3);
}

} // namespace torvane
