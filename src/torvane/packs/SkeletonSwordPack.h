#pragma once

#include "torvane/packs/SkeletonArrowPack.h"

namespace torvane {

/// The skeleton swordsman. It hurts with its own blade, in a slash from the ground and in a pounce.
class SkeletonSwordPack final : public SkeletonArrowPack {
public:
    explicit SkeletonSwordPack(const FighterSetup& setup)
        : SkeletonArrowPack(setup, CharacterStat::SKELETONSWORD_STAT) {}

    void applyHugeDamagedTo(BaseCharacterPack& victim) override;

private:
    void initStates() override;
    void initFramesAndKeyRecorder() override;

    bool isInSingleAttackRange() const override { return isHorizontalLevel() && is60PixelsFromMe(); }
    bool isInCombo1Range() const override { return SkeletonArrowPack::isInCombo1Range() && !is100to125PixelsFromMe(); }
    bool is100to125PixelsFromMe() const { return targetDistanceX() >= 100 && targetDistanceX() <= 125; }

    engine::NumericBrick attackAttack = gauge(stat(BASIC_ATK));
    engine::NumericBrick attackCombo1 = gauge(stat(COMBO1_ATK));
};

} // namespace torvane
