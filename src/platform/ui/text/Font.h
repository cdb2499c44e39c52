#pragma once

#include "platform/base/Color.h"
#include "platform/display/Texture.h"

#include <string>
#include <vector>

namespace platform {

/// A picture of one or more characters, placed from the top left corner of their line.
struct Glyph {
    Texture texture;
    Rectangle area;
};

/// A typeface at one size, for single lines. Sizes are in stage units. It takes any text: what it cannot show is
/// measured and drawn as a visible stand-in.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    virtual double width(std::u32string_view text) const = 0;
    virtual std::vector<Glyph> glyphs(std::u32string_view text) const = 0;

    /// How many of the text's first characters fit the width.
    std::size_t fittingLength(std::u32string_view text, double maxWidth) const;
    /// The text, or as much of it as fits with an ellipsis behind it.
    std::u32string shortened(std::u32string_view text, double maxWidth) const;

protected:
    virtual bool hasGlyph(char32_t character) const = 0;
    /// The character itself, or its stand-in.
    char32_t shown(char32_t character) const;
};

struct TextFormat {
    std::shared_ptr<const Font> font;
    Color color = WHITE;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace platform
