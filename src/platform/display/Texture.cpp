/*
 * Builds textures from assets and bitmaps as one region covering a whole new sheet, and cuts
 * smaller ones that share that sheet.
 */
#include "platform/display/Texture.h"

#include "platform/base/Error.h"
#include "platform/display/TextureSheet.h"

namespace platform {
namespace {

Texture wholeSheet(const TextureSheet::Source& source, double scale) {
    // The source is called once here; the same bitmap gives the size, fills the sheet and is
    // tested for opacity.
    const Bitmap bitmap = source();
    const PixelRect area = bitmap.area();
    return {std::make_shared<TextureSheet>(source, bitmap), area, area, scale, bitmap.isOpaque(area)};
}

} // namespace

Texture::Texture(std::shared_ptr<TextureSheet> sheet, PixelRect region, PixelRect frame, double scale, bool isOpaque)
    : _sheet(std::move(sheet)), _region(region), _frame(frame), _scale(scale), _isOpaque(isOpaque) {
    if (!(scale > 0))
        throw Error("scale", "Must be above 0");
}

Texture Texture::fromAsset(std::string_view path, double scale) {
    return wholeSheet(TextureSheet::assetSource(path), scale);
}

Texture Texture::fromBitmap(Bitmap bitmap, double scale) {
    if (bitmap.area().isEmpty())
        return {};
    return wholeSheet(TextureSheet::bitmapSource(std::move(bitmap)), scale);
}

Texture Texture::subTexture(const PixelRect& part) const {
    const PixelRect inSheet{_region.x + _frame.x + part.x, _region.y + _frame.y + part.y, part.width, part.height};
    // Only pixels inside the region may be read; the frame keeps the part's full size around them.
    // With region.x 100, frame.x -2 and a part 10 wide at 0, the part spans 98 to 108, the region
    // 100 to 108, and the new frame.x is -2.
    const PixelRect region = inSheet.intersection(_region);
    const PixelRect frame{inSheet.x - region.x, inSheet.y - region.y, part.width, part.height};
    return {_sheet, region, frame, _scale, _isOpaque};
}

} // namespace platform
