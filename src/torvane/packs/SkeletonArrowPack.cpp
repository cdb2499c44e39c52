/*
 * Builds the archer's states, key triggers, targeting and behaviour tree, and supplies the parts
 * that other minions reuse. buildSkeleton() registers keys and writes the shared movement, hurt
 * and entrance frames; the ranges for running on the ground and for attacking are added
 * separately. Keys pressed by the tree or otherwise reach attackTrigger() and comboTrigger(),
 * which choose a state, and the frames of that state spawn the arrows.
 */
#include "torvane/packs/SkeletonArrowPack.h"

#include "torvane/collision/CollisionBits.h"
#include "torvane/packs/data/Chance.h"

namespace torvane {

using namespace engine;

void SkeletonArrowPack::resetProperties() {
    combo1SpendMP = stat(COMBO1_MP);
    BaseCharacterPack::resetProperties();
}

void SkeletonArrowPack::initFramesAndKeyRecorder() {
    buildSkeleton(150, 2.5);
    range(*sRun, "Ground_RUN", {0, 39}).poses({{0, "Run1"}, {20, "Run2"}}).moveX(speedX, linear);
    buildShots();
}

void SkeletonArrowPack::buildShots() {
    // Takes the timeline by value and returns a copy, yet what it writes reaches the state,
    // because a Timeline holds a reference to it. The caller can go on chaining.
    const auto draw = [](Timeline frames) {
        return frames.poses({{0, "Attack1"}, {30, "Attack2"}}).moveX(-10, easeOut, {29, 59});
    };
    const auto shoot = [this] { spawn(SkeletonDArrow, stat(BASIC_ATK) + additionalDamage); };
    // The same drawing motion serves both attacks, but the arrow leaves on frame 30 from the
    // ground and already on frame 16 in a jump.
    draw(range(*sAttack, "ATTACK1", {0, 59})).at(30, shoot);
    draw(range(*sJumpAttack, "JUMP_ATTACK", {0, 59})).at(16, shoot);

    timeline(*sCombo1).poses({{0, "JumpAttack"}, {35, "Jump"}}).at(35, [this] {
        // The three kinds fly different arcs, so one skill covers several distances. MP is spent
        // once for the volley, not per arrow.
        for (const AdditionKind arrow : {SkeletonDArrow, SkeletonD2Arrow, SkeletonD3Arrow})
            spawn(arrow, stat(COMBO1_ATK) + additionalDamage);
        spendMP(combo1SpendMP);
    });
}

void SkeletonArrowPack::buildSkeleton(double jumpOutHeight, double jumpSpeed) {
    registerKeys({KEY_LEFT, KEY_RIGHT, KEY_JUMP, KEY_ATTACK, KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT, KEY_SKILL1});

    range(*sIdle, "Ground_IDLE", {0, 0}).pose("Idle");
    range(*sIdle, "Air_IDLE", {1, 1}).pose("Jump");
    // loop() acts on the whole state, not on this range, so Ground_RUN repeats too without a call
    // of its own.
    range(*sRun, "Air_RUN", {40, 79}).pose("Jump").moveX(speedX, linear).loop();
    range(*sJump, "JUMP", JUMP_FRAMES)
        .pose("Jump")
        .moveX(jumpDistance(jumpSpeed), linear)
        .moveY(-150, easeOut)
        .at(0, [this] {
            // A jump begun in the air takes one from numJump here; one begun on the ground does
            // not.
            if (isInAir())
                numJump.add(-1);
        });
    buildHurts();

    sJumpOut = &make<State>(100, [this] { idleTransition(); });
    timeline(*sJumpOut).pose("Jump").moveX(100, easeOut).moveY(-jumpOutHeight, easeOut);
    sMachine.transitTo(*sJumpOut);
}

void SkeletonArrowPack::buildHurts() {
    stagger(range(*sDamage, "DAMAGE", {0, 19}).pose("Damage"));
    flyBack(range(*sHuge_Damage, "HUGE_DAMAGE", {0, 74}).pose("HugeDamage"), 10);
    // Frame 74 is the last of the 75 that MINION_STATES gives sDie, so the whole fall is shown
    // before the pack is disposed.
    flyBack(range(*sDie, "DIE", {0, 74}).pose("HugeDamage").at(74, [this] { dispose(); }), 5);
}

Timeline SkeletonArrowPack::range(State& state, std::string_view name, Timeline::Span frames) {
    return timeline(state).range({NORMAL, name}, frames);
}

bool SkeletonArrowPack::attackTrigger() {
    if (!isPressed(KEY_ATTACK))
        return false;
    if (!isInAir() || _airPress == AirPress::Attack)
        startAttack();
    else if (_airPress == AirPress::JumpAttack)
        sMachine.transitTo(*sJumpAttack);
    // True even when AirPress::Nothing started no attack: the result tells that the key was
    // pressed, not that a state changed.
    return true;
}

bool SkeletonArrowPack::comboTrigger() {
    if (!isPressed(KEY_SKILL1))
        return false;
    sMachine.transitTo(*sCombo1);
    return true;
}

void SkeletonArrowPack::detectTargets(std::span<QuadTreeColliderBrick* const> colliders) {
    // Cleared first, so that a target from an earlier scan does not linger when no collider
    // qualifies now.
    bTarget = nullptr;
    for (const IRectCollider* seen : colliders)
        if (seen->inFilter() & CollisionBits::ANY_ATTACK)
            considerTarget(*seen);
}

// clang-format off
void SkeletonArrowPack::initBehaviorTree() {
    using Self = SkeletonArrowPack;
    // The shared nodes and those below must exist before plantTree() puts them into the tree.
    initCommonNodes();
    bTurnLeft = act({.does = [this] { face(Side::Left); }});
    bTurnRight = act({.does = [this] { face(Side::Right); }});
    bRun = follow(*sRun, {.does = [this] { pressForward(); }});
    bSingleAttack = bPerform({.when = ask(&Self::isInSingleAttackRange)}, KEY_ATTACK, *sAttack);

    // Drawn once per tree, so two minions of the same kind can differ in how readily they fight.
    const double zeal = randomBetween(1, 2);
    plantTree({
        bWander(),
        series({zeal, ask(&Self::isEnemyTarget)}, {
            bTurnToTarget(),
            randomly({
                series({2, ask(&Self::is15PixelsFromMe)}, {bTurnAround, bRun}),
                act({.when = ask(&Self::isAboveMe), .then = bRun}),
                bSingleAttack,
                bJump,
                bCombo1(1),
                bRun,
                bIdle,
            }),
        }),
        bBuffer1(),
    });
}
// clang-format on

} // namespace torvane
