#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// The ice dancer, whom no screen offers. She is silent, and her combos only animate and cost nothing.
class CrystalPack final : public HeroPack {
public:
    explicit CrystalPack(const FighterSetup& setup);

private:
    void initStates() override { createStates({.combos = {150, 400, 200}}); }
    void buildCombos() override;
    void voice(std::string_view, int) override {}
};

} // namespace torvane
