#pragma once

#include "torvane/Torvane.h"

namespace torvane {

/// The free edition: fewer modes, heroes and arenas, and advertising.
class Torvane_Free final : public Torvane {
public:
    Torvane_Free() : Torvane(false) {}
};

} // namespace torvane
