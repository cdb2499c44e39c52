/*
 * Builds the timelines that heroes share and leaves their combos to subclasses. Setup registers
 * the keys, then calls buildForms, the leap and buildCombos; a hero with two forms calls buildForm
 * once for each, and formRange places the second form's frames in the latter half of most states.
 * Callbacks on the frames spawn hit boxes, spend MP and play sounds. Death loops until the hero
 * touches the ground, then leaves a corpse picture and disposes of the hero.
 */
#include "torvane/packs/HeroPack.h"

#include "engine/assets/GameTextureAtlas.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "torvane/Torvane.h"

#include <array>

namespace torvane {

HeroPack::HeroPack(const FighterSetup& setup, const CharacterStat& stats)
    : BaseCharacterPack(setup, stats, engine::IntType(static_cast<int>(stats[MAX_JUMP]), 0, 5)) {
    dogdeProb = stat(DODGE_PROB);
    aggressiveProb = stat(AGGRESSIVE_PROB);
    enemiesTheshold = static_cast<int>(stat(ENEMIES_THESHOLD));
}

// The costs are copied into members, so a reset brings back the values from the stats after any
// change.
void HeroPack::resetProperties() {
    leapSpendMP = stat(LEAP_MP);
    combo1SpendMP = stat(COMBO1_MP);
    combo2SpendMP = stat(COMBO2_MP);
    combo3SpendMP = stat(COMBO3_MP);
    BaseCharacterPack::resetProperties();
}

// Final, so a hero adds its own part through buildForms and buildCombos. Two presses of the same
// direction make a leap.
void HeroPack::initFramesAndKeyRecorder() {
    registerKeys({KEY_LEFT, KEY_RIGHT, KEY_JUMP});
    kRecorder->willRecordCombo(LEAP_LEFT, {KEY_LEFT, KEY_LEFT});
    kRecorder->willRecordCombo(LEAP_RIGHT, {KEY_RIGHT, KEY_RIGHT});
    registerKeys({KEY_ATTACK, KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT, KEY_SKILL1, KEY_SKILL2, KEY_SKILL3});

    buildForms();
    buildLeap();
    buildCombos();
}

void HeroPack::buildForm(const HeroForm& form) {
    buildMoves(form);
    buildAttacks(form);
    buildHurts(form);
}

Timeline HeroPack::formRange(const HeroForm& form, engine::State& state, std::string_view footing,
                             std::string_view action, Timeline::Span frames) {
    if (!form.isTransformed)
        return timeline(state).range({NORMAL, footing, action}, frames);
    // The shift is half the state, so the state must be exactly twice as long as one form needs.
    // In an attack state of 320 frames, ATTACK1 at 0 to 49 becomes 160 to 209 in the second form.
    return timeline(state)
        .posesOf(_name + "_Transform")
        .shiftedBy(state.frameLength() / 2)
        .range({TRANSFORM, footing, action}, frames);
}

void HeroPack::buildMoves(const HeroForm& form) {
    // With 4 idle frames the ground range is 0 to 3 and the air range 4 to 7, which is the room
    // idleLength reckons for one form.
    const int idle = form.idleFrames;
    formRange(form, *sIdle, ON_GROUND, "IDLE", {0, idle - 1}).pose("Idle");
    formRange(form, *sIdle, IN_AIR, "IDLE", {idle, 2 * idle - 1}).pose("Jump");

    formRange(form, *sRun, ON_GROUND, "RUN", GROUND_RUN_FRAMES)
        .poses({{0, "Run1"}, {10, "Run2"}, {21, "Run3"}})
        .moveX(speedX, linear)
        .loop();
    formRange(form, *sRun, IN_AIR, "RUN", {33, 65}).pose("Jump").moveX(speedX, linear);

    formRange(form, *sJump, {}, "JUMP", JUMP_FRAMES)
        .pose("Jump")
        .moveX(jumpDistance(form.jumpSpeed), linear)
        .moveY(-250, easeOut)
        .at(0, [this, always = form.spendsJumpFromGround] {
            // By default a jump from the ground is free and only one made in the air uses up the
            // count. The flag is captured by value because the form may be a temporary that is
            // gone when the callback runs.
            if (always || isInAir())
                numJump.add(-1);
            voice(SOUND_JUMP);
        });
}

void HeroPack::buildLeap() {
    // The whole 125 pixels are covered in the single frame 7.
    timeline(*sLeap)
        .range("LEAP", {0, 9})
        .poses({{3, "Leap1"}, {7, "Leap2"}})
        .at(0, [this] { spendMP(leapSpendMP); })
        .moveX(125, easeOut, {7, 7});
}

void HeroPack::buildAttacks(const HeroForm& form) {
    // A hit takes a pose every 8 frames, and strikes with the third.
    const auto hit = [&](std::string_view name, Timeline::Span frames, std::array<std::string_view, 3> poses,
                         AdditionKind kind) {
        // ATTACK2 starts at 50, so its poses come at 50, 58 and 66, and 66 is also when the hit
        // box appears.
        const int strike = frames.first + 16;
        formRange(form, *sAttack, {}, name, frames)
            .poses({{frames.first, poses[0]}, {frames.first + 8, poses[1]}, {strike, poses[2]}})
            .moveX(15, easeOut)
            .at(strike, [this, kind] {
                spawn(kind, additionalDamage);
                voice(SOUND_BASIC_ATK);
            });
    };
    hit("ATTACK1", {0, 49}, {"Jump", "Run2", "Attack1"}, GroundBasicAttack);
    hit("ATTACK2", {50, 99}, {"Run2", "Run3", "Attack2"}, GroundBasicAttack);
    hit("ATTACK3", {100, 159}, {"Run1", "Run2", "Attack1"}, GroundLastBasicAttack);

    // The call is virtual, so a hero that overrides strikeFromAir can keep hold of the hit box.
    formRange(form, *sJumpAttack, {}, "JUMP_ATTACK", {0, 59}).pose("JumpAttack").moveY(100, easeOut).at(0, [this] {
        strikeFromAir();
    });
}

void HeroPack::frameTransition() {
    // Asked anew in each step, so a side timeline whose callback ends it is not stepped again.
    if (engine::State* side = sideTimeline())
        side->update();
    BaseCharacterPack::frameTransition();
}

AttackPack& HeroPack::strikeFromAir() {
    return spawn(AirBasicAttack, additionalDamage, &pivot);
}

void HeroPack::buildHurts(const HeroForm& form) {
    stagger(
        formRange(form, *sDamage, {}, "DAMAGE", {0, 19}).pose("Damage").at(0, [this] { voice(SOUND_BEING_DAMAGED); }));

    const auto cry = [this, cries = form.knockBackCries] { voice(SOUND_BEING_DAMAGED, cries); };
    flyBack(formRange(form, *sHuge_Damage, {}, "HUGE_DAMAGE", {0, 74}).pose("HugeDamage").at(0, cry), 10);

    // A hero that dies in the air falls through this range, again and again, until it lands.
    const auto endOnGround = [this, corpses = form.corpses] {
        // The lambda holds its own copy of the list, which must not be empty, since the index is
        // drawn from 0 up to its size less one.
        if (pivot.isOnGround())
            layCorpse(corpses[platform::runtime().random().below(static_cast<int>(corpses.size()))]);
    };
    // Each form falls through a range of its own, the second's straight after the first's, however long the state.
    constexpr int FALLING_FRAMES = 10;
    // Gives 0 to 9 for the first form and 10 to 19 for the second. formRange would not do: in a
    // state of 40 frames it would shift the second form to 20.
    const int first = form.isTransformed ? FALLING_FRAMES : 0;
    timeline(*sDie)
        .range({form.isTransformed ? TRANSFORM : NORMAL, "DIE"}, {first, first + FALLING_FRAMES - 1})
        .pose(form.dyingPose)
        .show()
        .throughout(endOnGround)
        .loop();
}

void HeroPack::layCorpse(std::string_view pose) {
    const auto& rManager = engine::GameTextureAtlas::CURRENT_RECT_MANAGER();
    const platform::Texture& picture = rManager.getTexture(CHARACTER_ATLAS, _name + '_' + std::string(pose)).texture();
    const auto corpse = std::make_shared<platform::Image>(picture);
    // A negative scale draws the picture leftwards from its position, so a mirrored corpse is
    // first moved right by its width. One 80 wide with its left edge at 100 is placed at 180.
    corpse->setPosition(
        {pivot.x() + pivot.left() + (pivot.isMirrorX() ? picture.width() : 0), pivot.y() + pivot.top() - 20});
    corpse->setScaleX(pivot.isMirrorX() ? -1 : 1);
    // The member keeps the picture after the hero itself is disposed of.
    Torvane::FGPlane->addVisualize(_corpse.emplace(corpse));
    voice(SOUND_DIE);
    // Comes last, since the lines above still use the pivot and the voice.
    dispose();
}

} // namespace torvane
