/*
 * Builds a fighter, steps it and takes its damage. First build makes the states, the recorder and
 * the gauges, with a behaviour tree if there is AI; then init writes the frames and looks up the
 * ranges among which frameTransition chooses. In each step update applies the fall, picks death or
 * live, and runs the base update as often as _frameRate asks. A fighter from the pool goes through
 * recycle instead, which resets it and needs the tree.
 */
#include "torvane/packs/BaseCharacterPack.h"

#include "engine/game/recorder/KeyRecorder.h"
#include "engine/game/recorder/SimpleRecorder.h"
#include "platform/base/Error.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/addition/ProtectorPack.h"
#include "torvane/packs/data/Arena.h"

#include <algorithm>

namespace torvane {
namespace {

/// Pixels per step: fighters fall at a constant speed.
constexpr double GRAVITY = 3;

/// Steps from one scan for enemies to the next.
constexpr unsigned detectRate = 70;
/// Shares no factor with the period, so fighters built in a row scan on different steps.
constexpr unsigned randomSeed = 23;
// Half the side of the square that is scanned: a fighter at (400, 300) looks at the 500 by 500
// pixels whose corner is (150, 50).
constexpr double SIGHT = 250;

} // namespace

// The id is the fighter's turn in the scan cycle. As LATEST_ID becomes 1, 2, 3 and 4, it is 23,
// 46, 69 and 92 % 70 = 22.
BaseCharacterPack::BaseCharacterPack(const FighterSetup& setup, const CharacterStat& stats,
                                     const engine::IntType& jumps)
    : ActorPack(setup.name, setup.name, setup.spawn, ARENA), numJump(*this, jumps), _stats(stats),
      id(++LATEST_ID * randomSeed % detectRate) {
    pivot.setCorner(setup.anchor);
}

// The children run in this order, so a key that the tree presses is read by the states before the recorder forgets it.
void BaseCharacterPack::build(const FighterSetup& setup) {
    initStates();
    if (setup.withAI)
        initBehaviorTree();
    registerChild(sMachine).setDefaultState(*sIdle);
    sMachine.transitTo(*sIdle);
    if (setup.withAI)
        kRecorder = &makeChild<engine::SimpleRecorder>(setup.timer.frameDuration());
    else
        kRecorder = &makeChild<engine::KeyRecorder>(setup.timer);
    initProperties();
    initDimension();
}

void BaseCharacterPack::createStates(const StateLengths& lengths) {
    using Self = BaseCharacterPack;
    // A missing transition has to become an empty Action: one bound to a null member pointer would
    // look usable and be undefined to call.
    const auto state = [this](int frames, void (Self::*transition)() = nullptr, engine::Condition isReady = {}) {
        const engine::Action transit = transition ? std::bind_front(transition, this) : engine::Action{};
        return &make<engine::State>(frames, transit, std::move(isReady));
    };
    sIdle = state(lengths.idle, &Self::idleTransition);
    sRun = state(lengths.run, &Self::runTransition);
    sJump = state(lengths.jump, &Self::jumpTransition, ask(&Self::jumpCondition));
    sLeap = state(lengths.leap, nullptr, ask(&Self::leapCondition));
    sAttack = state(lengths.attack, &Self::attackTransition);
    sJumpAttack = state(lengths.jumpAttack);
    sCombo1 = state(lengths.combos[0], nullptr, ask(&Self::combo1Condition));
    sCombo2 = state(lengths.combos[1], nullptr, ask(&Self::combo2Condition));
    sCombo3 = state(lengths.combos[2], nullptr, ask(&Self::combo3Condition));
    sDamage = state(lengths.damage);
    sHuge_Damage = state(lengths.hugeDamage);
    sDie = state(lengths.die);
}

// Needs kRecorder, which build makes after initStates and initBehaviorTree, so those two are too
// early to call this.
void BaseCharacterPack::registerKeys(std::initializer_list<engine::Key> keys) {
    for (const engine::Key key : keys)
        kRecorder->willRecordInput(key);
}

void BaseCharacterPack::initProperties() {
    for (engine::NumericBrick* brick : {&hp, &mp, &defense, &numJump})
        registerChild(*brick);
    resetProperties();
}

// Serves both a new fighter and one from the pool. A gauge or rate that changes during a life has
// to be set here, or recycle would carry it into the next one.
void BaseCharacterPack::resetProperties() {
    hp.setValue(FULL);
    mp.setValue(FULL);
    defense.setValue(stat(DEF));
    numJump.setValue(stat(MAX_JUMP));
    hp_regen = stat(HP_REGEN);
    mp_regen = stat(MP_REGEN);
    speedX = stat(SPEED);
    additionalDamage = 0;
    _frameRate = NORMAL_FRAME_RATE;
}

void BaseCharacterPack::init() {
    ActorPack::init();
    initFramesAndKeyRecorder();
    // Ranges are found by the names of frames, so the frames must have been written by now.
    resolveFrameRanges();
    loadPooling();
}

// A fighter that has no second form, or whose states play whole, lacks some of these names; only selecting one fails.
void BaseCharacterPack::resolveFrameRanges() {
    for (const std::string_view form : {NORMAL, TRANSFORM}) {
        // Index 0 is the normal form and 1 the transformed one; inside, idle and run are indexed
        // by inAir in the same way.
        FormRanges& ranges = _frameRanges[form == TRANSFORM];
        for (const bool inAir : {false, true}) {
            const std::string_view at = inAir ? IN_AIR : ON_GROUND;
            ranges.idle[inAir] = {*sIdle, {form, at, "IDLE"}};
            ranges.run[inAir] = {*sRun, {form, at, "RUN"}};
        }
        ranges.jump = {*sJump, {form, "JUMP"}};
        ranges.jumpAttack = {*sJumpAttack, {form, "JUMP_ATTACK"}};
        ranges.damage = {*sDamage, {form, "DAMAGE"}};
        ranges.hugeDamage = {*sHuge_Damage, {form, "HUGE_DAMAGE"}};
        ranges.die = {*sDie, {form, "DIE"}};
        for (std::size_t hit = 0; hit < ranges.attacks.size(); ++hit)
            ranges.attacks[hit] = {*sAttack, {form, std::array{"ATTACK1", "ATTACK2", "ATTACK3"}[hit]}};
    }
}

void BaseCharacterPack::recycle(const Spawn& spawn) {
    // A fighter built without AI has no tree to restart. Minions are built with one, so they can
    // come back.
    if (!bTree)
        throw platform::Error(_name);
    reviveAt(spawn);
    resetProperties();
    bTarget = nullptr;
    _protector.reset();
    bTree->init();
    sMachine.init();
    kRecorder->init();
    // Takes one step straight away, so that the state, ranges and bricks belong to the new life
    // before createMinion puts the fighter in play.
    update();
}

void BaseCharacterPack::pool(ActorPack& spare) {
    currentLevel().unregisterChild(spare);
    spare.dispose();
}

// During the level's init the pools are not open yet, so each round builds a new attack instead of
// getting back the one just pooled. The damage of 0 is a filler: recycle sets the real value.
void BaseCharacterPack::poolAttacks(AdditionKind kind, int count) {
    for (int i = 0; i < count; ++i)
        pool(currentLevel().createAttack(kind, nowhere(), 0));
}

void BaseCharacterPack::stagger(Timeline& range) {
    range.show().moveX(-10, easeOut);
}

void BaseCharacterPack::flyBack(Timeline& range, int blinkPeriod) {
    range.moveX(-100, easeOut).moveY(-125, easeOut).blink(blinkPeriod);
}

// Treats speedX as the distance of one whole run cycle. With speedX 60, a run of 12 frames, a jump
// of 20 and a jumpSpeed of 1.5, it gives 60 / 12 * 20 * 1.5 = 150.
double BaseCharacterPack::jumpDistance(double jumpSpeed) const {
    return speedX / GROUND_RUN_FRAMES.length() * JUMP_FRAMES.length() * jumpSpeed;
}

void BaseCharacterPack::update() {
    // In the air the fall grows with _frameRate, to keep pace with the animation that the loop
    // below advances as many times: at a rate of 2 it is 6 pixels.
    pivot.addOffsetY(isInAir() ? GRAVITY * _frameRate : GRAVITY);
    // At 0 HP live is skipped, so hp_regen cannot bring the fighter back.
    if (hp.value() == 0)
        sMachine.transitTo(*sDie);
    else
        live();
    // A pass can dispose the fighter, so this is asked again before the next one.
    for (int pass = 0; pass < _frameRate && !isDisposed(); ++pass)
        ActorPack::update();
}

void BaseCharacterPack::live() {
    // Most fighters regain or drain only one of the two, and a gauge need not be clamped again for nothing.
    if (hp_regen != 0)
        hp.add(hp_regen);
    if (mp_regen != 0)
        mp.add(mp_regen);
    if (pivot.isOnGround())
        numJump.setValue(numJump.defaultValue());
    frameTransition();
    // With an id of 23 it scans when the count is 23, 93, 163 and so on.
    if (UPDATED_COUNT % detectRate == id)
        scan();
}

// Runs in every living step, as the form and the footing can change between steps. The attack
// ranges are not chosen here.
void BaseCharacterPack::frameTransition() {
    const FormRanges& ranges = rangesOf(frameType());
    selectFooting(ranges);
    ranges.jump.select();
    ranges.jumpAttack.select();
    ranges.damage.select();
    ranges.hugeDamage.select();
    ranges.die.select();
}

void BaseCharacterPack::selectFooting(const FormRanges& ranges) const {
    const bool inAir = isInAir();
    ranges.idle[inAir].select();
    ranges.run[inAir].select();
}

void BaseCharacterPack::scan() {
    const platform::Rectangle sight{pivot.x() - SIGHT, pivot.y() - SIGHT, 2 * SIGHT, 2 * SIGHT};
    detectTargets(currentLevel().quadTree.performRayCast(collider.group(), sight));
}

// Null in two cases: no protector was set, or the one that was set is gone.
ProtectorPack* BaseCharacterPack::shieldInForce() const {
    return _protector ? _protector->get() : nullptr;
}

void BaseCharacterPack::setProtector(ProtectorPack& value) {
    if (_protector)
        _protector->dispose();
    _protector = value;
}

// A bare hit costs at least 1 HP. A shielded one costs at most 1, and heals by as much as it falls short of the
// defence.
double BaseCharacterPack::reduceHP(double value) {
    const ProtectorPack* shield = shieldInForce();
    if (!shield)
        _protector.reset();
    const double unstopped = value - defense.value();
    const double before = hp.value();
    // With a defence of 10, a bare hit of 30 costs 20 and one of 5 costs 1. Under a shield with a
    // bonus of 50, a hit of 30 comes to -30 and heals 30, while one of 100 comes to 40 and costs
    // 1.
    hp.add(shield ? -std::min(1.0, unstopped - shield->bonusDefence) : -std::max(1.0, unstopped));
    // Measured on the gauge, which stays between 0 and FULL, so neither overkill nor healing
    // beyond full HP counts.
    return before - hp.value();
}

} // namespace torvane
