#pragma once

#include "torvane/packs/BaseCharacterPack.h"

namespace torvane {

/// The skeleton archer, and the base of every minion. A minion fights for its summoner's team and score under a simple
/// tree of its own, drains its HP, dies without a sound or a corpse, and comes back from the pool. Only one that is
/// built new makes an entrance; one from the pool starts idle.
class SkeletonArrowPack : public BaseCharacterPack {
public:
    explicit SkeletonArrowPack(const FighterSetup& setup)
        : SkeletonArrowPack(setup, CharacterStat::SKELETONARROW_STAT) {}

    engine::State* sJumpOut = nullptr;

    /// The nearest enemy, whichever way it moves. Minions know no danger.
    void detectTargets(std::span<engine::QuadTreeColliderBrick* const> colliders) override;

protected:
    /// What a press of the attack key does while the minion is in the air.
    enum class AirPress { JumpAttack, Nothing, Attack };

    static constexpr StateLengths MINION_STATES{.run = 80, .attack = 60, .combos = {80, 100, 100}, .die = 75};

    /// Skeletons start below 0 jumps, which keeps them from jumping until they have landed once.
    SkeletonArrowPack(const FighterSetup& setup, const CharacterStat& stats,
                      const engine::IntType& jumps = engine::IntType(0, -1, 5),
                      AirPress airPress = AirPress::JumpAttack)
        : BaseCharacterPack(setup, stats, jumps), _airPress(airPress) {}

    void initStates() override { createStates(MINION_STATES); }
    void initBehaviorTree() override;
    void resetProperties() override;
    void initFramesAndKeyRecorder() override;
    void loadPooling() override { poolAttacks(SkeletonDArrow, 3); }

    /// All that both skeletons do alike, but for the height of their entrance and the speed of their jump.
    void buildSkeleton(double jumpOutHeight, double jumpSpeed);
    void buildHurts();
    /// Names a range of the one form that minions have.
    Timeline range(engine::State& state, std::string_view name, Timeline::Span frames);

    // A minion neither chains its hits nor aims them.
    bool attackTrigger() final;
    bool comboTrigger() override;

    virtual bool isInSingleAttackRange() const { return isHorizontalLevel(); }
    bool isInCombo1Range() const override { return isHorizontalLevel() && combo1Condition(); }

private:
    void buildShots();

    AirPress _airPress = AirPress::JumpAttack;
};

} // namespace torvane
