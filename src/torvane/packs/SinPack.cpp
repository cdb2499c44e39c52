/*
 * Sets up a two-form fighter: state lengths, pictures and moves, three combos and the timed change
 * of form. The build methods write timelines, and the lambdas they hand over run later, when a
 * state reaches their frame. The third combo ends in transform(), which starts sTransformation
 * beside the current action. That timeline raises additionalDamage and swaps the MP rate at its
 * start, and undoes both when it ends.
 */
#include "torvane/packs/SinPack.h"

#include "torvane/packs/data/Chance.h"

namespace torvane {
namespace {

/// Sin's idle ranges are two frames long.
constexpr int IDLE_FRAMES = 2;

} // namespace

void SinPack::initStates() {
    StateLengths lengths = TWO_FORMS;
    lengths.idle = idleLength(IDLE_FRAMES, FORMS);
    // Each length is the last frame used plus one or more: the shot's recoil ends on frame 40, so
    // it needs 41 frames, and the dash transforms on frame 79 of 80.
    lengths.combos = {41, 100, 80};
    createStates(lengths);
    // Frame 599 clears transBool, after which sideTimeline() returns null, so a transformation
    // does not use the full 1000 frames.
    sTransformation = &make<engine::State>(1000);
}

void SinPack::buildForms() {
    buildForm({.idleFrames = IDLE_FRAMES, .jumpSpeed = 2, .corpses = {"Die1"}});
    buildForm({.isTransformed = true,
               .idleFrames = IDLE_FRAMES,
               .jumpSpeed = 2,
               .knockBackCries = 0,
               .dyingPose = "TransformHugeDamage",
               .corpses = {"TransformDie1"}});
}

void SinPack::buildCombos() {
    buildShot();
    buildStrike();
    buildDash();
    buildTransformation();
}

void SinPack::buildShot() {
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {5, "ComboA2"}, {10, "ComboA3"}, {15, "ComboA4"}, {20, "ComboA5"}, {25, "ComboA6"}})
        .moveX(-25, easeOut, {20, 40})
        .at(20, [this] {
            spendMP(combo1SpendMP);
            spawn(SinDAttack, stat(COMBO1_ATK) + additionalDamage);
            play(SOUND_COMBO_POP_SHOT);
        });
}

void SinPack::buildStrike() {
    // The lift of 15 over frames 29 to 38 and the drop of 15 over frames 39 to 48 cancel out, so
    // the strike itself leaves the height unchanged.
    timeline(*sCombo2)
        .poses({{0, "ComboB1"}, {29, "ComboB2"}, {34, "ComboB4"}})
        .poses({{39, "ComboB5"}, {49, "ComboB6"}, {54, "ComboB5"}, {64, "ComboB6"}, {69, "ComboB3"}})
        .moveY(-15, easeOut, {29, 38})
        .moveY(15, easeOut, {39, 48})
        .at(39, [this] {
            spendMP(combo2SpendMP);
            play(SOUND_COMBO_WOWOW);
        });
}

void SinPack::buildDash() {
    timeline(*sCombo3)
        .poses({{0, "Jump"}, {19, "ComboB1"}, {29, "ComboC1"}, {44, "ComboC2"}, {59, "ComboC3"}, {69, "ComboC4"}})
        .moveX(225, easeOut, {29, 58})
        .at(79, [this] { transform(); })
        .at(44, [this] {
            spendMP(combo3SpendMP);
            play(SOUND_COMBO_WEWOW);
        });
}

void SinPack::applyHugeDamagedTo(BaseCharacterPack& victim) {
    // The current combo picks the gauge. In other states contact does nothing here.
    if (isIn(sCombo2))
        knockBack(attackCombo2, victim);
    else if (isIn(sCombo3))
        knockBack(attackCombo3, victim);
}

void SinPack::buildTransformation() {
    const auto begin = [this] {
        additionalDamage = stat(TRNASFORM_BONUS_ATK);
        mp_regen = stat(TRNASFORM_MP_REGEN);
    };
    const auto end = [this] {
        additionalDamage = 0;
        mp_regen = stat(MP_REGEN);
        transBool = false;
        carryOnIn(*sJump, "JUMP");
        carryOnIn(*sHuge_Damage, "HUGE_DAMAGE");
    };
    timeline(*sTransformation).at(0, begin).blink(10, {499, 599}).at(599, end);
}

// A flight that is under way goes on from the same frame of the normal range, instead of taking off a second time.
void SinPack::carryOnIn(engine::State& state, std::string_view normalRange) {
    if (!isIn(&state))
        return;
    // Must be read before the range changes, because startIndex() is asked again afterwards for
    // the new range. A fighter 12 frames into the old range lands 12 frames into the new one.
    const int framesRun = state.currentIndex() - state.startIndex();
    state.setFrameRangeByName({NORMAL, normalRange});
    state.setCurrentIndex(state.startIndex() + framesRun);
}

bool SinPack::isInCombo1Range() const {
    return canStart(sCombo1) && isHorizontalLevel();
}

bool SinPack::isInCombo2Range() const {
    return canStart(sCombo2) && targetDistanceX() <= 60 && targetHeight() >= -10 && targetHeight() <= 100;
}

bool SinPack::isInCombo3Range() const {
    // The form is tested here because, unlike the first two combo conditions, combo3Condition() is
    // not overridden to test it. The coin is tossed only when the target is not level.
    return !transBool && combo3Condition() && (isHorizontalLevel() || tossCoin());
}

} // namespace torvane
