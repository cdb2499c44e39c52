#pragma once

namespace torvane {
class BaseBGPack;
class BaseCharacterPack;
} // namespace torvane

namespace soak {

/// Throws unless a fighter that stands on the floor or a platform will rest on its top, within a pixel, once the
/// pushes of the step are applied, and unless no fighter is then below the floor.
void checkFooting(const torvane::BaseCharacterPack& fighter, const torvane::BaseBGPack& arena);

} // namespace soak
