#pragma once

#include <string_view>

namespace platform {

/// Maps progress from 0 to 1 to a fraction of the way.
using Easing = double (*)(double);

constexpr double linear(double t) {
    return t;
}

constexpr double easeIn(double t) {
    return t * t * t;
}

constexpr double easeOut(double t) {
    return 1 - easeIn(1 - t);
}

/// "linear", "easeIn" or "easeOut"; any other name throws.
Easing easingNamed(std::string_view name);

} // namespace platform
