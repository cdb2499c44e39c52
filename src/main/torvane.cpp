/*
 * Hands the application class to the launcher and returns its result.
 */
#include "torvane/Torvane.h"

#include "platform/sdl/Launch.h"

int main() {
    return platform::launch<torvane::Torvane>({.author = "Quillmoss", .name = "Torvane"});
}
