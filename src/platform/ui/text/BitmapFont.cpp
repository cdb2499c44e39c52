#include "platform/ui/text/BitmapFont.h"

#include "platform/base/Error.h"

#include <pugixml.hpp>

namespace platform {

BitmapFont::BitmapFont(const Texture& page, std::string_view descriptor, double size) {
    pugi::xml_document document;
    document.load_buffer(descriptor.data(), descriptor.size());
    const pugi::xml_node font = document.child("font");
    const double drawnSize = font.child("info").attribute("size").as_double();
    // In pugixml a missing node or attribute reads as 0, so a descriptor that could not be parsed
    // ends here too.
    if (drawnSize <= 0)
        throw Error("size", "The font's descriptor is broken.");

    // For a font drawn at 32 and wanted at 16, 24 pixels become 12 units.
    const auto toUnits = [&](double pixels) { return pixels * size / drawnSize; };
    _lineHeight = toUnits(font.child("common").attribute("lineHeight").as_double());
    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const auto read = [&](const char* name) { return node.attribute(name).as_int(); };
        const PixelRect region{read("x"), read("y"), read("width"), read("height")};
        const Rectangle area{toUnits(read("xoffset")), toUnits(read("yoffset")), toUnits(region.width),
                             toUnits(region.height)};
        _characters[static_cast<char32_t>(read("id"))] = {
            {region.isEmpty() ? Texture() : page.subTexture(region), area}, toUnits(read("xadvance"))};
    }
    if (!hasGlyph(shown(0)))
        throw Error("?", "The font has no stand-in character.");
}

double BitmapFont::width(std::u32string_view text) const {
    double total = 0;
    for (const char32_t character : text)
        total += _characters.at(shown(character)).advance;
    return total;
}

std::vector<Glyph> BitmapFont::glyphs(std::u32string_view text) const {
    std::vector<Glyph> placed;
    double pen = 0;
    for (const char32_t character : text) {
        const auto& [glyph, advance] = _characters.at(shown(character));
        // The pen moves on even where nothing is drawn.
        if (!glyph.area.isEmpty())
            placed.emplace_back(glyph).area.x += pen;
        pen += advance;
    }
    return placed;
}

} // namespace platform
