#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// The monk: a shot, a flying fist, and a quake that drops rocks all over the arena.
class FaithPack final : public HeroPack {
public:
    explicit FaithPack(const FighterSetup& setup) : HeroPack(setup, CharacterStat::FAITH_STAT) {}

private:
    void initStates() override { createStates({.combos = {100, 100, 250}}); }
    void loadPooling() override;

    void buildCombos() override;
    void buildShot();
    void buildFist();
    void buildRockRain();

    bool isInCombo1Range() const override;
    bool isInCombo2Range() const override;
    bool isInCombo3Range() const override;
    bool needDodge() const override { return HeroPack::needDodge() || is80PixelsFromMe(); }
};

} // namespace torvane
