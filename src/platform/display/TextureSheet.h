#pragma once

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Texture.h"
#include "platform/runtime/IRenderer.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

/// The pixels behind textures, as the graphics device holds them, with their recoloured copies. It keeps no pixels of
/// its own but knows how to get them again, which is how it outlives a lost device.
class TextureSheet {
public:
    using Source = std::function<Bitmap()>;

    /// A part of the sheet on the device, as it is or recoloured.
    struct Copy {
        PixelRect region;
        std::optional<ColorMatrixFilter> filter;
        /// Null while it is not on the device.
        std::unique_ptr<IDeviceTexture> texture;
    };

    /// A source that decodes an embedded PNG each time.
    static Source assetSource(std::string_view path);
    /// A source that holds on to the bitmap.
    static Source bitmapSource(Bitmap bitmap);

    /// `bitmap` is what the source gives.
    TextureSheet(Source source, const Bitmap& bitmap, Upload when = Upload::AtOnce);

    const PixelRect& area() const { return _copies.front().region; }

    /// Makes a recoloured copy of just that region, unless one holds it already.
    void prepare(const PixelRect& region, const ColorMatrixFilter& filter);
    /// A copy that holds the region and is ready to draw. The filter may be null.
    const Copy& copyOf(const PixelRect& region, const ColorMatrixFilter* filter);
    /// Frees the memory that the sheet takes on the device, until it is next drawn.
    void unload();

private:
    Copy* find(const PixelRect& region, const ColorMatrixFilter* filter);
    void upload(Copy& copy) const;

    Source _source;
    std::vector<Copy> _copies;
};

} // namespace platform
