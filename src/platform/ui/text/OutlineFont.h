#pragma once

#include "platform/display/TrueTypeFont.h"
#include "platform/ui/text/Font.h"

namespace platform {

/// A TrueType font as the kit uses it: each line is rasterised at the device's own resolution.
class OutlineFont final : public Font {
public:
    explicit OutlineFont(TrueTypeFont font) : _font(std::move(font)) {}

    double lineHeight() const override { return _font.lineHeight(); }
    double width(std::u32string_view text) const override { return _font.width(printable(text)); }
    std::vector<Glyph> glyphs(std::u32string_view text) const override;

private:
    bool hasGlyph(char32_t character) const override { return _font.hasGlyph(character); }
    std::string printable(std::u32string_view text) const;

    TrueTypeFont _font;
};

} // namespace platform
