#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

/// Hands addresses to the system's browser. On Linux it starts the desktop's launcher itself, with the address as one
/// argument, because SDL reports success there even when there is no launcher or no browser.
class SystemBrowser {
public:
    bool open(const std::string& address);
    /// Writes a console line for each launcher that has failed since the last call.
    void reportFailures();

private:
    struct Launch {
        pid_t process = 0;
        std::string address;
    };

    std::vector<Launch> _launches;
};

} // namespace platform
