#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace platform {

/// The one exception type: a misuse of some interface. The message is often empty; the offending name and the place
/// of the throw are what tell a developer where to look.
class Error : public std::runtime_error {
public:
    explicit Error(std::string subject = {}, const std::string& message = {},
                   std::source_location where = std::source_location::current());

    const std::string& subject() const { return _subject; }

    /// Place, message and offending name on one line.
    std::string describe() const;

private:
    std::string _subject;
    std::source_location _where;
};

/// What the device lacks and the game cannot run without, such as a display. It is no misuse: its message is for the
/// player, and is all that is said.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
