#pragma once

#include "platform/base/Rectangle.h"

namespace torvane {

/// Where fighters may be. Every arena has this size.
inline constexpr platform::Rectangle ARENA{0, 0, 1024, 768};

} // namespace torvane
