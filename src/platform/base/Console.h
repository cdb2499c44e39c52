#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Writes one line to the console.
void trace(std::string_view line);

/// Takes the console's lines for as long as it lives, in place of the standard output.
class ConsoleRedirect {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit ConsoleRedirect(Sink sink);
    ~ConsoleRedirect();
    ConsoleRedirect(const ConsoleRedirect&) = delete;
    ConsoleRedirect& operator=(const ConsoleRedirect&) = delete;

private:
    Sink _previous;
};

} // namespace platform
