#pragma once

#include "platform/ui/text/Font.h"

#include <unordered_map>

namespace platform {

/// A font whose characters are cut from one picture by an XML descriptor.
class BitmapFont final : public Font {
public:
    /// Throws for a descriptor that is broken or has no character to stand in for missing ones.
    BitmapFont(const Texture& page, std::string_view descriptor, double size);

    double lineHeight() const override { return _lineHeight; }
    double width(std::u32string_view text) const override;
    std::vector<Glyph> glyphs(std::u32string_view text) const override;

private:
    struct Character {
        Glyph glyph;
        double advance = 0;
    };

    bool hasGlyph(char32_t character) const override { return _characters.contains(character); }

    std::unordered_map<char32_t, Character> _characters;
    double _lineHeight = 0;
};

} // namespace platform
