#pragma once

#include "torvane/packs/SkeletonArrowPack.h"

namespace torvane {

/// A minion that no hero summons yet. It does not drain away, and its attack hurts nobody.
class WaterElementPack final : public SkeletonArrowPack {
public:
    explicit WaterElementPack(const FighterSetup& setup);

private:
    void initStates() override;
    void initFramesAndKeyRecorder() override;

    /// Each state has one range, which is the whole state, and serves in the air too.
    void frameTransition() override {}
    bool comboTrigger() override { return false; }
};

} // namespace torvane
