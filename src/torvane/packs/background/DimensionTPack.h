#pragma once

#include "torvane/packs/background/BaseBGPack.h"

namespace torvane {

/// "Dimension-T": a fractured neon void.
class DimensionTPack final : public BaseBGPack {
public:
    DimensionTPack() : BaseBGPack("DimensionT") {}

private:
    void initMap() override { loadMap(name()); }
};

} // namespace torvane
