#pragma once

#include "torvane/packs/TransitionCharaterPack.h"

namespace torvane {

/// The star-born, whom no screen offers. Nova is silent and has no combo that hurts: one only poses, one transforms,
/// and one zig-zags through the air.
class NovaPack final : public TransitionCharaterPack {
public:
    explicit NovaPack(const FighterSetup& setup);

private:
    void initStates() override;
    void buildForms() override;
    void buildCombos() override;
    void buildTransformation();
    void buildZigZag();
    void voice(std::string_view, int) override {}
};

} // namespace torvane
