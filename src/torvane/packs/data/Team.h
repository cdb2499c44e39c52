#pragma once

#include <cstdint>

namespace torvane {

/// One bit, from 1 to 32. It is the group of a side's colliders, and colliders that share a bit never meet.
using Team = std::uint32_t;

} // namespace torvane
