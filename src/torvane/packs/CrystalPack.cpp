/*
 * Lays out three combos purely as poses and movement, with no callbacks, so they neither spawn
 * anything nor spend MP.
 */
#include "torvane/packs/CrystalPack.h"

#include "torvane/packs/data/UnlistedHeroStat.h"

namespace torvane {

CrystalPack::CrystalPack(const FighterSetup& setup) : HeroPack(setup, UNLISTED_HERO_STAT) {}

void CrystalPack::buildCombos() {
    timeline(*sCombo1)
        .poses({{0, "ComboA1"}, {7, "ComboA2"}, {15, "ComboA3"}, {22, "ComboA4"}})
        .poses({{30, "ComboA5"}, {75, "ComboA6"}, {90, "ComboA7"}});

    timeline(*sCombo2)
        .poses({{0, "ComboB1"}, {20, "ComboB2"}, {40, "ComboB3"}, {60, "ComboB4"}})
        .poses({{80, "ComboB6"}, {100, "ComboB5"}, {120, "ComboB4"}});

    // The rise takes 136 frames at about 4 pixels each and ends at frame 175, which leaves the
    // last 24 of the 200 frames without it.
    timeline(*sCombo3)
        .poses({{0, "ComboC1"}, {20, "ComboC2"}, {40, "ComboC3"}, {60, "ComboC4"}})
        .poses({{120, "ComboC5"}, {140, "ComboC6"}, {150, "ComboC5"}, {160, "ComboC6"}})
        .moveY(-550, linear, {40, 175});
}

} // namespace torvane
