/*
 * Builds a minion that is thrown out, falls and unfolds before it acts. init() sends it into
 * sCreation, whose three ranges lead from the throw through the fall to the landing, and from
 * there to sIdle. Its other ranges are chosen by footing in frameTransition().
 */
#include "torvane/packs/SpiderPack.h"

#include "torvane/packs/data/Chance.h"

namespace torvane {

void SpiderPack::initStates() {
    StateLengths lengths = MINION_STATES;
    lengths.run = 30;
    createStates(lengths);
}

void SpiderPack::resetProperties() {
    BaseCharacterPack::resetProperties();
    // Comes after the base reset, so that the spider starts at 0 whatever the base has set.
    mp.setValue(0);
}

void SpiderPack::init() {
    SkeletonArrowPack::init();
    // Follows the base init(), so that sCreation is the state that remains.
    sMachine.transitTo(sCreation);
}

void SpiderPack::initFramesAndKeyRecorder() {
    registerKeys({KEY_LEFT, KEY_RIGHT, KEY_ATTACK, KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT});
    buildCreation();

    range(*sIdle, "Ground_IDLE", {0, 0}).pose("Idle");
    range(*sIdle, "Air_IDLE", {1, 1}).pose("Run1");
    range(*sRun, "Ground_RUN", {0, 14}).poses({{0, "Run1"}, {5, "Run2"}, {10, "Run3"}}).moveX(speedX, linear);
    range(*sRun, "Air_RUN", {15, 29}).pose("Run1").moveX(speedX, linear).loop();
    range(*sAttack, "ATTACK1", {0, 59})
        .poses({{0, "Attack1"}, {15, "Attack2"}, {30, "Run2"}, {40, "Attack3"}})
        .moveX(85, easeOut, {15, 29})
        .moveX(50, easeOut, {30, 59})
        .moveY(-30, easeOut, {15, 35});
    buildHurts();
}

void SpiderPack::buildCreation() {
    const auto unfoldOnGround = [this] {
        if (pivot.isOnGround())
            sCreation.setFrameRangeByName("FindGround_Creation");
    };
    // On frame 39 the ground check runs before the switch to Start_Creation2. A spider that lands
    // just then is still caught, because that range makes the same check. The throw distance is
    // drawn once, when the timeline is written.
    timeline(sCreation)
        .range("Start_Creation1", {0, 39})
        .pose("Creat3")
        .moveX(randomBetween(100, 200), linear)
        .moveY(-50, linear, {0, 15})
        .throughout(unfoldOnGround)
        .at(39, [this] { sCreation.setFrameRangeByName("Start_Creation2"); });
    // Loops because the fall may outlast these 20 frames; the ground check is the way out.
    timeline(sCreation).range("Start_Creation2", {40, 59}).throughout(unfoldOnGround).loop();
    timeline(sCreation)
        .range("FindGround_Creation", {60, 89})
        .poses({{60, "Creat4"}, {65, "Creat5"}, {70, "Creat6"}})
        .at(89, [this] { sMachine.transitTo(*sIdle); });
    // Selects the opening range once its name exists.
    sCreation.setFrameRangeByName("Start_Creation1");
}

// Its other states have one range each, which is the whole state.
void SpiderPack::frameTransition() {
    selectFooting(rangesOf(NORMAL));
}

} // namespace torvane
