#pragma once

#include "engine/ai/behaviorTree/Behaviors.h"
#include "engine/ai/behaviorTree/IBehaviorTree.h"
#include "engine/ai/stateMachine/FrameRangeByName.h"
#include "engine/boxset/bricks/value/numeric/IntType.h"
#include "engine/boxset/packs/PackHandle.h"
#include "engine/game/recorder/IKeyRecorder.h"
#include "torvane/packs/ActorPack.h"
#include "torvane/packs/data/FighterKeys.h"
#include "torvane/setting/CharacterStat.h"

#include <array>
#include <optional>
#include <span>

namespace engine {
class ITimer;
}

namespace torvane {

class ProtectorPack;

enum class Side { Left, Right };

/// What the match gives a fighter to begin with.
struct FighterSetup {
    /// The pack's name, the key of its pool and the first half of its pictures' names.
    std::string_view name;
    /// The corner of its pictures' frames, from the pivot.
    platform::Point anchor;
    Spawn spawn;
    const engine::ITimer& timer;
    bool withAI = false;
};

/// Every hero and minion. It turns the keys on its recorder into changes of state, whether a finger or its behaviour
/// tree pressed them; it keeps HP, MP and jumps, falls, looks out for enemies and takes damage. A subclass supplies the
/// numbers and the frames.
///
/// The source is in four files: the step (BaseCharacterPack.cpp), the answers to keys (...Keys.cpp), what a computer
/// fighter perceives (...Senses.cpp), and what it decides (...Tree.cpp).
class BaseCharacterPack : public ActorPack {
public:
    /// The steps that all matches have run. Each fighter scans on another of them.
    static inline std::uint32_t UPDATED_COUNT = 0;

    /// Makes the fighters to come take their turns to scan as the first of a run do, so that a seed repeats a run.
    static void restartScanTurns() { UPDATED_COUNT = LATEST_ID = 0; }

    /// A frame range is named by a form, for idling and running a footing, and the action.
    static constexpr std::string_view NORMAL = "Normal_";
    static constexpr std::string_view TRANSFORM = "Transform_";
    static constexpr std::string_view ON_GROUND = "Ground_";
    static constexpr std::string_view IN_AIR = "Air_";

    /// The only way to make a fighter: it builds itself through hooks, which a constructor cannot call.
    template <std::derived_from<BaseCharacterPack> Fighter>
    static std::unique_ptr<BaseCharacterPack> create(const FighterSetup& setup) {
        std::unique_ptr<BaseCharacterPack> fighter = std::make_unique<Fighter>(setup);
        fighter->build(setup);
        return fighter;
    }

    /// The nearest enemy of the last scan, which may have died since.
    const engine::IRectCollider* bTarget = nullptr;
    /// Null without AI.
    engine::IBehaviorTree* bTree = nullptr;
    engine::IKeyRecorder* kRecorder = nullptr;

    engine::NumericBrick hp = gauge(FULL);
    engine::NumericBrick mp = gauge(FULL);
    engine::NumericBrick defense = gauge(0);
    /// Jumps left in the air.
    engine::NumericBrick numJump;
    double hp_regen = 0;
    double mp_regen = 0;
    /// Added to the damage of the attacks that it spawns.
    double additionalDamage = 0;

    engine::State* sRun = nullptr;
    engine::State* sJump = nullptr;
    engine::State* sLeap = nullptr;
    engine::State* sAttack = nullptr;
    engine::State* sJumpAttack = nullptr;
    engine::State* sCombo1 = nullptr;
    engine::State* sCombo2 = nullptr;
    engine::State* sCombo3 = nullptr;
    engine::State* sDamage = nullptr;
    engine::State* sHuge_Damage = nullptr;
    engine::State* sDie = nullptr;

    void init() override;
    void update() override;
    /// Re-arms a pooled minion and runs one step at once.
    void recycle(const Spawn& spawn);

    /// Takes a hit and returns the HP that it cost, which behind a shield may be negative.
    double reduceHP(double value);
    void setProtector(ProtectorPack& value);

    /// The combos that the three skill buttons start.
    virtual std::array<engine::State*, 3> buttonCombos() const { return {sCombo1, sCombo2, sCombo3}; }
    virtual bool combo1Condition() const { return hasMP(combo1SpendMP); }
    virtual bool combo2Condition() const { return hasMP(combo2SpendMP); }
    virtual bool combo3Condition() const { return hasMP(combo3SpendMP); }
    bool isInCombo() const { return isIn(sCombo1) || isIn(sCombo2) || isIn(sCombo3); }

    /// Picks the target and counts enemies and dangers among the other teams' colliders nearby.
    virtual void detectTargets(std::span<engine::QuadTreeColliderBrick* const> colliders);

protected:
    using Behavior = engine::Behavior;

