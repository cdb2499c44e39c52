/*
 * Cuts one bitmap into named pictures as its XML describes. The public ways in all end at the
 * private constructor, which parses the XML, loads the bitmap, makes one shared sheet and adds an
 * entry per SubTexture element. Lookups go through find(), and picture() turns its null into an
 * error.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/base/Error.h"
#include "platform/display/TextureSheet.h"
#include "platform/runtime/Assets.h"

#include <pugixml.hpp>

namespace platform {
namespace {

PixelRect readRect(pugi::xml_node element, const char* x, const char* y, const char* width, const char* height) {
    return {element.attribute(x).as_int(), element.attribute(y).as_int(), element.attribute(width).as_int(),
            element.attribute(height).as_int()};
}

PixelRect readRect(pugi::xml_node element) {
    return readRect(element, "x", "y", "width", "height");
}

std::vector<AtlasBox> readBoxes(pugi::xml_node picture) {
    std::vector<AtlasBox> boxes;
    // Child elements of any name count as boxes; comments and text between them are passed over.
    for (const pugi::xml_node box : picture.children()) {
        if (box.type() != pugi::node_element)
            continue;
        const auto [x, y, width, height] = readRect(box);
        boxes.push_back(
            {x, y, width, height, box.attribute("inFilter").as_uint(), box.attribute("outFilter").as_uint()});
    }
    return boxes;
}

std::optional<PixelRect> readSlice(pugi::xml_node picture) {
    // The presence of sliceWidth alone decides whether there is a slice; the other attributes may
    // be missing and then read as 0.
    if (!picture.attribute("sliceWidth"))
        return std::nullopt;
    return readRect(picture, "sliceX", "sliceY", "sliceWidth", "sliceHeight");
}

PixelRect readFrame(pugi::xml_node picture, const PixelRect& region) {
    const PixelRect frame = readRect(picture, "frameX", "frameY", "frameWidth", "frameHeight");
    // A picture without a usable frame gets one that fits its region exactly, so its size is that
    // of its pixels.
    return frame.isEmpty() ? PixelRect{0, 0, region.width, region.height} : frame;
}

} // namespace

TextureAtlas::TextureAtlas(Bitmap bitmap, std::string_view xml, double scale)
    : TextureAtlas(TextureSheet::bitmapSource(std::move(bitmap)), xml, scale, Upload::AtOnce) {}

TextureAtlas TextureAtlas::fromAsset(std::string_view name, double scale, Upload when) {
    const std::string stem = "atlases/" + std::string(name);
    return fromFiles(stem + ".png", stem + ".xml", scale, when);
}

TextureAtlas TextureAtlas::fromFiles(std::string_view bitmapPath, std::string_view xmlPath, double scale, Upload when) {
    return {TextureSheet::assetSource(bitmapPath), asset(xmlPath), scale, when};
}

TextureAtlas::TextureAtlas(const std::function<Bitmap()>& source, std::string_view xml, double scale, Upload when) {
    pugi::xml_document document;
    // Parsed before the bitmap is loaded, so broken XML fails without that work. load_buffer
    // copies the text, which need not outlive the call.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Error("atlas", result.description());

    // Loaded once for the sheet, the bounds checks and the opacity tests below.
    const Bitmap bitmap = source();
    const auto sheet = std::make_shared<TextureSheet>(source, bitmap, when);
    // Marked as not opaque without a test, which merely means that the painter keeps what lies
    // behind it.
    _texture = {sheet, bitmap.area(), bitmap.area(), scale, false};

    for (const pugi::xml_node element : document.document_element().children("SubTexture")) {
        const std::string name = element.attribute("name").value();
        const PixelRect region = readRect(element);
        // Checked before isOpaque() reads the region's pixels.
        if (!bitmap.area().contains(region))
            throw Error(name, "The picture lies outside its atlas");
        // Opacity is judged for each region, so a solid picture counts as opaque even if the
        // bitmap has transparent parts elsewhere.
        const Texture texture(sheet, region, readFrame(element, region), scale, bitmap.isOpaque(region));
        _pictures[name] = {texture, readBoxes(element), readSlice(element)};
    }
}

const AtlasPicture* TextureAtlas::find(std::string_view name) const {
    // The map's std::less<> compares string views directly, so no temporary string is built.
    const auto entry = _pictures.find(name);
    return entry == _pictures.end() ? nullptr : &entry->second;
}

const AtlasPicture& TextureAtlas::picture(std::string_view name) const {
    const AtlasPicture* found = find(name);
    if (!found)
        throw Error(std::string(name));
    return *found;
}

} // namespace platform
