/*
 * Measures and draws text by handing the host's typesetter a typeface sized in whole device
 * pixels, then dividing its measures by the scale to return to stage units.
 */
#include "platform/display/TrueTypeFont.h"

#include "platform/runtime/ITypesetter.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace platform {
namespace {

ITypesetter& typesetter() {
    return runtime().host().typesetter();
}

} // namespace

// Size 12 at scale 1.5 gives 18 pixels; a product that rounds to 0 is raised to 1.
TrueTypeFont::TrueTypeFont(std::string_view assetPath, double size, double scale, bool isSmooth)
    : _assetPath(assetPath), _pixelSize(std::max(1, static_cast<int>(std::lround(size * scale)))), _scale(scale),
      _isSmooth(isSmooth) {}

bool TrueTypeFont::hasGlyph(char32_t character) const {
    return typesetter().hasGlyph(face(), character);
}

double TrueTypeFont::lineHeight() const {
    return typesetter().lineHeight(face()) / _scale;
}

double TrueTypeFont::width(std::string_view text) const {
    return typesetter().width(face(), text) / _scale;
}

Texture TrueTypeFont::render(std::string_view text) const {
    // The bitmap stays in device pixels; the texture is given the scale instead.
    return Texture::fromBitmap(typesetter().rasterize(face(), text, _isSmooth), _scale);
}

Typeface TrueTypeFont::face() const {
    return {_assetPath, _pixelSize};
}

} // namespace platform