    static constexpr int NORMAL_FRAME_RATE = 1;
    static constexpr int COMBO2_FRAME_RATE = 5;

    /// A hero's run on the ground, and every fighter's jump, which `jumpDistance` measures by it.
    static constexpr Timeline::Span GROUND_RUN_FRAMES{0, 32};
    static constexpr Timeline::Span JUMP_FRAMES{0, 49};

    /// The number of frames of each state.
    struct StateLengths {
        int idle = 2;
        int run = 66;
        int jump = 50;
        int leap = 10;
        int attack = 160;
        int jumpAttack = 60;
        std::array<int, 3> combos{100, 100, 100};
        int damage = 20;
        int hugeDamage = 75;
        int die = 20;
    };

    BaseCharacterPack(const FighterSetup& setup, const CharacterStat& stats, const engine::IntType& jumps);

    // Building, in the order of the calls.
    virtual void initStates() = 0;
    virtual void initBehaviorTree();
    virtual void resetProperties();
    virtual void initFramesAndKeyRecorder() = 0;
    /// Fills the pools with what the fighter will spawn, so that nothing is built during the fight.
    virtual void loadPooling() {}

    void createStates(const StateLengths& lengths);
    void registerKeys(std::initializer_list<engine::Key> keys);
    double stat(StatKey key) const { return _stats[key]; }
    void poolAttacks(AdditionKind kind, int count = 1);
    /// Takes a pack that was just made, `nowhere`, out of the match and into its pool.
    static void pool(ActorPack& spare);
    Spawn nowhere() const { return {.scoreData = scoreData}; }

    // Moves that heroes and minions make alike, added to a range that has its pose.
    static void stagger(Timeline& range);
    static void flyBack(Timeline& range, int blinkPeriod);
    /// How far a jump carries at so many times the running speed.
    double jumpDistance(double jumpSpeed) const;

    /// The ranges that a step selects in one form, each looked up once its frames are built. Idling and running have
    /// one for the ground and one for the air.
    struct FormRanges {
        std::array<engine::FrameRangeByName, 2> idle;
        std::array<engine::FrameRangeByName, 2> run;
        engine::FrameRangeByName jump;
        engine::FrameRangeByName jumpAttack;
        engine::FrameRangeByName damage;
        engine::FrameRangeByName hugeDamage;
        engine::FrameRangeByName die;
        /// The hits of the chain, in order.
        std::array<engine::FrameRangeByName, 3> attacks;
    };

    // One step.
    virtual std::string_view frameType() const { return NORMAL; }
    /// The ranges of a form, "Normal_" or "Transform_".
    const FormRanges& rangesOf(std::string_view form) const { return _frameRanges[form == TRANSFORM]; }
    /// Selects the frame ranges that fit the fighter's form and footing.
    virtual void frameTransition();
    /// Idles and runs in the ranges of the fighter's footing.
    void selectFooting(const FormRanges& ranges) const;
    bool hasMP(double value) const { return mp.value() >= value; }
    void spendMP(double cost) { mp.add(-cost); }
    ProtectorPack* shieldInForce() const;

    // Answers to keys. A trigger that reports true has used up the step.
    void idleTransition();
    void runTransition();
    void jumpTransition();
    void attackTransition();
    virtual bool comboTrigger();
    virtual bool attackTrigger();
    bool leapTrigger();
    bool jumpTrigger();
    void turnLRTrigger();
    void clearLRTrigger();
    bool startAttack();
    bool jumpCondition() const { return pivot.isOnGround() || numJump.value() > 0; }
    bool leapCondition() const { return hasMP(leapSpendMP); }
    bool isPressed(engine::Key key) const { return kRecorder->isPressed(key); }
    void face(Side side) { pivot.setMirrorX(side == Side::Left); }
    void turnAround() { pivot.setMirrorX(!pivot.isMirrorX()); }

