#pragma once

#include <string_view>

namespace platform {

/// The sans-serif TrueType font that is embedded beside the game's own assets.
inline constexpr std::string_view SANS_FONT = "fonts/sans.ttf";

/// The bytes of an embedded file, by its path below assets/ ("atlases/Gear.xml"). They last for the whole run. Throws
/// for a path that names no file.
std::string_view asset(std::string_view path);

bool hasAsset(std::string_view path);

} // namespace platform
