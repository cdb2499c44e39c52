#pragma once

#include "platform/runtime/Runtime.h"

namespace torvane {

/// A uniform draw from `low` up to, but never, `high`.
inline double randomBetween(double low, double high) {
    return low + platform::runtime().random().next() * (high - low);
}

/// One of the items, each as likely as another.
const auto& anyOf(const auto& items) {
    return items[platform::runtime().random().below(static_cast<int>(std::size(items)))];
}

inline bool tossCoin() {
    return platform::runtime().random().next() < 0.5;
}

} // namespace torvane