    // What a computer fighter perceives. Every test of the target is false without one.
    void considerTarget(const engine::IRectCollider& enemy);
    bool isUnderDamage() const { return isIn(sDamage) || isIn(sHuge_Damage); }
    bool isInAir() const { return pivot.isInAir(); }
    bool canJump() const { return numJump.value() >= 0; }
    bool with50MP() const { return hasMP(50); }
    bool with80MP() const { return hasMP(80); }
    bool isNoTarget() const { return !bTarget; }
    virtual bool needDodge() const { return _countEnemies >= enemiesTheshold; }
    bool isEnemyTarget() const;
    bool isDangerDetected() const;
    bool isOnVeryLeftEdge() const;
    bool isOnVeryRightEdge() const;
    bool isLeftJumpNoDanger() const;
    bool isRightJumpNoDanger() const;
    bool isLHSNoDanger() const;
    bool isRHSNoDanger() const;
    bool hasFewerDangerOnLeft() const;
    bool isTargetOnLeft() const;
    bool is15PixelsFromMe() const { return targetDistanceX() < 15; }
    /// The reach of a basic hit, whatever the name says.
    bool is60PixelsFromMe() const { return targetDistanceX() < 45; }
    bool is80PixelsFromMe() const { return targetDistanceX() < 80; }
    bool is125PixelsFromMe() const { return targetDistanceX() < 125; }
    bool is250PixelsFromMe() const { return targetDistanceX() < 250; }
    bool isHorizontalLevel() const;
    bool isAboveMe() const;
    bool isBelowMe() const;
    /// Infinite without a target.
    double targetDistanceX() const;
    /// How far the target is above this fighter; 0 without one.
    double targetHeight() const;
    virtual bool isInCombo1Range() const { return false; }
    virtual bool isInCombo2Range() const { return false; }
    virtual bool isInCombo3Range() const { return false; }

    // What it decides: the branches of its tree.
    virtual Behavior bBuffer1() { return bBuffer2(); }
    Behavior bBuffer2();
    Behavior bCombo1(double prob);
    Behavior bCombo2(double prob);
    Behavior bCombo3(double prob);
    /// What to do about the target, once turned towards it.
    virtual Behavior bGroundAction() { return bUsualGroundAction(); }
    Behavior bUsualGroundAction(Behavior midRangeSkill = {}, double combo1Prob = 1);
    /// Against a level target: run through it, hit it or close in, by its distance; when it is far, `otherwise`.
    Behavior bEngage(Behavior midRangeSkill, const engine::Behaviors& otherwise);
    Behavior bCloseAttack();
    Behavior bMove();
    Behavior bWander();
    /// A jump, a look around near its top, and a jump from the air.
    Behavior bHop();
    /// A jump, and a jump from the air once the first has done its wait.
    Behavior bJumpTwice(double weight);
    Behavior bTurnToTarget(double weight = 1);
    Behavior bPress(engine::Key key);
    /// Presses a key and waits while the state that it should start plays.
    Behavior bPerform(engine::Gate gate, engine::Key key, const engine::IState& state);

    /// Makes the nodes that heroes and minions share.
    void initCommonNodes();
    /// Registers the tree: hurt fighters only recover, the others draw one of the choices.
    void plantTree(engine::Behaviors choices);
    void pressForward();

    /// One of this fighter's tests, as a condition for a node or a state.
    template <typename Fighter>
    engine::Condition ask(bool (Fighter::*test)() const) const {
        return [fighter = static_cast<const Fighter*>(this), test] { return (fighter->*test)(); };
    }

    Behavior bWait_022s, bIdle, bRun, bJump, bLeap;
    Behavior bTurnLeft, bTurnRight, bTurnAround, bRandomMirrorX;
    Behavior bSingleAttack, bAllAttacks;

    /// The last shield raised. It is remembered after its end, until the next hit.
    std::optional<engine::PackHandle<ProtectorPack>> _protector;
    double speedX = 0;
    double leapSpendMP = 0;
    double combo1SpendMP = 0;
    double combo2SpendMP = 0;
    double combo3SpendMP = 0;
    double dogdeProb = 0;
    double aggressiveProb = 0;
    int enemiesTheshold = 0;
    /// How many times its parts run in one step.
    int _frameRate = NORMAL_FRAME_RATE;

private:
    void build(const FighterSetup& setup);
    void initProperties();
    void resolveFrameRanges();
    void live();
    void scan();

    bool actionTrigger();
    bool advanceChain();
    /// Ends a trigger: an action that has begun is turned by the keys, and the turn keys are spent either way.
    bool aim(bool hasActed);
    std::optional<Side> pressedSide(engine::Key left, engine::Key right) const;
    std::optional<Side> heldSide(engine::Key left, engine::Key right) const;

    void initHeroNodes();
    Behavior bEscape();
    Behavior bFlee(engine::Condition isSafe, const Behavior& turn);
    Behavior bDodge();
    Behavior bByTargetSide(double weight, const Behavior& onLeft, const Behavior& otherwise);
    void stopRunning();

    static inline unsigned LATEST_ID = 0;

    const CharacterStat& _stats;
    /// By form: normal, then transformed.
    std::array<FormRanges, 2> _frameRanges;
    /// The step of each scan period on which this fighter scans.
    unsigned id = 0;
    /// Squared.
    double _targetDistances = 0;
    /// Hostile attacks in each cell of a 3 x 3 grid around the fighter, row by row.
    std::array<int, 9> _countDangers{};
    int _countEnemies = 0;
};

} // namespace torvane
