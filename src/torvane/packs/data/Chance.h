#pragma once

#include "platform/runtime/Runtime.h"

namespace torvane {

/// A uniform draw from `low` up to, but never, `high`.
inline double randomBetween(double low, double high) {
    return low + platform::runtime().random().next() * (high - low);
}

inline bool tossCoin() {
    return platform::runtime().random().next() < 0.5;
}

} // namespace torvane
