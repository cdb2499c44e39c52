#pragma once

#include "torvane/packs/HeroPack.h"
#include "torvane/packs/addition/AttackRecipe.h"
#include "torvane/packs/background/BaseBGPack.h"

namespace torvane {

/// The witch whose life runs out by itself: a shot, a shine that heals her, and a book that slows time for everyone
/// else. The arena does the slowing; she keeps her pace by running five frames in each step.
class EternalPack final : public HeroPack {
public:
    explicit EternalPack(const FighterSetup& setup) : HeroPack(setup, CharacterStat::ETERNAL_STAT) {}

    /// She speeds up on the step in which a new book slows the arena, and for as long as the slow motion lasts.
    static constexpr int SPEED_UP_FROM = BOOK_FRAMES - 1;
    static constexpr int SPEED_UP_UNTIL = SPEED_UP_FROM + BaseBGPack::GEAR_STEPS;

    /// Counts the steps from the book's appearance, beside the machine. It never reaches the frames past the speed-up,
    /// which leave room for as long a slow motion again.
    engine::State sFasterTime{SPEED_UP_UNTIL + 1 + BaseBGPack::GEAR_STEPS};

private:
    void initStates() override { createStates({.combos = {100, 80, 150}}); }
    void loadPooling() override;

    void buildForms() override;
    AttackPack& strikeFromAir() override;
    void buildCombos() override;
    void buildShot();
    void buildShine();
    void buildBook();
    void buildFasterTime();
    engine::State* sideTimeline() override { return fasterBool ? &sFasterTime : nullptr; }

    bool isLessThan50HP() const { return hp.value() <= 50; }
    bool isLessThan30HP() const { return hp.value() <= 30; }
    bool isFaster() const { return fasterBool; }
    bool isInCombo1Range() const override;
    bool isInCombo2Range() const override;
    bool isInCombo3Range() const override;
    bool needDodge() const override { return !isFaster() && (HeroPack::needDodge() || is80PixelsFromMe()); }
    Behavior bBuffer1() override { return bCombo2(1); }
    Behavior bGroundAction() override;

    bool fasterBool = false;
    engine::PackHandle<AttackPack> jumpAttackPack;
};

} // namespace torvane
