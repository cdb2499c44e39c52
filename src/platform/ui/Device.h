#pragma once

#include "platform/runtime/DeviceFacts.h"

namespace platform {

/// A tablet is a device that is too wide to be held in one hand.
constexpr bool isTablet(const DeviceFacts& device) {
    constexpr double LEAST_TABLET_INCHES = 3.5;
    const int shorterSide = device.screenWidth < device.screenHeight ? device.screenWidth : device.screenHeight;
    return device.dpi > 0 && shorterSide / device.dpi >= LEAST_TABLET_INCHES;
}

} // namespace platform
