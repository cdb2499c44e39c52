#pragma once

#include "platform/runtime/DeviceFacts.h"

#include <string_view>

namespace harness {

struct Device {
    /// Its kind and the size of its stage.
    std::string_view name;
    platform::DeviceFacts facts;
};

inline constexpr Device DEVICES[] = {
    {"phone-480x320", {960, 640, 320}},
    {"phone-640x360", {1280, 720, 320}},
    {"tablet-683x512", {1024, 768, 132}},
    {"tablet-1365x1024", {2048, 1536, 264}},
};

} // namespace harness
