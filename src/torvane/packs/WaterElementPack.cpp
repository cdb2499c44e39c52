/*
 * Reuses the hurt frames and tree of the skeletons with its own stats and states. It writes no
 * jump frames and registers no jump or skill key.
 */
#include "torvane/packs/WaterElementPack.h"

namespace torvane {
namespace {

const CharacterStat WATER_STAT{{HP_REGEN, 0}, {DEF, 100}, {MP_REGEN, 0}, {SPEED, 30}, {MAX_JUMP, 2}, {COMBO1_MP, 15}};

} // namespace

WaterElementPack::WaterElementPack(const FighterSetup& setup)
    : SkeletonArrowPack(setup, WATER_STAT, engine::IntType(2, 0, 5), AirPress::Attack) {
    // combo1SpendMP is absent because the inherited resetProperties() reads it from COMBO1_MP,
    // which is 15 as well.
    leapSpendMP = combo2SpendMP = combo3SpendMP = 15;
}

void WaterElementPack::initStates() {
    createStates({.idle = 1, .run = 40, .attack = 110, .jumpAttack = 20, .combos = {50, 100, 100}, .die = 75});
}

void WaterElementPack::initFramesAndKeyRecorder() {
    registerKeys({KEY_LEFT, KEY_RIGHT, KEY_ATTACK, KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT});
    range(*sIdle, "Ground_IDLE", {0, 0}).pose("Idle");
    // Eases out over 40 frames and then repeats, so the walk goes in surges.
    range(*sRun, "Ground_RUN", {0, 39}).pose("Idle").moveX(speedX, easeOut).loop();
    range(*sAttack, "ATTACK1", {0, 109})
        .poses({{0, "Attack1"}, {10, "Attack2"}, {20, "Attack3"}, {40, "Attack4"}, {90, "Attack3"}});
    buildHurts();
}

} // namespace torvane
