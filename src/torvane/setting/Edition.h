#pragma once

#include "torvane/Torvane.h"

namespace torvane {

/// Which editions offer a mode, a hero or an arena.
enum class Edition { Both, PaidOnly };

inline bool isOffered(Edition edition) {
    return edition == Edition::Both || Torvane::isPAID_VERSION;
}

} // namespace torvane
