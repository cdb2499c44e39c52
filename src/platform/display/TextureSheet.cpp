/*
 * Keeps one picture on the graphics device, whole and in recoloured copies, and fetches its pixels
 * from a source function whenever a copy has to be uploaded. The constructor puts the whole,
 * unfiltered picture first in _copies, and area() and find() rely on it staying there. copyOf()
 * looks for a fitting copy, has the whole sheet recoloured if there is none, and uploads again
 * when the texture is missing or lost.
 */
#include "platform/display/TextureSheet.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

IRenderer& renderer() {
    return runtime().host().renderer();
}

} // namespace

TextureSheet::Source TextureSheet::assetSource(std::string_view path) {
    return [png = asset(path)] { return renderer().decodePng(png); };
}

TextureSheet::Source TextureSheet::bitmapSource(Bitmap bitmap) {
    return [bitmap = std::move(bitmap)] { return bitmap; };
}

TextureSheet::TextureSheet(Source source, const Bitmap& bitmap, Upload when) : _source(std::move(source)) {
    _copies.push_back({bitmap.area(), std::nullopt, when == Upload::AtOnce ? renderer().upload(bitmap) : nullptr});
}

void TextureSheet::prepare(const PixelRect& region, const ColorMatrixFilter& filter) {
    // Copy{} is built before the vector grows, which matters because copyOf() passes area(), a
    // reference into that same vector.
    if (!find(region, &filter))
        upload(_copies.emplace_back(Copy{region, filter}));
}

const TextureSheet::Copy& TextureSheet::copyOf(const PixelRect& region, const ColorMatrixFilter* filter) {
    // One picture of a sheet is seldom filtered alone, so recolour them all rather than stall on each.
    if (filter && !find(region, filter))
        prepare(area(), *filter);

    Copy& copy = *find(region, filter);
    if (!copy.texture || copy.texture->isLost())
        upload(copy);
    // The reference holds only until another copy is added, since the vector may then move its
    // elements.
    return copy;
}

void TextureSheet::unload() {
    for (Copy& copy : _copies)
        copy.texture.reset();
}

TextureSheet::Copy* TextureSheet::find(const PixelRect& region, const ColorMatrixFilter* filter) {
    if (!filter)
        return &_copies.front();
    for (Copy& copy : _copies)
        if (copy.filter == *filter && copy.region.contains(region))
            return &copy;
    return nullptr;
}

void TextureSheet::upload(Copy& copy) const {
    Bitmap bitmap = _source();
    // The whole area is left uncropped, so a paletted bitmap stays paletted, which cropped() would
    // undo.
    if (copy.region != bitmap.area())
        bitmap = bitmap.cropped(copy.region);
    if (copy.filter)
        copy.filter->apply(bitmap);
    copy.texture = renderer().upload(bitmap);
}

} // namespace platform
