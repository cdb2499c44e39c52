#pragma once

namespace platform {

/// The full screen in pixels, and its density. The defaults are the phone that a desktop window stands in for.
struct DeviceFacts {
    int screenWidth = 1280;
    int screenHeight = 720;
    double dpi = 320;
};

} // namespace platform
