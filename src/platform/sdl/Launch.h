#pragma once

#include "platform/sdl/SdlHost.h"

#include <functional>

namespace platform {

/// Runs `body` and gives a status for `main`. An error that escapes is written to the standard error and is a failure.
int exitStatusOf(const std::function<void()>& body);

/// All of a `main`: opens the device, constructs the entry class on it, and runs until the window is closed.
template <typename EntryClass>
int launch(const ApplicationInfo& application) {
    return exitStatusOf([&application] {
        SdlHost host(application);
        const auto entry = std::make_shared<EntryClass>();
        host.run();
    });
}

} // namespace platform
