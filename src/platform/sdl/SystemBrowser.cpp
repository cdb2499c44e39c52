/*
 * Opens web addresses through SDL or, on Linux, in a child process that `open()` records.
 * `reportFailures()` has to be called from time to time, because it also reaps the children that
 * ended.
 */
#include "platform/sdl/SystemBrowser.h"

#include "platform/base/Console.h"
#include "platform/sdl/SdlSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool SystemBrowser::open(const std::string& address) {
    if (!isLinux())
        return SDL_OpenURL(address.c_str()) == 0;

    std::string launcher = "xdg-open";
    Launch launch{.address = address};
    char* const arguments[] = {launcher.data(), launch.address.data(), nullptr};
    if (posix_spawnp(&launch.process, launcher.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    _launches.push_back(std::move(launch));
    return true;
}

void SystemBrowser::reportFailures() {
    std::erase_if(_launches, [](const Launch& launch) {
        int status = 0;
        // The result is 0 while the launcher runs, which leaves the status at 0 and keeps the
        // record. An error, -1, drops the record without a message.
        const bool hasEnded = waitpid(launch.process, &status, WNOHANG) != 0;
        if (status != 0)
            trace("[Alert] No browser took the web page " + launch.address);
        return hasEnded;
    });
}

} // namespace platform
