#pragma once

#include "platform/display/Texture.h"

#include <string>

namespace platform {

struct Typeface;

/// An embedded TrueType font at one size, for single lines of UTF-8. Sizes are in stage units; `scale` is the number of
/// device pixels per unit, usually the display engine's content scale factor.
class TrueTypeFont {
public:
    /// A pixel font is not smooth: each of its pixels is drawn fully or not at all.
    TrueTypeFont(std::string_view assetPath, double size, double scale, bool isSmooth = true);

    bool hasGlyph(char32_t character) const;
    double lineHeight() const;
    double width(std::string_view text) const;

    /// White, to be tinted, and one line high. Blank for an empty text; cut off past 4096 pixels.
    Texture render(std::string_view text) const;

private:
    Typeface face() const;

    std::string _assetPath;
    int _pixelSize = 0;
    double _scale = 1;
    bool _isSmooth = true;
};

} // namespace platform
