// What a computer hero decides. Its tree plays through the same keys as a human does.

#include "engine/ai/behaviorTree/BehaviorTree.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/data/Arena.h"
#include "torvane/packs/data/Chance.h"

namespace torvane {

using namespace engine;
using Self = BaseCharacterPack;

namespace {

/// A wandering fighter turns back at these.
constexpr double MAX_LEFT = 220;
constexpr double MAX_RIGHT = 804;
/// A dodging fighter this near to a wall is cornered.
constexpr double CORNER = 44;

} // namespace

// clang-format off
void BaseCharacterPack::initBehaviorTree() {
    // The order matters: the hero nodes are built from the common ones, and the choices from both.
    // The states must exist already, since nodes that follow a state dereference it.
    initCommonNodes();
    initHeroNodes();
    plantTree({
        bWander(),
        bEscape(),
        bDodge(),
        series({aggressiveProb, ask(&Self::isEnemyTarget)}, {bTurnToTarget(), bGroundAction()}),
        bBuffer1(),
        bBuffer2(),
    });
}

// The hurt test stands ahead of the draw, so no choice is drawn while a damage state plays.
void BaseCharacterPack::plantTree(Behaviors choices) {
    bTree = &makeChild<BehaviorTree>(ifElse({
        act({.when = ask(&Self::isUnderDamage), .then = bIdle}),
        randomly(std::move(choices)),
    }));
}

// The two turning nodes flip the pivot directly instead of pressing a key, so they start no run.
// The next pressForward goes the new way.
void BaseCharacterPack::initCommonNodes() {
    bWait_022s = act({.steps = 22});
    bIdle = act({.steps = 10, .does = [this] { stopRunning(); }});
    bJump = act({.when = ask(&Self::canJump), .does = [this] { kRecorder->keyDown(KEY_JUMP); }, .then = bWait_022s});
    bTurnAround = act({.does = [this] { turnAround(); }});
    bRandomMirrorX = act({.does = [this] { if (tossCoin()) turnAround(); }});
}

// These turns press the running keys, so an idle fighter that turns also starts to run that way.
void BaseCharacterPack::initHeroNodes() {
    bTurnLeft = bPress(KEY_LEFT);
    bTurnRight = bPress(KEY_RIGHT);
    bRun = act({.steps = 10, .does = [this] { pressForward(); }});
    // The leap is asked for by letting a key go, because leapTrigger answers to releases. Any run
    // is ended first, and the waits after it add up to 10 + 22 + 22 = 54 steps.
    bLeap = series({.when = ask(&Self::leapCondition)}, {
        act({.does = [this] { stopRunning(); }}),
        act({.does = [this] { kRecorder->keyUp(pivot.isMirrorX() ? LEAP_LEFT : LEAP_RIGHT); }}),
        bIdle, bWait_022s, bWait_022s,
    });
    // Each press comes some 22 steps after the last, while the attack state still plays, so that
    // advanceChain moves from the first hit to the second and then to the third. The last press
    // also follows the state to its end.
    const Behavior individualAttack = act({.does = [this] { kRecorder->keyDown(KEY_ATTACK); }, .then = bWait_022s});
    bSingleAttack = bPerform({}, KEY_ATTACK, *sAttack);
    bAllAttacks = series({individualAttack, individualAttack, bSingleAttack});
}

Behavior BaseCharacterPack::bWander() {
    const auto walk = [this] {
        if (pivot.x() <= MAX_LEFT)
            kRecorder->keyDown(KEY_RIGHT);
        else if (pivot.x() >= MAX_RIGHT)
            kRecorder->keyDown(KEY_LEFT);
        else
            pressForward();
    };
    // Weights of 7 and 0.1 make walking seventy times as likely as jumping. The walk turns back at
    // either limit and otherwise keeps to the fighter's facing.
    return randomly({.when = ask(&Self::isNoTarget)}, {
        act({.weight = 7, .steps = 10, .does = walk}),
        series({bRandomMirrorX, bIdle}),
        randomly({0.1, ask(&Self::canJump)}, {series({bJump}), bHop()}),
    });
}

Behavior BaseCharacterPack::bEscape() {
    // Drawn once, when the tree is built, so a fighter keeps the same readiness to escape for as
    // long as it has this tree.
    const double nerves = randomBetween(1, 2);
    // The order is the preference: jump, run, leap, stand. Take a grounded fighter far from the
    // walls. With one danger level on its left, the left jump passes, as it clears what is in
    // front. With one on each side, both jumps and both runs fail; the counts tie at 1, so it
    // leaps left if it has the MP, and idles if not.
    return ifElse({nerves, ask(&Self::isDangerDetected)}, {
        randomly({.when = ask(&Self::isInAir)}, {bRun, bJump}),
        ifElse({
            series({.when = ask(&Self::isLeftJumpNoDanger)}, {bTurnLeft, bJump}),
            series({.when = ask(&Self::isRightJumpNoDanger)}, {bTurnRight, bJump}),
            bFlee(ask(&Self::isLHSNoDanger), bTurnLeft),
            bFlee(ask(&Self::isRHSNoDanger), bTurnRight),
            ifElse({.when = ask(&Self::leapCondition)}, {
                series({.when = ask(&Self::hasFewerDangerOnLeft)}, {bTurnLeft, bLeap}),
                series({.when = ask(&Self::isOnVeryLeftEdge)}, {bTurnRight, bLeap}),
                series({.when = ask(&Self::leapCondition)}, {bTurnLeft, bLeap}),
            }),
            bIdle,
        }),
    });
}

// The leaps are rare beside the run. With 80 MP and enough for a leap, both are open and their
// weights add up to 0.3.
Behavior BaseCharacterPack::bFlee(Condition isSafe, const Behavior& turn) {
    return randomly({.when = std::move(isSafe)}, {
        series({turn, bRun}),
        series({0.1, ask(&Self::with80MP)}, {turn, bLeap}),
        series({0.2, ask(&Self::leapCondition)}, {turn, bLeap}),
    });
}

Behavior BaseCharacterPack::bDodge() {
    // The turn comes first, since the run that follows goes the way the fighter faces. Near a wall
    // it turns inwards wherever the target is; elsewhere it turns its back on the target. Turning
    // towards it instead has a weight of 0.4 against 2, one time in six.
    return series({dogdeProb, ask(&Self::needDodge)}, {
        randomly({
            ifElse({.weight = 2}, {
                act({.when = [this] { return pivot.x() <= ARENA.left() + CORNER; }, .steps = 10, .then = bTurnRight}),
                act({.when = [this] { return pivot.x() >= ARENA.right() - CORNER; }, .steps = 10, .then = bTurnLeft}),
                bByTargetSide(1, bTurnRight, bTurnLeft),
            }),
            bTurnToTarget(0.4),
        }),
        randomly({
            series({.weight = 2}, {bRun, bRun}),
            series({.weight = 0.5}, {bJump}),
            bJumpTwice(0.1),
        }),
    });
}

// The first jump brings its own wait of 22 steps, so 44 pass before the second press. The random
// turn comes before that press, so the second jump may head back.
Behavior BaseCharacterPack::bHop() {
    return series({bJump, bWait_022s, bRandomMirrorX, bJump});
}

Behavior BaseCharacterPack::bJumpTwice(double weight) {
    return series({.weight = weight}, {bJump, bJump});
}

// The combos open only through their range tests, which are false unless a subclass overrides
// them. Moving is listed twice: inside bEngage for a level target out of reach, and on its own for
// a target at any height.
Behavior BaseCharacterPack::bUsualGroundAction(Behavior midRangeSkill, double combo1Prob) {
    return randomly({
        bEngage(std::move(midRangeSkill), {bMove()}),
        bCombo1(combo1Prob),
        bCombo2(1),
        bCombo3(1),
        bMove(),
    });
}

Behavior BaseCharacterPack::bEngage(Behavior midRangeSkill, const Behaviors& otherwise) {
    Behaviors midRange{
        series({0.6, ask(&Self::leapCondition)}, {bLeap, bTurnToTarget(), bCloseAttack()}),
        std::move(midRangeSkill),
        bRun,
    };
    // The mid-range skill is optional and empty by default; an empty node must not get into the
    // draw.
    std::erase(midRange, nullptr);

    // The tests run from near to far, so each needs only an upper bound. A level target at 10 is
    // run through, at 30 hit, at 60 approached, and at 100 left to the nodes appended last.
    Behaviors byDistance{
        series({.when = ask(&Self::is15PixelsFromMe)}, {bRun, bRun}),
        bCloseAttack(),
        randomly({.when = ask(&Self::is80PixelsFromMe)}, std::move(midRange)),
    };
    byDistance.insert(byDistance.end(), otherwise.begin(), otherwise.end());
    return ifElse({.when = ask(&Self::isHorizontalLevel)}, std::move(byDistance));
}
// clang-format on

Behavior BaseCharacterPack::bCloseAttack() {
    return randomly({.when = ask(&Self::is60PixelsFromMe)}, {bSingleAttack, bAllAttacks});
}

Behavior BaseCharacterPack::bMove() {
    return randomly({bJump, bRun, bIdle});
}

Behavior BaseCharacterPack::bTurnToTarget(double weight) {
    return bByTargetSide(weight, bTurnLeft, bTurnRight);
}

// The second node also serves when the target has the same x or there is none, so bTurnToTarget
// then turns right.
Behavior BaseCharacterPack::bByTargetSide(double weight, const Behavior& onLeft, const Behavior& otherwise) {
    return ifElse({.weight = weight}, {act({.when = ask(&Self::isTargetOnLeft), .then = onLeft}), otherwise});
}

// Almost never drawn, but always ready: it is what a fighter does when nothing else is.
Behavior BaseCharacterPack::bBuffer2() {
    return act({.weight = 0.001, .steps = 10, .does = [this] { stopRunning(); }});
}

// Combo n is always asked for with button n, also on heroes whose buttons start other combos.
Behavior BaseCharacterPack::bCombo1(double prob) {
    // The gate asks for the range, not for MP. A press without enough MP still uses up the step in
    // comboTrigger.
    return bPerform({prob, ask(&Self::isInCombo1Range)}, KEY_SKILL1, *sCombo1);
}

Behavior BaseCharacterPack::bCombo2(double prob) {
    return bPerform({prob, ask(&Self::isInCombo2Range)}, KEY_SKILL2, *sCombo2);
}

Behavior BaseCharacterPack::bCombo3(double prob) {
    return bPerform({prob, ask(&Self::isInCombo3Range)}, KEY_SKILL3, *sCombo3);
}

Behavior BaseCharacterPack::bPerform(Gate gate, Key key, const IState& state) {
    return series(std::move(gate), {bPress(key), follow(state)});
}

Behavior BaseCharacterPack::bPress(Key key) {
    // Nothing here lets the key go. A run begun this way is ended by stopRunning.
    return act({.does = [this, key] { kRecorder->keyDown(key); }});
}

void BaseCharacterPack::pressForward() {
    kRecorder->keyDown(pivot.isMirrorX() ? KEY_LEFT : KEY_RIGHT);
}

void BaseCharacterPack::stopRunning() {
    // Both keys are let go, as the run may be in either direction, and runTransition takes either
    // release as its end. Outside a run the keys are left alone.
    if (isIn(sRun)) {
        kRecorder->keyUp(KEY_RIGHT);
        kRecorder->keyUp(KEY_LEFT);
    }
}

} // namespace torvane
