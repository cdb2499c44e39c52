#pragma once

#include "torvane/packs/background/BaseBGPack.h"

namespace torvane {

/// "Mystic Jungle": temple ruins in the mist.
class JunglePack final : public BaseBGPack {
public:
    JunglePack() : BaseBGPack("Jungle") {}

private:
    void initMap() override { loadMap(name()); }
};

} // namespace torvane
