#pragma once

#include "torvane/packs/SkeletonArrowPack.h"

namespace torvane {

/// Core's clockwork minion. It cannot jump and has no combo; it lunges, and hurts with its own body.
class SpiderPack final : public SkeletonArrowPack {
public:
    explicit SpiderPack(const FighterSetup& setup)
        : SkeletonArrowPack(setup, CharacterStat::SPIDER_STAT, engine::IntType(0, 0, 5), AirPress::Nothing) {}

    /// Thrown out, falling, and unfolding on the ground.
    engine::State sCreation{90};

    void init() override;
    void applyHugeDamagedTo(BaseCharacterPack& victim) override { knockBack(attack, victim); }

private:
    void initStates() override;
    void resetProperties() override;
    void initFramesAndKeyRecorder() override;
    void buildCreation();

    void frameTransition() override;
    bool comboTrigger() override { return false; }

    bool isInSingleAttackRange() const override { return isHorizontalLevel() && is125PixelsFromMe(); }
    bool isInCombo1Range() const override { return false; }

    engine::NumericBrick attack = gauge(stat(BASIC_ATK));
};

} // namespace torvane
