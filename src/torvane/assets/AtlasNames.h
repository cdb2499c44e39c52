#pragma once

#include <string_view>

namespace torvane {

// The names under which a match's atlases are loaded.

inline constexpr std::string_view CHARACTER_ATLAS = "Character";
/// Whichever arena the match is in.
inline constexpr std::string_view BACKGROUND_ATLAS = "BackGround";
inline constexpr std::string_view GEAR_ATLAS = "Gear";

} // namespace torvane
