#pragma once

#include "platform/base/Rectangle.h"

#include <string>

namespace platform {

/// The system's side of typing. Text arrives only between `begin` and `end`.
class ITextEntry {
public:
    virtual ~ITextEntry() = default;

    /// Raises the on-screen keyboard, where there is one, clear of `field` (in the pixels of the device's facts).
    virtual void begin(const Rectangle& field) = 0;
    virtual void end() = 0;

    virtual std::string clipboardText() = 0;
};

} // namespace platform
