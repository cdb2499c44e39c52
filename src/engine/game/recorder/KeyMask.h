#pragma once

#include <cstdint>

namespace engine {

/// A set of registered keys: a recorder gives each one a bit.
using KeyMask = std::uint32_t;

} // namespace engine
