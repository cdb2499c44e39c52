#pragma once

#include "platform/base/Color.h"
#include "torvane/packs/data/Team.h"

namespace torvane {

/// The colour by which a team is known on its HP bars and in the results.
struct TeamColor {
    static constexpr platform::Color getTeamColor(Team team) {
        switch (team) {
        case 1:
            return 0xFF0000;
        case 2:
            return 0x008000;
        case 4:
            return 0x800080;
        case 16:
            return 0x808080;
        case 32:
            return 0xC0C0C0;
        default:
            return platform::BLACK;
        }
    }
};

} // namespace torvane
