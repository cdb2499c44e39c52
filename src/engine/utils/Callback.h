#pragma once

#include <functional>

namespace engine {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

} // namespace engine
