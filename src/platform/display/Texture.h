#pragma once

#include "platform/base/PixelRect.h"
#include "platform/base/Rectangle.h"

#include <memory>
#include <string_view>

namespace platform {

struct Bitmap;
class TextureSheet;

/// When a sheet's pixels go to the device. Waiting holds up the first frame that shows them, but spares the time and
/// the memory for pictures that most runs never show.
enum class Upload { AtOnce, WhenFirstDrawn };

/// A picture: a region of a sheet of pixels, placed in a frame. It is a cheap value; the sheet lives as long as any
/// texture of it. `scale` is the number of its pixels per stage unit.
class Texture {
public:
    /// The blank picture: it has no size and draws nothing.
    Texture() = default;
    /// `frame` is the frame's place from the region's corner, and its size.
    Texture(std::shared_ptr<TextureSheet> sheet, PixelRect region, PixelRect frame, double scale, bool isOpaque);

    /// An embedded PNG ("pictures/splash.png").
    static Texture fromAsset(std::string_view path, double scale = 1);
    static Texture fromBitmap(Bitmap bitmap, double scale = 1);

    /// The frame's size in stage units.
    double width() const { return _frame.width / _scale; }
    double height() const { return _frame.height / _scale; }
    double scale() const { return _scale; }

    /// A part of the frame, given in pixels from the frame's corner: a glyph of a page, a slice of a skin.
    Texture subTexture(const PixelRect& part) const;

    TextureSheet* sheet() const { return _sheet.get(); }
    const PixelRect& region() const { return _region; }
    const PixelRect& frame() const { return _frame; }
    bool isOpaque() const { return _isOpaque; }

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    std::shared_ptr<TextureSheet> _sheet;
    PixelRect _region;
    PixelRect _frame;
    double _scale = 1;
    bool _isOpaque = false;
};

} // namespace platform
