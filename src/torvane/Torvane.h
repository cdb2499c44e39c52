#pragma once

#include "engine/desk/planes/BasePlane.h"
#include "engine/world/SBaseWorld.h"
#include "platform/display/TextureAtlas.h"

#include <optional>

namespace torvane {

/// The application. Its class-wide values are made once and serve every screen and every match.
class Torvane : public engine::SBaseWorld {
public:
    static inline bool isPAID_VERSION = true;
    static inline std::optional<platform::TextureAtlas> UI_TEXTURES;

    // From the bottom up, with their scroll ratios.
    static inline const auto BGPlane = std::make_shared<engine::BasePlane>(0.7, 0.9);
    static inline const auto FGPlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto MainGamePlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto BarPlane = std::make_shared<engine::BasePlane>(1, 1);
    static inline const auto InterfacePlane = std::make_shared<engine::BasePlane>(0, 0);
};

} // namespace torvane
