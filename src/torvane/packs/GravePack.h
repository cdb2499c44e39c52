#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// The reaper: a fire ball that sets the ground alight, a sickle that comes back, and a graveyard of skeletons.
class GravePack final : public HeroPack {
public:
    explicit GravePack(const FighterSetup& setup) : HeroPack(setup, CharacterStat::GRAVE_STAT) {}

private:
    void initStates() override { createStates({.combos = {85, 180, 160}}); }
    void loadPooling() override;

    void buildCombos() override;
    void buildFireBall();
    void buildSickle();
    void buildGraveyard();

    bool isInCombo1Range() const override;
    bool isInCombo2Range() const override;
    bool isInCombo3Range() const override;
    bool needDodge() const override { return HeroPack::needDodge() || is80PixelsFromMe(); }
};

} // namespace torvane
