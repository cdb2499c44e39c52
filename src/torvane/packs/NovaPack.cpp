/*
 * Sets up a hero with two forms, whose second combo switches to the other form and whose
 * sTransformation timeline ends it. States are created first, then buildForms fills both halves of
 * them, and buildCombos adds the combos and the timer.
 */
#include "torvane/packs/NovaPack.h"

#include "torvane/packs/data/UnlistedHeroStat.h"

namespace torvane {

NovaPack::NovaPack(const FighterSetup& setup) : TransitionCharaterPack(setup, UNLISTED_HERO_STAT) {}

void NovaPack::initStates() {
    StateLengths lengths = TWO_FORMS;
    lengths.combos = {110, 70, 100};
    // Leaves room for both dying ranges, frames 0 to 9 and 10 to 19.
    lengths.die = 40;
    createStates(lengths);
    sTransformation = &make<engine::State>(400);
}

void NovaPack::buildForms() {
    buildForm({});
    buildForm({.isTransformed = true, .spendsJumpFromGround = true});
}

void NovaPack::buildCombos() {
    timeline(*sCombo1).pose("ComboA1").at(49, [this] { spendMP(combo1SpendMP); });
    buildTransformation();
    buildZigZag();
}

void NovaPack::buildTransformation() {
    // Frame 69 is the last of the state's 70, so the change comes as the combo ends.
    timeline(*sCombo2).poses({{0, "ComboB1"}, {49, "ComboB2"}}).at(69, [this] {
        transform();
        spendMP(combo2SpendMP);
    });
    timeline(*sTransformation).at(399, [this] { transBool = false; });
}

// It ends where it began, facing the other way.
void NovaPack::buildZigZag() {
    const auto turn = [this] { turnAround(); };
    // Each turn reverses the forward direction, so the moves add up to 75 - 150 + 125 - 50 = 0.
    // Changing one distance breaks the return to the start.
    timeline(*sCombo3)
        .poses({{0, "ComboC1"}, {15, "ComboC3"}, {30, "ComboC4"}, {45, "ComboC2"}})
        .moveY(-300, linear, {0, 59})
        .moveX(75, easeOut, {0, 14})
        .at(15, turn)
        .moveX(150, easeOut, {15, 29})
        .at(30, turn)
        .moveX(125, easeOut, {30, 44})
        .at(45, turn)
        .moveX(50, easeOut, {45, 59})
        .moveY(50, easeOut, {80, 89});
}

} // namespace torvane
