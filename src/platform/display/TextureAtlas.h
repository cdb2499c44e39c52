#pragma once

#include "platform/display/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A child element of a picture's element, in pixels from the frame's corner. Fractions are cut off, and what is
/// missing reads as 0.
struct AtlasBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t inFilter = 0;
    std::uint32_t outFilter = 0;
};

struct AtlasPicture {
    Texture texture;
    /// In the order of the XML.
    std::vector<AtlasBox> boxes;
    /// The middle of a skin, which stretches; in pixels from the frame's corner.
    std::optional<PixelRect> slice;
};

/// One bitmap, cut into named pictures by its XML. Its textures stay usable after the atlas is gone.
class TextureAtlas {
public:
    using Pictures = std::map<std::string, AtlasPicture, std::less<>>;

    /// Of two elements of one name the later holds. Throws for broken XML and for a picture outside the bitmap.
    TextureAtlas(Bitmap bitmap, std::string_view xml, double scale = 1);
    /// The embedded atlases/NAME.png and atlases/NAME.xml.
    static TextureAtlas fromAsset(std::string_view name, double scale = 1, Upload when = Upload::AtOnce);
    /// An embedded bitmap and the embedded XML that cuts it, by their paths.
    static TextureAtlas fromFiles(std::string_view bitmapPath, std::string_view xmlPath, double scale = 1,
                                  Upload when = Upload::AtOnce);

    const Pictures& pictures() const { return _pictures; }
    /// Null for a name that the atlas lacks.
    const AtlasPicture* find(std::string_view name) const;
    /// These two throw for a name that the atlas lacks.
    const AtlasPicture& picture(std::string_view name) const;
    const Texture& getTexture(std::string_view name) const { return picture(name).texture; }

    /// The whole bitmap.
    const Texture& texture() const { return _texture; }

private:
    TextureAtlas(const std::function<Bitmap()>& source, std::string_view xml, double scale, Upload when);

    Texture _texture;
    Pictures _pictures;
};

} // namespace platform
