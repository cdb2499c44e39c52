#pragma once

#include "torvane/packs/background/BaseBGPack.h"

namespace torvane {

/// "Planet KA-52U": an alien world under a ringed planet.
class SpacePack final : public BaseBGPack {
public:
    SpacePack() : BaseBGPack("Space") {}

private:
    void initMap() override { loadMap(name()); }
};

} // namespace torvane
