#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// The machine: a cannon shot that can be fired again and again, a spider, and a shield.
class CorePack final : public HeroPack {
public:
    explicit CorePack(const FighterSetup& setup) : HeroPack(setup, CharacterStat::CORE_STAT) {}

    /// Shot, spider, shield.
    std::array<engine::State*, 3> buttonCombos() const override { return {sCombo3, sCombo1, sCombo2}; }
    bool combo2Condition() const override { return !shieldInForce() && HeroPack::combo2Condition(); }
    /// A shot, and a second press once the shot can be fired again: the wait between them ends inside the reload.
    Behavior bDoubleShot();

private:
    void initStates() override;
    void loadPooling() override;

    void buildCombos() override;
    Timeline deployment(engine::State& combo);
    void buildSpider();
    void buildShield();
    void buildShot();

    bool comboTrigger() override;
    void combo3Transition();

    /// Also true for a shield that has ended, until the next hit.
    bool hasProtector() const { return _protector.has_value(); }
    bool isInCombo1Range() const override { return canStart(sCombo1); }
    bool isInCombo2Range() const override { return canStart(sCombo2); }
    bool isInCombo3Range() const override { return canStart(sCombo3) && isHorizontalLevel(); }
    bool needDodge() const override;
    Behavior bGroundAction() override;

    double _bonusDefence = stat(BONUS_DEF);
};

} // namespace torvane
