/*
 * Sends lines to one replaceable sink, or to standard output without one.
 */
#include "platform/base/Console.h"

#include <iostream>
#include <utility>

namespace platform {
namespace {

ConsoleRedirect::Sink currentSink;

} // namespace

void trace(std::string_view line) {
    if (currentSink)
        currentSink(line);
    else
        std::cout << line << std::endl;
}

ConsoleRedirect::ConsoleRedirect(Sink sink) : _previous(std::exchange(currentSink, std::move(sink))) {}

ConsoleRedirect::~ConsoleRedirect() {
    // Puts back the sink found at construction, so nested redirects must end in reverse order.
    currentSink = std::move(_previous);
}

} // namespace platform
