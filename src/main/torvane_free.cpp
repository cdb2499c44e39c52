/*
 * Launches Torvane_Free under the same author and name as torvane.cpp.
 */
#include "torvane/Torvane_Free.h"

#include "platform/sdl/Launch.h"

int main() {
    return platform::launch<torvane::Torvane_Free>({.author = "Quillmoss", .name = "Torvane"});
}
