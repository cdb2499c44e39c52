/*
 * Turns an exception that escapes the program's body into a line on the standard error and an exit
 * status.
 */
#include "platform/sdl/Launch.h"

#include <cstdlib>
#include <iostream>

namespace platform {

int exitStatusOf(const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const Unavailable& lack) {
        std::cerr << lack.what() << '\n';
    } catch (const Error& error) {
        std::cerr << error.describe() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
    }
    // Reached only after a handler has printed.
    return EXIT_FAILURE;
}

} // namespace platform
