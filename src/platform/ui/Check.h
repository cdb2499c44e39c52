#pragma once

#include "platform/ui/Button.h"

namespace platform {

/// A box that each tap ticks or clears.
class Check final : public Button {
public:
    explicit Check(std::string_view label = {}) : Button(label) { setToggle(true); }
};

} // namespace platform
