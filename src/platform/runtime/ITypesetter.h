#pragma once

#include "platform/runtime/Bitmap.h"

#include <string_view>

namespace platform {

/// An embedded TrueType font at a size in pixels.
struct Typeface {
    std::string_view path;
    int pixelSize = 0;
};

/// Measures and rasterises single lines of UTF-8.
class ITypesetter {
public:
    virtual ~ITypesetter() = default;

    virtual bool hasGlyph(const Typeface& face, char32_t character) = 0;
    virtual int lineHeight(const Typeface& face) = 0;
    virtual int width(const Typeface& face, std::string_view text) = 0;
    /// White on transparent, one line high.
    virtual Bitmap rasterize(const Typeface& face, std::string_view text, bool isSmooth) = 0;
};

} // namespace platform
