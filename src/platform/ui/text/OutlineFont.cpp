/*
 * Renders a whole line as a single glyph. Unshowable characters are replaced first, in the same
 * way for measuring and for drawing, so that widths match the picture.
 */
#include "platform/ui/text/OutlineFont.h"

#include "platform/ui/text/Utf8.h"

namespace platform {

std::vector<Glyph> OutlineFont::glyphs(std::u32string_view text) const {
    const Texture line = _font.render(printable(text));
    return {{line, {0, 0, line.width(), line.height()}}};
}

std::string OutlineFont::printable(std::u32string_view text) const {
    std::u32string characters(text);
    for (char32_t& character : characters)
        character = shown(character);
    return encodeUtf8(characters);
}

} // namespace platform
