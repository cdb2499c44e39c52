#pragma once

namespace torvane {

// Each is the CMake setting of the same name with TORVANE_ before it: see cmake/Settings.cmake.

/// These two are for the advertising service alone, and never for the console.
extern const char AD_TOKEN[];
extern const char AD_SECRET[];

extern const char WIKI_PAGE[];
extern const char ISSUES_PAGE[];

} // namespace torvane
