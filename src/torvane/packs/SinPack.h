#pragma once

#include "torvane/packs/TransitionCharaterPack.h"

namespace torvane {

/// The assassin: a shot, a close strike, and a dash that ends in the shape of a demon, which hits harder but has no
/// skills and hardly any MP coming back. The strike and the dash hurt with the body itself.
class SinPack final : public TransitionCharaterPack {
public:
    explicit SinPack(const FighterSetup& setup) : TransitionCharaterPack(setup, CharacterStat::SIN_STAT) {}

    bool combo1Condition() const override { return !transBool && HeroPack::combo1Condition(); }
    bool combo2Condition() const override { return !transBool && HeroPack::combo2Condition(); }
    void applyHugeDamagedTo(BaseCharacterPack& victim) override;

private:
    void initStates() override;
    void loadPooling() override { poolAttacks(SinDAttack); }

    void buildForms() override;
    void buildCombos() override;
    void buildShot();
    void buildStrike();
    void buildDash();
    void buildTransformation();
    void carryOnIn(engine::State& state, std::string_view normalRange);

    bool isInCombo1Range() const override;
    bool isInCombo2Range() const override;
    bool isInCombo3Range() const override;
    Behavior bGroundAction() override { return bUsualGroundAction(bCombo2(0.3)); }

    engine::NumericBrick attackCombo2 = gauge(stat(COMBO2_ATK));
    engine::NumericBrick attackCombo3 = gauge(stat(COMBO3_ATK));
};

} // namespace torvane
