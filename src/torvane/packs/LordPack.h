#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// The knight: a sword wave, a dash in which his own blade hurts, and a rain of swords.
class LordPack final : public HeroPack {
public:
    explicit LordPack(const FighterSetup& setup) : HeroPack(setup, CharacterStat::LORD_STAT) {}

    /// From the cheapest to the dearest: wave, dash, rain.
    std::array<engine::State*, 3> buttonCombos() const override { return {sCombo3, sCombo1, sCombo2}; }
    void applyHugeDamagedTo(BaseCharacterPack& victim) override;

private:
    void initStates() override { createStates({.combos = {70, 100, 100}}); }
    void loadPooling() override;

    void buildCombos() override;
    void buildDash();
    void buildSwordRain();
    void buildWave();

    bool isInCombo1Range() const override;
    bool isInCombo2Range() const override;
    bool isInCombo3Range() const override;
    Behavior bGroundAction() override { return bUsualGroundAction(bCombo3(0.3)); }

    engine::NumericBrick attackCombo1 = gauge(stat(COMBO1_ATK));
};

} // namespace torvane
